// What the converter's fuzz targets require of every palette a reader accepted: it converts
// to 0..255 channels and passes the name rules into lines a colour file can store.
#pragma once
#include "tools/palette/convert/Palette.h"

namespace fuzzhost {

// Stops the process when a channel falls outside 0..255; the colour file writer itself
// stops it (with an uncaught error) for a line that cannot be stored. Takes the palette, which
// the conversion consumes, so that a large one is not copied for every input.
void RequireStorable(palette::SourcePalette read);

}  // namespace fuzzhost
