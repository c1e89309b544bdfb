// DrawEdge of the Linux stand-in: the classic 3-D borders, pixel for pixel as Windows paints
// them, lines drawn with an exclusive end point as LineTo does.
#include <algorithm>

#include "standin/win32/Gdi.h"

namespace {

constexpr UINT kOuter = BDR_RAISEDOUTER | BDR_SUNKENOUTER;
constexpr UINT kInner = BDR_RAISEDINNER | BDR_SUNKENINNER;
constexpr UINT kSupportedFlags = BF_RECT | BF_ADJUST;
constexpr int kNone = -1;

// Colour of each line, by the edge's four border bits, as Windows chooses them: an inner
// border given alone is drawn in the outer position.
constexpr int kLeftTopInner[16] = {kNone, kNone, kNone, kNone,
                                   kNone, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT, kNone,
                                   kNone, COLOR_3DDKSHADOW, COLOR_3DDKSHADOW, kNone,
                                   kNone, kNone, kNone, kNone};
constexpr int kLeftTopOuter[16] = {kNone, COLOR_3DLIGHT, COLOR_BTNSHADOW, kNone,
                                   COLOR_BTNHIGHLIGHT, COLOR_3DLIGHT, COLOR_BTNSHADOW, kNone,
                                   COLOR_3DDKSHADOW, COLOR_3DLIGHT, COLOR_BTNSHADOW, kNone,
                                   kNone, COLOR_3DLIGHT, COLOR_BTNSHADOW, kNone};
constexpr int kRightBottomInner[16] = {kNone, kNone, kNone, kNone,
                                       kNone, COLOR_BTNSHADOW, COLOR_BTNSHADOW, kNone,
                                       kNone, COLOR_3DLIGHT, COLOR_3DLIGHT, kNone,
                                       kNone, kNone, kNone, kNone};
constexpr int kRightBottomOuter[16] = {kNone, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, kNone,
                                       COLOR_BTNSHADOW, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, kNone,
                                       COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, kNone,
                                       kNone, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT, kNone};

// A one-pixel line from (x0, y0) towards (x1, y1), horizontal or vertical, without its end:
// the one-pixel-thick rectangle of those pixels.
void Line(HDC dc, int colourIndex, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  if (colourIndex == kNone || (x0 != x1 && y0 != y1)) return;
  // From the start up to the end, or from just past the end up to the start.
  const auto span = [](int32_t from, int32_t to, int32_t* first, int32_t* end) {
    *first = to > from ? from : to + 1;
    *end = to > from ? to : from + 1;
  };
  int32_t left, right, top, bottom;
  if (y0 == y1) {
    if (x0 == x1) return;
    span(x0, x1, &left, &right);
    top = y0;
    bottom = y0 + 1;
  } else {
    span(y0, y1, &top, &bottom);
    left = x0;
    right = x0 + 1;
  }
  win32standin::PutRect(dc, left, top, right, bottom, GetSysColor(colourIndex));
}

// Whether any pixel of the band two pixels wide along the rectangle's sides, where every line
// lies, is in the buffer: a buffer wholly inside the band, as the one-pixel cell in which a
// host reads back a swatch's centre, or wholly outside the rectangle, gets no line.
bool BorderInBuffer(HDC dc, const RECT& r) {
  const int32_t left = r.left + dc->originX;
  const int32_t top = r.top + dc->originY;
  const int32_t right = r.right + dc->originX;
  const int32_t bottom = r.bottom + dc->originY;
  const bool outside = right <= 0 || bottom <= 0 || left >= dc->width || top >= dc->height;
  const bool within = left + 2 <= 0 && top + 2 <= 0 && right - 2 >= dc->width && bottom - 2 >= dc->height;
  return !outside && !within;
}

// The edge's lines, outer and inner, of the sides in `flags`.
void DrawLines(HDC dc, const RECT& r, UINT borders, UINT flags) {
  // Where two drawn sides meet, the inner line stops one pixel short of the corner.
  const int32_t leftBottom = (flags & BF_BOTTOMLEFT) == BF_BOTTOMLEFT ? 1 : 0;
  const int32_t rightTop = (flags & BF_TOPRIGHT) == BF_TOPRIGHT ? 1 : 0;
  const int32_t rightBottom = (flags & BF_BOTTOMRIGHT) == BF_BOTTOMRIGHT ? 1 : 0;
  const int32_t leftTop = (flags & BF_TOPLEFT) == BF_TOPLEFT ? 1 : 0;

  // Outer lines: left/top first, so that right/bottom own the two mixed corners.
  if (flags & BF_TOP) Line(dc, kLeftTopOuter[borders], r.left, r.top, r.right, r.top);
  if (flags & BF_LEFT) Line(dc, kLeftTopOuter[borders], r.left, r.top, r.left, r.bottom);
  if (flags & BF_BOTTOM)
    Line(dc, kRightBottomOuter[borders], r.left, r.bottom - 1, r.right, r.bottom - 1);
  if (flags & BF_RIGHT)
    Line(dc, kRightBottomOuter[borders], r.right - 1, r.top, r.right - 1, r.bottom);

  if (flags & BF_TOP)
    Line(dc, kLeftTopInner[borders], r.left + leftTop, r.top + 1, r.right - rightTop, r.top + 1);
  if (flags & BF_LEFT)
    Line(dc, kLeftTopInner[borders], r.left + 1, r.top + leftTop, r.left + 1, r.bottom - leftBottom);
  if (flags & BF_BOTTOM)
    Line(dc, kRightBottomInner[borders], r.left + leftBottom, r.bottom - 2, r.right - rightBottom,
         r.bottom - 2);
  if (flags & BF_RIGHT)
    Line(dc, kRightBottomInner[borders], r.right - 2, r.top + rightTop, r.right - 2,
         r.bottom - rightBottom);
}

}  // namespace

extern "C" BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
  if (dc == nullptr || rect == nullptr || (flags & ~kSupportedFlags) != 0) return FALSE;
  const UINT borders = edge & (kOuter | kInner);
  if (BorderInBuffer(dc, *rect)) DrawLines(dc, *rect, borders, flags);

  if (flags & BF_ADJUST) {
    const int32_t width = (kLeftTopOuter[borders] != kNone ? 1 : 0) +
                          (kLeftTopInner[borders] != kNone ? 1 : 0);
    if (flags & BF_LEFT) rect->left += width;
    if (flags & BF_RIGHT) rect->right -= width;
    if (flags & BF_TOP) rect->top += width;
    if (flags & BF_BOTTOM) rect->bottom -= width;
  }
  return TRUE;
}
