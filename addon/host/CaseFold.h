// The case folding of the host's text comparison in code page 1251 (case mode
// kCaseInsensitive): each upper-case letter, Latin or Cyrillic, to its lower-case partner.
// One table for the host's collation and for whatever must compare names as the host does.
#pragma once
#include <cstdint>

struct CaseFoldTable {
  unsigned char lower[256];
};

constexpr CaseFoldTable MakeCaseFoldTable() {
  CaseFoldTable fold{};
  for (int i = 0; i < 256; ++i) fold.lower[i] = static_cast<unsigned char>(i);
  for (int c = 'A'; c <= 'Z'; ++c) fold.lower[c] = static_cast<unsigned char>(c + 0x20);
  for (int c = 0xC0; c <= 0xDF; ++c) fold.lower[c] = static_cast<unsigned char>(c + 0x20);  // А..Я
  // The letters outside the two runs: Ђ Ѓ Љ Њ Ќ Ћ Џ Ў Ј Ґ Ё Є І Ї Ѕ.
  constexpr unsigned char kPairs[][2] = {
      {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
      {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
      {0xA8, 0xB8}, {0xAA, 0xBA}, {0xB2, 0xB3}, {0xAF, 0xBF}, {0xBD, 0xBE}};
  for (const auto& pair : kPairs) fold.lower[pair[0]] = pair[1];
  return fold;
}

inline constexpr CaseFoldTable kCaseFold = MakeCaseFoldTable();
static_assert(kCaseFold.lower[0xA8] == 0xB8 && kCaseFold.lower[0xC0] == 0xE0 && kCaseFold.lower['Z'] == 'z');
static_assert(kCaseFold.lower[0xE0] == 0xE0 && kCaseFold.lower[0x98] == 0x98);

constexpr unsigned char FoldCase(unsigned char c) { return kCaseFold.lower[c]; }
