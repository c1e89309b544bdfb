// What the list boxes' owner-drawn cells looked like when they were last painted, for the
// tests and the host program to read back.
#pragma once
#include <cstdint>
#include <vector>
#include "addon/host/HostApi.h"
#include "addon/host/HostDialogs.h"

namespace standin {

struct HOST_API CellImage {
  int16_t width = 0;
  int16_t height = 0;
  std::vector<COLORREF> pixels;  // top row first

  // The pixel at (x, y); CLR_INVALID outside the cell.
  COLORREF At(int32_t x, int32_t y) const;
};

// False when the cell (row, column) has not been painted.
HOST_API bool PaintedCellImage(const HostMultiSelListBox& list, int16_t row, int16_t column,
                               CellImage* image);
// The colour at the centre of the painted cell, inside a swatch's fill; false when the cell
// has not been painted.
HOST_API bool PaintedSwatch(const HostMultiSelListBox& list, int16_t row, int16_t column,
                            COLORREF* colour);
// List item update events the list box has sent since it was made.
HOST_API int32_t CellsPainted(const HostMultiSelListBox& list);

}  // namespace standin
