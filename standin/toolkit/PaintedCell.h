// One painted cell kept as runs of equal pixels: a swatch cell is a few dozen runs, so the
// cells in view stay small.
#pragma once
#include <cstdint>
#include <vector>
#include "standin/toolkit/ListPainting.h"

namespace standin::toolkit {

class PaintedCell {
 public:
  void Capture(int16_t width, int16_t height, const std::vector<COLORREF>& pixels);
  bool IsPainted() const { return width_ > 0; }
  void Expand(CellImage* image) const;
  COLORREF At(int32_t x, int32_t y) const;
  int16_t width() const { return width_; }
  int16_t height() const { return height_; }

 private:
  struct Run {
    COLORREF colour;
    uint32_t length;
  };
  int16_t width_ = 0;
  int16_t height_ = 0;
  std::vector<Run> runs_;
};

}  // namespace standin::toolkit
