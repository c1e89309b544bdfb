// A palette as read from any format, before it becomes the add-on's colours: names in UTF-8,
// values in the model the file gave them, and where in the file each colour stood.
#pragma once
#include <string>
#include <vector>

namespace palette {

// Components by model, as the readers hand them over:
//   Rgb  R, G, B in 0..1 (sRGB)
//   Lab  L in 0..100, a, b (CIE Lab, D50)
//   Cmyk C, M, Y, K in 0..1 (ink amounts)
//   Hsv  H in 0..1 of a full turn, S, V in 0..1
//   Grey lightness in 0..1 (0 black, 1 white)
enum class ColourModel { Rgb, Lab, Cmyk, Hsv, Grey };

struct ColourValue {
  ColourModel model = ColourModel::Rgb;
  double c[4] = {0, 0, 0, 0};
};

// A value of 0..255 channels, as most formats store it.
inline ColourValue Rgb255(double r, double g, double b) {
  ColourValue value;
  value.c[0] = r / 255;
  value.c[1] = g / 255;
  value.c[2] = b / 255;
  return value;
}

// A place in an input file: a line (text formats), an entry (binary formats, counted from 1)
// or a byte offset, optionally inside a member of a zip archive.
struct Where {
  std::string member;
  int line = 0;
  int entry = 0;
  long long offset = -1;
};

// Something the conversion changed, said on standard error with where it happened.
struct Warning {
  Where where;
  std::string message;
};

struct SourceColour {
  std::string name;  // UTF-8, as the file has it; empty when the file gives none
  ColourValue value;
  Where where;
  std::string group;  // UTF-8, the names of the groups it stands in joined by "/"; empty outside any
};

struct SourcePalette {
  std::string title;                  // UTF-8, may be empty
  std::vector<std::string> comments;  // UTF-8, one entry per line of comment
  std::vector<SourceColour> colours;
  std::vector<Warning> warnings;      // what the reader passed over or read otherwise than stated
};

// An sRGB colour of 0..255 channels, what every writer takes.
struct RgbColour {
  std::string name;  // UTF-8
  int r = 0, g = 0, b = 0;
  Where where;
  std::string group;
};

struct RgbPalette {
  std::string title;
  std::vector<std::string> comments;
  std::vector<RgbColour> colours;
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
// What a message shows of a name or text (UTF-8): its first 40 characters and "…" after
// them, since a file may hold a name of megabytes.
std::string Shown(const std::string& utf8);

}  // namespace palette
