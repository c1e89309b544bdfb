// The line-level pieces that the line-based palette formats share: decoding into lines,
// trimming, the first line as a signature, and the "R G B name" lines of the GIMP, KDE and JASC palettes.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/palette/convert/Palette.h"
#include "tools/palette/convert/TextEncoding.h"

namespace palette {

using LineTaker = std::function<void(int number, std::string_view line)>;

// Each line of a text palette with its 1-based number, its bytes decoded as TextEncoding.h
// says (the decoding's warning goes to `warnings`), without holding them all.
void ForEachDecodedLine(const std::string& bytes, TextEncoding encoding, std::vector<Warning>* warnings,
                        const LineTaker& take);
// The same for a format whose first line is its signature, which is not handed on: a
// FormatError naming the format (`what`) when the first line is another.
void ForEachSignedLine(const std::string& bytes, TextEncoding encoding, const std::string& signature,
                       const std::string& what, std::vector<Warning>* warnings, const LineTaker& take);
// The lines of ForEachDecodedLine gathered, for formats of a few lines.
std::vector<std::string> DecodedLines(const std::string& bytes, TextEncoding encoding, std::vector<Warning>* warnings);
// The lines of a signed format gathered, the signature line first.
std::vector<std::string> SignedLines(const std::string& bytes, TextEncoding encoding, const std::string& signature,
                                     const std::string& what, std::vector<Warning>* warnings);

// The text without the white space (and the CR of a CR LF) at its end.
std::string_view TrimmedEnd(std::string_view text);
std::string TrimmedRight(std::string text);
// What follows the spaces and TABs at the start of the text.
std::string AfterBlank(const std::string& text);
// The first line of a text file, without a UTF-8 byte order mark and trimmed on the right:
// what a line-based format's signature is compared with.
std::string FirstLine(const std::string& bytes);

// A line holding only a whole number of at most nine digits, as a count; false for any other.
bool ParseCount(const std::string& line, size_t* count);
// Refuses a file whose count line (at `countLine`) and colour lines disagree.
void RequireCount(int countLine, size_t counted, size_t found);

// Three decimal numbers separated by spaces or TABs, then the rest of the line after the
// blanks that follow them; false unless the line starts with three numbers.
struct ChannelLine {
  double rgb[3];
  bool whole = false;  // each number was plain digits, also in `channels`
  int channels[3];
  std::string_view rest;  // of the line parsed
};
bool ParseChannelLine(std::string_view line, ChannelLine* parsed);

}  // namespace palette
