// The swatches: frame and fill where they belong in cells of several widths, the colour's
// low bytes, separators, rows beyond the colour list, failed brushes and other list boxes.
// Each cell is compared with a reference drawn by the platform's own DrawEdge and FillRect
// at the documented positions.
#include "addon/dialog/ListPresentation.h"
#include "standin/base/StandinControl.h"
#include "standin/toolkit/CellCanvas.h"
#include "standin/toolkit/ListPainting.h"
#include "tests/addon/dialog/DialogFixture.h"

namespace testdialogs {
namespace {

using SwatchTest = SelectionDialogTest;

constexpr int16_t kHeight = 20;
constexpr int32_t kMarginX = 2;  // canvas pixels left of the cell, to see a frame at x = -1
const COLORREF kWrapped = RGB(0, 255, 44);

// The cell as documented: a frame from `left` to left + 30 and 2 .. height - 2, filled
// inside with `fill` unless there is none.
void DrawReference(const standin::CellCanvas& canvas, int32_t left, int16_t height, const COLORREF* fill) {
  RECT frame{left, 2, left + 30, height - 2};
  DrawEdge(canvas.dc(), &frame, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  if (fill == nullptr) return;
  const RECT inside{left + 2, 4, left + 28, height - 4};
  HBRUSH brush = CreateSolidBrush(*fill);
  FillRect(canvas.dc(), &inside, brush);
  DeleteObject(brush);
}

void ExpectSamePixels(const standin::CellCanvas& actual, const standin::CellCanvas& expected) {
  int32_t differing = 0;
  for (int32_t y = 0; y < actual.height(); ++y) {
    for (int32_t x = -kMarginX; x < actual.width() - kMarginX; ++x) {
      if (actual.Pixel(x, y) != expected.Pixel(x, y) && ++differing <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << std::hex << ": " << actual.Pixel(x, y)
                      << " instead of " << expected.Pixel(x, y);
    }
  }
  EXPECT_EQ(differing, 0);
}

struct Width {
  int16_t width;
  int32_t left;
};

TEST_F(SwatchTest, FrameIsCentredAndFilledWithTheChannelsLowBytes) {
  Add(256, 511, 300, "RAL 1000");
  RALDialog dialog(kSelectionDialog, &colours_, &selection_, "");
  for (const Width& row : {Width{52, 11}, Width{29, 0}, Width{27, -1}}) {
    SCOPED_TRACE(row.width);
    standin::CellCanvas cell(row.width + 2 * kMarginX, kHeight, kMarginX, 0);
    DrawSwatch(HostListBoxItemUpdateEvent(&dialog.ColourList(), 1, 1, row.width, kHeight, cell.dc()));
    standin::CellCanvas reference(row.width + 2 * kMarginX, kHeight, kMarginX, 0);
    DrawReference(reference, row.left, kHeight, &kWrapped);
    ExpectSamePixels(cell, reference);
  }
}

TEST_F(SwatchTest, NothingForASeparatorAndNothingForAnotherListBox) {
  Add(1, 2, 3, "RAL 1000");
  RALDialog dialog(kSelectionDialog, &colours_, &selection_, "");
  RALDialog other(kSelectionDialog, &colours_, &selection_, "");
  RALObserver observer(&dialog);
  dialog.ColourList().AppendSeparator();
  other.ColourList().AppendItem();
  const standin::CellCanvas empty(52 + 2 * kMarginX, kHeight, kMarginX, 0);
  for (HostMultiSelListBox* list : {&dialog.ColourList(), &other.ColourList()}) {
    standin::CellCanvas cell(52 + 2 * kMarginX, kHeight, kMarginX, 0);
    observer.ListBoxItemUpdate(HostListBoxItemUpdateEvent(list, 1, 1, 52, kHeight, cell.dc()));
    ExpectSamePixels(cell, empty);
  }
}

// Fails every brush, when asked, or adds a row beyond the colour list as the dialog opens.
class ExtraRow : public HostPanelObserver {
 public:
  explicit ExtraRow(RALDialog& dialog) : dialog_(dialog) { dialog_.Attach(*this); }
  ~ExtraRow() override { dialog_.Detach(*this); }
  void PanelOpened(const HostPanelOpenEvent&) override { dialog_.ColourList().AppendItem(); }

 private:
  RALDialog& dialog_;
};

TEST_F(SwatchTest, ARowBeyondTheColourListGetsTheFrameOnlyAndTheDialogGoesOn) {
  Add(256, 511, 300, "RAL 1000");
  RALDialog dialog(kSelectionDialog, &colours_, &selection_, "");
  RALObserver observer(&dialog);
  ExtraRow extra(dialog);  // after the dialog's observer: the row comes after the refill
  standin::ScriptDialog({standin::PressButton(1)});
  EXPECT_TRUE(dialog.Invoke());
  EXPECT_EQ(Selection(), std::vector<int16_t>{1});
  standin::CellImage painted[2];
  ASSERT_TRUE(standin::PaintedCellImage(dialog.ColourList(), 1, 1, &painted[0]));
  ASSERT_TRUE(standin::PaintedCellImage(dialog.ColourList(), 2, 1, &painted[1]));
  const COLORREF* fills[2] = {&kWrapped, nullptr};
  for (int row = 0; row < 2; ++row) {
    SCOPED_TRACE(row + 1);
    standin::CellCanvas reference(52, kHeight);
    DrawReference(reference, 11, kHeight, fills[row]);
    std::vector<COLORREF> expected;
    reference.CopyPixels(&expected);
    EXPECT_EQ(painted[row].pixels, expected);
  }
  const standin::DialogReport& report = standin::LastModalDialog();
  ASSERT_EQ(report.rows.size(), 2u);
  EXPECT_TRUE(report.rows[0].swatch.has_value());
  EXPECT_EQ(report.rows[0].swatch, kWrapped);
}

#if !defined(_WIN32)
TEST_F(SwatchTest, EveryBrushIsDeletedAndAFailedBrushLeavesTheFrame) {
  AddNumbered(3);
  Run({standin::ClickRadio(4)});
  EXPECT_EQ(standin::LiveCount("brush"), 0);

  RALDialog dialog(kSelectionDialog, &colours_, &selection_, "");
  standin::FailNth(standin::FaultOperation::kBrush, 1);
  standin::CellCanvas cell(52 + 2 * kMarginX, kHeight, kMarginX, 0);
  DrawSwatch(HostListBoxItemUpdateEvent(&dialog.ColourList(), 1, 1, 52, kHeight, cell.dc()));
  standin::CellCanvas reference(52 + 2 * kMarginX, kHeight, kMarginX, 0);
  DrawReference(reference, 11, kHeight, nullptr);
  ExpectSamePixels(cell, reference);
}
#endif

}  // namespace
}  // namespace testdialogs
