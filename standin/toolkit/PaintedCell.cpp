// Run-length storage of a painted cell.
#include <cstddef>

#include "standin/toolkit/PaintedCell.h"

namespace standin {

COLORREF CellImage::At(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  return pixels[static_cast<size_t>(y) * width + x];
}

namespace toolkit {

// Painting repaints every row at once, so this runs for each of up to 32767 cells: plain
// pointer loops, one pass to count the runs and one to write them.
void PaintedCell::Capture(int16_t width, int16_t height, const std::vector<COLORREF>& pixels) {
  width_ = width;
  height_ = height;
  const COLORREF* const begin = pixels.data();
  const COLORREF* const end = begin + pixels.size();
  size_t count = 0;
  for (const COLORREF* pixel = begin; pixel != end; ++pixel) {
    if (pixel == begin || *pixel != pixel[-1]) ++count;
  }
  runs_.assign(count, Run{0, 0});
  Run* run = runs_.data();
  for (const COLORREF* pixel = begin; pixel != end; ++pixel) {
    if (pixel != begin && *pixel != pixel[-1]) ++run;
    run->colour = *pixel;
    ++run->length;
  }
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
