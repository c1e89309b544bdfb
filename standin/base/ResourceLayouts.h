// The byte layouts of the resources the base library reads itself: the leading byte count,
// string lists and alerts. Every reader checks sizes, so a damaged resource is refused
// rather than read past its end.
#pragma once
#include <cstdint>
#include <string_view>

namespace standin {

// The bytes after a resource's leading 32-bit little-endian count; false when the count is
// missing or claims more bytes than the resource holds.
bool ResourcePayload(const uint8_t* data, uint32_t size, std::string_view* payload);

// String `index` (from 1) of a string list's payload; false when there is no such string
// or it is not terminated within the payload.
bool StringListEntry(std::string_view payload, int32_t index, std::string_view* text);

struct AlertLayout {
  int16_t marker;  // -2 in every alert; its meaning is the host's
  std::string_view heading;
  std::string_view message;
  std::string_view thirdText;
  std::string_view buttons[3];
};

// False when the payload lacks the marker or any of the six terminated texts.
bool ParseAlert(std::string_view payload, AlertLayout* alert);

}  // namespace standin
