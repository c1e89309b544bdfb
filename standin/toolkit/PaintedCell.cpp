// Run-length storage of a painted cell.
#include <cstddef>

#include "standin/toolkit/PaintedCell.h"

namespace standin {

COLORREF CellImage::At(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  return pixels[static_cast<size_t>(y) * width + x];
}

namespace toolkit {

void PaintedCell::Capture(int16_t width, int16_t height, const std::vector<COLORREF>& pixels) {
  width_ = width;
  height_ = height;
  runs_.clear();
  for (COLORREF pixel : pixels) {
    if (!runs_.empty() && runs_.back().colour == pixel) {
      ++runs_.back().length;
    } else {
      runs_.push_back({pixel, 1});
    }
  }
  runs_.shrink_to_fit();
}

void PaintedCell::Expand(CellImage* image) const {
  image->width = width_;
  image->height = height_;
  image->pixels.clear();
  for (const Run& run : runs_) image->pixels.insert(image->pixels.end(), run.length, run.colour);
}

COLORREF PaintedCell::At(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  uint32_t index = static_cast<uint32_t>(y) * width_ + x;
  for (const Run& run : runs_) {
    if (index < run.length) return run.colour;
    index -= run.length;
  }
  return CLR_INVALID;
}

}  // namespace toolkit
}  // namespace standin
