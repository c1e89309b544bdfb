// The selection dialog's list paints the rows its item holds: 284 units less the sunken edge
// of 2 on each side, at 20 a row, are fourteen whole rows and nothing of a fifteenth, as the
// real window shows them. Rows scrolled to are painted then, and the
// dialog's report gives every row's swatch as the add-on draws it, in view or not.
#include "standin/toolkit/ListPainting.h"
#include "tests/addon/dialog/DialogFixture.h"

namespace testdialogs {
namespace {

using ViewTest = SelectionDialogTest;

constexpr int16_t kColours = 40;  // numbered by name, so row i shows channels (i, 0, 0)

struct ViewCase {
  const char* name;
  std::vector<standin::DialogAction> actions;
  int16_t first;  // the rows first .. last are in view at the close
  int16_t last;
};

TEST_F(ViewTest, TheRowsInViewArePaintedAndTheReportHasEveryRowsSwatch) {
  const ViewCase cases[] = {
      {"opened", {}, 1, 14},
      {"scrolled a little", {standin::ScrollList(3)}, 3, 16},
      {"scrolled to the end: fourteen whole rows, the last at the bottom", {standin::ScrollList(30)}, 27, 40},
      {"re-ordered after scrolling: the view stays", {standin::ScrollList(3), standin::ClickRadio(4)}, 3, 16},
  };
  AddNumbered(kColours);
  for (const ViewCase& row : cases) {
    SCOPED_TRACE(row.name);
    RALDialog dialog(kSelectionDialog, &colours_, &selection_, "");
    RALObserver observer(&dialog);
    standin::ScriptDialog(row.actions);
    dialog.Invoke();
    HostMultiSelListBox& list = dialog.ColourList();
    EXPECT_EQ(standin::FirstRowInView(list), row.first);
    EXPECT_EQ(standin::RowsInView(list), row.last - row.first + 1);
    const standin::DialogReport& report = standin::LastModalDialog();
    ASSERT_EQ(report.rows.size(), static_cast<size_t>(kColours));
    for (int16_t r = 1; r <= kColours; ++r) {
      const COLORREF colour = RGB(r, 0, 0);
      COLORREF kept = 0;
      const bool inView = r >= row.first && r <= row.last;
      ASSERT_EQ(standin::PaintedSwatch(list, r, 1, &kept), inView) << "row " << r;
      if (inView) {
        EXPECT_EQ(kept, colour) << "row " << r;
      }
      EXPECT_TRUE(report.rows[r - 1].swatch.has_value()) << "row " << r;
      EXPECT_EQ(report.rows[r - 1].swatch, colour) << "row " << r;
    }
  }
}

}  // namespace
}  // namespace testdialogs
