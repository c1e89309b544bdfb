// Colour conversions. The Little CMS transforms are made once and kept: they are only read
// after creation, and the tool is single-threaded.
#include "tools/palette/convert/ColourModels.h"

#include <lcms2.h>

#include <cmath>
#include <stdexcept>

namespace palette {

namespace {

// Half a step of an 8-bit channel: a value that far outside 0..1 is out of sRGB, not noise.
constexpr double kOutside = 0.5 / 255;

class LabTransforms {
 public:
  LabTransforms() {
    cmsHPROFILE lab = cmsCreateLab4Profile(cmsD50_xyY());
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    if (lab == nullptr || srgb == nullptr) throw std::runtime_error("Little CMS cannot make its profiles");
    // Floating point and no optimisation: the matrix-shaper path then does not clip, so
    // that a colour outside sRGB is seen as such before it is clamped here.
    const cmsUInt32Number flags = cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE;
    toSrgb_ = cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC, flags);
    toLab_ = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, flags);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
    if (toSrgb_ == nullptr || toLab_ == nullptr) throw std::runtime_error("Little CMS cannot make its transforms");
  }
  ~LabTransforms() {
    cmsDeleteTransform(toSrgb_);
    cmsDeleteTransform(toLab_);
  }
  LabTransforms(const LabTransforms&) = delete;
  LabTransforms& operator=(const LabTransforms&) = delete;

  void ToSrgb(const double lab[3], double rgb[3]) const { cmsDoTransform(toSrgb_, lab, rgb, 1); }
  void ToLab(const double rgb[3], double lab[3]) const { cmsDoTransform(toLab_, rgb, lab, 1); }

 private:
  cmsHTRANSFORM toSrgb_ = nullptr;
  cmsHTRANSFORM toLab_ = nullptr;
};

const LabTransforms& Lab() {
  static const LabTransforms transforms;
  return transforms;
}

void HsvToRgb(const double hsv[3], double rgb[3]) {
  const double h = (hsv[0] - std::floor(hsv[0])) * 6, s = hsv[1], v = hsv[2];
  const int sector = static_cast<int>(h) % 6;
  const double f = h - std::floor(h);
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  const double table[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  for (int i = 0; i < 3; ++i) rgb[i] = table[sector][i];
}

}  // namespace

Srgb8 ToSrgb8(const ColourValue& value) {
  double rgb[3];
  const double* c = value.c;
  switch (value.model) {
    case ColourModel::Rgb:
      for (int i = 0; i < 3; ++i) rgb[i] = c[i];
      break;
    case ColourModel::Lab:
      Lab().ToSrgb(c, rgb);
      break;
    case ColourModel::Cmyk:
      for (int i = 0; i < 3; ++i) rgb[i] = (1 - c[i]) * (1 - c[3]);
      break;
    case ColourModel::Hsv:
      HsvToRgb(c, rgb);
      break;
    case ColourModel::Grey:
      for (double& channel : rgb) channel = c[0];
      break;
  }
  Srgb8 out{0, 0, 0, false};
  int* channels[3] = {&out.r, &out.g, &out.b};
  for (int i = 0; i < 3; ++i) {
    double v = rgb[i];
    if (!std::isfinite(v) || v < -kOutside || v > 1 + kOutside) out.clamped = true;
    if (!std::isfinite(v)) v = 0;
    v = v < 0 ? 0 : v > 1 ? 1 : v;
    *channels[i] = static_cast<int>(std::lround(v * 255));
  }
  return out;
}

RgbPalette ToRgbPalette(SourcePalette source, std::vector<Warning>* warnings) {
  SourceColours& colours = source.colours;
  colours.ConvertAll([&colours, warnings](size_t i) {
    const Srgb8 value = ToSrgb8(colours.Value(i));
    if (value.clamped)
      warnings->push_back({colours.Place(i), "colour \"" + Shown(colours.Name(i)) +
                                                 "\" lies outside sRGB: clamped to " + std::to_string(value.r) + " " +
                                                 std::to_string(value.g) + " " + std::to_string(value.b)});
    return Channels{value.r, value.g, value.b};
  });
  return RgbPalette{std::move(source.title), std::move(source.comments), RgbColours(std::move(colours))};
}

void Srgb8ToLab(int r, int g, int b, double lab[3]) {
  const double rgb[3] = {r / 255.0, g / 255.0, b / 255.0};
  Lab().ToLab(rgb, lab);
}

}  // namespace palette
