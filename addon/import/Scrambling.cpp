// Scrambling and descrambling of one colour file line.
#include "addon/import/Scrambling.h"

#include <cstring>

// With bit 7 set in the key and clear in the mask, a pure-ASCII text never stores a NUL or
// a CR, which is what lets plain palettes be written as ordinary lines.
static_assert((kScrambleKey & 0x80) != 0 && (kScrambleMask & 0x80) == 0);

namespace {
inline uint8_t Merge(uint8_t own, uint8_t neighbour) {
  return static_cast<uint8_t>((own & ~kScrambleMask) | (neighbour & kScrambleMask));
}
}  // namespace

void DescrambleLine(char* line, int32_t length) {
  if (length < 1) return;
  auto* bytes = reinterpret_cast<uint8_t*>(line);
  const uint8_t last = bytes[length - 1] ^ kScrambleKey;
  // Downwards, four characters at a time: a word's predecessors are the word one byte lower,
  // whose bytes are all still unchanged when it is read. The operation is bytewise, so the
  // byte order of the words does not matter.
  constexpr uint32_t kKeyWord = 0x01010101u * kScrambleKey;
  constexpr uint32_t kMaskWord = 0x01010101u * kScrambleMask;
  int32_t i = length - 1;
  for (; i >= 4; i -= 4) {
    uint32_t own, previous;
    std::memcpy(&own, bytes + i - 3, sizeof own);
    std::memcpy(&previous, bytes + i - 4, sizeof previous);
    const uint32_t merged = ((own ^ kKeyWord) & ~kMaskWord) | ((previous ^ kKeyWord) & kMaskWord);
    std::memcpy(bytes + i - 3, &merged, sizeof merged);
  }
  uint8_t current = bytes[i] ^ kScrambleKey;
  for (; i >= 1; --i) {
    const uint8_t previous = bytes[i - 1] ^ kScrambleKey;
    bytes[i] = Merge(current, previous);
    current = previous;
  }
  bytes[0] = Merge(current, last);
}

void ScrambleLine(char* line, int32_t length) {
  if (length < 1) return;
  auto* bytes = reinterpret_cast<uint8_t*>(line);
  // Upward, so that each successor is still the unchanged text; four characters at a time
  // while a word's successors (the word one byte higher) are all still unchanged.
  const uint8_t first = bytes[0];
  constexpr uint32_t kKeyWord = 0x01010101u * kScrambleKey;
  constexpr uint32_t kMaskWord = 0x01010101u * kScrambleMask;
  int32_t i = 0;
  for (; i + 4 < length; i += 4) {
    uint32_t own, next;
    std::memcpy(&own, bytes + i, sizeof own);
    std::memcpy(&next, bytes + i + 1, sizeof next);
    const uint32_t merged = ((own & ~kMaskWord) | (next & kMaskWord)) ^ kKeyWord;
    std::memcpy(bytes + i, &merged, sizeof merged);
  }
  for (; i + 1 < length; ++i) bytes[i] = Merge(bytes[i], bytes[i + 1]) ^ kScrambleKey;
  bytes[length - 1] = Merge(bytes[length - 1], first) ^ kScrambleKey;
}
