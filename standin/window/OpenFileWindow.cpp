// The Open dialog with a hook that tells it as shown and plays the scripted cancel.
#include "standin/window/OpenFileWindow.h"
#include <chrono>
#include <windows.h>
#include <commdlg.h>
#include "standin/window/WideText.h"

namespace standin::window {
namespace {

constexpr UINT_PTR kRetryTimer = 1;
constexpr UINT kRetryMilliseconds = 20;
constexpr DWORD kPathRoom = 32768;
// After the add-on's types, as every Open dialog offers it.
constexpr wchar_t kAllFiles[] = L"Все файлы (*.*)";
constexpr wchar_t kAllFilesPattern[] = L"*.*";

struct OpenRun {
  ShownWindows& shown;
  bool scriptedCancel;
  std::chrono::steady_clock::time_point asked;
};

// Over its owner, as a dialog of the program opens; over the work area of its screen when
// it has none.
void CentreOverOwner(HWND dialog) {
  RECT over{};
  HWND owner = GetWindow(dialog, GW_OWNER);
  if (owner == nullptr || !IsWindowVisible(owner) || !GetWindowRect(owner, &over)) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTOPRIMARY), &monitor);
    over = monitor.rcWork;
  }
  RECT frame{};
  GetWindowRect(dialog, &frame);
  const int x = over.left + ((over.right - over.left) - (frame.right - frame.left)) / 2;
  const int y = over.top + ((over.bottom - over.top) - (frame.bottom - frame.top)) / 2;
  SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The hook is a child of the Open dialog: the dialog itself is its parent.
UINT_PTR CALLBACK OpenHook(HWND hook, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(hook, DWLP_USER, static_cast<LONG_PTR>(reinterpret_cast<OPENFILENAMEW*>(lParam)->lCustData));
    return TRUE;
  }
  auto* run = reinterpret_cast<OpenRun*>(GetWindowLongPtrW(hook, DWLP_USER));
  if (run == nullptr) return 0;
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_INITDONE) {
    CentreOverOwner(GetParent(hook));
    PostMessageW(hook, kMessageShowing, 0, 0);
  } else if (message == kMessageShowing || (message == WM_TIMER)) {
    HWND dialog = GetParent(hook);
    KillTimer(hook, kRetryTimer);
    if (!IsWindowVisible(dialog)) {  // not on the screen yet: look again shortly
      SetTimer(hook, kRetryTimer, kRetryMilliseconds, nullptr);
      return 0;
    }
    run->shown.Shown(dialog, "file", run->asked);
    if (run->scriptedCancel) SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
  }
  return 0;
}

}  // namespace

bool RunOpenFileWindow(const std::vector<FileDialogFilter>& filters, ShownWindows& shown,
                       bool scriptedCancel, std::string* nativePath) {
  OpenRun run{shown, scriptedCancel, std::chrono::steady_clock::now()};
  // "Description (*.ext)", NUL, "*.ext", NUL for each type; one more NUL ends the list.
  std::wstring filter;
  for (const FileDialogFilter& type : filters) {
    const std::wstring pattern = L"*." + WideFromCp1251(type.extension);
    filter += WideFromCp1251(type.description) + L" (" + pattern + L")" + L'\0' + pattern + L'\0';
  }
  filter += std::wstring(kAllFiles) + L'\0' + kAllFilesPattern + L'\0' + L'\0';
  std::wstring path(kPathRoom, L'\0');
  OPENFILENAMEW open{};
  open.lStructSize = sizeof open;
  open.hwndOwner = GetActiveWindow();
  open.lpstrFilter = filter.c_str();
  open.lpstrFile = path.data();
  open.nMaxFile = kPathRoom;
  open.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
  open.lpfnHook = &OpenHook;
  open.lCustData = reinterpret_cast<LPARAM>(&run);
  if (!GetOpenFileNameW(&open)) return false;
  *nativePath = Cp1251FromWide(path.c_str());
  return true;
}

}  // namespace standin::window
