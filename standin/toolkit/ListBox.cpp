// The multi-selection list box: columns, rows and their texts, selection and suspended
// drawing. Its painting is in ListPainting.cpp.
#include "standin/toolkit/ToolkitState.h"

using standin::toolkit::ListBoxState;
using standin::toolkit::HasRow;
using standin::toolkit::Row;

namespace {

constexpr size_t kRowHeightValue = 1;  // the row height is the second value after the geometry
constexpr int kListEdge = 2;            // the sunken edge, on each side, that a dialog gives a list box

bool HasColumn(const ListBoxState* list, int16_t column) {
  return list != nullptr && column >= 1 && static_cast<size_t>(column) <= list->columns.size();
}

bool Append(ListBoxState* list, bool separator) {
  if (list == nullptr || list->rows.size() >= static_cast<size_t>(kListMaxItems)) return false;
  list->rows.emplace_back();
  list->rows.back().separator = separator;
  return true;
}

}  // namespace

HostMultiSelListBox::HostMultiSelListBox(HostDialog& dialog, int16_t itemNumber)
    : HostItem(dialog, itemNumber, kItemKindMultiSelListBox) {
  auto& data = HostToolkitAccess::Of(*this);
  if (!data.live) return;
  data.list = std::make_unique<ListBoxState>();
  data.list->itemWidth = data.layout.width;
  data.list->itemHeight = static_cast<int16_t>(data.layout.after[kRowHeightValue]);
  // A list box in a dialog draws a sunken edge inside its rectangle: its rows have the rest.
  data.list->viewHeight = static_cast<int16_t>(std::max(0, data.layout.height - 2 * kListEdge));
}

void HostMultiSelListBox::SetColumnCount(int16_t count) {
  ListBoxState* list = standin::toolkit::ListOf(*this);
  if (list == nullptr || count < 0) return;
  list->columns.resize(static_cast<size_t>(count));
  for (Row& row : list->rows) {
    row.texts.Keep(list->columns.size());
    if (row.cells.size() > list->columns.size()) row.cells.resize(list->columns.size());
  }
}

int16_t HostMultiSelListBox::GetColumnCount() const {
  const ListBoxState* list = standin::toolkit::ListOf(*this);
  return list == nullptr ? 0 : static_cast<int16_t>(list->columns.size());
}

void HostMultiSelListBox::SetColumnGeometry(int16_t column, int16_t begin, int16_t end,
                                            int16_t justification, int16_t truncation) {
  ListBoxState* list = standin::toolkit::ListOf(*this);
  if (!HasColumn(list, column)) return;
  standin::toolkit::Column& target = list->columns[column - 1];
  target.begin = begin;
  target.end = end;
  target.justification = justification;
  target.truncation = truncation;
}

void HostMultiSelListBox::SetColumnOwnerDrawn(int16_t column, bool ownerDrawn) {
  ListBoxState* list = standin::toolkit::ListOf(*this);
  if (HasColumn(list, column)) list->columns[column - 1].ownerDrawn = ownerDrawn;
}

void HostMultiSelListBox::SetSearchColumn(int16_t column) {
  ListBoxState* list = standin::toolkit::ListOf(*this);
  if (HasColumn(list, column)) list->searchColumn = column;
}

int16_t HostMultiSelListBox::GetSearchColumn() const {
  const ListBoxState* list = standin::toolkit::ListOf(*this);
  return list == nullptr ? 0 : list->searchColumn;
}

int16_t HostMultiSelListBox::GetItemWidth() const {
  const ListBoxState* list = standin::toolkit::ListOf(*this);
  return list == nullptr ? 0 : list->itemWidth;
}

int16_t HostMultiSelListBox::GetItemHeight() const {
  const ListBoxState* list = standin::toolkit::ListOf(*this);
  return list == nullptr ? 0 : list->itemHeight;
}

