// The documented reading of plain lines, with the changes the reader makes on purpose:
// names cut to 31 characters, a text line's last character dropped when it is 0x80 or
// above, text lines left out once infoText has no room for them.
#include "fuzz/ExpectedReading.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include "addon/import/ColorFileReader.h"

namespace fuzzhost {
namespace {

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// ParseOk and the record, or the result that ends the reading.
int32_t ExpectColour(const std::string& line, RalData* colour) {
  const size_t tab = line.find('\t');
  if (tab == std::string::npos) return ParseError;
  std::memset(colour, 0, sizeof *colour);
  const std::string name = line.substr(0, std::min<size_t>(tab, RalData::kNameSize - 1));
  std::memcpy(colour->name, name.data(), name.size());
  // Numbers are whatever sscanf makes of them, out-of-range ones included.
  const std::string numbers = line.substr(tab + 1);
  const int read = std::sscanf(numbers.c_str(), "%d\t%d\t%d", &colour->r, &colour->g, &colour->b);
  return read == 3 ? ParseOk : ParseAbort;
}

void ExpectText(std::string line, std::string* infoText) {
  if (static_cast<unsigned char>(line.back()) >= 0x80) line.pop_back();
  const std::string text = line.empty() ? std::string() : line.substr(1);
  if (infoText->size() + text.size() + 2 < static_cast<size_t>(kInfoTextSize))
    *infoText += text + "\r\n";
}

}  // namespace

ExpectedReading ExpectReading(const std::vector<std::string>& lines) {
  ExpectedReading expected{ParseOk, {}, {}, 0};
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty()) continue;
    if (!IsAsciiAlnum(line[0])) {
      ExpectText(line, &expected.infoText);
      continue;
    }
    RalData colour;
    expected.result = ExpectColour(line, &colour);
    if (expected.result == ParseError) expected.syntaxErrorLine = static_cast<int32_t>(i + 1);
    if (expected.result != ParseOk) break;
    expected.colours.push_back(colour);
  }
  return expected;
}

}  // namespace fuzzhost
