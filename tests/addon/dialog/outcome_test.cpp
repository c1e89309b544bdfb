// Every outcome of the OK and Cancel buttons: the alerts shown, the response, and the
// selection afterwards.
#include <string>

#include "expected/ExpectedTexts.h"
#include "standin/base/StandinControl.h"
#include "standin/toolkit/AlertScript.h"
#include "tests/addon/dialog/DialogFixture.h"

namespace testdialogs {
namespace {

using OutcomeTest = SelectionDialogTest;

constexpr int16_t kNoAnswer = 0;

// Fails the next allocation when OK is pressed: attached before the dialog's own observer,
// it hears the click first.
class FailAllocationOnOk : public HostButtonObserver {
 public:
  explicit FailAllocationOnOk(HostButton& ok) : ok_(ok) { ok_.Attach(*this); }
  ~FailAllocationOnOk() override { ok_.Detach(*this); }
  void ButtonClicked(const HostButtonClickEvent&) override { standin::FailNth(standin::FaultOperation::kAllocation, 1); }

 private:
  HostButton& ok_;
};

struct Outcome {
  const char* name;
  std::vector<standin::DialogAction> actions;
  int16_t answer;  // to alert 32559
  std::vector<int16_t> alerts;
  bool accepted;
  std::vector<int16_t> selection;
};

TEST_F(OutcomeTest, EachUserActionEndsAsTheTableSays) {
  const Outcome outcomes[] = {
      {"OK with none", {standin::DeselectAllRows(), standin::PressButton(1)}, kNoAnswer, {32558}, true, {}},
      {"OK right after opening", {standin::PressButton(1)}, kNoAnswer, {}, true, {1}},
      {"OK with three", {standin::SelectRows({4, 2}), standin::PressButton(1)}, kNoAnswer, {}, true, {1, 2, 4}},
      {"OK with fifty", {standin::SelectRows(Rows(50)), standin::PressButton(1)}, kNoAnswer, {}, true, Rows(50)},
      {"OK with 51, yes", {standin::SelectRows(Rows(51)), standin::PressButton(1)}, 1, {32559}, true, Rows(51)},
      {"OK with 51, no", {standin::SelectRows(Rows(51)), standin::PressButton(1)}, 2, {32559}, true, {}},
      {"Cancel", {standin::SelectRows({2}), standin::PressButton(2)}, kNoAnswer, {}, false, {}},
      {"close box", {standin::SelectRows({2}), standin::CloseBox()}, kNoAnswer, {}, false, {}},
      {"script runs out", {standin::SelectRows({2})}, kNoAnswer, {}, false, {}},
  };
  for (const Outcome& outcome : outcomes) {
    SCOPED_TRACE(outcome.name);
    while (selection_.GetCount() > 0) selection_.Delete(1, selection_.GetCount());
    if (colours_.GetCount() == 0) AddNumbered(60);
    standin::ClearShownAlerts();
    if (outcome.answer != kNoAnswer) standin::AnswerAlert(32559, outcome.answer);
    EXPECT_EQ(Run(outcome.actions), outcome.accepted);
    std::vector<int16_t> shown;
    for (const standin::ShownAlert& alert : standin::ShownAlerts()) shown.push_back(alert.id);
    EXPECT_EQ(shown, outcome.alerts);
    EXPECT_EQ(Selection(), outcome.selection);
    EXPECT_EQ(standin::LastModalDialog().response, outcome.accepted ? kDialogAccept : kDialogCancel);
    EXPECT_EQ(standin::LiveCount("pointer"), 0);
  }
}

TEST_F(OutcomeTest, TheQuestionNamesTheCountAndItsButtonsAreYesAndNo) {
  AddNumbered(51);
  standin::AnswerAlert(32559, 2);
  Run({standin::SelectAllRows(), standin::PressButton(1)});
  ASSERT_EQ(standin::ShownAlerts().size(), 1u);
  const standin::ShownAlert& alert = standin::ShownAlerts()[0];
  EXPECT_EQ(alert.text, expected::Shown(expected::kAreYouSure, "51"));
  EXPECT_EQ(alert.button, 2);
}

TEST_F(OutcomeTest, AFailedRowBlockLeavesTheSelectionEmptyAndStillAccepts) {
  AddNumbered(5);
  RALDialog dialog(kSelectionDialog, &colours_, &selection_, "");
  FailAllocationOnOk failer(dialog.OkButton());
  RALObserver observer(&dialog);
  standin::ScriptDialog({standin::SelectRows({2, 3}), standin::PressButton(1)});
  const int32_t emptyFrees = standin::EmptyPointerFrees();
  EXPECT_TRUE(dialog.Invoke());
  EXPECT_TRUE(Selection().empty());
  EXPECT_TRUE(standin::ShownAlerts().empty());
  EXPECT_EQ(standin::LiveCount("pointer"), 0);
  EXPECT_EQ(standin::EmptyPointerFrees(), emptyFrees) << "the refused block was freed";
}

TEST_F(OutcomeTest, AMissingDialogResourceGivesIdZero) {
  RALDialog dialog(12345, &colours_, &selection_, "info");
  EXPECT_EQ(dialog.GetId(), 0);
  EXPECT_FALSE(dialog.Invoke());
  EXPECT_FALSE(standin::LastModalDialog().shown);
}

}  // namespace
}  // namespace testdialogs
