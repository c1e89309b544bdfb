// Numbering, pictures and the place of each shown window.
#include "standin/window/ShownWindows.h"
#include <cstdio>
#include <filesystem>
#include "standin/window/ScreenCopy.h"

namespace standin::window {

void ShownWindows::Shown(HWND window, const std::string& kind,
                         std::chrono::steady_clock::time_point since) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const double milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
  char number[8];
  std::snprintf(number, sizeof number, "%02d", ++shown_);
  const std::string name = std::string(number) + "-" + kind;
  if (!screenshotDir_.empty()) {
    const std::filesystem::path path = std::filesystem::u8path(screenshotDir_) / (name + ".png");
    if (!SaveWindowPicture(window, path.u8string()))
      std::fprintf(stderr, "standin-host: cannot write %s\n", path.u8string().c_str());
  }
  RECT frame{};
  GetWindowRect(window, &frame);
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  std::fprintf(stderr, "window %s: frame %ld,%ld %ldx%ld, client %ld,%ld %ldx%ld, shown after %.1f ms\n",
               name.c_str(), frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
               origin.x, origin.y, client.right, client.bottom, milliseconds);
  std::fflush(stderr);
}

}  // namespace standin::window
