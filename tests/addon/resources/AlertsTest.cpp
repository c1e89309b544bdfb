// Alerts 32555-32559: their stored layout and what the user sees and answers when shown.
#include <gtest/gtest.h>
#include <string>
#include "addon/host/HostAlerts.h"
#include "standin/base/StandinControl.h"
#include "ExpectedTexts.h"
#include "LoadedModule.h"
#include "ResourceBytes.h"

namespace {

struct AlertRow {
  int16_t id;
  const char* message;
  const char* button1;
  const char* button2;
};

constexpr AlertRow kAlerts[] = {
    {32555, expected::kSyntaxError, expected::kOk, ""},
    {32556, expected::kCannotRead, expected::kOk, ""},
    {32557, expected::kNoColours, expected::kOk, ""},
    {32558, expected::kNothingSelected, expected::kOk, ""},
    {32559, expected::kAreYouSure, expected::kYes, expected::kNo},
};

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
    for (const AlertRow& alert : kAlerts) {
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

struct ShownRow {
  int16_t id;
  const char* text;   // put in place of %s; null: shown without text
  const char* shown;  // the message the user sees
};

TEST_F(AlertsTest, MessagesShowTheirTextInPlaceOfPercentS) {
  const ShownRow rows[] = {
      {32555, "7",
       "\xD1\xE8\xED\xF2\xE0\xEA\xF1\xE8\xF7\xE5\xF1\xEA\xE0\xFF \xEE\xF8\xE8\xE1\xEA\xE0 \xE2 "
       "\xF1\xF2\xF0\xEE\xEA\xE5 7."},
      {32556, "colours.pal",
       "\xCD\xE5 \xEC\xEE\xE3\xF3 \xEF\xF0\xEE\xF7\xE8\xF2\xE0\xF2\xFC \xE8\xE7 "
       "\xF4\xE0\xE9\xEB\xE0 \"colours.pal\"."},
      {32557, nullptr, expected::kNoColours},
      {32558, nullptr, expected::kNothingSelected},
      {32559, "51",
       "\xC2\xFB \xF3\xE2\xE5\xF0\xE5\xED\xFB, \xF7\xF2\xEE \xF5\xEE\xF2\xE8\xF2\xE5 "
       "\xE8\xEC\xEF\xEE\xF0\xF2\xE8\xF0\xEE\xE2\xE0\xF2\xFC 51 \xF6\xE2\xE5\xF2\xEE\xE2 RAL \xE2 "
       "\xEA\xE0\xF7\xE5\xF1\xF2\xE2\xE5 \xEF\xEE\xEA\xF0\xFB\xF2\xE8\xE9?"},
  };
  for (const ShownRow& row : rows) {
    SCOPED_TRACE("alert " + std::to_string(row.id));
    standin::ClearShownAlerts();
    const int16_t button = row.text != nullptr ? HostAlertWithText(row.id, row.text) : HostAlert(row.id);
    EXPECT_EQ(button, 1);
    ASSERT_EQ(standin::ShownAlerts().size(), 1u);
    EXPECT_EQ(standin::ShownAlerts()[0].id, row.id);
    EXPECT_EQ(standin::ShownAlerts()[0].text, row.shown);
  }
}

TEST_F(AlertsTest, PressingNoInTheQuestionReturnsTwo) {
  standin::AnswerAlert(32559, 2);
  EXPECT_EQ(HostAlertWithText(32559, "51"), 2);
  ASSERT_EQ(standin::ShownAlerts().size(), 1u);
  EXPECT_EQ(standin::ShownAlerts()[0].button, 2);
}

}  // namespace
