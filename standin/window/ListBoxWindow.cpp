// Rows of the real list box: count, selection both ways, drawing and typing search.
#include "standin/window/ListBoxWindow.h"
#include <string>
#include <vector>
#include "addon/host/DialogContract.h"
#include "standin/toolkit/ListPainting.h"
#include "standin/toolkit/ScriptedUser.h"
#include "standin/toolkit/ToolkitState.h"
#include "standin/window/WideText.h"

namespace standin::window {
namespace {

constexpr int kTextPadding = 2;

const toolkit::ListBoxState& StateOf(const HostMultiSelListBox& list) {
  return *toolkit::ListOf(list);
}

// Where a text cell's text goes within the cell.
RECT TextArea(RECT cell) {
  cell.left += kTextPadding;
  cell.right -= kTextPadding;
  return cell;
}

void DrawTextCell(HDC dc, const std::string& text, const toolkit::Column& column, const RECT& visible) {
  RECT cell = TextArea(visible);
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  format |= column.justification == kColumnJustifyCentre ? DT_CENTER : DT_LEFT;
  if (column.truncation == kColumnTruncateEnd) format |= DT_END_ELLIPSIS;
  const std::wstring wide = WideFromCp1251(text);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &cell, format);
}

// The add-on paints the whole cell with its top-left corner as the origin, as into the
// toolkit's own cells; what lies outside the row's visible part is clipped.
void DrawOwnerCell(HostMultiSelListBox& list, HDC dc, int16_t row, int16_t column, const RECT& cell,
                   const RECT& visible) {
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, visible.left, visible.top, visible.right, visible.bottom);
  OffsetViewportOrgEx(dc, cell.left, cell.top, nullptr);
  DrawListCell(list, row, column, dc);
  RestoreDC(dc, saved);
}

// The person's selection in the control, by row from 1 (index 0 unused).
std::vector<bool> ControlSelection(HWND control) {
  const LRESULT count = SendMessageW(control, LB_GETCOUNT, 0, 0);
  std::vector<bool> selected(static_cast<size_t>(count > 0 ? count : 0) + 1, false);
  const LRESULT selectedCount = SendMessageW(control, LB_GETSELCOUNT, 0, 0);
  if (selectedCount <= 0) return selected;
  std::vector<int> indices(static_cast<size_t>(selectedCount));
  const LRESULT got = SendMessageW(control, LB_GETSELITEMS, indices.size(),
                                   reinterpret_cast<LPARAM>(indices.data()));
  for (LRESULT i = 0; i < got; ++i) {
    const size_t row = static_cast<size_t>(indices[i]) + 1;
    if (row < selected.size()) selected[row] = true;
  }
  return selected;
}

}  // namespace

void SetUpListBox(HWND control, const HostMultiSelListBox& list) {
  SendMessageW(control, LB_SETITEMHEIGHT, 0, MAKELPARAM(list.GetItemHeight(), 0));
}

void ShowRows(HWND control, const HostMultiSelListBox& list) {
  const int16_t count = list.GetItemCount();
  if (SendMessageW(control, LB_GETCOUNT, 0, 0) != count) SendMessageW(control, LB_SETCOUNT, count, 0);
  const std::vector<bool> shown = ControlSelection(control);
  for (int32_t row = 1; row <= count; ++row) {
    const bool selected = list.IsItemSelected(static_cast<int16_t>(row));
    if (static_cast<size_t>(row) < shown.size() && shown[row] == selected) continue;
    SendMessageW(control, LB_SETSEL, selected ? TRUE : FALSE, row - 1);
  }
  InvalidateRect(control, nullptr, TRUE);
}

void TakeSelection(HWND control, HostMultiSelListBox& list) {
  const std::vector<bool> selected = ControlSelection(control);
  for (size_t row = 1; row < selected.size(); ++row)
    toolkit::ClickRow(list, static_cast<int16_t>(row), selected[row]);
}

