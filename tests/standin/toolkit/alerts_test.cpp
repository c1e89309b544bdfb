// Alerts: the caller's text goes literally into the message's first %s, the scripted user
// answers, and every alert is recorded as shown.
#include <string>
#include <gtest/gtest.h>
#include "addon/host/HostAlerts.h"
#include "addon/host/HostResources.h"
#include "standin/toolkit/AlertScript.h"
#include "tests/standin/base/InMemoryModule.h"
#include "tests/support/RecordingScreen.h"

namespace {

using basetest::ActiveModule;
using basetest::AlertBytes;
using basetest::InMemoryModule;

class AlertsTest : public ::testing::Test {
 protected:
  AlertsTest()
      : module_({{kResourceKindAlert, 100, AlertBytes("Line %s is wrong.", "OK")},
                 {kResourceKindAlert, 101, AlertBytes("Import %s of %s colours?", "Yes", "No")},
                 {kResourceKindAlert, 102, AlertBytes("Nothing selected.", "OK")},
                 {kResourceKindAlert, 103, basetest::WithCount(std::string("\xFE\xFF" "Heading\0Mess", 14))}}),
        active_(module_.id()) {
    standin::ClearShownAlerts();
    standin::ClearAlertAnswers();
  }
  ~AlertsTest() override {
    standin::ClearShownAlerts();
    standin::ClearAlertAnswers();
  }

 private:
  InMemoryModule module_;
  ActiveModule active_;
};

TEST_F(AlertsTest, TextTakesThePlaceOfTheFirstPlaceholderLiterally) {
  struct Case {
    int16_t id;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {100, "7", "Line 7 is wrong."},
      {100, "100%", "Line 100% is wrong."},
      {100, "%s", "Line %s is wrong."},
      {100, "%d%n%x", "Line %d%n%x is wrong."},
      {100, "", "Line  is wrong."},
      {101, "51", "Import 51 of %s colours?"},
      {102, "ignored", "Nothing selected."},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.text);
    standin::ClearShownAlerts();
    EXPECT_EQ(HostAlertWithText(row.id, row.text), 1);
    ASSERT_EQ(standin::ShownAlerts().size(), 1u);
    EXPECT_EQ(standin::ShownAlerts()[0].id, row.id);
    EXPECT_EQ(standin::ShownAlerts()[0].text, row.shown);
    EXPECT_EQ(standin::ShownAlerts()[0].button, 1);
  }
}

TEST_F(AlertsTest, AlertWithoutTextShowsTheMessageAsItStands) {
  EXPECT_EQ(HostAlert(100), 1);
  ASSERT_EQ(standin::ShownAlerts().size(), 1u);
  EXPECT_EQ(standin::ShownAlerts()[0].text, "Line %s is wrong.");
}

TEST_F(AlertsTest, ScriptedAnswerStaysUntilCleared) {
  standin::AnswerAlert(101, 2);
  EXPECT_EQ(HostAlertWithText(101, "51"), 2);
  EXPECT_EQ(HostAlertWithText(101, "60"), 2);
  EXPECT_EQ(HostAlert(100), 1) << "other alerts keep the first button";
  standin::ClearAlertAnswers();
  EXPECT_EQ(HostAlertWithText(101, "70"), 1);
  ASSERT_EQ(standin::ShownAlerts().size(), 4u);
  EXPECT_EQ(standin::ShownAlerts()[1].button, 2);
  EXPECT_EQ(standin::ShownAlerts()[1].text, "Import 60 of %s colours?");
  EXPECT_EQ(standin::ShownAlerts()[3].button, 1);
}

// With a screen the alert is shown there, with its message filled and the scripted user's
// answer to play; the button pressed there is the answer and what is recorded.
TEST_F(AlertsTest, WithAScreenTheButtonPressedThereIsTheAnswer) {
  testsupport::RecordingScreen screen;
  standin::AnswerAlert(101, 1);
  EXPECT_EQ(HostAlertWithText(101, "51"), 2);
  ASSERT_EQ(screen.alerts.size(), 1u);
  EXPECT_EQ(screen.alerts[0].id, 101);
  EXPECT_EQ(screen.alerts[0].message, "Import 51 of %s colours?");
  EXPECT_EQ(screen.alerts[0].scriptedButton, 1);
  ASSERT_EQ(standin::ShownAlerts().size(), 1u);
  EXPECT_EQ(standin::ShownAlerts()[0].button, 2);
}

TEST_F(AlertsTest, MissingOrDamagedAlertIsRecordedEmptyAndAnswersNoButton) {
  for (const int16_t id : {int16_t{999}, int16_t{103}}) {
    SCOPED_TRACE(id);
    standin::ClearShownAlerts();
    EXPECT_EQ(HostAlertWithText(id, "x"), 0);
    ASSERT_EQ(standin::ShownAlerts().size(), 1u);
    EXPECT_EQ(standin::ShownAlerts()[0].id, id);
    EXPECT_EQ(standin::ShownAlerts()[0].text, "");
    EXPECT_EQ(standin::ShownAlerts()[0].button, 0);
  }
}

TEST(AlertsWithoutModuleTest, NoActiveModuleFindsNoAlert) {
  const HostResModuleId previous = SetActiveResourceModule(kNoResourceModule);
  standin::ClearShownAlerts();
  EXPECT_EQ(HostAlert(100), 0);
  EXPECT_EQ(standin::ShownAlerts().size(), 1u);
  standin::ClearShownAlerts();
  SetActiveResourceModule(previous);
}

}  // namespace
