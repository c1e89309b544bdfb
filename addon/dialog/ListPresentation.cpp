// The orderings, columns, refill and swatch drawing of the colour list.
#include "addon/dialog/ListPresentation.h"

#include <algorithm>

#include "addon/dialog/RALDialog.h"
#include "addon/host/DialogContract.h"
#include "addon/host/HostText.h"

namespace {

constexpr int16_t kSwatchColumn = 1;
constexpr int16_t kNameColumn = 2;
constexpr int16_t kSwatchColumnEnd = 52;
constexpr int16_t kSwatchJustification = kColumnJustifyCentre;
constexpr int16_t kSwatchTruncation = kColumnTruncateNone;
constexpr int16_t kNameJustification = kColumnJustifyLeft;
constexpr int16_t kNameTruncation = kColumnTruncateEnd;

constexpr int32_t kSwatchWidth = 30;
constexpr int32_t kSwatchMargin = 2;  // between the cell's top or bottom and the frame

uint32_t Brightness(const RalData& colour) {
  const auto channel = [](int32_t value) { return static_cast<uint32_t>(value) & 0xFFFFu; };
  return std::max({channel(colour.r), channel(colour.g), channel(colour.b)});
}

}  // namespace

int32_t CompareByName(const void* a, const void* b) {
  return CompareTexts(static_cast<const RalData*>(a)->name, kWholeText,
                      static_cast<const RalData*>(b)->name, kWholeText, kCaseInsensitive,
                      kDefaultCharCode);
}

int32_t CompareByBrightness(const void* a, const void* b) {
  const uint32_t first = Brightness(*static_cast<const RalData*>(a));
  const uint32_t second = Brightness(*static_cast<const RalData*>(b));
  return first < second ? -1 : (first > second ? 1 : 0);
}

void SetUpColumns(HostMultiSelListBox& list) {
  list.SetColumnCount(2);
  list.SetColumnGeometry(kSwatchColumn, 0, kSwatchColumnEnd, kSwatchJustification,
                         kSwatchTruncation);
  list.SetColumnGeometry(kNameColumn, kSwatchColumnEnd, list.GetItemWidth(), kNameJustification,
                         kNameTruncation);
  list.SetColumnOwnerDrawn(kSwatchColumn, true);
  list.SetSearchColumn(kNameColumn);
}

void SortAndWriteRows(RALDialog& dialog, int32_t (*compare)(const void*, const void*), bool append) {
  HostMultiSelListBox& list = dialog.ColourList();
  VAArray<RalData>& colours = *dialog.Colours();
  list.DisableDraw();
  colours.Sort(compare);
  // Row numbers are 16-bit: beyond kListMaxItems they would wrap and name other colours.
  const uint32_t rows = std::min<uint32_t>(colours.GetCount(), kListMaxItems);
  for (uint32_t i = 1; i <= rows; ++i) {
    const RalData& colour = *colours[i];
    if (append) list.AppendItem();
    list.SetItemText(static_cast<int16_t>(i), kNameColumn, colour.name);
  }
  list.EnableDraw();
  list.Redraw();
}

COLORREF SwatchColour(const RalData& colour) {
  return RGB(colour.r & 0xFF, colour.g & 0xFF, colour.b & 0xFF);
}

void DrawSwatch(const HostListBoxItemUpdateEvent& event) {
  if (event.IsSeparator()) return;
  RECT rect;
  rect.top = kSwatchMargin;
  rect.bottom = event.GetHeight() - kSwatchMargin;
  rect.left = (event.GetWidth() - kSwatchWidth) / 2;
  rect.right = rect.left + kSwatchWidth;
  HDC dc = event.GetDrawContext();
  DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);

  auto* dialog = dynamic_cast<RALDialog*>(event.GetSource()->GetDialog());
  if (dialog == nullptr) return;
  // A negative row widens to an index far beyond the list and fails its check.
  const uint32_t index = static_cast<uint32_t>(static_cast<int32_t>(event.GetListItem()));
  const RalData& colour = *(*dialog->Colours())[index];
  HBRUSH brush = CreateSolidBrush(SwatchColour(colour));
  if (brush == nullptr) return;
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}
