// Strict parsing of numbers and hex colours.
#include "tools/palette/convert/TextValues.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace palette {

namespace {
// Reads numbers and hex colours strictly: a text must match as a whole, or the parser returns
// false and leaves the message to its caller. ParseNumber takes short digit runs itself and passes
// the rest through IsDecimal before strtod sees them. ParseHexRgb rests on ParseHexBytes, which
// wants an exact length. The remaining helpers strip a byte order mark, compare words without
// regard to case and split text at blanks.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A sign, digits with at most one decimal point, and an exponent: strtod alone would also
// take hexadecimal ("0x10"), "inf" and "nan", which no palette means.
bool IsDecimal(const std::string& text) {
  size_t i = 0, digits = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
  // Digits on either side of the point will do: "5." and ".5" pass, "." and "-" do not.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // An exponent needs a digit of its own, so "1e" and "1e+" are refused.
    if (i == start) return false;
  }
  return i == text.size();
}
}  // namespace

// Blanks around the number are allowed, blanks inside it are not. `*value` is written only on
// success.
bool ParseNumber(std::string_view text, double* value) {
  size_t start = 0, end = text.size();
  while (start < end && IsBlank(text[start])) ++start;
  while (end > start && IsBlank(text[end - 1])) --end;
  if (start == end) return false;
  // Whole numbers of a few digits, as nearly every file writes its channels, are exactly the
  // double strtod would give; the rest go through strtod.
  constexpr size_t kExactDigits = 9;
  if (end - start <= kExactDigits && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start),
                                                 text.begin() + static_cast<std::ptrdiff_t>(end), IsDigit)) {
    // Nine digits reach 999999999 at most, which fits a long of 32 bits.
    long whole = 0;
    for (size_t i = start; i < end; ++i) whole = whole * 10 + (text[i] - '0');
    *value = static_cast<double>(whole);
    return true;
  }
  // strtod needs a terminating NUL, which a view does not promise; hence the copy.
  const std::string number(text.substr(start, end - start));
  if (!IsDecimal(number)) return false;
  char* stop = nullptr;
  const double parsed = std::strtod(number.c_str(), &stop);
  // strtod follows the locale's decimal point, so where that is a comma it stops at the "." and
  // the number is refused instead of being cut short. The finite check refuses overflow such as
  // "1e999".
  if (stop != number.c_str() + number.size() || !std::isfinite(parsed)) return false;
  *value = parsed;
  return true;
}

// `values` must have room for `count` numbers. "#1A2B3C" with count 3 gives 26, 43 and 60. A bad
// digit later in the text leaves the earlier values written.
bool ParseHexBytes(const std::string& text, size_t count, int* values) {
  if (text.size() != 1 + 2 * count || text[0] != '#') return false;
  for (size_t i = 0; i < count; ++i) {
    const int high = HexDigit(text[1 + 2 * i]), low = HexDigit(text[2 + 2 * i]);
    if (high < 0 || low < 0) return false;
    values[i] = high * 16 + low;
  }
  return true;
}

bool ParseHexRgb(const std::string& text, int rgb[3]) {
  // The "#" is optional here and added when absent, so "1A2B3C" works as well. Empty text becomes
  // "#" and fails on its length.
  return ParseHexBytes(!text.empty() && text[0] == '#' ? text : "#" + text, 3, rgb);
}

std::string WithoutBom(const std::string& text) {
  // Takes off one mark at most; text shorter than three bytes compares unequal and is returned as
  // it is.
  return text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? text.substr(3) : text;
}

bool SameWord(const std::string& a, const std::string& b) {
  // The sizes are compared first because std::equal is given no end for `b` and would read past it
  // if `b` were shorter.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::vector<std::string> SplitBlank(const std::string& text) {
  std::vector<std::string> fields;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
    // The test drops the empty field that blanks at the end would leave: " a\t\tb " gives "a" and
    // "b". A CR is no separator here and stays in its field.
    if (i > start) fields.push_back(text.substr(start, i - start));
  }
  return fields;
}

}  // namespace palette
