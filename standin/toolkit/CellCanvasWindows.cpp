// The cell canvas as Windows paints: a memory DC with a 32-bit top-down DIB section selected
// into it and its viewport origin moved to the cell's top-left.
#include "standin/toolkit/CellCanvas.h"

#include <algorithm>

namespace standin {
namespace {
// DIB pixels are 0x00RRGGBB; a Windows colour is 0x00BBGGRR.
uint32_t SwapRedBlue(uint32_t value) {
  return ((value & 0xFFu) << 16) | (value & 0xFF00u) | ((value >> 16) & 0xFFu);
}
}  // namespace

CellCanvas::CellCanvas(int32_t width, int32_t height, int32_t originX, int32_t originY)
    : width_(width), height_(height), originX_(originX), originY_(originY), dc_(nullptr),
      bitmap_(nullptr), previousBitmap_(nullptr), bits_(nullptr) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  dc_ = CreateCompatibleDC(nullptr);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = static_cast<uint32_t*>(bits);
  previousBitmap_ = SelectObject(dc_, bitmap_);
  SetViewportOrgEx(dc_, originX, originY, nullptr);
  Clear(GetSysColor(COLOR_WINDOW));
}

CellCanvas::~CellCanvas() {
  SelectObject(dc_, previousBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void CellCanvas::Clear(COLORREF colour) {
  GdiFlush();
  std::fill(bits_, bits_ + static_cast<size_t>(width_) * height_, SwapRedBlue(colour));
}

COLORREF CellCanvas::Pixel(int32_t x, int32_t y) const {
  const int32_t dx = x + originX_;
  const int32_t dy = y + originY_;
  if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) return CLR_INVALID;
  GdiFlush();
  return SwapRedBlue(bits_[static_cast<size_t>(dy) * width_ + dx]);
}

void CellCanvas::SetPixel(int32_t x, int32_t y, COLORREF colour) {
  const int32_t dx = x + originX_;
  const int32_t dy = y + originY_;
  if (dx < 0 || dy < 0 || dx >= width_ || dy >= height_) return;
  GdiFlush();
  bits_[static_cast<size_t>(dy) * width_ + dx] = SwapRedBlue(colour);
}

void CellCanvas::CopyPixels(std::vector<COLORREF>* pixels) const {
  GdiFlush();
  const size_t count = static_cast<size_t>(width_) * height_;
  pixels->resize(count);
  std::transform(bits_, bits_ + count, pixels->begin(), SwapRedBlue);
}

}  // namespace standin
