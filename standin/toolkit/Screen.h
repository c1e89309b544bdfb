// Where the toolkit's modal windows appear. With no screen set, the scripted user alone
// answers the dialogs, alerts and file dialogs (both builds); the Windows build can set the
// real windows, which a person sees and the scripted user plays through.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "addon/host/HostApi.h"
#include "addon/host/HostDialogs.h"
#include "standin/base/ResourceLayouts.h"
#include "standin/toolkit/DialogScript.h"
#include "standin/toolkit/FileDialogScript.h"

namespace standin::toolkit {

class Screen {
 public:
  virtual ~Screen() = default;
  // Opens the running dialog, lets the user act (`script`, unless a person does), and
  // returns once the dialog has been asked to close.
  virtual void RunDialog(HostDialog& dialog, const std::vector<DialogAction>& script,
                         DialogReport* report) = 0;
  // Shows the alert with `message` (its %s filled) and returns the button pressed, which
  // the scripted user answers with `scriptedButton`.
  virtual int16_t ShowAlert(int16_t alertId, const AlertLayout& alert, const std::string& message,
                            int16_t scriptedButton) = 0;
  // The file dialog: true with `nativePath` (the platform's path encoding) when a file was
  // chosen. `scriptedPath` is the scripted user's choice, or none for a cancel.
  virtual bool ChooseFile(const std::vector<FileDialogFilter>& filters,
                          const std::string* scriptedPath, std::string* nativePath) = 0;
};

// nullptr while the scripted user alone answers. Tests set a screen of their own.
HOST_API Screen* ActiveScreen();
HOST_API void SetActiveScreen(Screen* screen);

}  // namespace standin::toolkit
