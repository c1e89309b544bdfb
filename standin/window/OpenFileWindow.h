// The system's Open dialog, filtered by the file types the add-on registered and by all files,
// centred over its owner.
#pragma once
#include <string>
#include <vector>
#include "standin/toolkit/FileDialogScript.h"
#include "standin/window/ShownWindows.h"

namespace standin::window {

// True with `nativePath` (code page 1251) when a file was chosen. `scriptedCancel`: the
// scripted user cancels it once it is shown; otherwise a person answers.
bool RunOpenFileWindow(const std::vector<FileDialogFilter>& filters, ShownWindows& shown,
                       bool scriptedCancel, std::string* nativePath);

}  // namespace standin::window
