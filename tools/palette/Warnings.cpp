// The checks mirror the reader's rules: the same first-character test, the same cut of the
// name and the same sscanf of the numbers, so that a warning appears exactly where the
// add-on does something unexpected.
#include "tools/palette/Warnings.h"

#include <cstdio>
#include <cstring>

#include "addon/core/RalData.h"
#include "addon/import/ColorFileReader.h"
#include "common/Cp1251.h"

namespace palette {

namespace {

constexpr size_t kMaxName = RalData::kNameSize - 1;

// The letters of code page 1251 above 0x7F: the Cyrillic block 0xC0-0xFF and the scattered
// Serbian, Macedonian, Ukrainian and Belarusian letters, Ё/ё and µ.
bool IsHighLetter(unsigned char c) {
  static const unsigned char kScattered[] = {0x80, 0x81, 0x83, 0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x90, 0x9A,
                                             0x9C, 0x9D, 0x9E, 0x9F, 0xA1, 0xA2, 0xA3, 0xA5, 0xA8, 0xAA,
                                             0xAF, 0xB2, 0xB3, 0xB4, 0xB5, 0xB8, 0xBA, 0xBC, 0xBD, 0xBE,
                                             0xBF};
  return c >= 0xC0 || std::memchr(kScattered, c, sizeof kScattered) != nullptr;
}

void CheckColourLine(const std::string& line, int number, std::vector<LineProblem>* out) {
  const char* text = line.c_str();  // the reader stops at the first NUL as well
  const char* tab = std::strchr(text, '\t');
  if (tab == nullptr) {
    out->push_back({number, "colour line without a TAB: the add-on stops here with a syntax error", true});
    return;
  }
  const size_t nameLength = static_cast<size_t>(tab - text);
  if (nameLength > kMaxName) {
    out->push_back({number, "colour name of " + std::to_string(nameLength) + " characters is cut to \"" +
                                standin::Cp1251ToUtf8(line.substr(0, kMaxName)) + "\""});
  }
  int channels[3];
  if (std::sscanf(tab + 1, "%d\t%d\t%d", &channels[0], &channels[1], &channels[2]) != 3) {
    out->push_back({number, "colour line without three numbers: the add-on stops reading here", true});
    return;
  }
  for (int i = 0; i < 3; ++i) {
    if (channels[i] < 0 || channels[i] > 255)
      out->push_back({number, std::string(1, "RGB"[i]) + " = " + std::to_string(channels[i]) +
                                  " is outside 0..255"});
  }
}

void CheckTextLine(const std::string& line, int number, std::vector<LineProblem>* out) {
  const std::string readAsText = ColourLineReadAsText(line);
  if (!readAsText.empty()) out->push_back({number, readAsText});
  if (line.size() > 1 && static_cast<unsigned char>(line.back()) >= 0x80)
    out->push_back({number, "text line ends in \"" + standin::Cp1251ToUtf8(line.substr(line.size() - 1)) +
                                "\", which the add-on drops"});
}

void CheckLine(const std::string& line, int number, std::vector<LineProblem>* out) {
  if (line.empty()) return;
  if (StartsColourLine(line[0]))
    CheckColourLine(line, number, out);
  else
    CheckTextLine(line, number, out);
}

}  // namespace

std::string ColourLineReadAsText(const std::string& line) {
  if (line.empty()) return "";
  const char* const readAs = ": read as a text line whose first character is a hidden marker, not as a colour";
  if (IsHighLetter(static_cast<unsigned char>(line[0])))
    return "begins with the letter \"" + standin::Cp1251ToUtf8(line.substr(0, 1)) + "\"" + readAs;
  const size_t start = line.find_first_not_of(" \t");
  if (start > 0 && start != std::string::npos && StartsColourLine(line[start]) &&
      line.find('\t', start) != std::string::npos)
    return std::string("begins with white space before a colour") + readAs;
  return "";
}

std::vector<LineProblem> SurprisingLines(const std::vector<std::string>& lines) {
  std::vector<LineProblem> found;
  for (size_t i = 0; i < lines.size(); ++i) CheckLine(lines[i], static_cast<int>(i + 1), &found);
  return found;
}

// The reader measures a stored line, NUL bytes included, before it looks at its content.
void ForEachSurprisingLine(const std::string& bytes, const std::function<void(const LineProblem&)>& take) {
  std::vector<LineProblem> found;
  ForEachStoredLine(bytes, [&](int number, std::string_view stored) {
    found.clear();
    if (stored.size() > static_cast<size_t>(kMaxStoredLine))
      found.push_back({number, "line of " + std::to_string(stored.size()) + " bytes: the add-on reads lines of at most " +
                                   std::to_string(kMaxStoredLine) + " bytes and stops here with an error",
                       true});
    else
      CheckLine(ReaderView(std::string(stored)), number, &found);
    for (const LineProblem& problem : found) take(problem);
  });
}

std::vector<LineProblem> SurprisingLinesOf(const std::string& bytes) {
  std::vector<LineProblem> found;
  ForEachSurprisingLine(bytes, [&](const LineProblem& problem) { found.push_back(problem); });
  return found;
}

}  // namespace palette
