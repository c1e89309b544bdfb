// Text helpers: copy, character search, comparison with the case folding of code page 1251,
// and the conversion between platform character sets.
#include "addon/host/HostText.h"
#include "addon/host/CaseFold.h"

#include <algorithm>
#include <cstring>
#include "standin/base/StandinControl.h"

namespace {

struct Conversions {
  int32_t count = 0;
  standin::PlatformConversion last;
} conversions;

constexpr bool OnlyNulFoldsToNul() {
  for (int i = 1; i < 256; ++i)
    if (FoldCase(static_cast<unsigned char>(i)) == 0) return false;
  return FoldCase(0) == 0;
}
static_assert(OnlyNulFoldsToNul(), "the walk over two NUL-terminated texts ends at the NUL");

}  // namespace

void CopyText(const char* source, char* target) { std::strcpy(target, source); }

// The terminating NUL is not part of the text: with length -1 a NUL is never found.
char* FindChar(char ch, const char* text, int32_t length) {
  if (length >= 0)
    return static_cast<char*>(const_cast<void*>(std::memchr(text, ch, static_cast<size_t>(length))));
  if (ch == '\0') return nullptr;
  return const_cast<char*>(std::strchr(text, ch));
}

// Collation: byte by byte on unsigned values, case-insensitively each byte folded to lower
// case first; where one text is the other's beginning, the shorter goes first.
int32_t CompareTexts(const char* a, int32_t lengthA, const char* b, int32_t lengthB,
                     int32_t caseMode, int32_t) {
  const auto* bytesA = reinterpret_cast<const unsigned char*>(a);
  const auto* bytesB = reinterpret_cast<const unsigned char*>(b);
  const bool fold = caseMode == kCaseInsensitive;
  const auto key = [fold](unsigned char byte) { return fold ? FoldCase(byte) : byte; };
  if (lengthA < 0 && lengthB < 0) {
    // Both end at their NUL, which folds to itself and sorts below every other byte: one walk
    // finds the end and the order, as a sort comparing each name many times wants.
    for (size_t i = 0;; ++i) {
      // Equal bytes fold alike: only differing ones are looked up.
      if (bytesA[i] == bytesB[i]) {
        if (bytesA[i] == 0) return 0;
        continue;
      }
      const int byteA = key(bytesA[i]);
      const int byteB = key(bytesB[i]);
      if (byteA != byteB) return byteA < byteB ? -1 : 1;
    }
  }
  const size_t sizeA = lengthA < 0 ? std::strlen(a) : static_cast<size_t>(lengthA);
  const size_t sizeB = lengthB < 0 ? std::strlen(b) : static_cast<size_t>(lengthB);
  const size_t common = sizeA < sizeB ? sizeA : sizeB;
  for (size_t i = 0; i < common; ++i) {
    const int byteA = key(bytesA[i]);
    const int byteB = key(bytesB[i]);
    if (byteA != byteB) return byteA < byteB ? -1 : 1;
  }
  if (sizeA == sizeB) return 0;
  return sizeA < sizeB ? -1 : 1;
}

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
