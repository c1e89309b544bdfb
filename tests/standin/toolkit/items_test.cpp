// Binding items to a dialog: kinds checked against the resource, inert items of a dialog
// whose resource did not load, and the owning dialog.
#include "tests/standin/toolkit/ToolkitFixture.h"

#include "addon/host/HostException.h"

namespace testdialogs {
namespace {

using ItemsTest = ToolkitTest;

struct WrongBinding {
  const char* name;
  int16_t item;
  void (*bind)(HostDialog& dialog, int16_t item);
};

template <typename Item>
void Bind(HostDialog& dialog, int16_t item) {
  Item bound(dialog, item);
}

TEST_F(ItemsTest, BindingAnItemOfAnotherKindOrAMissingItemThrows) {
  const WrongBinding rows[] = {
      {"button over static text", 3, &Bind<HostButton>},
      {"static text over button", 1, &Bind<HostStaticText>},
      {"radio over list box", 6, &Bind<HostPushRadio>},
      {"list box over radio", 4, &Bind<HostMultiSelListBox>},
      {"missing item", 9, &Bind<HostButton>},
  };
  for (const WrongBinding& row : rows) {
    SCOPED_TRACE(row.name);
    HostModalDialog dialog(kDialog);
    EXPECT_THROW(row.bind(dialog, row.item), HostException);
  }
  EXPECT_EQ(standin::LiveCount("dialog item"), 0);
}

TEST_F(ItemsTest, ItemsOfTheRightKindBindAndReportTheirDialog) {
  BoundDialog bound;
  EXPECT_EQ(bound.dialog.GetId(), kDialog);
  const HostItem* items[] = {&bound.ok, &bound.cancel, &bound.text, &bound.radioA, &bound.radioB, &bound.list};
  for (const HostItem* item : items) EXPECT_EQ(item->GetDialog(), &bound.dialog);
  EXPECT_STREQ(bound.text.GetText(), "Placeholder");
  EXPECT_EQ(bound.list.GetItemWidth(), 240);
  EXPECT_EQ(bound.list.GetItemHeight(), 20);
}

TEST_F(ItemsTest, MissingResourceGivesIdZeroAndInertItems) {
  HostModalDialog dialog(kMissingDialog);
  EXPECT_EQ(dialog.GetId(), 0);
  HostStaticText text(dialog, 3);
  HostMultiSelListBox list(dialog, 6);
  text.SetText("x");
  EXPECT_STREQ(text.GetText(), "");
  EXPECT_FALSE(list.AppendItem());
  EXPECT_EQ(list.GetItemCount(), 0);
  EXPECT_FALSE(dialog.Invoke());
  EXPECT_FALSE(standin::LastModalDialog().shown);
  EXPECT_EQ(standin::ModalDialogsRun(), 1);
}

TEST_F(ItemsTest, SelectingAPushRadioClearsTheOtherOfItsGroup) {
  BoundDialog bound;
  bound.radioA.Select();
  EXPECT_TRUE(bound.radioA.IsSelected());
  bound.radioB.Select();
  EXPECT_TRUE(bound.radioB.IsSelected());
  EXPECT_FALSE(bound.radioA.IsSelected());
}

}  // namespace
}  // namespace testdialogs
