// The cell canvas over the Linux stand-in's pixel-buffer device context.
#include <cstddef>

#include "standin/toolkit/CellCanvas.h"
#include "standin/win32/PixelDC.h"

namespace standin {

CellCanvas::CellCanvas(int32_t width, int32_t height, int32_t originX, int32_t originY)
    : width_(width),
      height_(height),
      originX_(originX),
      originY_(originY),
      dc_(win32standin::CreatePixelDC(width, height, originX, originY, GetSysColor(COLOR_WINDOW))) {}

CellCanvas::~CellCanvas() { win32standin::DeletePixelDC(dc_); }

void CellCanvas::Clear(COLORREF colour) { win32standin::ClearPixelDC(dc_, colour); }

COLORREF CellCanvas::Pixel(int32_t x, int32_t y) const {
  return win32standin::PixelAt(dc_, x + originX_, y + originY_);
}

void CellCanvas::SetPixel(int32_t x, int32_t y, COLORREF colour) {
  win32standin::SetPixelAt(dc_, x + originX_, y + originY_, colour);
}

void CellCanvas::CopyPixels(std::vector<COLORREF>* pixels) const {
  const COLORREF* bits = win32standin::PixelBits(dc_);
  pixels->assign(bits, bits + static_cast<size_t>(width_) * height_);
}

}  // namespace standin
