// Opening the dialog and switching its order: name order with row 1 selected and the info
// text in item 7; each switch re-sorts the colour list itself and rewrites every row while
// the selected row numbers stay; and the two orderings themselves.
#include <algorithm>
#include <memory>
#include <string>

#include "addon/dialog/ListPresentation.h"
#include "standin/base/StandinControl.h"
#include "standin/toolkit/ListPainting.h"
#include "tests/addon/dialog/DialogFixture.h"
#include "tests/support/ColourFileBytes.h"

namespace testdialogs {
namespace {

using OpeningTest = SelectionDialogTest;

std::vector<std::string> RowTexts() {
  std::vector<std::string> texts;
  for (const standin::DialogRowReport& row : standin::LastModalDialog().rows) texts.push_back(row.text);
  return texts;
}

TEST_F(OpeningTest, OpensInNameOrderWithRowOneSelectedAndTheInfoText) {
  for (const char* info : {"Palette of 2024", ""}) {
    SCOPED_TRACE(info);
    colours_.Delete(1, colours_.GetCount());
    Add(10, 10, 10, "RAL 3000");
    Add(20, 20, 20, "RAL 1000");
    Add(30, 30, 30, "RAL 2000");
    RALDialog dialog(kSelectionDialog, &colours_, &selection_, info);
    RALObserver observer(&dialog);
    EXPECT_FALSE(dialog.Invoke());
    const standin::DialogReport& report = standin::LastModalDialog();
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"RAL 1000", "RAL 2000", "RAL 3000"}));
    EXPECT_EQ(ColourNames(), RowTexts());
    EXPECT_EQ(report.selectedRows, std::vector<int16_t>{1});
    ASSERT_EQ(report.itemTexts.size(), 7u);
    EXPECT_EQ(report.itemTexts[6], info);
    EXPECT_TRUE(dialog.ByNameRadio().IsSelected());
    EXPECT_FALSE(dialog.ByBrightnessRadio().IsSelected());
  }
}

TEST_F(OpeningTest, ColumnsAreTheOwnerDrawnSwatchThenTheNameSearchedByTyping) {
  Add(10, 10, 10, "RAL 1000");
  RALDialog dialog(kSelectionDialog, &colours_, &selection_, "");
  RALObserver observer(&dialog);
  dialog.Invoke();
  const int16_t width = dialog.ColourList().GetItemWidth();
  ASSERT_GT(width, 52) << "the name column must end somewhere else than the swatch column";
  struct Expected {
    int16_t begin, end, justification, truncation;
    bool ownerDrawn;
  };
  const Expected columns[] = {{0, 52, 0x100, 0, true}, {52, width, 0, 0x1000, false}};
  const std::vector<standin::DialogColumnReport>& reported = standin::LastModalDialog().columns;
  ASSERT_EQ(reported.size(), 2u);
  for (size_t c = 0; c < 2; ++c) {
    SCOPED_TRACE("column " + std::to_string(c + 1));
    EXPECT_EQ(reported[c].begin, columns[c].begin);
    EXPECT_EQ(reported[c].end, columns[c].end);
    EXPECT_EQ(reported[c].justification, columns[c].justification);
    EXPECT_EQ(reported[c].truncation, columns[c].truncation);
    EXPECT_EQ(reported[c].ownerDrawn, columns[c].ownerDrawn);
  }
  EXPECT_EQ(dialog.ColourList().GetSearchColumn(), 2);
}

