// The list boxes' painting seen from outside the toolkit: one cell drawn on request into any
// device context, the rows in view, and what their owner-drawn cells looked like when they
// were last painted, for the tests and the host program to read back.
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

// Has the list box's observers draw cell (row, column) into `dc`, through the list item
// update event; the event gives the column's width and the row height, and the logical
// origin of `dc` must be the cell's top-left. Whatever the cell is drawn on: the toolkit's own
// cells, a scratch cell for a report, or a window's device context. Nothing for a cell that
// does not exist.
HOST_API void DrawListCell(HostMultiSelListBox& list, int16_t row, int16_t column, HDC dc);

// The first row in view, and how many rows the view spans (the last may show only in part);
// 0 for an item that is not a live list box.
HOST_API int16_t FirstRowInView(const HostMultiSelListBox& list);
HOST_API int16_t RowsInView(const HostMultiSelListBox& list);

// False when the cell (row, column) has not been painted, or has left the view since.
HOST_API bool PaintedCellImage(const HostMultiSelListBox& list, int16_t row, int16_t column,
                               CellImage* image);
// The colour at the centre of the painted cell, inside a swatch's fill; false when the cell
// has not been painted.
HOST_API bool PaintedSwatch(const HostMultiSelListBox& list, int16_t row, int16_t column,
                            COLORREF* colour);
// List item update events the list box has sent since it was made.
HOST_API int32_t CellsPainted(const HostMultiSelListBox& list);

}  // namespace standin
