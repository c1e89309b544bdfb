// Painting of owner-drawn cells: one update event per row and owner-drawn column with the
// cell's size and a device context whose origin is the cell's top-left, only while shown
// and not suspended; what was painted is kept per row; one cell drawn on request.
#include <vector>

#include "standin/toolkit/CellCanvas.h"
#include "standin/toolkit/ListPainting.h"
#include "tests/standin/toolkit/ToolkitFixture.h"

namespace testdialogs {
namespace {

using PaintingTest = ToolkitTest;

constexpr COLORREF kMark = RGB(1, 2, 3);

struct Cell {
  int16_t row, column, width, height;
  bool separator;
};

// Sets up three rows and a separator when the dialog opens, marks each cell's top-left
// pixel, and on a button click redraws with drawing suspended and then resumed. The cells
// painted once the dialog is closing, for its report, are counted apart.
class Painter : public HostPanelObserver, public HostListBoxObserver, public HostButtonObserver {
 public:
  explicit Painter(BoundDialog& bound) : bound_(bound) {
    bound_.dialog.Attach(static_cast<HostPanelObserver&>(*this));
    bound_.list.Attach(*this);
    bound_.ok.Attach(*this);
  }
  ~Painter() override {
    bound_.dialog.Detach(static_cast<HostPanelObserver&>(*this));
    bound_.list.Detach(*this);
    bound_.ok.Detach(*this);
  }

  void PanelOpened(const HostPanelOpenEvent&) override {
    HostMultiSelListBox& list = bound_.list;
    SetUpSwatchColumns(list);
    for (int i = 0; i < 3; ++i) list.AppendItem();
    list.AppendSeparator();
    list.Redraw();  // not shown yet: nothing is painted
    paintedBeforeShown = standin::CellsPainted(list);
  }
  void PanelCloseRequested(const HostPanelCloseEvent&) override { closing = true; }
  void ListBoxItemUpdate(const HostListBoxItemUpdateEvent& event) override {
    (closing ? reportCells : cells)
        .push_back({event.GetListItem(), event.GetColumn(), event.GetWidth(), event.GetHeight(),
                    event.IsSeparator()});
    const RECT corner{0, 0, 1, 1};
    HBRUSH brush = CreateSolidBrush(kMark);
    FillRect(event.GetDrawContext(), &corner, brush);
    DeleteObject(brush);
  }
  void ButtonClicked(const HostButtonClickEvent&) override {
    const size_t before = cells.size();
    bound_.list.DisableDraw();
    bound_.list.Redraw();
    whileSuspended = cells.size() - before;
    bound_.list.EnableDraw();
    afterResume = cells.size() - before;
    closing = true;
    bound_.dialog.PostCloseRequest(kDialogAccept);
  }

  bool closing = false;
  std::vector<Cell> cells;        // while the dialog was open
  std::vector<Cell> reportCells;  // once it was closing
  int32_t paintedBeforeShown = -1;
  size_t whileSuspended = 0;
  size_t afterResume = 0;

 private:
  BoundDialog& bound_;
};

TEST_F(PaintingTest, OpeningPaintsEachRowOfTheOwnerDrawnColumnOnce) {
  BoundDialog bound;
  Painter painter(bound);
  EXPECT_FALSE(bound.dialog.Invoke());
  EXPECT_EQ(painter.paintedBeforeShown, 0);
  ASSERT_EQ(painter.cells.size(), 4u);
  for (int16_t row = 1; row <= 4; ++row) {
    SCOPED_TRACE(row);
    const Cell& cell = painter.cells[row - 1];
    EXPECT_EQ(cell.row, row);
    EXPECT_EQ(cell.column, 1);
    EXPECT_EQ(cell.width, 52);
    EXPECT_EQ(cell.height, 20);
    EXPECT_EQ(cell.separator, row == 4);
  }
  // The report paints each row again, and once more over another colour as this painter
  // leaves the centre unfilled: it then reports no swatch.
  ASSERT_EQ(painter.reportCells.size(), 8u);
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(painter.reportCells[i].row, static_cast<int16_t>(i / 2 + 1));
  for (const standin::DialogRowReport& row : standin::LastModalDialog().rows) EXPECT_FALSE(row.swatch);
}

TEST_F(PaintingTest, EachCellKeepsWhatWasPaintedAtItsOwnOrigin) {
  BoundDialog bound;
  Painter painter(bound);
  bound.dialog.Invoke();
  for (int16_t row = 1; row <= 4; ++row) {
    SCOPED_TRACE(row);
    standin::CellImage image;
    ASSERT_TRUE(standin::PaintedCellImage(bound.list, row, 1, &image));
    EXPECT_EQ(image.width, 52);
    EXPECT_EQ(image.height, 20);
    EXPECT_EQ(image.At(0, 0), kMark);
    EXPECT_EQ(image.At(1, 0), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(image.At(51, 19), GetSysColor(COLOR_WINDOW));
    COLORREF centre = 0;
    ASSERT_TRUE(standin::PaintedSwatch(bound.list, row, 1, &centre));
    EXPECT_EQ(centre, GetSysColor(COLOR_WINDOW));
  }
  standin::CellImage none;
  EXPECT_FALSE(standin::PaintedCellImage(bound.list, 1, 2, &none));
  EXPECT_FALSE(standin::PaintedCellImage(bound.list, 5, 1, &none));
}

TEST_F(PaintingTest, SuspendedDrawingPaintsNothingUntilResumed) {
  BoundDialog bound;
  Painter painter(bound);
  standin::ScriptDialog({standin::PressButton(1)});
  EXPECT_TRUE(bound.dialog.Invoke());
  EXPECT_EQ(painter.whileSuspended, 0u);
  EXPECT_EQ(painter.afterResume, 4u);
}

#if !defined(_WIN32)
TEST_F(PaintingTest, EveryBrushMadeWhilePaintingIsDeleted) {
  BoundDialog bound;
  Painter painter(bound);
  bound.dialog.Invoke();
  EXPECT_EQ(painter.cells.size(), 4u);
  EXPECT_EQ(standin::LiveCount("brush"), 0);
}
#endif

TEST_F(PaintingTest, OneCellIsDrawnOnRequestIntoTheGivenContext) {
  BoundDialog bound;
  Painter painter(bound);
  painter.PanelOpened(HostPanelOpenEvent{&bound.dialog});
  standin::CellCanvas canvas(52, 20);
  standin::DrawListCell(bound.list, 4, 1, canvas.dc());
  ASSERT_EQ(painter.cells.size(), 1u);
  EXPECT_EQ(painter.cells[0].row, 4);
  EXPECT_EQ(painter.cells[0].column, 1);
  EXPECT_EQ(painter.cells[0].width, 52);
  EXPECT_EQ(painter.cells[0].height, 20);
  EXPECT_TRUE(painter.cells[0].separator);
  EXPECT_EQ(canvas.Pixel(0, 0), kMark);
  EXPECT_EQ(canvas.Pixel(1, 0), GetSysColor(COLOR_WINDOW));
  // Drawn for the caller only: the list box keeps nothing of it.
  standin::CellImage kept;
  EXPECT_FALSE(standin::PaintedCellImage(bound.list, 4, 1, &kept));
  for (const auto& [row, column] : {std::pair<int16_t, int16_t>{5, 1}, {0, 1}, {1, 3}, {1, 0}})
    standin::DrawListCell(bound.list, row, column, canvas.dc());
  EXPECT_EQ(painter.cells.size(), 1u) << "cells that do not exist are not drawn";
}

}  // namespace
}  // namespace testdialogs
