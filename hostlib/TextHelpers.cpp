// The host library's pure helpers of texts and memory: copy, character search, comparison
// with the case folding of code page 1251, clearing and copying bytes. They keep no state, so
// every form of the host library has them itself, and a sort comparing names half a million
// times calls no further than this.
#include <cstring>

#include "addon/host/CaseFold.h"
#include "addon/host/HostMemory.h"
#include "addon/host/HostText.h"

namespace {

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

void ClearMemory(void* block, uint32_t size) {
  if (size != 0) std::memset(block, 0, size);
}

// Overlapping ranges are allowed, as the host's own moves within one block need.
void CopyMemory(void* target, const void* source, uint32_t size) {
  if (size != 0) std::memmove(target, source, size);
}
