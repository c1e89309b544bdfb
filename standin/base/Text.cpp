// The conversion between platform character sets, recorded for the tests: the stand-in
// knows one character set. The pure text helpers are the host library's (hostlib/TextHelpers.cpp).
#include "addon/host/HostText.h"

#include <algorithm>
#include "standin/base/StandinControl.h"

namespace {

struct Conversions {
  int32_t count = 0;
  standin::PlatformConversion last;
} conversions;

}  // namespace

// The stand-in knows one platform character set, Windows' own: text already in it, and
// text asked to stay in it, is left as it stands.
void ConvertPlatformChars(uint16_t fromPlatform, char* text, int32_t length, uint16_t toPlatform,
                          int32_t charCode) {
  ++conversions.count;
  // A reader converts every line: the text is copied into the room the last one left.
  standin::PlatformConversion& last = conversions.last;
  last.fromPlatform = fromPlatform;
  last.text.assign(text, static_cast<size_t>(std::max(length, 0)));
  last.toPlatform = toPlatform;
  last.charCode = charCode;
}

int32_t standin::PlatformConversionCount() { return conversions.count; }

standin::PlatformConversion standin::LastPlatformConversion() { return conversions.last; }

void standin::ClearPlatformConversions() { conversions = {}; }
