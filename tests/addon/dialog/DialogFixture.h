// The colour selection dialog over an in-memory copy of its resource, with the add-on's
// alerts as its own resource module; a colour list, a selection, and one scripted run.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "addon/dialog/RALDialog.h"
#include "addon/dialog/RALObserver.h"
#include "standin/toolkit/DialogScript.h"
#include "tests/support/OwnResources.h"

namespace testdialogs {

constexpr int16_t kSelectionDialog = 32500;
constexpr const char* kPlaceholder = "PLACEHOLDER";

class SelectionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Add(int32_t r, int32_t g, int32_t b, const std::string& name);
  // `count` colours named "RAL 0001" and on, added in reverse name order, channels (i, 0, 0).
  void AddNumbered(int32_t count);
  // Builds the dialog and its observer as the import command does and runs it with `actions`.
  bool Run(std::vector<standin::DialogAction> actions, const char* infoText = "info");

  std::vector<int16_t> Selection() const;
  std::vector<std::string> ColourNames() const;

  VAArray<RalData> colours_{50};
  VAArray<short> selection_{50};

 private:
  HostResModuleId previous_ = kNoResourceModule;
  std::unique_ptr<testsupport::OwnResources> alerts_;
};

// The rows 1 .. last.
std::vector<int16_t> Rows(int16_t last);

}  // namespace testdialogs
