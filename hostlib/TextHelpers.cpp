// The host library's pure helpers of texts and memory: copy, character search, comparison
// with the case folding of code page 1251, clearing and copying bytes. They keep no state, so
// every form of the host library has them itself, and a sort comparing names half a million
// times calls no further than this.
#include <array>
#include <cstring>

#include "addon/host/HostMemory.h"
#include "addon/host/HostText.h"

namespace {

// Upper-case letter -> its lower-case partner, for the Latin letters and every paired
// Cyrillic letter of code page 1251; every other byte maps to itself.
constexpr std::array<unsigned char, 256> MakeFoldTable() {
  std::array<unsigned char, 256> fold{};
  for (int i = 0; i < 256; ++i) fold[i] = static_cast<unsigned char>(i);
  for (int c = 'A'; c <= 'Z'; ++c) fold[c] = static_cast<unsigned char>(c + 0x20);
  for (int c = 0xC0; c <= 0xDF; ++c) fold[c] = static_cast<unsigned char>(c + 0x20);  // А..Я
  constexpr unsigned char kPairs[][2] = {
      {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
      {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
      {0xA8, 0xB8}, {0xAA, 0xBA}, {0xB2, 0xB3}, {0xAF, 0xBF}, {0xBD, 0xBE}};
  for (const auto& pair : kPairs) fold[pair[0]] = pair[1];
  return fold;
}
constexpr std::array<unsigned char, 256> kFold = MakeFoldTable();
static_assert(kFold[0xA8] == 0xB8 && kFold[0xC0] == 0xE0 && kFold['Z'] == 'z');
static_assert(kFold[0xE0] == 0xE0 && kFold[0x98] == 0x98);
constexpr bool OnlyNulFoldsToNul() {
  for (int i = 1; i < 256; ++i)
    if (kFold[i] == 0) return false;
  return kFold[0] == 0;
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
  const auto key = [fold](unsigned char byte) { return fold ? kFold[byte] : byte; };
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
