// Linux only: the stand-in's device contexts over pixel buffers, and the hooks through which
// the host base library counts the brushes made and fails their making on request.
#pragma once
#include <cstdint>
#include "standin/win32/include/windows.h"

namespace win32standin {

// A device context over `width` x `height` pixels (COLORREF, row by row), all `background`.
// Logical (0, 0) is at device pixel (originX, originY); drawing outside the buffer is clipped.
WIN32_STANDIN_API HDC CreatePixelDC(int32_t width, int32_t height, int32_t originX,
                                    int32_t originY, COLORREF background);
WIN32_STANDIN_API void DeletePixelDC(HDC dc);
WIN32_STANDIN_API void ClearPixelDC(HDC dc, COLORREF background);
// The pixel at device coordinates (x, y) of the buffer.
WIN32_STANDIN_API COLORREF PixelAt(HDC dc, int32_t x, int32_t y);
// Paints that pixel; nothing outside the buffer.
WIN32_STANDIN_API void SetPixelAt(HDC dc, int32_t x, int32_t y, COLORREF colour);
// The whole buffer, top row first.
WIN32_STANDIN_API const COLORREF* PixelBits(HDC dc);

struct ObjectHooks {
  void (*created)(const char* category);
  void (*released)(const char* category);
  bool (*brushRefused)();  // asked once per brush to be made; true makes none
};
// Brushes are counted as "brush".
WIN32_STANDIN_API void SetObjectHooks(const ObjectHooks& hooks);

}  // namespace win32standin
