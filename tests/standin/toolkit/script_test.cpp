// The scripted user: selecting rows by number and by text, everything and nothing, the end
// of the script closing as the close box would, and the report of the last dialog.
#include "tests/standin/toolkit/ToolkitFixture.h"
#include "tests/support/RecordingScreen.h"

namespace testdialogs {
namespace {

using ScriptTest = ToolkitTest;

// Fills three named rows when the dialog opens.
class Filler : public HostPanelObserver {
 public:
  explicit Filler(BoundDialog& bound) : bound_(bound) { bound_.dialog.Attach(*this); }
  ~Filler() override { bound_.dialog.Detach(*this); }
  void PanelOpened(const HostPanelOpenEvent&) override {
    bound_.list.SetColumnCount(2);
    bound_.list.SetSearchColumn(2);
    const char* names[] = {"alpha", "beta", "gamma"};
    for (int16_t row = 1; row <= 3; ++row) {
      bound_.list.AppendItem();
      bound_.list.SetItemText(row, 2, names[row - 1]);
    }
    bound_.text.SetText("shown");
  }

 private:
  BoundDialog& bound_;
};

struct SelectionCase {
  const char* name;
  std::vector<standin::DialogAction> actions;
  std::vector<int16_t> selected;
};

TEST_F(ScriptTest, SelectionActionsActOnTheRows) {
  const SelectionCase cases[] = {
      {"by number", {standin::SelectRows({3, 1, 7})}, {1, 3}},
      {"by text", {standin::SelectRowsNamed({"gamma", "beta"})}, {2, 3}},
      {"all", {standin::SelectAllRows()}, {1, 2, 3}},
      {"all then some off", {standin::SelectAllRows(), standin::DeselectRows({2})}, {1, 3}},
      {"all then none", {standin::SelectAllRows(), standin::DeselectAllRows()}, {}},
  };
  for (const SelectionCase& row : cases) {
    SCOPED_TRACE(row.name);
    BoundDialog bound;
    Filler filler(bound);
    standin::ScriptDialog(row.actions);
    EXPECT_FALSE(bound.dialog.Invoke());
    EXPECT_EQ(standin::LastModalDialog().selectedRows, row.selected);
  }
}

TEST_F(ScriptTest, ReportHoldsTheDialogAsItClosed) {
  BoundDialog bound;
  Filler filler(bound);
  standin::ScriptDialog({standin::SelectRowsNamed({"beta", "delta"})});
  EXPECT_FALSE(bound.dialog.Invoke());
  const standin::DialogReport& report = standin::LastModalDialog();
  EXPECT_TRUE(report.shown);
  EXPECT_EQ(report.resourceId, kDialog);
  EXPECT_EQ(report.response, kDialogCancel);
  ASSERT_EQ(report.itemTexts.size(), 6u);
  EXPECT_EQ(report.itemTexts[0], "OK");
  EXPECT_EQ(report.itemTexts[2], "shown");
  ASSERT_EQ(report.rows.size(), 3u);
  EXPECT_EQ(report.rows[1].text, "beta");
  EXPECT_FALSE(report.rows[1].swatch.has_value());  // no owner-drawn column
  EXPECT_EQ(report.selectedRows, std::vector<int16_t>{2});
  EXPECT_EQ(report.unmatchedNames, std::vector<std::string>{"delta"});

  // Taken, the report leaves the one of a dialog not shown behind; the count stays.
  const standin::DialogReport taken = standin::TakeLastModalDialog();
  EXPECT_TRUE(taken.shown);
  ASSERT_EQ(taken.rows.size(), 3u);
  EXPECT_EQ(taken.rows[1].text, "beta");
  EXPECT_FALSE(standin::LastModalDialog().shown);
  EXPECT_TRUE(standin::LastModalDialog().rows.empty());
  EXPECT_EQ(standin::ModalDialogsRun(), 1);
}

// With a screen the run is the screen's: it is handed the script, the dialog ends as the
// screen closed it, and the report is made as for the scripted user alone.
TEST_F(ScriptTest, WithAScreenTheRunIsTheScreensAndIsReported) {
  for (const int16_t response : {kDialogAccept, kDialogCancel}) {
    SCOPED_TRACE(response);
    testsupport::RecordingScreen screen;
    screen.dialogResponse = response;
    BoundDialog bound;
    standin::ClearDialogReports();
    standin::ScriptDialog({standin::SelectRows({1}), standin::PressButton(1)});
    EXPECT_EQ(bound.dialog.Invoke(), response == kDialogAccept);
    EXPECT_EQ(screen.dialogScripts, std::vector<size_t>{2});
    EXPECT_EQ(standin::ModalDialogsRun(), 1);
    EXPECT_TRUE(standin::LastModalDialog().shown);
    EXPECT_EQ(standin::LastModalDialog().response, response);
  }
}

TEST_F(ScriptTest, AScriptServesOneDialogOnly) {
  BoundDialog first;
  Filler filler(first);
  standin::ScriptDialog({standin::SelectRows({2})});
  first.dialog.Invoke();
  BoundDialog second;
  Filler secondFiller(second);
  second.dialog.Invoke();
  EXPECT_TRUE(standin::LastModalDialog().selectedRows.empty());
  EXPECT_EQ(standin::ModalDialogsRun(), 2);
}

}  // namespace
}  // namespace testdialogs