void DrawRow(HostMultiSelListBox& list, const DRAWITEMSTRUCT& item) {
  const RECT area = item.rcItem;
  if (item.itemID == static_cast<UINT>(-1)) {  // an empty list with the focus
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &area);
    return;
  }
  const int16_t row = static_cast<int16_t>(item.itemID + 1);
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &area, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (list.IsSeparator(row)) {
    const RECT line{area.left, (area.top + area.bottom) / 2, area.right, (area.top + area.bottom) / 2 + 1};
    FillRect(item.hDC, &line, GetSysColorBrush(COLOR_GRAYTEXT));
  }
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  const std::vector<toolkit::Column> columns = StateOf(list).columns;  // a handler may change them
  for (size_t c = 0; c < columns.size(); ++c) {
    const toolkit::Column& column = columns[c];
    const int16_t width = static_cast<int16_t>(column.end - column.begin);
    const RECT cell{area.left + column.begin, area.top, area.left + column.end, area.bottom};
    RECT visible{};
    if (width <= 0 || !IntersectRect(&visible, &cell, &area)) continue;
    const int16_t number = static_cast<int16_t>(c + 1);
    if (column.ownerDrawn) {
      DrawOwnerCell(list, item.hDC, row, number, cell, visible);
    } else {
      DrawTextCell(item.hDC, list.GetItemText(row, number), column, visible);
    }
  }
  if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &area);
}

int TypedSearch::Find(const HostMultiSelListBox& list, wchar_t typed, DWORD time, int caret) {
  if (prefix_.empty() || time - lastTime_ > kJoinMilliseconds) prefix_.clear();
  lastTime_ = time;
  wchar_t upper[2] = {typed, 0};
  CharUpperW(upper);
  prefix_ += upper[0];
  const int count = list.GetItemCount();
  const int16_t column = list.GetSearchColumn();
  const int first = prefix_.size() == 1 ? 1 : 0;
  for (int step = first; step < count + first; ++step) {
    const int index = ((caret < 0 ? -1 : caret) + step + count) % count;
    std::wstring text = WideFromCp1251(list.GetItemText(static_cast<int16_t>(index + 1), column));
    if (text.size() < prefix_.size()) continue;
    text.resize(prefix_.size());
    CharUpperBuffW(text.data(), static_cast<DWORD>(text.size()));
    if (text == prefix_) return index;
  }
  return -1;
}

bool TextCellAt(HWND control, const HostMultiSelListBox& list, POINT point, TextCell* cell) {
  const LRESULT hit = SendMessageW(control, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
  if (HIWORD(hit) != 0) return false;  // outside every row
  const int16_t row = static_cast<int16_t>(LOWORD(hit) + 1);
  RECT area{};
  if (row > list.GetItemCount() || list.IsSeparator(row) ||
      SendMessageW(control, LB_GETITEMRECT, row - 1, reinterpret_cast<LPARAM>(&area)) == LB_ERR) {
    return false;
  }
  const std::vector<toolkit::Column>& columns = StateOf(list).columns;
  for (size_t c = 0; c < columns.size(); ++c) {
    // Drawn within the row, as DrawRow draws it.
    const RECT column{area.left + columns[c].begin, area.top, area.left + columns[c].end, area.bottom};
    RECT place{};
    if (columns[c].ownerDrawn || !IntersectRect(&place, &column, &area) || !PtInRect(&place, point)) continue;
    cell->row = row;
    cell->column = static_cast<int16_t>(c + 1);
    cell->area = place;
    cell->text = WideFromCp1251(list.GetItemText(row, cell->column));
    HDC dc = GetDC(control);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE extent{};
    GetTextExtentPoint32W(dc, cell->text.c_str(), static_cast<int>(cell->text.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    const RECT text = TextArea(place);
    cell->cut = extent.cx > text.right - text.left;
    return true;
  }
  return false;
}

void SelectOnlyRow(HWND control, int index) {
  SendMessageW(control, LB_SETSEL, FALSE, -1);
  SendMessageW(control, LB_SETSEL, TRUE, index);
  SendMessageW(control, LB_SETANCHORINDEX, index, 0);
  SendMessageW(control, LB_SETCARETINDEX, index, FALSE);
}

}  // namespace standin::window
