// The multi-selection list box: rows up to 32767, texts by column, selection.
#include "tests/standin/toolkit/ToolkitFixture.h"

namespace testdialogs {
namespace {

using ListBoxTest = ToolkitTest;

TEST_F(ListBoxTest, AppendStopsAtTheLargestSixteenBitRowNumber) {
  BoundDialog bound;
  for (int32_t i = 0; i < kListMaxItems; ++i) ASSERT_TRUE(bound.list.AppendItem());
  EXPECT_FALSE(bound.list.AppendItem());
  EXPECT_FALSE(bound.list.AppendSeparator());
  EXPECT_EQ(bound.list.GetItemCount(), kListMaxItems);
}

TEST_F(ListBoxTest, TextsAreKeptByRowAndColumnWithinBounds) {
  BoundDialog bound;
  bound.list.SetColumnCount(2);
  bound.list.AppendItem();
  bound.list.AppendItem();
  bound.list.SetItemText(2, 2, "second");
  bound.list.SetItemText(3, 2, "no such row");
  bound.list.SetItemText(1, 3, "no such column");
  EXPECT_STREQ(bound.list.GetItemText(2, 2), "second");
  EXPECT_STREQ(bound.list.GetItemText(1, 2), "");
  EXPECT_STREQ(bound.list.GetItemText(1, 3), "");
  EXPECT_EQ(bound.list.GetItemCount(), 2);
}

TEST_F(ListBoxTest, SelectedItemsComeInRowOrderUpToTheGivenCount) {
  BoundDialog bound;
  for (int i = 0; i < 6; ++i) bound.list.AppendItem();
  for (int16_t row : {5, 2, 4, 9, 0, -1}) bound.list.SelectItem(row);
  bound.list.DeselectItem(4);
  EXPECT_EQ(bound.list.GetSelectedCount(), 2);
  int16_t rows[3] = {0, 0, 0};
  EXPECT_EQ(bound.list.GetSelectedItems(rows, 3), 2);
  EXPECT_EQ(rows[0], 2);
  EXPECT_EQ(rows[1], 5);
  EXPECT_EQ(bound.list.GetSelectedItems(rows, 1), 1);
  EXPECT_EQ(rows[0], 2);
}

}  // namespace
}  // namespace testdialogs
