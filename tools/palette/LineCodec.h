// Between plain palettes (UTF-8 text, one line per stored line) and colour file bytes: the
// line splitting of both sides and the conversion of each line, with the refusal of every
// line that cannot be stored or shown as one line.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace palette {

struct LineProblem {
  int line;  // 1-based
  std::string message;
  bool stops = false;  // the add-on's reader stops at this line
};

// Plain text split at LF; a CR before the LF belongs to the break, and an LF at the very
// end closes the last line rather than opening an empty one. A UTF-8 byte-order mark at the
// start, as Notepad writes one, is no part of the first line.
std::vector<std::string> SplitPlainText(std::string_view text);
// Each line of SplitPlainText with its 1-based number, without holding them all.
void ForEachPlainLine(std::string_view text, const std::function<void(int, std::string_view)>& take);
// Every line followed by LF.
std::string JoinPlainText(const std::vector<std::string>& lines);

// Stored lines split by the reader's own NextStoredLine, with the empty line after a final
// break kept, so that joining them with CR LF gives the file back.
std::vector<std::string> SplitStoredLines(const std::string& bytes);
// Each line of SplitStoredLines with its 1-based number, without holding them all.
void ForEachStoredLine(const std::string& bytes, const std::function<void(int, std::string_view)>& take);

// A code page 1251 line scrambled into its stored form, or false with `problem` saying why
// it cannot be one.
bool StoreLine(std::string* line, std::string* problem);
// The same for `size` bytes at `text`.
bool StoreLine(char* text, size_t size, std::string* problem);
// The stored form of one UTF-8 line, or false with `problem` saying why it cannot be one
// (`stored` then holds nothing of use).
bool EncodeLine(const std::string& utf8, std::string* stored, std::string* problem);

// A colour file made line by line: each line stored and joined to the ones before by CR LF.
// A text line ending in a character that is not ASCII, which the add-on drops, gets a space
// after it where the line has room for one.
class PaletteEncoder {
 public:
  // False with `problem` saying why the UTF-8 line cannot be stored; nothing is then added.
  bool Add(const std::string& utf8, std::string* problem);
  // The same for a line in code page 1251 that ends as the add-on should keep it.
  bool AddCp1251(const std::string& cp1251, std::string* problem);
  std::string& bytes() { return bytes_; }

 private:
  void Append(const std::string& stored);

  std::string bytes_;
  std::string line_;  // the line being stored
  bool first_ = true;
};

// All lines, joined by CR LF as PaletteEncoder joins them; false with every refused line in
// `problems`.
bool EncodePalette(const std::vector<std::string>& utf8Lines, std::string* bytes,
                   std::vector<LineProblem>* problems);
// The same over plain text as SplitPlainText splits it, each refused line going to `refuse`
// as it is found.
bool EncodePlainText(const std::string& text, std::string* bytes,
                     const std::function<void(const LineProblem&)>& refuse);

// The plain line of one stored line, or false with `problem` saying why it would not encode
// back to the same stored bytes.
bool DecodeLine(std::string_view stored, std::string* utf8, std::string* problem);
// The plain lines of a colour file; false with every line that would not encode back to
// the same stored bytes.
bool DecodePalette(const std::string& bytes, std::vector<std::string>* utf8Lines,
                   std::vector<LineProblem>* problems);

// What the reader works on for one stored line: the bytes before the first NUL, descrambled.
std::string ReaderView(const std::string& stored);

}  // namespace palette
