// The conversions to sRGB: Lab (D50) through Little CMS against published sRGB values, the
// plain CMYK formula, HSV and grey, rounding to nearest and clamping with the flag set.
#include <gtest/gtest.h>

#include "tools/palette/convert/ColourModels.h"

namespace {

using palette::ColourModel;
using palette::ColourValue;

TEST(ColourModels, EachModelGivesTheExpectedSrgb) {
  struct Row {
    const char* what;
    ColourValue value;
    int r, g, b;
    bool clamped;
  };
  const Row rows[] = {
      {"rgb rounds to nearest", {ColourModel::Rgb, {0.5, 0.5 / 255, 254.5 / 255}}, 128, 1, 255, false},
      {"Lab white", {ColourModel::Lab, {100, 0, 0}}, 255, 255, 255, false},
      {"Lab black", {ColourModel::Lab, {0, 0, 0}}, 0, 0, 0, false},
      // RAL 1014 Ivory from its Lab values; the widely copied (225, 204, 79) is far off.
      {"Lab ivory", {ColourModel::Lab, {81.22, 2.47, 22.88}}, 219, 199, 159, false},
      {"Lab sRGB red", {ColourModel::Lab, {54.29, 80.80, 69.89}}, 255, 0, 0, false},
      {"Lab outside sRGB", {ColourModel::Lab, {90, -80, 90}}, 39, 255, 0, true},
      {"CMYK plain formula", {ColourModel::Cmyk, {0.2, 0.4, 0.6, 0.5}}, 102, 77, 51, false},
      {"CMYK black", {ColourModel::Cmyk, {0, 0, 0, 1}}, 0, 0, 0, false},
      {"HSV cyan", {ColourModel::Hsv, {0.5, 1, 1}}, 0, 255, 255, false},
      {"HSV a full turn is red", {ColourModel::Hsv, {1, 1, 0.5}}, 128, 0, 0, false},
      {"HSV orange", {ColourModel::Hsv, {30 / 360.0, 1, 1}}, 255, 128, 0, false},
      {"grey", {ColourModel::Grey, {0.25}}, 64, 64, 64, false},
      {"rgb above 255", {ColourModel::Rgb, {300 / 255.0, -1 / 255.0, 0}}, 255, 0, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const palette::Srgb8 rgb = palette::ToSrgb8(row.value);
    EXPECT_EQ(rgb.r, row.r);
    EXPECT_EQ(rgb.g, row.g);
    EXPECT_EQ(rgb.b, row.b);
    EXPECT_EQ(rgb.clamped, row.clamped);
  }
}

TEST(ColourModels, LabOfAnSrgbColourConvertsBackToIt) {
  for (const int grey : {0, 1, 17, 128, 254, 255}) {
    for (const int r : {0, 200, 255}) {
      double lab[3];
      palette::Srgb8ToLab(r, grey, 255 - grey, lab);
      const palette::Srgb8 back = palette::ToSrgb8({ColourModel::Lab, {lab[0], lab[1], lab[2]}});
      EXPECT_EQ(back.r, r);
      EXPECT_EQ(back.g, grey);
      EXPECT_EQ(back.b, 255 - grey);
      EXPECT_FALSE(back.clamped);
    }
  }
}

}  // namespace
