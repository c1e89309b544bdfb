// Parsing of the byte count, string lists and alerts.
#include "standin/base/ResourceLayouts.h"

namespace standin {
namespace {
constexpr uint32_t kCountSize = 4;
constexpr uint32_t kMarkerSize = 2;

uint32_t LittleEndian(const uint8_t* bytes, uint32_t size) {
  uint32_t value = 0;
  for (uint32_t i = size; i > 0; --i) value = (value << 8) | bytes[i - 1];
  return value;
}

// Takes the next NUL-terminated text off the front of `rest`.
bool NextText(std::string_view* rest, std::string_view* text) {
  const size_t end = rest->find('\0');
  if (end == std::string_view::npos) return false;
  *text = rest->substr(0, end);
  rest->remove_prefix(end + 1);
  return true;
}
}  // namespace

bool ResourcePayload(const uint8_t* data, uint32_t size, std::string_view* payload) {
  if (data == nullptr || size < kCountSize) return false;
  const uint32_t count = LittleEndian(data, kCountSize);
  if (count > size - kCountSize) return false;
  *payload = std::string_view(reinterpret_cast<const char*>(data + kCountSize), count);
  return true;
}

bool StringListEntry(std::string_view payload, int32_t index, std::string_view* text) {
  if (index < 1) return false;
  std::string_view rest = payload;
  for (int32_t k = 1; k <= index; ++k) {
    if (!NextText(&rest, text)) return false;
  }
  return true;
}

bool ParseAlert(std::string_view payload, AlertLayout* alert) {
  if (payload.size() < kMarkerSize) return false;
  alert->marker = static_cast<int16_t>(
      LittleEndian(reinterpret_cast<const uint8_t*>(payload.data()), kMarkerSize));
  std::string_view rest = payload.substr(kMarkerSize);
  std::string_view* const texts[] = {&alert->heading,    &alert->message,    &alert->thirdText,
                                     &alert->buttons[0], &alert->buttons[1], &alert->buttons[2]};
  for (std::string_view* text : texts) {
    if (!NextText(&rest, text)) return false;
  }
  return true;
}

}  // namespace standin
