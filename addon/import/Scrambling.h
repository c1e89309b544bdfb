// The per-line scrambling of colour files: the key and mask every reader and writer shares,
// and the two directions. Only whole lines are scrambled; line breaks never are.
#pragma once
#include <cstdint>

constexpr uint8_t kScrambleKey = 0xB5;   // XORed into every byte of a line
constexpr uint8_t kScrambleMask = 0x3C;  // bits that move one character along the line

// Undoes the scrambling of `length` bytes in place: each character gets the masked bits of
// its predecessor, the first those of the last. Lengths below 1 leave the line untouched.
void DescrambleLine(char* line, int32_t length);
// The writer's side, the exact inverse of DescrambleLine.
void ScrambleLine(char* line, int32_t length);

// Whether the scrambled form of the text may hold a NUL or a CR, which would end its line
// early: never for ASCII, since every stored byte then keeps the key's bit 7 (Scrambling.cpp
// asserts the key and mask that make it so).
inline bool MayStoreLineEnd(const char* text, int32_t length) {
  for (int32_t i = 0; i < length; ++i)
    if (static_cast<unsigned char>(text[i]) >= 0x80) return true;
  return false;
}