bool HostMultiSelListBox::AppendItem() { return Append(standin::toolkit::ListOf(*this), false); }
bool HostMultiSelListBox::AppendSeparator() { return Append(standin::toolkit::ListOf(*this), true); }

int16_t HostMultiSelListBox::GetItemCount() const {
  const ListBoxState* list = standin::toolkit::ListOf(*this);
  return list == nullptr ? 0 : static_cast<int16_t>(list->rows.size());
}

bool HostMultiSelListBox::IsSeparator(int16_t item) const {
  const ListBoxState* list = standin::toolkit::ListOf(*this);
  return HasRow(list, item) && list->rows[item - 1].separator;
}

void HostMultiSelListBox::SetItemText(int16_t item, int16_t column, const char* text) {
  ListBoxState* list = standin::toolkit::ListOf(*this);
  if (!HasRow(list, item) || !HasColumn(list, column)) return;
  list->rows[item - 1].texts.Set(static_cast<size_t>(column), text != nullptr ? text : "");
}

const char* HostMultiSelListBox::GetItemText(int16_t item, int16_t column) const {
  const ListBoxState* list = standin::toolkit::ListOf(*this);
  if (!HasRow(list, item) || column < 1) return "";
  return list->rows[item - 1].texts.Get(static_cast<size_t>(column));
}

void HostMultiSelListBox::DisableDraw() {
  ListBoxState* list = standin::toolkit::ListOf(*this);
  if (list != nullptr) ++list->drawSuspended;
}

void HostMultiSelListBox::EnableDraw() {
  ListBoxState* list = standin::toolkit::ListOf(*this);
  if (list == nullptr || list->drawSuspended == 0) return;
  if (--list->drawSuspended == 0) standin::toolkit::PaintRows(*this);
}

void HostMultiSelListBox::Redraw() { standin::toolkit::PaintRows(*this); }

void HostMultiSelListBox::SelectItem(int16_t item) {
  ListBoxState* list = standin::toolkit::ListOf(*this);
  if (HasRow(list, item)) list->rows[item - 1].selected = true;
}

void HostMultiSelListBox::DeselectItem(int16_t item) {
  ListBoxState* list = standin::toolkit::ListOf(*this);
  if (HasRow(list, item)) list->rows[item - 1].selected = false;
}

bool HostMultiSelListBox::IsItemSelected(int16_t item) const {
  const ListBoxState* list = standin::toolkit::ListOf(*this);
  return HasRow(list, item) && list->rows[item - 1].selected;
}

int16_t HostMultiSelListBox::GetSelectedCount() const {
  const ListBoxState* list = standin::toolkit::ListOf(*this);
  if (list == nullptr) return 0;
  int16_t count = 0;
  for (const Row& row : list->rows) count = static_cast<int16_t>(count + (row.selected ? 1 : 0));
  return count;
}

int16_t HostMultiSelListBox::GetSelectedItems(int16_t* items, int16_t maxCount) const {
  const ListBoxState* list = standin::toolkit::ListOf(*this);
  if (list == nullptr || items == nullptr) return 0;
  int16_t written = 0;
  for (size_t r = 0; r < list->rows.size() && written < maxCount; ++r) {
    if (list->rows[r].selected) items[written++] = static_cast<int16_t>(r + 1);
  }
  return written;
}

void HostMultiSelListBox::Attach(HostListBoxObserver& observer) { AttachObserver(&observer); }
void HostMultiSelListBox::Detach(HostListBoxObserver& observer) { DetachObserver(&observer); }

void HostMultiSelListBox::AttachCompound(HostCompoundItemObserver& observer) {
  if (auto* list = dynamic_cast<HostListBoxObserver*>(&observer)) Attach(*list);
}
void HostMultiSelListBox::DetachCompound(HostCompoundItemObserver& observer) {
  if (auto* list = dynamic_cast<HostListBoxObserver*>(&observer)) Detach(*list);
}
