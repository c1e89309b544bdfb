// A device context to paint one list box cell into and read back: on Windows a memory DC
// over a 32-bit DIB section, on Linux the stand-in's pixel-buffer DC. Coordinates are
// logical: (0, 0) lies at device pixel (originX, originY).
#pragma once
#include <cstdint>
#include <vector>
#include "addon/host/HostApi.h"
#include "addon/host/Win32.h"

namespace standin {

class HOST_API CellCanvas {
 public:
  CellCanvas(int32_t width, int32_t height, int32_t originX = 0, int32_t originY = 0);
  ~CellCanvas();
  CellCanvas(const CellCanvas&) = delete;
  CellCanvas& operator=(const CellCanvas&) = delete;

  HDC dc() const { return dc_; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  // Paints every pixel `colour`.
  void Clear(COLORREF colour);
  // The pixel at logical (x, y) as a Windows colour; CLR_INVALID outside the canvas.
  COLORREF Pixel(int32_t x, int32_t y) const;
  // Paints that one pixel `colour`; nothing outside the canvas.
  void SetPixel(int32_t x, int32_t y, COLORREF colour);
  // Every pixel as Windows colours, top row first, width() per row.
  void CopyPixels(std::vector<COLORREF>* pixels) const;

 private:
  int32_t width_;
  int32_t height_;
  int32_t originX_;
  int32_t originY_;
  HDC dc_;
#if defined(_WIN32)
  HBITMAP bitmap_;
  HGDIOBJ previousBitmap_;
  uint32_t* bits_;  // 0x00RRGGBB, top row first
#endif
};

}  // namespace standin
