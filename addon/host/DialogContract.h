// The numbers the add-on and the host's dialog toolkit agree on, named once for both sides:
// the item kind codes of a dialog resource, the list box's column codes, and the item numbers
// of the colour selection dialog, which the add-on binds and the stand-in's scripted user
// clicks.
#pragma once
#include <cstdint>

// Kind codes of the items of a dialog resource.
constexpr uint16_t kItemKindButton = 1;
constexpr uint16_t kItemKindPushRadio = 3;
constexpr uint16_t kItemKindMultiSelListBox = 4;
constexpr uint16_t kItemKindStaticText = 13;

// A list box column's justification and truncation codes: its text (or owner-drawn cell)
// centred or from the left, and its text cut with an ellipsis at the end or clipped.
constexpr int16_t kColumnJustifyLeft = 0;
constexpr int16_t kColumnJustifyCentre = 0x100;
constexpr int16_t kColumnTruncateNone = 0;
constexpr int16_t kColumnTruncateEnd = 0x1000;

// The items of the colour selection dialog (dialog resource 32500), by number.
namespace colour_dialog {
constexpr int16_t kOkItem = 1;
constexpr int16_t kCancelItem = 2;
constexpr int16_t kHeadingItem = 3;
constexpr int16_t kByBrightnessItem = 4;
constexpr int16_t kByNameItem = 5;
constexpr int16_t kColourListItem = 6;
constexpr int16_t kInfoItem = 7;
}  // namespace colour_dialog
