// The palette tool's conversion of lines, over the add-on's own scrambling.
#include "tools/palette/LineCodec.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "addon/import/ColorFileReader.h"
#include "addon/import/Scrambling.h"
#include "common/Cp1251.h"

namespace palette {

void ForEachPlainLine(std::string_view text, const std::function<void(int, std::string_view)>& take) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  size_t start = text.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
  for (int number = 1; start < text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t contentEnd = end;
    if (end < text.size() && contentEnd > start && text[contentEnd - 1] == '\r') --contentEnd;
    take(number, text.substr(start, contentEnd - start));
    start = end + 1;
  }
}

std::vector<std::string> SplitPlainText(std::string_view text) {
  std::vector<std::string> lines;
  ForEachPlainLine(text, [&](int, std::string_view line) { lines.emplace_back(line); });
  return lines;
}

std::string JoinPlainText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

void ForEachStoredLine(const std::string& bytes, const std::function<void(int, std::string_view)>& take) {
  const int32_t length = static_cast<int32_t>(bytes.size());
  int number = 0;
  for (int32_t position = 0; position < length;) {
    const StoredLine line = NextStoredLine(bytes.data(), length, position);
    take(++number, std::string_view(bytes).substr(line.start, line.stored));
    position = line.next;
    if (position == length && line.start + line.stored < length) take(++number, std::string_view());
  }
}

std::vector<std::string> SplitStoredLines(const std::string& bytes) {
  std::vector<std::string> lines;
  ForEachStoredLine(bytes, [&](int, std::string_view line) { lines.emplace_back(line); });
  return lines;
}

namespace {

// Whether any of the four bytes of `word` is zero (the classic test: a borrow into bit 7).
constexpr uint32_t HasZeroByte(uint32_t word) { return (word - 0x01010101u) & ~word & 0x80808080u; }
static_assert(HasZeroByte(0x41420043u) != 0 && HasZeroByte(0x41424344u) == 0);

// Whether the text holds a NUL, CR or LF, and whether a byte of 0x80 or above: four bytes
// at a time, as a colour file is written one short line after another.
void LookAt(const char* text, size_t size, bool* lineEnd, bool* high) {
  uint32_t ends = 0, highBits = 0;
  size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    uint32_t word;
    std::memcpy(&word, text + i, sizeof word);
    ends |= HasZeroByte(word) | HasZeroByte(word ^ 0x0D0D0D0Du) | HasZeroByte(word ^ 0x0A0A0A0Au);
    highBits |= word & 0x80808080u;
  }
  for (; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    ends |= byte == '\0' || byte == '\r' || byte == '\n';
    highBits |= byte & 0x80u;
  }
  *lineEnd = ends != 0;
  *high = highBits != 0;
}

}  // namespace

bool StoreLine(char* text, size_t size, std::string* problem) {
  bool lineEnd = false, high = false;
  LookAt(text, size, &lineEnd, &high);
  if (lineEnd) {
    *problem = "holds a NUL, CR or LF character";
    return false;
  }
  if (size > static_cast<size_t>(kMaxStoredLine)) {
    *problem = "is " + std::to_string(size) + " bytes long in code page 1251; a line holds at most " +
               std::to_string(kMaxStoredLine);
    return false;
  }
  ScrambleLine(text, static_cast<int32_t>(size));
  // Only a byte of 0x80 or above can be stored as a NUL or CR (see MayStoreLineEnd).
  if (high && (std::memchr(text, '\0', size) != nullptr || std::memchr(text, '\r', size) != nullptr)) {
    *problem = "would be stored with a NUL or CR byte, which would end it early; change a character";
    return false;
  }
  return true;
}

bool StoreLine(std::string* line, std::string* problem) { return StoreLine(line->data(), line->size(), problem); }

bool EncodeLine(const std::string& utf8, std::string* stored, std::string* problem) {
  if (!standin::Utf8ToCp1251(utf8, stored)) {
    *problem = "is not UTF-8 or holds a character with no code page 1251 form, after \"" +
               standin::Cp1251ToUtf8(*stored) + "\"";
    return false;
  }
  return StoreLine(stored, problem);
}

