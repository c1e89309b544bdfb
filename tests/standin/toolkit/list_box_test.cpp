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

// A row keeps its texts together: setting one column in any order, over a longer or shorter
// text, or to nothing, leaves the others as they were; fewer columns drop the texts beyond.
TEST_F(ListBoxTest, EachColumnKeepsItsOwnTextWhateverTheOthersDo) {
  BoundDialog bound;
  bound.list.SetColumnCount(4);
  bound.list.AppendItem();
  const auto texts = [&] {
    std::vector<std::string> shown;
    for (int16_t column = 1; column <= 4; ++column) shown.emplace_back(bound.list.GetItemText(1, column));
    return shown;
  };
  struct Step {
    int16_t column;
    const char* text;
    std::vector<std::string> after;
  };
  const Step steps[] = {
      {3, "third", {"", "", "third", ""}},
      {1, "first", {"first", "", "third", ""}},
      {3, "a longer third", {"first", "", "a longer third", ""}},
      {4, "4", {"first", "", "a longer third", "4"}},
      {3, "", {"first", "", "", "4"}},
      {2, "two", {"first", "two", "", "4"}},
      {1, nullptr, {"", "two", "", "4"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.column) + ": " + (step.text != nullptr ? step.text : "(null)"));
    bound.list.SetItemText(1, step.column, step.text);
    EXPECT_EQ(texts(), step.after);
  }
  bound.list.SetColumnCount(2);
  bound.list.SetColumnCount(4);
  EXPECT_EQ(texts(), (std::vector<std::string>{"", "two", "", ""}));
  bound.list.SetColumnCount(0);
  bound.list.SetColumnCount(4);
  EXPECT_EQ(texts(), (std::vector<std::string>{"", "", "", ""}));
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
