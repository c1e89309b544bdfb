// The toolkit's multi-selection list box as a real owner-drawn list box without data of its
// own (LBS_NODATA): the rows, their texts and their selection stay the toolkit's; the real
// control keeps the count, the view and the person's selection gestures (click, Ctrl+click,
// Shift+click, the keyboard), and each row in view is drawn when Windows asks for it.
#pragma once
#include <cstdint>
#include <string>
#include <windows.h>
#include "addon/host/HostDialogs.h"

namespace standin::window {

constexpr DWORD kListBoxStyle = LBS_OWNERDRAWFIXED | LBS_NODATA | LBS_EXTENDEDSEL |
                                LBS_NOINTEGRALHEIGHT | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT |
                                WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// Sets the row height once the control exists.
void SetUpListBox(HWND control, const HostMultiSelListBox& list);
// Makes the control show the toolkit's rows and selection, and repaints the rows in view.
void ShowRows(HWND control, const HostMultiSelListBox& list);
// Hands the person's selection to the toolkit, row by row as clicks with the selection key.
void TakeSelection(HWND control, HostMultiSelListBox& list);
// WM_DRAWITEM: the row's background and text columns, and each owner-drawn cell through the
// list item update event, into the device context Windows hands over.
void DrawRow(HostMultiSelListBox& list, const DRAWITEMSTRUCT& item);
// WM_CHARTOITEM, as a Windows list box searches its own strings: characters typed within a
// second of each other make one prefix, looked for in the searched column (any case) from
// the caret's row on; a new first character looks from the row after the caret, so that
// typing it again steps through the names that start with it.
class TypedSearch {
 public:
  static constexpr DWORD kJoinMilliseconds = 1000;
  // The 0-based row the prefix with `typed` added leads to, or -1 for none; `time` is the
  // key's message time.
  int Find(const HostMultiSelListBox& list, wchar_t typed, DWORD time, int caret);

 private:
  std::wstring prefix_;  // in upper case
  DWORD lastTime_ = 0;
};

// A text cell as the control shows it: its place in the control's client area, its whole
// text, and whether the column is too narrow for it (the control's font), so that it shows
// cut.
struct TextCell {
  int16_t row = 0;
  int16_t column = 0;
  RECT area{};
  std::wstring text;
  bool cut = false;
};
// The text cell at `point` of the control's client area; false where there is none (no row,
// a separator, an owner-drawn column).
bool TextCellAt(HWND control, const HostMultiSelListBox& list, POINT point, TextCell* cell);

// The control selects the row at `index` alone, with the caret and anchor on it, as a plain
// click leaves it.
void SelectOnlyRow(HWND control, int index);

}  // namespace standin::window
