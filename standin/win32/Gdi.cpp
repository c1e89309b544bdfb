// Linux stand-in of the GDI subset: pixel-buffer device contexts, solid brushes, FillRect,
// DeleteObject and the classic system colours.
#include <algorithm>
#include <vector>

#include "standin/win32/Gdi.h"
#include "standin/win32/PixelDC.h"

struct HBRUSH__ {
  COLORREF colour;
};

namespace {

win32standin::ObjectHooks& Hooks() {
  static win32standin::ObjectHooks hooks{nullptr, nullptr, nullptr};
  return hooks;
}

// The brushes alive, so that deleting anything else, or a brush twice, fails as on Windows.
// A painter holds a brush or two at a time: a short list to search, nothing allocated per
// brush beyond the brush.
std::vector<HBRUSH__*>& LiveBrushes() {
  static std::vector<HBRUSH__*> brushes;
  return brushes;
}

bool IsLive(HBRUSH brush) {
  const std::vector<HBRUSH__*>& live = LiveBrushes();
  return std::find(live.begin(), live.end(), brush) != live.end();
}

bool ForgetBrush(HBRUSH brush) {
  std::vector<HBRUSH__*>& live = LiveBrushes();
  const auto found = std::find(live.begin(), live.end(), brush);
  if (found == live.end()) return false;
  *found = live.back();
  live.pop_back();
  return true;
}

constexpr const char* kBrushCategory = "brush";

}  // namespace

namespace win32standin {

void PutRect(HDC dc, int32_t x0, int32_t y0, int32_t x1, int32_t y1, COLORREF colour) {
  const int32_t left = std::max(x0 + dc->originX, 0);
  const int32_t top = std::max(y0 + dc->originY, 0);
  const int32_t right = std::min(x1 + dc->originX, dc->width);
  const int32_t bottom = std::min(y1 + dc->originY, dc->height);
  if (right <= left || bottom <= top) return;
  // A swatch's frame lines are one pixel wide: a plain loop over each row's few pixels.
  const int32_t count = right - left;
  COLORREF* row = dc->pixels.data() + static_cast<size_t>(top) * dc->width + left;
  for (int32_t y = top; y < bottom; ++y, row += dc->width) {
    for (int32_t x = 0; x < count; ++x) row[x] = colour;
  }
}

HDC CreatePixelDC(int32_t width, int32_t height, int32_t originX, int32_t originY,
                  COLORREF background) {
  if (width <= 0 || height <= 0) return nullptr;
  return new HDC__{width, height, originX, originY,
                   std::vector<COLORREF>(static_cast<size_t>(width) * height, background)};
}

void DeletePixelDC(HDC dc) { delete dc; }

void ClearPixelDC(HDC dc, COLORREF background) {
  std::fill(dc->pixels.begin(), dc->pixels.end(), background);
}

COLORREF PixelAt(HDC dc, int32_t x, int32_t y) {
  if (x < 0 || y < 0 || x >= dc->width || y >= dc->height) return CLR_INVALID;
  return dc->pixels[static_cast<size_t>(y) * dc->width + x];
}

void SetPixelAt(HDC dc, int32_t x, int32_t y, COLORREF colour) {
  if (x < 0 || y < 0 || x >= dc->width || y >= dc->height) return;
  dc->pixels[static_cast<size_t>(y) * dc->width + x] = colour;
}

const COLORREF* PixelBits(HDC dc) { return dc->pixels.data(); }

void SetObjectHooks(const ObjectHooks& hooks) { Hooks() = hooks; }

}  // namespace win32standin

extern "C" {

HBRUSH CreateSolidBrush(COLORREF color) {
  const win32standin::ObjectHooks& hooks = Hooks();
  if (hooks.brushRefused != nullptr && hooks.brushRefused()) return nullptr;
  // Windows keeps only the colour bytes of a solid brush's colour.
  HBRUSH brush = new HBRUSH__{color & 0x00FFFFFFu};
  LiveBrushes().push_back(brush);
  if (hooks.created != nullptr) hooks.created(kBrushCategory);
  return brush;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (dc == nullptr || rect == nullptr || !IsLive(brush)) return 0;
  win32standin::PutRect(dc, rect->left, rect->top, rect->right, rect->bottom, brush->colour);
  return 1;
}

BOOL DeleteObject(HGDIOBJ object) {
  HBRUSH brush = static_cast<HBRUSH>(object);
  if (!ForgetBrush(brush)) return FALSE;
  delete brush;
  if (Hooks().released != nullptr) Hooks().released(kBrushCategory);
  return TRUE;
}

// Windows' classic scheme.
DWORD GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return 0x00FFFFFFu;
    case COLOR_BTNSHADOW: return 0x00808080u;
    case COLOR_BTNHIGHLIGHT: return 0x00FFFFFFu;
    case COLOR_3DDKSHADOW: return 0x00404040u;
    case COLOR_3DLIGHT: return 0x00C0C0C0u;
    default: return 0;
  }
}

}  // extern "C"
