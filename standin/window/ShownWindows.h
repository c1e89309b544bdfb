// The real windows of one run, in order of appearance. Each one, once painted on the screen,
// is numbered, copied into DIR/NN-kind.png when screenshots are asked for, and told on
// standard error with its place on the screen, so that a person's tools and the tests can
// reach it:
//   window 01-dialog: frame X,Y WxH, client X,Y WxH, shown after T ms
#pragma once
#include <chrono>
#include <string>
#include <windows.h>

namespace standin::window {

// Posted by a window to itself once it exists: it is painted and told as shown when the
// message arrives, before the user's first action.
constexpr UINT kMessageShowing = WM_APP + 1;
// Posted to play the scripted user's next action.
constexpr UINT kMessageNextAction = WM_APP + 2;

class ShownWindows {
 public:
  // `screenshotDir` empty: no pictures.
  explicit ShownWindows(std::string screenshotDir) : screenshotDir_(std::move(screenshotDir)) {}
  // Paints `window` and its children now, then numbers and tells it; `since` is when the
  // toolkit asked for it.
  void Shown(HWND window, const std::string& kind, std::chrono::steady_clock::time_point since);

 private:
  std::string screenshotDir_;
  int shown_ = 0;
};

}  // namespace standin::window
