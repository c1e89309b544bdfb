// A screen that shows nothing: it notes what the toolkit hands it and gives the answers it
// is told to, standing in for the real windows while it is the active screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "addon/host/HostDialogs.h"
#include "standin/toolkit/Screen.h"

namespace testsupport {

class RecordingScreen : public standin::toolkit::Screen {
 public:
  RecordingScreen() { standin::toolkit::SetActiveScreen(this); }
  ~RecordingScreen() override { standin::toolkit::SetActiveScreen(nullptr); }

  // The dialog's run: the script handed over, then the close asked with `dialogResponse`.
  void RunDialog(HostDialog& dialog, const std::vector<standin::DialogAction>& script,
                 standin::DialogReport*) override {
    dialogScripts.push_back(script.size());
    dialog.PostCloseRequest(dialogResponse);
  }
  int16_t ShowAlert(int16_t alertId, const standin::AlertLayout&, const std::string& message,
                    int16_t scriptedButton) override {
    alerts.push_back({alertId, message, scriptedButton});
    return alertAnswer;
  }
  bool ChooseFile(const std::vector<standin::FileDialogFilter>& filters, const std::string* scriptedPath,
                  std::string* nativePath) override {
    fileFilters = filters.size();
    fileScripted = scriptedPath == nullptr ? "(none)" : *scriptedPath;
    *nativePath = fileAnswer;
    return !fileAnswer.empty();
  }

  struct Alert {
    int16_t id;
    std::string message;
    int16_t scriptedButton;
  };
  int16_t dialogResponse = kDialogAccept;
  int16_t alertAnswer = 2;
  std::string fileAnswer;
  std::vector<size_t> dialogScripts;  // the number of actions handed over, per run
  std::vector<Alert> alerts;
  size_t fileFilters = 0;
  std::string fileScripted;
};

}  // namespace testsupport
