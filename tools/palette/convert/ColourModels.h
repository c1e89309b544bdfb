// From the models the palette formats store to the add-on's sRGB channels, and back to Lab
// for the tests. Lab is CIE Lab under D50, the ICC connection space the formats use, turned
// into sRGB by Little CMS 2. CMYK without an embedded profile follows the plain formula that
// GIMP and Scribus use without colour management, R = 255·(1−C)·(1−K) and so on; HSV and grey
// by their definitions.
#pragma once
#include "tools/palette/convert/Palette.h"

namespace palette {

struct Srgb8 {
  int r, g, b;
  bool clamped;  // the value lay outside sRGB and was brought to its edge
};

// Each channel rounded to nearest.
Srgb8 ToSrgb8(const ColourValue& value);

// Every colour of `source` in sRGB, with a warning naming each colour that was clamped. The
// names move over: pass the source in with std::move when it is not needed after.
RgbPalette ToRgbPalette(SourcePalette source, std::vector<Warning>* warnings);

// CIE Lab (D50) of an sRGB colour, for checking readers against their sources.
void Srgb8ToLab(int r, int g, int b, double lab[3]);

}  // namespace palette
