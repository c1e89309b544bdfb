// One colour of a palette between reading and writing, and where in the input file it
// stood: the values the readers hand over and the sRGB colours the writers take.
#pragma once
#include <string>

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

// An sRGB colour of 0..255 channels, what every writer takes.
struct RgbColour {
  std::string name;  // UTF-8
  int r = 0, g = 0, b = 0;
  Where where;
  std::string group;
};

}  // namespace palette
