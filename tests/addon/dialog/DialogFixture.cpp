// The selection dialog fixture.
#include "tests/addon/dialog/DialogFixture.h"

#include <cstdio>
#include <cstring>

#include "addon/host/HostResources.h"
#include "standin/base/StandinControl.h"
#include "standin/toolkit/AlertScript.h"
#include "tests/standin/toolkit/DialogResourceBytes.h"

namespace testdialogs {

void SelectionDialogTest::SetUp() {
  static const HostResModuleId module = DialogModule(
      {{kSelectionDialog, DialogBytes("Import", SelectionDialogItems(kPlaceholder))}});
  previous_ = SetActiveResourceModule(module);
  alerts_ = std::make_unique<testsupport::OwnResources>();
  standin::ClearShownAlerts();
  standin::ClearAlertAnswers();
  standin::ClearDialogScript();
  standin::ClearDialogReports();
  standin::ResetFaults();
}

void SelectionDialogTest::TearDown() {
  standin::ClearAlertAnswers();
  standin::ResetFaults();
  alerts_.reset();
  SetActiveResourceModule(previous_);
}

void SelectionDialogTest::Add(int32_t r, int32_t g, int32_t b, const std::string& name) {
  RalData colour{};
  colour.r = r;
  colour.g = g;
  colour.b = b;
  std::strncpy(colour.name, name.c_str(), sizeof colour.name - 1);
  colours_.Push(colour);
}

void SelectionDialogTest::AddNumbered(int32_t count) {
  for (int32_t i = count; i >= 1; --i) {
    char name[RalData::kNameSize];
    std::snprintf(name, sizeof name, "RAL %05d", static_cast<int>(i));
    Add(i, 0, 0, name);
  }
}

bool SelectionDialogTest::Run(std::vector<standin::DialogAction> actions, const char* infoText) {
  RALDialog dialog(kSelectionDialog, &colours_, &selection_, infoText);
  EXPECT_EQ(dialog.GetId(), kSelectionDialog);
  RALObserver observer(&dialog);
  standin::ScriptDialog(std::move(actions));
  return dialog.Invoke();
}

std::vector<int16_t> SelectionDialogTest::Selection() const {
  std::vector<int16_t> rows;
  for (uint32_t i = 1; i <= selection_.GetCount(); ++i) rows.push_back(*selection_[i]);
  return rows;
}

std::vector<std::string> SelectionDialogTest::ColourNames() const {
  std::vector<std::string> names;
  for (uint32_t i = 1; i <= colours_.GetCount(); ++i) names.push_back(colours_[i]->name);
  return names;
}

std::vector<int16_t> Rows(int16_t last) {
  std::vector<int16_t> rows;
  for (int32_t row = 1; row <= last; ++row) rows.push_back(static_cast<int16_t>(row));
  return rows;
}

}  // namespace testdialogs
