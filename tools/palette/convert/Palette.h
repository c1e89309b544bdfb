// A palette as read from any format, before it becomes the add-on's colours: names in UTF-8,
// values in the model the file gave them, and where in the file each colour stood.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/palette/convert/ColourList.h"

namespace palette {

struct SourcePalette {
  std::string title;                  // UTF-8, may be empty
  std::vector<std::string> comments;  // UTF-8, one entry per line of comment
  SourceColours colours;
  std::vector<Warning> warnings;      // what the reader passed over or read otherwise than stated
};

struct RgbPalette {
  std::string title;
  std::vector<std::string> comments;
  RgbColours colours;
};

// Groups nested deeper are refused: no palette tool nests them so, and no name could hold the
// path of their names.
constexpr size_t kMaxGroupDepth = 64;
// The path of a group's colours: the enclosing group's path, "/", the group's own name.
std::string GroupPath(const std::string& outer, const std::string& name);

// "FILE:LINE", "FILE:MEMBER:LINE", "FILE: entry N", "FILE: byte N", as messages begin.
std::string Describe(const std::string& file, const Where& where);
// The message with each NUL byte written "\0": quoted from the input, it would end the
// message early wherever it is handled as a C string or shown on a terminal.
std::string Printable(const std::string& message);
// The same appended to `text`.
void AppendPrintable(std::string_view part, std::string* text);
// What a message shows of a name or text (UTF-8): its first kShownCharacters characters and
// "…" after them, since a file may hold a name of megabytes.
constexpr size_t kShownCharacters = 40;
std::string Shown(std::string_view utf8);

}  // namespace palette
