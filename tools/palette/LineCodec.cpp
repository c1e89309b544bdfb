// The palette tool's conversion of lines, over the add-on's own scrambling.
#include "tools/palette/LineCodec.h"

#include "addon/import/ColorFileReader.h"
#include "addon/import/Scrambling.h"
#include "standin/base/Cp1251.h"

namespace palette {

std::vector<std::string> SplitPlainText(const std::string& text) {
  static const std::string kByteOrderMark = "\xEF\xBB\xBF";
  std::vector<std::string> lines;
  size_t start = text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? kByteOrderMark.size() : 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t contentEnd = end;
    if (end < text.size() && contentEnd > start && text[contentEnd - 1] == '\r') --contentEnd;
    lines.push_back(text.substr(start, contentEnd - start));
    start = end + 1;
  }
  return lines;
}

std::string JoinPlainText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

std::vector<std::string> SplitStoredLines(const std::string& bytes) {
  std::vector<std::string> lines;
  const int32_t length = static_cast<int32_t>(bytes.size());
  for (int32_t position = 0; position < length;) {
    const StoredLine line = NextStoredLine(bytes.data(), length, position);
    lines.push_back(bytes.substr(line.start, line.stored));
    position = line.next;
    if (position == length && line.start + line.stored < length) lines.emplace_back();
  }
  return lines;
}

bool EncodeLine(const std::string& utf8, std::string* stored, std::string* problem) {
  std::string text;
  if (!standin::Utf8ToCp1251(utf8, &text)) {
    *problem = "is not UTF-8 or holds a character with no code page 1251 form, after \"" +
               standin::Cp1251ToUtf8(text) + "\"";
    return false;
  }
  if (text.find_first_of(std::string("\0\r\n", 3)) != std::string::npos) {
    *problem = "holds a NUL, CR or LF character";
    return false;
  }
  if (text.size() > static_cast<size_t>(kMaxStoredLine)) {
    *problem = "is " + std::to_string(text.size()) + " bytes long in code page 1251; a line holds at most " +
               std::to_string(kMaxStoredLine);
    return false;
  }
  ScrambleLine(text.data(), static_cast<int32_t>(text.size()));
  if (text.find_first_of(std::string("\0\r", 2)) != std::string::npos) {
    *problem = "would be stored with a NUL or CR byte, which would end it early; change a character";
    return false;
  }
  *stored = text;
  return true;
}

bool PaletteEncoder::Add(const std::string& utf8, std::string* problem) {
  std::string stored;
  // The marker, a text line's first character, is no part of what the add-on shows.
  const auto lead = static_cast<unsigned char>(utf8.empty() ? 0 : utf8[0]);
  const size_t marker = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  const bool dropsItsEnd = !utf8.empty() && !StartsColourLine(utf8[0]) && utf8.size() > marker &&
                           static_cast<unsigned char>(utf8.back()) >= 0x80;
  std::string unused;
  if (!(dropsItsEnd && EncodeLine(utf8 + " ", &stored, &unused)) && !EncodeLine(utf8, &stored, problem)) return false;
  if (!first_) bytes_ += "\r\n";
  first_ = false;
  bytes_ += stored;
  return true;
}

bool EncodePalette(const std::vector<std::string>& utf8Lines, std::string* bytes,
                   std::vector<LineProblem>* problems) {
  PaletteEncoder encoder;
  for (size_t i = 0; i < utf8Lines.size(); ++i) {
    std::string problem;
    if (!encoder.Add(utf8Lines[i], &problem)) problems->push_back({static_cast<int>(i + 1), problem});
  }
  if (!problems->empty()) return false;
  *bytes = std::move(encoder.bytes());
  return true;
}

bool DecodePalette(const std::string& bytes, std::vector<std::string>* utf8Lines,
                   std::vector<LineProblem>* problems) {
  std::vector<std::string> lines;
  const std::vector<std::string> storedLines = SplitStoredLines(bytes);
  for (size_t i = 0; i < storedLines.size(); ++i) {
    std::string text = storedLines[i];
    DescrambleLine(text.data(), static_cast<int32_t>(text.size()));
    const std::string utf8 = standin::Cp1251ToUtf8(text);
    // Scrambling is one-to-one and 0x98, the only byte that does not survive the trip
    // through UTF-8, has no code page 1251 form; so a line that encodes at all encodes back
    // to the very bytes it came from.
    std::string again, problem;
    if (!EncodeLine(utf8, &again, &problem)) {
      problems->push_back({static_cast<int>(i + 1), "cannot be written as one plain line: " + problem});
      continue;
    }
    lines.push_back(utf8);
  }
  if (!problems->empty()) return false;
  *utf8Lines = lines;
  return true;
}

std::string ReaderView(const std::string& stored) {
  std::string content = stored.substr(0, stored.find('\0'));
  DescrambleLine(content.data(), static_cast<int32_t>(content.size()));
  return content;
}

}  // namespace palette