bool PaletteEncoder::Add(const std::string& utf8, std::string* problem) {
  std::string& stored = line_;
  // The marker, a text line's first character, is no part of what the add-on shows.
  const auto lead = static_cast<unsigned char>(utf8.empty() ? 0 : utf8[0]);
  const size_t marker = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
  const bool dropsItsEnd = !utf8.empty() && !StartsColourLine(utf8[0]) && utf8.size() > marker &&
                           static_cast<unsigned char>(utf8.back()) >= 0x80;
  std::string unused;
  if (!(dropsItsEnd && EncodeLine(utf8 + " ", &stored, &unused)) && !EncodeLine(utf8, &stored, problem)) return false;
  Append(stored);
  return true;
}

bool PaletteEncoder::AddCp1251(const std::string& cp1251, std::string* problem) {
  // Stored where it is to stay, and taken back if it cannot be.
  const size_t before = bytes_.size();
  if (!first_) bytes_ += "\r\n";
  const size_t start = bytes_.size();
  bytes_ += cp1251;
  if (!StoreLine(&bytes_[start], cp1251.size(), problem)) {
    bytes_.resize(before);
    return false;
  }
  first_ = false;
  return true;
}

void PaletteEncoder::Append(const std::string& stored) {
  if (!first_) bytes_ += "\r\n";
  first_ = false;
  bytes_ += stored;
}

namespace {

// The lines that `forEach` hands out, stored by one PaletteEncoder; false when any was refused.
bool EncodeEach(const std::function<void(const std::function<void(int, std::string_view)>&)>& forEach,
                std::string* bytes, const std::function<void(const LineProblem&)>& refuse) {
  PaletteEncoder encoder;
  bool refused = false;
  forEach([&](int number, std::string_view line) {
    std::string problem;
    if (encoder.Add(std::string(line), &problem)) return;
    refuse({number, problem});
    refused = true;
  });
  if (refused) return false;
  *bytes = std::move(encoder.bytes());
  return true;
}

}  // namespace

bool EncodePalette(const std::vector<std::string>& utf8Lines, std::string* bytes,
                   std::vector<LineProblem>* problems) {
  const auto forEach = [&](const std::function<void(int, std::string_view)>& take) {
    for (size_t i = 0; i < utf8Lines.size(); ++i) take(static_cast<int>(i + 1), utf8Lines[i]);
  };
  return EncodeEach(forEach, bytes, [&](const LineProblem& problem) { problems->push_back(problem); });
}

bool EncodePlainText(const std::string& text, std::string* bytes,
                     const std::function<void(const LineProblem&)>& refuse) {
  const auto forEach = [&](const std::function<void(int, std::string_view)>& take) { ForEachPlainLine(text, take); };
  return EncodeEach(forEach, bytes, refuse);
}

bool DecodeLine(std::string_view stored, std::string* utf8, std::string* problem) {
  std::string text(stored);
  DescrambleLine(text.data(), static_cast<int32_t>(text.size()));
  *utf8 = standin::Cp1251ToUtf8(text);
  // Scrambling is one-to-one and 0x98, the only byte that does not survive the trip
  // through UTF-8, has no code page 1251 form; so a line that encodes at all encodes back
  // to the very bytes it came from.
  std::string again;
  if (EncodeLine(*utf8, &again, problem)) return true;
  *problem = "cannot be written as one plain line: " + *problem;
  return false;
}

bool DecodePalette(const std::string& bytes, std::vector<std::string>* utf8Lines,
                   std::vector<LineProblem>* problems) {
  std::vector<std::string> lines;
  ForEachStoredLine(bytes, [&](int number, std::string_view stored) {
    std::string utf8, problem;
    if (DecodeLine(stored, &utf8, &problem))
      lines.push_back(std::move(utf8));
    else
      problems->push_back({number, problem});
  });
  if (!problems->empty()) return false;
  *utf8Lines = std::move(lines);
  return true;
}

std::string ReaderView(const std::string& stored) {
  std::string content = stored.substr(0, stored.find('\0'));
  DescrambleLine(content.data(), static_cast<int32_t>(content.size()));
  return content;
}

}  // namespace palette
