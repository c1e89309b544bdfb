// A colour list longer than the list box's 32767 rows: the first 32767 colours of the
// current order are shown, no row number wraps, and what is selected is what is imported.
#include "standin/toolkit/AlertScript.h"
#include "tests/addon/dialog/DialogFixture.h"

namespace testdialogs {
namespace {

using LargeListTest = SelectionDialogTest;

TEST_F(LargeListTest, ShowsTheFirstRowsOfTheOrderAndImportsExactlyThose) {
  constexpr int32_t kColours = 32800;
  AddNumbered(kColours);
  standin::AnswerAlert(32559, 1);
  EXPECT_TRUE(Run({standin::ClickRadio(4), standin::SelectAllRows(), standin::PressButton(1)}));
  EXPECT_EQ(colours_.GetCount(), static_cast<uint32_t>(kColours));
  const standin::DialogReport& report = standin::LastModalDialog();
  ASSERT_EQ(report.rows.size(), static_cast<size_t>(kListMaxItems));
  const std::vector<int16_t> selection = Selection();
  ASSERT_EQ(selection, Rows(kListMaxItems));
  for (int32_t row = 1; row <= kListMaxItems; ++row) {
    const RalData& colour = *colours_[static_cast<uint32_t>(selection[row - 1])];
    ASSERT_EQ(report.rows[row - 1].text, colour.name) << "row " << row;
    ASSERT_EQ(colour.r, row) << "brightness order puts channel value i in row i";
  }
  ASSERT_EQ(standin::ShownAlerts().size(), 1u);
  EXPECT_NE(standin::ShownAlerts()[0].text.find("32767"), std::string::npos);
}

}  // namespace
}  // namespace testdialogs
