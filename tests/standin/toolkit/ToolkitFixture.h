// A dialog resource of every item kind, active while each toolkit test runs.
#pragma once
#include <gtest/gtest.h>

#include "addon/host/HostDialogs.h"
#include "addon/host/HostResources.h"
#include "standin/base/StandinControl.h"
#include "standin/toolkit/DialogScript.h"
#include "tests/standin/toolkit/DialogResourceBytes.h"

namespace testdialogs {

constexpr int16_t kDialog = 100;
constexpr int16_t kMissingDialog = 101;

inline HostResModuleId ToolkitModule() {
  static const HostResModuleId id = DialogModule({{kDialog, DialogBytes("Test", {
      {1, kButton, 10, 10, 80, 20, "OK"},
      {2, kButton, 100, 10, 80, 20, "Cancel"},
      {3, kStaticText, 10, 40, 200, 16, "Placeholder"},
      {4, kPushRadio, 10, 60, 50, 15, "A"},
      {5, kPushRadio, 70, 60, 50, 15, "B"},
      {6, kListBox, 10, 80, 240, 204, nullptr},
  })}});
  return id;
}

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetActiveResourceModule(ToolkitModule());
    standin::ClearDialogScript();
    standin::ClearDialogReports();
    standin::ResetFaults();
  }
  void TearDown() override { SetActiveResourceModule(previous_); }

 private:
  HostResModuleId previous_ = kNoResourceModule;
};

// The dialog with all six items bound.
struct BoundDialog {
  HostModalDialog dialog{kDialog};
  HostButton ok{dialog, 1};
  HostButton cancel{dialog, 2};
  HostStaticText text{dialog, 3};
  HostPushRadio radioA{dialog, 4};
  HostPushRadio radioB{dialog, 5};
  HostMultiSelListBox list{dialog, 6};
};

// Two columns as the colour list has them: an owner-drawn one 52 wide, then a text column
// to the list's right edge, searched by text.
inline void SetUpSwatchColumns(HostMultiSelListBox& list) {
  list.SetColumnCount(2);
  list.SetColumnGeometry(1, 0, 52, 0x100, 0);
  list.SetColumnGeometry(2, 52, list.GetItemWidth(), 0, 0x1000);
  list.SetColumnOwnerDrawn(1, true);
  list.SetSearchColumn(2);
}

}  // namespace testdialogs
