// Alerts 32555-32559: their stored layout and what the user sees and answers when shown.
#include <gtest/gtest.h>
#include <string>
#include "LoadedModule.h"
#include "ResourceBytes.h"
#include "addon/host/HostAlerts.h"
#include "expected/ExpectedTexts.h"
#include "standin/toolkit/AlertScript.h"

namespace {

class AlertsTest : public ModuleResourcesTest {
 protected:
  void SetUp() override {
    ModuleResourcesTest::SetUp();
    standin::ClearShownAlerts();
    standin::ClearAlertAnswers();
  }
  void TearDown() override {
    standin::ClearAlertAnswers();
    ModuleResourcesTest::TearDown();
  }
};

TEST_F(AlertsTest, StoredAsMinusTwoThenSixTexts) {
  for (const ResourceSource& source : ResourceSources()) {
    for (const expected::Alert& alert : expected::kAlerts) {
      SCOPED_TRACE(std::string(source.name) + ", alert " + std::to_string(alert.id));
      const auto bytes = source.find(kAlertKind, alert.id);
      ASSERT_TRUE(bytes.has_value());
      ByteReader reader(*bytes);
      reader.CountOfRest();
      EXPECT_EQ(reader.I16(), -2);
      EXPECT_EQ(reader.Text(), expected::kWarning);
      EXPECT_EQ(reader.Text(), alert.message);
      EXPECT_EQ(reader.Text(), "");
      EXPECT_EQ(reader.Text(), alert.button1);
      EXPECT_EQ(reader.Text(), alert.button2);
      EXPECT_EQ(reader.Text(), "");
      EXPECT_EQ(reader.Remaining(), 0u);
    }
  }
}

TEST_F(AlertsTest, MessagesShowTheirTextInPlaceOfPercentS) {
  struct ShownRow {
    int16_t id;
    const char* text;  // put in place of %s; null: shown without text
  };
  const ShownRow rows[] = {{32555, "7"}, {32556, "colours.pal"}, {32557, nullptr}, {32558, nullptr}, {32559, "51"}};
  for (const ShownRow& row : rows) {
    SCOPED_TRACE("alert " + std::to_string(row.id));
    standin::ClearShownAlerts();
    const int16_t button = row.text != nullptr ? HostAlertWithText(row.id, row.text) : HostAlert(row.id);
    EXPECT_EQ(button, 1);
    ASSERT_EQ(standin::ShownAlerts().size(), 1u);
    EXPECT_EQ(standin::ShownAlerts()[0].id, row.id);
    const std::string message = expected::AlertOf(row.id)->message;
    EXPECT_EQ(standin::ShownAlerts()[0].text, row.text != nullptr ? expected::Shown(message, row.text) : message);
  }
}

TEST_F(AlertsTest, PressingNoInTheQuestionReturnsTwo) {
  standin::AnswerAlert(32559, 2);
  EXPECT_EQ(HostAlertWithText(32559, "51"), 2);
  ASSERT_EQ(standin::ShownAlerts().size(), 1u);
  EXPECT_EQ(standin::ShownAlerts()[0].button, 2);
}

}  // namespace
