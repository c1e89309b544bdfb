// The rows in view: a list box paints the rows its height holds when the dialog opens, and
// the rows scrolled into view when it scrolls, keeping cells for the rows in view only; the
// dialog's report paints every row afresh through the observers.
#include <vector>

#include "standin/toolkit/ListPainting.h"
#include "tests/standin/toolkit/ToolkitFixture.h"

namespace testdialogs {
namespace {

using ViewTest = ToolkitTest;

constexpr int16_t kRows = 25;        // the fixture's list holds (204 - 2 * 2) / 20 = 10 rows
                                     // within its edge, in view
constexpr int16_t kRowsInView = 10;

std::vector<int16_t> Rows(int16_t first, int16_t last) {
  std::vector<int16_t> rows;
  for (int16_t row = first; row <= last; ++row) rows.push_back(row);
  return rows;
}

std::vector<int16_t> Joined(std::vector<int16_t> first, const std::vector<int16_t>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// Fills kRows rows when the dialog opens and fills each swatch cell with a colour of its row
// and of the painting's pass: pass 0 while the dialog is open, 1 once it is closing. Every
// fifth row is left as the cell was handed over.
class RowPainter : public HostPanelObserver, public HostListBoxObserver {
 public:
  explicit RowPainter(BoundDialog& bound) : bound_(bound) {
    bound_.dialog.Attach(static_cast<HostPanelObserver&>(*this));
    bound_.list.Attach(*this);
  }
  ~RowPainter() override {
    bound_.dialog.Detach(static_cast<HostPanelObserver&>(*this));
    bound_.list.Detach(*this);
  }

  static bool Blank(int16_t row) { return row % 5 == 0; }
  static COLORREF ColourOf(int16_t row, int pass) {
    return Blank(row) ? GetSysColor(COLOR_WINDOW) : RGB(row, pass, 7);
  }

  void PanelOpened(const HostPanelOpenEvent&) override {
    HostMultiSelListBox& list = bound_.list;
    SetUpSwatchColumns(list);
    for (int16_t row = 1; row <= kRows; ++row) list.AppendItem();
  }
  void PanelCloseRequested(const HostPanelCloseEvent&) override {
    pass = 1;
    firstInViewAtClose = standin::FirstRowInView(bound_.list);
  }
  void ListBoxItemUpdate(const HostListBoxItemUpdateEvent& event) override {
    (pass == 0 ? painted : paintedClosing).push_back(event.GetListItem());
    if (Blank(event.GetListItem())) return;
    const RECT cell{0, 0, event.GetWidth(), event.GetHeight()};
    HBRUSH brush = CreateSolidBrush(ColourOf(event.GetListItem(), pass));
    FillRect(event.GetDrawContext(), &cell, brush);
    DeleteObject(brush);
  }

  int pass = 0;
  int16_t firstInViewAtClose = 0;
  std::vector<int16_t> painted;         // rows, in the order their cells were painted
  std::vector<int16_t> paintedClosing;  // the same once the dialog is closing

 private:
  BoundDialog& bound_;
};

struct ScrollCase {
  const char* name;
  std::vector<standin::DialogAction> actions;
  std::vector<int16_t> painted;  // every row painted while open, in order
  int16_t firstInView;
};

TEST_F(ViewTest, OpeningAndScrollingPaintTheRowsThatComeIntoView) {
  using standin::ScrollList;
  const ScrollCase cases[] = {
      {"opening", {}, Rows(1, 10), 1},
      {"a few rows down: only the rows that came into view", {ScrollList(5)},
       Joined(Rows(1, 10), Rows(11, 14)), 5},
      {"and back up", {ScrollList(5), ScrollList(3)}, Joined(Joined(Rows(1, 10), Rows(11, 14)), Rows(3, 4)), 3},
      {"a page away: the whole view", {ScrollList(12)}, Joined(Rows(1, 10), Rows(12, 21)), 12},
      {"past the end: the last page is a full one", {ScrollList(30)}, Joined(Rows(1, 10), Rows(16, 25)), 16},
      {"before the start: the top", {ScrollList(-4)}, Rows(1, 10), 1},
      {"to where it is: nothing", {ScrollList(1)}, Rows(1, 10), 1},
  };
  for (const ScrollCase& row : cases) {
    SCOPED_TRACE(row.name);
    BoundDialog bound;
    RowPainter painter(bound);
    standin::ScriptDialog(row.actions);
    bound.dialog.Invoke();
    EXPECT_EQ(painter.painted, row.painted);
    EXPECT_EQ(painter.firstInViewAtClose, row.firstInView);
    EXPECT_EQ(standin::RowsInView(bound.list), kRowsInView);
    // The cells kept are the view's, as painted while open.
    for (int16_t r = 1; r <= kRows; ++r) {
      COLORREF kept = 0;
      const bool inView = r >= row.firstInView && r < row.firstInView + kRowsInView;
      EXPECT_EQ(standin::PaintedSwatch(bound.list, r, 1, &kept), inView) << "row " << r;
      if (inView) {
        EXPECT_EQ(kept, RowPainter::ColourOf(r, 0)) << "row " << r;
      }
    }
  }
}

TEST_F(ViewTest, RowsScrolledIntoViewWhileDrawingIsSuspendedArePaintedOnResuming) {
  BoundDialog bound;
  RowPainter painter(bound);
  // A radio click suspends drawing, the script scrolls, and the button resumes drawing.
  class Suspender : public HostButtonObserver, public HostRadioItemObserver {
   public:
    Suspender(BoundDialog& bound, RowPainter& painter) : bound_(bound), painter_(painter) {
      bound_.ok.Attach(static_cast<HostButtonObserver&>(*this));
      bound_.radioA.Attach(*this);
    }
    ~Suspender() override {
      bound_.ok.Detach(static_cast<HostButtonObserver&>(*this));
      bound_.radioA.Detach(*this);
    }
    void RadioItemChanged(const HostRadioItemChangeEvent&) override {
      bound_.list.DisableDraw();
      painter_.painted.clear();
    }
    void ButtonClicked(const HostButtonClickEvent&) override {
      paintedWhileSuspended = painter_.painted;
      bound_.list.EnableDraw();
    }
    std::vector<int16_t> paintedWhileSuspended = {-1};

   private:
    BoundDialog& bound_;
    RowPainter& painter_;
  } suspender(bound, painter);
  standin::ScriptDialog({standin::ClickRadio(4), standin::ScrollList(12), standin::PressButton(1)});
  bound.dialog.Invoke();
  EXPECT_TRUE(suspender.paintedWhileSuspended.empty());
  EXPECT_EQ(painter.painted, Rows(12, 21));
}

TEST_F(ViewTest, TheReportPaintsEveryRowAfreshAndKeepsNothingOfIt) {
  BoundDialog bound;
  RowPainter painter(bound);
  standin::ScriptDialog({standin::ScrollList(5)});
  bound.dialog.Invoke();
  // Every row once; a blank row, whose centre shows the background, once more over another
  // colour, and then it has no swatch: nothing was painted there.
  std::vector<int16_t> expected;
  for (int16_t r = 1; r <= kRows; ++r) {
    expected.push_back(r);
    if (RowPainter::Blank(r)) expected.push_back(r);
  }
  EXPECT_EQ(painter.paintedClosing, expected);
  const standin::DialogReport& report = standin::LastModalDialog();
  ASSERT_EQ(report.rows.size(), static_cast<size_t>(kRows));
  for (int16_t r = 1; r <= kRows; ++r) {
    SCOPED_TRACE(r);
    if (RowPainter::Blank(r))
      EXPECT_EQ(report.rows[r - 1].swatch, std::nullopt);
    else
      EXPECT_EQ(report.rows[r - 1].swatch, RowPainter::ColourOf(r, 1));
  }
  // The rows never in view still have no cell of their own.
  COLORREF kept = 0;
  EXPECT_FALSE(standin::PaintedSwatch(bound.list, 1, 1, &kept));
  EXPECT_FALSE(standin::PaintedSwatch(bound.list, 25, 1, &kept));
  ASSERT_TRUE(standin::PaintedSwatch(bound.list, 5, 1, &kept));
  EXPECT_EQ(kept, RowPainter::ColourOf(5, 0));
}

TEST_F(ViewTest, WithoutAnOwnerDrawnColumnTheReportHasNoSwatches) {
  BoundDialog bound;
  RowPainter painter(bound);
  class Plain : public HostPanelObserver {
   public:
    explicit Plain(BoundDialog& bound) : bound_(bound) { bound_.dialog.Attach(*this); }
    ~Plain() override { bound_.dialog.Detach(*this); }
    void PanelOpened(const HostPanelOpenEvent&) override { bound_.list.SetColumnOwnerDrawn(1, false); }

   private:
    BoundDialog& bound_;
  } plain(bound);  // after the painter: its columns are set up by then
  bound.dialog.Invoke();
  EXPECT_TRUE(painter.painted.empty());
  EXPECT_TRUE(painter.paintedClosing.empty());
  const standin::DialogReport& report = standin::LastModalDialog();
  ASSERT_EQ(report.rows.size(), static_cast<size_t>(kRows));
  for (const standin::DialogRowReport& row : report.rows) EXPECT_FALSE(row.swatch.has_value());
}

}  // namespace
}  // namespace testdialogs