TEST_F(OpeningTest, SwitchingOrderResortsTheListAndKeepsTheSelectedRowNumbers) {
  Add(200, 0, 0, "RAL 1000");
  Add(10, 0, 0, "RAL 2000");
  Add(100, 0, 0, "RAL 3000");
  Add(50, 0, 0, "RAL 4000");
  struct Step {
    int16_t radio;
    std::vector<std::string> order;
  };
  const Step steps[] = {
      {4, {"RAL 2000", "RAL 4000", "RAL 3000", "RAL 1000"}},
      {5, {"RAL 1000", "RAL 2000", "RAL 3000", "RAL 4000"}},
  };
  std::vector<standin::DialogAction> actions{standin::SelectRows({2})};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.radio);
    actions.push_back(standin::ClickRadio(step.radio));
    Run(actions);
    EXPECT_EQ(ColourNames(), step.order);
    EXPECT_EQ(RowTexts(), step.order);
    EXPECT_EQ(standin::LastModalDialog().selectedRows, (std::vector<int16_t>{1, 2}));
  }
}

// Looks, from inside the colour list's sort, at what the refill has done to the list box.
struct SortProbe {
  HostMultiSelListBox* list = nullptr;
  bool looked = false;
  int16_t rowsDuringSort = -1;
  int32_t paintedByRedrawDuringSort = -1;
};
SortProbe* probe = nullptr;

int32_t ProbedByName(const void* a, const void* b) {
  if (!probe->looked) {
    probe->looked = true;
    probe->rowsDuringSort = probe->list->GetItemCount();
    const int32_t before = standin::CellsPainted(*probe->list);
    probe->list->Redraw();
    probe->paintedByRedrawDuringSort = standin::CellsPainted(*probe->list) - before;
  }
  return CompareByName(a, b);
}

// Refills through the dialog's observer while the dialog is shown, when the user selects a row.
class RefillOnSelection : public HostListBoxObserver {
 public:
  RefillOnSelection(RALDialog& dialog, RALObserver& observer) : dialog_(dialog), observer_(observer) {
    dialog_.ColourList().Attach(*this);
  }
  ~RefillOnSelection() override { dialog_.ColourList().Detach(*this); }
  void ListBoxSelectionChanged(const HostListBoxSelectionEvent&) override {
    const int32_t before = standin::CellsPainted(dialog_.ColourList());
    observer_.RefillList(ProbedByName, false);
    paintedByRefill = standin::CellsPainted(dialog_.ColourList()) - before;
  }

  int32_t paintedByRefill = -1;

 private:
  RALDialog& dialog_;
  RALObserver& observer_;
};

class RefillTest : public OpeningTest {
 protected:
  void SetUp() override {
    OpeningTest::SetUp();
    Add(10, 0, 0, "RAL 3000");
    Add(20, 0, 0, "RAL 1000");
    Add(30, 0, 0, "RAL 2000");
    dialog_ = std::make_unique<RALDialog>(kSelectionDialog, &colours_, &selection_, "");
    observer_ = std::make_unique<RALObserver>(dialog_.get());
    looking_.list = &dialog_->ColourList();
    probe = &looking_;
  }
  void TearDown() override {
    probe = nullptr;
    observer_.reset();
    dialog_.reset();
    OpeningTest::TearDown();
  }

  const std::vector<std::string> nameOrder_{"RAL 1000", "RAL 2000", "RAL 3000"};
  std::unique_ptr<RALDialog> dialog_;  // made once the dialog resource is active
  std::unique_ptr<RALObserver> observer_;
  SortProbe looking_;
};

TEST_F(RefillTest, TheFirstFillAppendsOneRowPerColourAfterSorting) {
  SetUpColumns(dialog_->ColourList());
  observer_->RefillList(ProbedByName, true);
  EXPECT_TRUE(looking_.looked);
  EXPECT_EQ(looking_.rowsDuringSort, 0);
  EXPECT_EQ(ColourNames(), nameOrder_);
  ASSERT_EQ(dialog_->ColourList().GetItemCount(), 3);
  for (int16_t row = 1; row <= 3; ++row)
    EXPECT_EQ(dialog_->ColourList().GetItemText(row, 2), nameOrder_[row - 1]) << "row " << row;
}

