// Decoded lines, trimming, first lines and channel lines.
#include "tools/palette/convert/TextLines.h"

#include "tools/palette/LineCodec.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextValues.h"

namespace palette {

std::vector<std::string> DecodedLines(const std::string& bytes, TextEncoding encoding, std::vector<Warning>* warnings) {
  return SplitPlainText(DecodeText(bytes, encoding, warnings));
}

std::vector<std::string> SignedLines(const std::string& bytes, TextEncoding encoding, const std::string& signature,
                                     const std::string& what, std::vector<Warning>* warnings) {
  std::vector<std::string> lines = DecodedLines(bytes, encoding, warnings);
  if (lines.empty() || TrimmedRight(lines[0]) != signature)
    throw FormatError(AtLine(1), "not a " + what + ": the first line is not \"" + signature + "\"");
  return lines;
}

std::string TrimmedRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.pop_back();
  return text;
}

std::string AfterBlank(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t");
  return start == std::string::npos ? "" : text.substr(start);
}

std::string FirstLine(const std::string& bytes) {
  // A signature line is short; looking no further keeps a sniff of a large file cheap.
  constexpr size_t kLongestSignatureLine = 256;
  const std::string text = WithoutBom(bytes.substr(0, kLongestSignatureLine + 3));
  return TrimmedRight(text.substr(0, text.find('\n')));
}

bool ParseCount(const std::string& line, size_t* count) {
  const std::string digits = AfterBlank(TrimmedRight(line));
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  *count = std::stoul(digits);
  return true;
}

void RequireCount(int countLine, size_t counted, size_t found) {
  if (counted != found)
    throw FormatError(AtLine(countLine), "the count line says " + std::to_string(counted) + " colours, the file holds " +
                                             std::to_string(found));
}

bool ParseChannelLine(const std::string& line, ChannelLine* parsed) {
  // Scanned by hand: a palette of many colours spends much of its reading here.
  const auto blank = [&line](size_t at) { return line[at] == ' ' || line[at] == '\t'; };
  size_t at = 0;
  std::string number;
  for (double& channel : parsed->rgb) {
    while (at < line.size() && blank(at)) ++at;
    const size_t start = at;
    while (at < line.size() && !blank(at)) ++at;
    number.assign(line, start, at - start);
    if (start == at || !ParseNumber(number, &channel)) return false;
  }
  while (at < line.size() && blank(at)) ++at;
  parsed->rest.assign(line, at, std::string::npos);
  return true;
}

}  // namespace palette
