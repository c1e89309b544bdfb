// Run-length storage of a painted cell.
#include <cstddef>

#include "standin/toolkit/PaintedCell.h"

namespace standin {

COLORREF CellImage::At(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  return pixels[static_cast<size_t>(y) * width + x];
}

namespace toolkit {

// Runs for every cell of every row in view at each repaint: each run is found by one tight
// scan for its end, gathered in a scratch list that keeps its room from cell to cell, and
// stored with one allocation.
void PaintedCell::Capture(int16_t width, int16_t height, const std::vector<COLORREF>& pixels) {
  width_ = width;
  height_ = height;
  static std::vector<Run> scratch;  // the toolkit paints on the user-interface thread only
  scratch.clear();
  const COLORREF* pixel = pixels.data();
  const COLORREF* const end = pixel + pixels.size();
  while (pixel != end) {
    const COLORREF colour = *pixel;
    const COLORREF* runEnd = pixel + 1;
    while (runEnd != end && *runEnd == colour) ++runEnd;
    scratch.push_back(Run{colour, static_cast<uint32_t>(runEnd - pixel)});
    pixel = runEnd;
  }
  runs_.assign(scratch.begin(), scratch.end());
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