TEST_F(RefillTest, ARefillWhileShownSortsWithDrawingSuspendedThenResumesAndRedraws) {
  RefillOnSelection refill(*dialog_, *observer_);
  standin::ScriptDialog({standin::ClickRadio(4), standin::SelectRows({2}), standin::PressButton(2)});
  EXPECT_FALSE(dialog_->Invoke());
  EXPECT_TRUE(looking_.looked);
  EXPECT_EQ(looking_.rowsDuringSort, 3) << "no row is appended on a later fill";
  EXPECT_EQ(looking_.paintedByRedrawDuringSort, 0);
  EXPECT_EQ(refill.paintedByRefill, 2 * 3) << "resuming paints every row, and so does the redraw";
  EXPECT_EQ(ColourNames(), nameOrder_);
  EXPECT_EQ(RowTexts(), nameOrder_);
}

TEST_F(OpeningTest, OkAfterSwitchingImportsTheColoursNowInTheSelectedRows) {
  Add(200, 0, 0, "RAL 1000");
  Add(10, 0, 0, "RAL 2000");
  Add(100, 0, 0, "RAL 3000");
  EXPECT_TRUE(Run({standin::SelectRows({3}), standin::ClickRadio(4), standin::PressButton(1)}));
  ASSERT_EQ(Selection(), (std::vector<int16_t>{1, 3}));
  EXPECT_STREQ(colours_[1]->name, "RAL 2000");
  EXPECT_STREQ(colours_[3]->name, "RAL 1000");
}

RalData Colour(int32_t r, int32_t g, int32_t b, const std::string& name = "") {
  RalData colour{};
  colour.r = r;
  colour.g = g;
  colour.b = b;
  std::copy(name.begin(), name.end(), colour.name);
  return colour;
}

struct Ordering {
  const char* name;
  RalData a;
  RalData b;
  int32_t expected;  // sign for names, exact for brightness
};

TEST(OrderingTest, BrightnessIsTheLargestChannelAsSixteenBitsUnsigned) {
  const Ordering rows[] = {
      {"greenish before red", Colour(10, 200, 30), Colour(201, 0, 0), -1},
      {"red equals white", Colour(255, 0, 0), Colour(255, 255, 255), 0},
      {"darker after brighter", Colour(0, 0, 9), Colour(0, 8, 0), 1},
      {"minus one after white", Colour(0, -1, 0), Colour(255, 255, 255), 1},
      {"minus one after 256", Colour(-1, 0, 0), Colour(0, 0, 256), 1},
      {"only the low 16 bits", Colour(0x10005, 0, 0), Colour(6, 0, 0), -1},
  };
  for (const Ordering& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CompareByBrightness(&row.a, &row.b), row.expected);
    EXPECT_EQ(CompareByBrightness(&row.b, &row.a), -row.expected);
  }
}

int32_t Sign(int32_t value) { return (value > 0) - (value < 0); }

TEST(OrderingTest, NamesCompareWithoutCaseInLatinAndCyrillic) {
  const Ordering rows[] = {
      {"latin case", Colour(0, 0, 0, "ral 1000"), Colour(0, 0, 0, "RAL 1000"), 0},
      {"cyrillic case", Colour(0, 0, 0, testsupport::Cp1251("Синий")), Colour(0, 0, 0, testsupport::Cp1251("СИНИЙ")), 0},
      {"latin order across case", Colour(0, 0, 0, "apple"), Colour(0, 0, 0, "BANANA"), -1},
      {"cyrillic order across case", Colour(0, 0, 0, testsupport::Cp1251("Белый")), Colour(0, 0, 0, testsupport::Cp1251("аметист")), 1},
      {"prefix first", Colour(0, 0, 0, "RAL 10"), Colour(0, 0, 0, "ral 100"), -1},
  };
  for (const Ordering& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Sign(CompareByName(&row.a, &row.b)), row.expected);
    EXPECT_EQ(Sign(CompareByName(&row.b, &row.a)), -row.expected);
  }
}

}  // namespace
}  // namespace testdialogs
