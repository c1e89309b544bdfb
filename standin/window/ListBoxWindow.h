// The toolkit's multi-selection list box as a real owner-drawn list box without data of its
// own (LBS_NODATA): the rows, their texts and their selection stay the toolkit's; the real
// control keeps the count, the view and the person's selection gestures (click, Ctrl+click,
// Shift+click, the keyboard), and each row in view is drawn when Windows asks for it.
#pragma once
#include <cstdint>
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
// WM_CHARTOITEM: the next row after `caret` whose searched column starts with the typed
// character (any case), as a 0-based index, or -1 for none.
int RowForTypedCharacter(const HostMultiSelListBox& list, wchar_t typed, int caret);
// The control selects the row at `index` alone, with the caret and anchor on it, as a plain
// click leaves it.
void SelectOnlyRow(HWND control, int index);

}  // namespace standin::window
