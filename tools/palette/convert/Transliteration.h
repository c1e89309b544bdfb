// ASCII spellings for characters that code page 1251 cannot hold (the table is in the .cpp).
#pragma once
#include <cstdint>

namespace palette {

constexpr const char* kNoSpelling = "?";

// The spelling of one character that code page 1251 lacks; kNoSpelling when the table has none.
const char* AsciiSpelling(uint32_t codePoint);

}  // namespace palette
