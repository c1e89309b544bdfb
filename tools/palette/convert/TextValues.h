// Reading the numbers and hex colours that the text and XML formats store, strictly: the
// whole text must be the value, so that a damaged file is reported rather than half read.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace palette {

// A decimal number such as "12", "-0.5" or "1e-3", surrounded by white space at most; not
// hexadecimal, not infinite, not NaN.
bool ParseNumber(std::string_view text, double* value);
// "#rrggbb" or "rrggbb" (also with upper-case digits) as 0..255 channels.
bool ParseHexRgb(const std::string& text, int rgb[3]);
// "#" followed by `count` pairs of hex digits, as 0..255 values.
bool ParseHexBytes(const std::string& text, size_t count, int* values);
// The text without a UTF-8 byte order mark at its start: what the content sniffing looks
// at, before any decoding.
std::string WithoutBom(const std::string& text);
// Equal but for the case of ASCII letters: how colour model names are compared, since files
// spell them "Gray", "GRAY" or "gray".
bool SameWord(const std::string& a, const std::string& b);
// Fields separated by runs of spaces and TABs.
std::vector<std::string> SplitBlank(const std::string& text);

}  // namespace palette
