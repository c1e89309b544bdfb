// The alert window: its layout measured around the message, then shown and answered.
#include "standin/window/AlertWindow.h"
#include <algorithm>
#include <chrono>
#include <vector>
#include "standin/window/DialogTemplate.h"
#include "standin/window/WideText.h"

namespace standin::window {
namespace {

constexpr WORD kMessageId = 100;
constexpr WORD kIconId = 101;
constexpr int kMargin = 16;
constexpr int kIconSize = 32;
constexpr int kMessageWidth = 328;
constexpr int kButtonWidth = 85;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 10;

struct AlertRun {
  std::string kind;
  ShownWindows& shown;
  const int16_t* scriptedButton;
  int16_t lastButton;
  std::chrono::steady_clock::time_point asked;
  const DialogTemplate* layout;
  HICON icon;
};

// A question, an alert with two buttons or more, shows the question mark; an alert the user
// can only acknowledge shows the warning sign.
HICON AlertIcon(size_t buttons) {
  return LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(buttons >= 2 ? IDI_QUESTION : IDI_WARNING));
}

INT_PTR CALLBACK AlertProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, lParam);
  auto* run = reinterpret_cast<AlertRun*>(GetWindowLongPtrW(window, DWLP_USER));
  if (run == nullptr) return FALSE;
  switch (message) {
    case WM_INITDIALOG:
      run->layout->PlaceItems(window);
      SendDlgItemMessageW(window, kIconId, STM_SETICON, reinterpret_cast<WPARAM>(run->icon), 0);
      PostMessageW(window, kMessageShowing, 0, 0);
      return TRUE;
    case kMessageShowing:
      run->shown.Shown(window, run->kind, run->asked);
      if (run->scriptedButton != nullptr) {
        HWND button = GetDlgItem(window, *run->scriptedButton);
        if (button != nullptr) {
          SendMessageW(button, BM_CLICK, 0, 0);
        } else {
          EndDialog(window, *run->scriptedButton);  // a button the alert does not show
        }
      }
      return TRUE;
    case WM_COMMAND: {
      const WORD id = LOWORD(wParam);
      if (lParam != 0 && HIWORD(wParam) == BN_CLICKED && id >= 1 && id <= 3) {
        EndDialog(window, id);
      } else if (id == IDCANCEL) {
        EndDialog(window, run->lastButton);  // Escape with no button 2
      }
      return TRUE;
    }
    case WM_CLOSE:
      EndDialog(window, run->lastButton);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

int16_t RunAlertWindow(int16_t alertId, const AlertLayout& alert, const std::string& message,
                       ShownWindows& shown, const int16_t* scriptedButton) {
  const auto asked = std::chrono::steady_clock::now();
  std::vector<int16_t> buttons;
  for (int16_t b = 1; b <= 3; ++b) {
    if (!alert.buttons[b - 1].empty()) buttons.push_back(b);
  }
  const std::wstring text = WideFromCp1251(message);
  const int textHeight = std::max<int>(DialogTextExtent(text, kMessageWidth).cy, DialogTextExtent(L"X", kMessageWidth).cy);
  const int buttonTop = kMargin + std::max(textHeight, kIconSize) + kMargin;
  const int messageLeft = kMargin + kIconSize + kMargin;
  const int width = messageLeft + kMessageWidth + kMargin;
  DialogTemplate layout(WideFromCp1251(std::string(alert.heading)), static_cast<int16_t>(width),
                        static_cast<int16_t>(buttonTop + kButtonHeight + kMargin));
  layout.AddItem(kIconId, kClassStatic, SS_ICON, RECT{kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize},
                 L"");
  layout.AddItem(kMessageId, kClassStatic, SS_LEFT | SS_NOPREFIX,
                 RECT{messageLeft, kMargin, messageLeft + kMessageWidth, kMargin + textHeight}, text);
  int left = width - kMargin - static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) + kButtonGap;
  for (int16_t b : buttons) {
    layout.AddItem(static_cast<WORD>(b), kClassButton, (b == buttons.front() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP,
                   RECT{left, buttonTop, left + kButtonWidth, buttonTop + kButtonHeight},
                   WideFromCp1251(std::string(alert.buttons[b - 1])));
    left += kButtonWidth + kButtonGap;
  }
  AlertRun run{"alert-" + std::to_string(alertId), shown, scriptedButton,
               buttons.empty() ? int16_t{1} : buttons.back(), asked, &layout,
               AlertIcon(buttons.size())};
  const INT_PTR pressed = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), layout.Data(), GetActiveWindow(),
                                                  &AlertProcedure, reinterpret_cast<LPARAM>(&run));
  return pressed == -1 ? (scriptedButton != nullptr ? *scriptedButton : run.lastButton)
                       : static_cast<int16_t>(pressed);
}

}  // namespace standin::window
