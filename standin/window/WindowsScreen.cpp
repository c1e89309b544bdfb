// The real windows as the toolkit's screen.
#include <filesystem>
#include <memory>
#include <windows.h>
#include "standin/toolkit/Screen.h"
#include "standin/window/AlertWindow.h"
#include "standin/window/ModalDialogWindow.h"
#include "standin/window/OpenFileWindow.h"
#include "standin/window/RealWindows.h"
#include "standin/window/ShownWindows.h"

namespace standin {
namespace {

class WindowsScreen : public toolkit::Screen {
 public:
  explicit WindowsScreen(const RealWindowOptions& options)
      : scripted_(options.scripted), shown_(options.screenshotDir) {}

  void RunDialog(HostDialog& dialog, const std::vector<DialogAction>& script,
                 DialogReport* report) override {
    window::ModalDialogWindow(dialog, shown_, scripted_ ? &script : nullptr, report).Run();
  }

  int16_t ShowAlert(int16_t alertId, const AlertLayout& alert, const std::string& message,
                    int16_t scriptedButton) override {
    return window::RunAlertWindow(alertId, alert, message, shown_, scripted_ ? &scriptedButton : nullptr);
  }

  // A file given in advance is the user's choice made before the command ran: no dialog.
  bool ChooseFile(const std::vector<FileDialogFilter>& filters, const std::string* scriptedPath,
                  std::string* nativePath) override {
    if (scriptedPath != nullptr) {
      *nativePath = *scriptedPath;
      return true;
    }
    return window::RunOpenFileWindow(filters, shown_, scripted_, nativePath);
  }

 private:
  bool scripted_;
  window::ShownWindows shown_;
};

std::unique_ptr<WindowsScreen>& TheScreen() {
  static std::unique_ptr<WindowsScreen> screen;
  return screen;
}

// A window can be made only where there is a display to put it on.
bool CanShowWindows() {
  HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  if (probe == nullptr) return false;
  DestroyWindow(probe);
  return true;
}

}  // namespace

bool UseRealWindows(const RealWindowOptions& options) {
  if (!CanShowWindows()) return false;
  if (!options.screenshotDir.empty()) {
    std::error_code ignored;  // a folder that cannot be made shows as pictures not written
    std::filesystem::create_directories(std::filesystem::u8path(options.screenshotDir), ignored);
  }
  TheScreen() = std::make_unique<WindowsScreen>(options);
  toolkit::SetActiveScreen(TheScreen().get());
  return true;
}

void StopUsingRealWindows() {
  toolkit::SetActiveScreen(nullptr);
  TheScreen().reset();
}

}  // namespace standin
