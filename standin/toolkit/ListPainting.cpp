// The list box's painting: the rows in view, scrolling, one cell drawn through the list item
// update event into any device context, and the readers of what was painted.
#include <algorithm>
#include <optional>

#include "standin/toolkit/CellCanvas.h"
#include "standin/toolkit/ListPainting.h"
#include "standin/toolkit/ToolkitState.h"

namespace standin {
namespace toolkit {
namespace {

// A swatch is read where its fill is sure to be: the cell's centre.
int32_t CentreX(int32_t width) { return width / 2; }
int32_t CentreY(int32_t height) { return height / 2; }

int32_t RowCount(const ListBoxState& state) { return static_cast<int32_t>(state.rows.size()); }

// Rows [first, end) of the view: from the top row as many as the list item's height reaches,
// the last one perhaps only in part, as a list box paints it.
struct View {
  int32_t first;
  int32_t end;
};

int32_t RowsSpanned(const ListBoxState& state) {
  if (state.itemHeight <= 0 || state.viewHeight <= 0) return 0;
  return (state.viewHeight + state.itemHeight - 1) / state.itemHeight;
}

// The top row is kept where a list box can scroll to: the last page is a full one.
int32_t ClampedTop(const ListBoxState& state, int32_t top) {
  const int32_t wholeRows = state.itemHeight > 0 ? std::max(1, state.viewHeight / state.itemHeight) : 1;
  return std::clamp(top, 1, std::max(1, RowCount(state) - wholeRows + 1));
}

View ViewOf(const ListBoxState& state) {
  const int32_t first = ClampedTop(state, state.topRow);
  return {first, std::min(first + RowsSpanned(state), RowCount(state) + 1)};
}

bool CanPaint(const HostMultiSelListBox& list, const ListBoxState& state) {
  const HostDialog* dialog = list.GetDialog();
  return dialog != nullptr && HostToolkitAccess::Of(*dialog).shown && state.drawSuspended == 0;
}

int16_t ColumnWidth(const Column& column) { return static_cast<int16_t>(column.end - column.begin); }

bool Paintable(const ListBoxState& state, const Column& column) {
  return column.ownerDrawn && ColumnWidth(column) > 0 && state.itemHeight > 0;
}

// Cells are kept for the rows in view only: a row that leaves the view loses what it showed.
void KeepCellsWithin(ListBoxState* state, View view) {
  const int32_t end = std::min(state->paintedEnd, RowCount(*state) + 1);
  for (int32_t row = state->paintedFirst; row < end; ++row) {
    if (row < view.first || row >= view.end) state->rows[row - 1].cells.clear();
  }
  state->paintedFirst = std::max(state->paintedFirst, view.first);
  state->paintedEnd = std::min(state->paintedEnd, view.end);
  if (state->paintedFirst >= state->paintedEnd) state->paintedFirst = state->paintedEnd = 0;
}

// Paints the rows of `rows` that lie outside [skipFirst, skipEnd), keeping each cell.
void PaintAndKeep(HostMultiSelListBox& list, ListBoxState* state, View rows, View skip) {
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  std::vector<COLORREF> pixels;
  for (size_t c = 0; c < state->columns.size(); ++c) {
    const Column column = state->columns[c];
    if (!Paintable(*state, column)) continue;
    CellCanvas canvas(ColumnWidth(column), state->itemHeight);
    // A handler may change the rows; the count is read afresh for every row.
    for (int32_t row = rows.first; row < rows.end && row <= RowCount(*state); ++row) {
      if (row >= skip.first && row < skip.end) continue;
      canvas.Clear(background);
      DrawListCell(list, static_cast<int16_t>(row), static_cast<int16_t>(c + 1), canvas.dc());
      if (row > RowCount(*state)) break;
      canvas.CopyPixels(&pixels);
      Row& painted = state->rows[row - 1];
      if (painted.cells.size() <= c) painted.cells.resize(c + 1);
      painted.cells[c].Capture(ColumnWidth(column), state->itemHeight, pixels);
    }
  }
  state->paintedFirst = rows.first;
  state->paintedEnd = std::min(rows.end, RowCount(*state) + 1);
}

}  // namespace

ListBoxState* ListOf(const HostMultiSelListBox& list) {
  return HostToolkitAccess::Of(list).list.get();
}

void PaintRows(HostMultiSelListBox& list) {
  ListBoxState* state = ListOf(list);
  if (state == nullptr || !CanPaint(list, *state)) return;
  const View view = ViewOf(*state);
  KeepCellsWithin(state, view);
  PaintAndKeep(list, state, view, View{0, 0});
}

void ScrollRows(HostMultiSelListBox& list, int32_t topRow) {
  ListBoxState* state = ListOf(list);
  if (state == nullptr) return;
  state->topRow = ClampedTop(*state, topRow);
  const View view = ViewOf(*state);
  KeepCellsWithin(state, view);
  // The rows still in view keep their pixels, as a list box moves them on the screen; only
  // the rows scrolled into view are painted.
  if (CanPaint(list, *state))
    PaintAndKeep(list, state, view, View{state->paintedFirst, state->paintedEnd});
}

std::vector<std::optional<COLORREF>> PaintEachRowAfresh(HostMultiSelListBox& list, int16_t column) {
  std::vector<std::optional<COLORREF>> centres;
  ListBoxState* state = ListOf(list);
  if (state == nullptr || column < 1 || static_cast<size_t>(column) > state->columns.size() ||
      !CanPaint(list, *state)) {
    return centres;
  }
  const Column geometry = state->columns[column - 1];
  if (!Paintable(*state, geometry)) return centres;
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  const int32_t x = CentreX(ColumnWidth(geometry));
  const int32_t y = CentreY(state->itemHeight);
  // Only the centre is read, so the scratch cell is that one pixel, at the centre's place:
  // the handler draws the whole cell as always, and all but the centre falls outside and
  // costs nothing. Drawing paints over pixels without reading them, so clearing that pixel
  // gives the centre what a clear of the whole cell would.
  CellCanvas scratch(1, 1, -x, -y);
  const auto paint = [&](int32_t row, COLORREF under) {
    scratch.SetPixel(x, y, under);
    DrawListCell(list, static_cast<int16_t>(row), column, scratch.dc());
    return scratch.Pixel(x, y);
  };
  // A centre that shows the background may be a swatch of that colour or no fill at all (a
  // brush that could not be made): painted once more over another colour, a fill shows
  // and a bare background does not. Only such rows cost a second drawing.
  const COLORREF other = background ^ 0x00FFFFFFu;
  centres.reserve(state->rows.size());
  for (int32_t row = 1; row <= RowCount(*state); ++row) {
    const COLORREF centre = paint(row, background);
    if (centre != background) {
      centres.push_back(centre);
    } else {
      const COLORREF again = paint(row, other);
      centres.push_back(again != other ? std::optional<COLORREF>(again) : std::nullopt);
    }
  }
  return centres;
}

}  // namespace toolkit

void DrawListCell(HostMultiSelListBox& list, int16_t row, int16_t column, HDC dc) {
  toolkit::ListBoxState* state = toolkit::ListOf(list);
  if (state == nullptr || row < 1 || row > toolkit::RowCount(*state) || column < 1 ||
      static_cast<size_t>(column) > state->columns.size()) {
    return;
  }
  const HostListBoxItemUpdateEvent event(&list, row, column,
                                         toolkit::ColumnWidth(state->columns[column - 1]),
                                         state->itemHeight, dc);
  ++state->cellsPainted;
  HostToolkitAccess::Dispatch<HostListBoxObserver>(
      list, [&](HostListBoxObserver& observer) { observer.ListBoxItemUpdate(event); });
}

namespace {
const toolkit::PaintedCell* CellOf(const HostMultiSelListBox& list, int16_t row, int16_t column) {
  const toolkit::ListBoxState* state = toolkit::ListOf(list);
  if (state == nullptr || row < 1 || row > toolkit::RowCount(*state) || column < 1) return nullptr;
  const std::vector<toolkit::PaintedCell>& cells = state->rows[row - 1].cells;
  if (static_cast<size_t>(column) > cells.size() || !cells[column - 1].IsPainted()) return nullptr;
  return &cells[column - 1];
}
}  // namespace

bool PaintedCellImage(const HostMultiSelListBox& list, int16_t row, int16_t column,
                      CellImage* image) {
  const toolkit::PaintedCell* cell = CellOf(list, row, column);
  if (cell == nullptr) return false;
  cell->Expand(image);
  return true;
}

bool PaintedSwatch(const HostMultiSelListBox& list, int16_t row, int16_t column,
                   COLORREF* colour) {
  const toolkit::PaintedCell* cell = CellOf(list, row, column);
  if (cell == nullptr) return false;
  *colour = cell->At(toolkit::CentreX(cell->width()), toolkit::CentreY(cell->height()));
  return true;
}

int32_t CellsPainted(const HostMultiSelListBox& list) {
  const toolkit::ListBoxState* state = toolkit::ListOf(list);
  return state == nullptr ? 0 : state->cellsPainted;
}

int16_t FirstRowInView(const HostMultiSelListBox& list) {
  const toolkit::ListBoxState* state = toolkit::ListOf(list);
  return state == nullptr ? 0 : static_cast<int16_t>(toolkit::ViewOf(*state).first);
}

int16_t RowsInView(const HostMultiSelListBox& list) {
  const toolkit::ListBoxState* state = toolkit::ListOf(list);
  if (state == nullptr) return 0;
  const toolkit::View view = toolkit::ViewOf(*state);
  return static_cast<int16_t>(view.end - view.first);
}

}  // namespace standin
