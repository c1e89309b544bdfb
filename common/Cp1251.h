// Code page 1251 and UTF-8, for the stand-in host's and the tools' output and input.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace standin {
// Every byte has a character; the one undefined byte, 0x98, becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view text);
// The most bytes of UTF-8 that one byte of code page 1251 becomes.
constexpr size_t kUtf8BytesPerCp1251Byte = 3;
// The same, written at `out`, which has room for kUtf8BytesPerCp1251Byte bytes a byte of the
// text; returns the end of what was written. A report made of many texts converts each
// straight into its buffer.
char* WriteCp1251AsUtf8(std::string_view text, char* out);
// False when the text is not valid UTF-8 or holds a character with no code page 1251 form;
// `out` then holds what was converted before it.
bool Utf8ToCp1251(const std::string& text, std::string* out);
}  // namespace standin
