// Converting and writing an accepted palette, with the checks on the way.
#include "fuzz/StorablePalette.h"

#include <sstream>
#include <utility>
#include <vector>

#include "fuzz/ReaderRun.h"
#include "tools/palette/convert/ColourModels.h"
#include "tools/palette/formats/Formats.h"

namespace fuzzhost {

void RequireStorable(palette::SourcePalette read) {
  std::vector<palette::Warning> warnings;
  const palette::RgbPalette rgb = palette::ToRgbPalette(std::move(read), &warnings);
  for (const palette::RgbColour& colour : rgb.colours)
    Require(colour.r >= 0 && colour.r <= 255 && colour.g >= 0 && colour.g <= 255 && colour.b >= 0 && colour.b <= 255,
            "a converted channel lies outside 0..255");
  std::ostringstream written;
  palette::WriteColourFile(rgb, &warnings, written);
}

}  // namespace fuzzhost
