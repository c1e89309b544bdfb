// Decoded lines, trimming, first lines and channel lines.
#include "tools/palette/convert/TextLines.h"

#include <algorithm>

#include "tools/palette/LineCodec.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextValues.h"

namespace palette {

// Cuts decoded palette text into lines and picks apart the pieces that line-based formats share.
// ForEachDecodedLine is the base: ForEachSignedLine adds the check of the first line, and
// DecodedLines and SignedLines gather what these two hand on. The trimming helpers and the parsers
// of counts and channel lines work on single lines and keep no state. Views returned from here
// point into the caller's text, so they last no longer than it does.
void ForEachDecodedLine(const std::string& bytes, TextEncoding encoding, std::vector<Warning>* warnings,
                        const LineTaker& take) {
  std::string owned;
  ForEachPlainLine(DecodeText(bytes, encoding, warnings, &owned), take);
}

void ForEachSignedLine(const std::string& bytes, TextEncoding encoding, const std::string& signature,
                       const std::string& what, std::vector<Warning>* warnings, const LineTaker& take) {
  const auto refuse = [&]() {
    throw FormatError(AtLine(1), "not a " + what + ": the first line is not \"" + signature + "\"");
  };
  bool signedFirst = false;
  // Decoding comes first, so a file in a wrong encoding fails with that error before its signature
  // is looked at.
  ForEachDecodedLine(bytes, encoding, warnings, [&](int number, std::string_view line) {
    if (number > 1) return take(number, line);
    // Blanks and a CR after the signature are tolerated, blanks before it are not.
    if (TrimmedEnd(line) != signature) refuse();
    signedFirst = true;
  });
  // Reached with the flag unset only when no line was handed over at all, so that a file without
  // lines is refused too.
  if (!signedFirst) refuse();
}

std::vector<std::string> DecodedLines(const std::string& bytes, TextEncoding encoding, std::vector<Warning>* warnings) {
  std::vector<std::string> lines;
  // Copies each line, because the decoded text it may point into is gone once ForEachDecodedLine
  // returns.
  ForEachDecodedLine(bytes, encoding, warnings, [&lines](int, std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::vector<std::string> SignedLines(const std::string& bytes, TextEncoding encoding, const std::string& signature,
                                     const std::string& what, std::vector<Warning>* warnings) {
  // The signature is put back since ForEachSignedLine does not hand it on; this keeps line n of
  // the file at index n - 1.
  std::vector<std::string> lines{signature};
  ForEachSignedLine(bytes, encoding, signature, what, warnings,
                    [&lines](int, std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::string_view TrimmedEnd(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t' || text[end - 1] == '\r')) --end;
  return text.substr(0, end);
}

std::string TrimmedRight(std::string text) {
  // The view is used only for its size, before resize changes the string, and the size can only
  // shrink.
  text.resize(TrimmedEnd(text).size());
  return text;
}

std::string AfterBlank(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t");
  return start == std::string::npos ? "" : text.substr(start);
}

std::string FirstLine(const std::string& bytes) {
  // A signature line is short; looking no further keeps a sniff of a large file cheap.
  constexpr size_t kLongestSignatureLine = 256;
  // The 3 extra bytes make room for a UTF-8 byte order mark. A longer first line is cut and then
  // compared as cut.
  const std::string text = WithoutBom(bytes.substr(0, kLongestSignatureLine + 3));
  return TrimmedRight(text.substr(0, text.find('\n')));
}

bool ParseCount(const std::string& line, size_t* count) {
  const std::string digits = AfterBlank(TrimmedRight(line));
  // Nine digits at most, so that stoul cannot overflow or throw even where long has 32 bits. "
  // 16\r" gives 16; "+16", "1 6" and an empty line are refused.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  *count = std::stoul(digits);
  return true;
}

void RequireCount(int countLine, size_t counted, size_t found) {
  if (counted != found)
    throw FormatError(AtLine(countLine), "the count line says " + std::to_string(counted) + " colours, the file holds " +
                                             std::to_string(found));
}

// Takes "255 0 12.5\tSky blue" as 255, 0 and 12.5 with rest "Sky blue"; `whole` is then false and
// channels[2] is not set, so `channels` may be read only when `whole` is true. Values are not
// checked for range. After a false return `*parsed` may be partly filled.
bool ParseChannelLine(std::string_view line, ChannelLine* parsed) {
  // Scanned by hand: a palette of many colours spends much of its reading here.
  const auto blank = [&line](size_t at) { return line[at] == ' ' || line[at] == '\t'; };
  size_t at = 0;
  parsed->whole = true;
  for (int k = 0; k < 3; ++k) {
    double& channel = parsed->rgb[k];
    while (at < line.size() && blank(at)) ++at;
    const size_t start = at;
    while (at < line.size() && !blank(at)) ++at;
    if (start == at) return false;
    // A channel of one to three digits, as nearly every line has, is read here; the rest by
    // the strict parser.
    const std::string_view number = line.substr(start, at - start);
    int digits = 0;
    // `digits` is captured by reference and built up while the characters are checked: "128" goes
    // 1, 12, 128. A character that is no digit spoils the sum, but then all_of is false and the
    // sum is dropped.
    if (number.size() <= 3 && std::all_of(number.begin(), number.end(), [&digits](char c) {
          digits = digits * 10 + (c - '0');
          return c >= '0' && c <= '9';
        })) {
      channel = parsed->channels[k] = digits;
      continue;
    }
    parsed->whole = false;
    if (!ParseNumber(number, &channel)) return false;
  }
  while (at < line.size() && blank(at)) ++at;
  // May be empty when no name follows. Blanks at the end of the line are kept.
  parsed->rest = line.substr(at);
  return true;
}

}  // namespace palette
