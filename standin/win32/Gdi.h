// Inside the Linux stand-in: what a device context and a brush are, shared by the painting
// calls.
#pragma once
#include <cstdint>
#include <vector>
#include "standin/win32/include/windows.h"

struct HDC__ {
  int32_t width;
  int32_t height;
  int32_t originX;
  int32_t originY;
  std::vector<COLORREF> pixels;
};

namespace win32standin {
// Paints [x0, x1) x [y0, y1) in logical coordinates, clipped to the buffer.
void PutRect(HDC dc, int32_t x0, int32_t y0, int32_t x1, int32_t y1, COLORREF colour);
}  // namespace win32standin
