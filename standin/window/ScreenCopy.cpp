// Screen pixels into a cell canvas (a memory DC over a 32-bit DIB), then into a PNG with
// stb_image_write.
#include "standin/window/ScreenCopy.h"
#include <cstdint>
#include <vector>
#include "standin/toolkit/CellCanvas.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBIW_WINDOWS_UTF8  // the file name is UTF-8
#include <stb/stb_image_write.h>

namespace standin::window {

bool SaveWindowPicture(HWND window, const std::string& pngPath) {
  RECT frame{};
  GetWindowRect(window, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  if (width <= 0 || height <= 0) return false;
  CellCanvas canvas(width, height);
  HDC screen = GetDC(nullptr);
  BitBlt(canvas.dc(), 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  std::vector<COLORREF> pixels;
  canvas.CopyPixels(&pixels);
  std::vector<uint8_t> rgb;
  rgb.reserve(pixels.size() * 3);
  for (COLORREF pixel : pixels) {
    rgb.push_back(GetRValue(pixel));
    rgb.push_back(GetGValue(pixel));
    rgb.push_back(GetBValue(pixel));
  }
  return stbi_write_png(pngPath.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

}  // namespace standin::window
