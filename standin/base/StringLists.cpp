// LoadIndexedString: one string of a string-list resource into the caller's buffer.
#include <cstring>
#include <string_view>
#include "addon/host/HostResources.h"
#include "addon/host/HostResourceTable.h"
#include "standin/base/ResourceLayouts.h"
#include "standin/base/StandinControl.h"

namespace {
// The caller's buffer has no size in the call; the host's strings hold at most 255
// characters, so a longer string in a resource is cut there instead of overrunning it.
constexpr size_t kMaxStringLength = 255;
}  // namespace

bool LoadIndexedString(char* buffer, int32_t listId, int32_t index, int16_t module, int16_t) {
  buffer[0] = '\0';
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  std::string_view payload;
  std::string_view text;
  if (!standin::FindModuleResource(kResourceKindStringList, listId, module, &data, &size) ||
      !standin::ResourcePayload(data, size, &payload) ||
      !standin::StringListEntry(payload, index, &text)) {
    return false;
  }
  const size_t length = text.size() < kMaxStringLength ? text.size() : kMaxStringLength;
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return true;
}
