// A picture of what the screen shows of a window: under Wine PrintWindow paints only a
// window's background, so the pixels are copied from the screen itself.
#pragma once
#include <string>
#include <windows.h>

namespace standin::window {

// Writes the window's frame as it stands on the screen into a PNG file (a UTF-8 path);
// false when the file cannot be written.
bool SaveWindowPicture(HWND window, const std::string& pngPath);

}  // namespace standin::window
