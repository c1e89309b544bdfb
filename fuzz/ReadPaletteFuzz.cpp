// Fuzz target, built once per palette reader of the converter (PALETTE_READER names it): any bytes
// either read as a palette or give a FormatError, never a crash, a hang or another error;
// and whatever reads then converts and passes the name rules into lines a colour file can
// store (the colour file writer refuses anything else loudly).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/ReaderRun.h"
#include "tools/palette/convert/ColourModels.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/formats/Formats.h"

#ifndef PALETTE_READER
#  error "PALETTE_READER names the reader under test"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  palette::SourcePalette read;
  try {
    read = palette::PALETTE_READER(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const palette::FormatError&) {
    return 0;
  }
  std::vector<palette::Warning> warnings;
  const palette::RgbPalette rgb = palette::ToRgbPalette(read, &warnings);
  for (const palette::RgbColour& colour : rgb.colours)
    fuzzhost::Require(colour.r >= 0 && colour.r <= 255 && colour.g >= 0 && colour.g <= 255 && colour.b >= 0 &&
                          colour.b <= 255,
                      "a converted channel lies outside 0..255");
  palette::WriteColourFile(rgb, &warnings);
  return 0;
}
