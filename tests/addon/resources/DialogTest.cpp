// Dialog 32500 and its help anchors, field by field as the host reads them.
#include <gtest/gtest.h>
#include <string>
#include "LoadedModule.h"
#include "ResourceBytes.h"
#include "expected/ExpectedTexts.h"

namespace {

constexpr int32_t kDialog = 32500;

// One item as documented: number, kind code, host value, geometry, the values after the
// geometry (one or two), and the text (null for the list box, which has none).
struct ItemRow {
  uint16_t number, kindCode, hostValue, x, y, width, height;
  int afterCount;
  uint16_t after[2];
  const char* text;
};

constexpr ItemRow kItems[] = {
    {1, 1, 1, 195, 417, 85, 24, 1, {0, 0}, expected::kOk},
    {2, 1, 1, 100, 417, 85, 24, 1, {0, 0}, expected::kCancel},
    {3, 13, 0, 20, 6, 270, 16, 2, {0, 0}, expected::kHeading},
    {4, 3, 3, 20, 26, 50, 15, 2, {1, 4}, expected::kByColour},
    {5, 3, 3, 71, 26, 192, 15, 2, {1, 4}, expected::kByCode},
    {6, 4, 6, 20, 49, 260, 284, 2, {0, 20}, nullptr},
    {7, 13, 0, 20, 341, 260, 69, 2, {0, 0}, expected::kInfoPlaceholder},
};

using DialogTest = ModuleResourcesTest;

TEST_F(DialogTest, LayoutIsTheDocumentedTwoHundredFourteenBytes) {
  for (const ResourceSource& source : ResourceSources()) {
    SCOPED_TRACE(source.name);
    const auto bytes = source.find(kDialogKind, kDialog);
    ASSERT_TRUE(bytes.has_value());
    ByteReader reader(*bytes);
    EXPECT_EQ(reader.CountOfRest(), 214u);
    for (uint16_t value : {4, 0, 0, 0, 295, 448}) EXPECT_EQ(reader.U16(), value);
    EXPECT_EQ(reader.Text(), expected::kImportTitle);
    EXPECT_EQ(reader.U16(), 7);
    for (const ItemRow& item : kItems) {
      SCOPED_TRACE("item " + std::to_string(item.number));
      EXPECT_EQ(reader.U16(), item.number);
      EXPECT_EQ(reader.U16(), item.kindCode);
      EXPECT_EQ(reader.U16(), item.hostValue);
      EXPECT_EQ(reader.U16(), item.x);
      EXPECT_EQ(reader.U16(), item.y);
      EXPECT_EQ(reader.U16(), item.width);
      EXPECT_EQ(reader.U16(), item.height);
      for (int i = 0; i < item.afterCount; ++i) EXPECT_EQ(reader.U16(), item.after[i]);
      if (item.text != nullptr) {
        EXPECT_EQ(reader.Text(), item.text);
      }
    }
    EXPECT_EQ(reader.Remaining(), 0u);
  }
}

TEST_F(DialogTest, HelpAnchorsNameTheDialogAndEachItemByKindAndPosition) {
  const char* const anchors[] = {"Button_0",    "Button_1",          "LeftText_0", "PushRadio_0",
                                 "PushRadio_1", "MultiSelListBox_0", "LeftText_1"};
  for (const ResourceSource& source : ResourceSources()) {
    SCOPED_TRACE(source.name);
    const auto bytes = source.find(kDialogHelpKind, kDialog);
    ASSERT_TRUE(bytes.has_value());
    ByteReader reader(*bytes);
    reader.CountOfRest();
    EXPECT_EQ(reader.Text(), "DLG_32500_Import_Tintaro");
    EXPECT_EQ(reader.U16(), 7);
    for (uint16_t number = 1; number <= 7; ++number) {
      SCOPED_TRACE("item " + std::to_string(number));
      EXPECT_EQ(reader.U16(), number);
      EXPECT_EQ(reader.Text(), "");
      EXPECT_EQ(reader.Text(), anchors[number - 1]);
    }
    EXPECT_EQ(reader.Remaining(), 0u);
  }
}

}  // namespace
