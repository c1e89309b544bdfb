// Inside the toolkit: the state behind the dialog, item and list box classes, and the
// toolkit's access to it and to the observers of a source.
#pragma once
#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "addon/host/HostDialogs.h"
#include "standin/toolkit/DialogLayout.h"
#include "standin/toolkit/DialogScript.h"
#include "standin/toolkit/PaintedCell.h"
#include "standin/toolkit/RowTexts.h"

namespace standin::toolkit {

// A column as set up is what the dialog report shows of it.
using Column = DialogColumnReport;

struct Row {
  bool separator = false;
  bool selected = false;
  RowTexts texts;                  // by column, grown as texts are set
  std::vector<PaintedCell> cells;  // by column, grown as cells are painted
};

struct ListBoxState {
  int16_t itemWidth = 0;
  int16_t itemHeight = 0;  // of one row
  int16_t viewHeight = 0;  // the list item's height within its edge: the rows within it are in view
  int32_t topRow = 1;      // the first row in view, as scrolled
  // Rows [paintedFirst, paintedEnd) hold the cells painted while they were in view.
  int32_t paintedFirst = 0;
  int32_t paintedEnd = 0;
  std::vector<Column> columns;
  // Rows never move once appended: a list filled with tens of thousands of them is not
  // copied again at each doubling.
  std::deque<Row> rows;
  int16_t searchColumn = 0;
  int32_t drawSuspended = 0;  // nesting depth of DisableDraw
  int32_t cellsPainted = 0;
};

// Whether `list` is a list box holding row `item` (from 1).
inline bool HasRow(const ListBoxState* list, int16_t item) {
  return list != nullptr && item >= 1 && static_cast<size_t>(item) <= list->rows.size();
}

}  // namespace standin::toolkit

struct HostDialog::Data {
  int16_t resourceId = 0;  // 0 when the resource did not load
  standin::toolkit::DialogLayout layout;
  std::vector<HostItem*> items;  // in the order they were bound
  bool shown = false;            // open and painted: after the opened event
  bool running = false;
  bool closeRequested = false;
  int16_t response = 0;
};

struct HostItem::Data {
  HostDialog* dialog = nullptr;  // nullptr once the dialog is gone
  int16_t number = 0;
  uint16_t kind = 0;
  bool live = false;  // bound to an item of a loaded resource
  standin::toolkit::ItemLayout layout;
  std::string text;
  bool selected = false;
  std::unique_ptr<standin::toolkit::ListBoxState> list;
};

struct HostToolkitAccess {
  static HostDialog::Data& Of(const HostDialog& dialog) { return *dialog.data_; }
  static HostItem::Data& Of(const HostItem& item) { return *item.data_; }
  static std::vector<HostObserver*>& ObserversOf(const HostEventSource& source);
  // Calls `handle` for each observer of `source`, as the kind it was attached as, in the
  // order of attaching; an observer detached by an earlier handler is passed over.
  template <typename Observer, typename Handle>
  static void Dispatch(const HostEventSource& source, Handle handle) {
    // The one observer a source mostly has is there when it is called: no snapshot is
    // needed, and a list painting every row makes none.
    if (ObserversOf(source).size() == 1) {
      handle(*static_cast<Observer*>(ObserversOf(source).front()));
      return;
    }
    const std::vector<HostObserver*> snapshot = ObserversOf(source);
    for (HostObserver* observer : snapshot) {
      const std::vector<HostObserver*>& now = ObserversOf(source);
      if (std::find(now.begin(), now.end(), observer) == now.end()) continue;
      handle(*static_cast<Observer*>(observer));
    }
  }
};

namespace standin::toolkit {
// The list box state of an item, or nullptr for an item that is not a live list box.
ListBoxState* ListOf(const HostMultiSelListBox& list);
// The dialog opens: its observers hear of it, and from then on it is shown and its list
// boxes paint.
void OpenDialog(HostDialog& dialog);
// Paints every owner-drawn cell of the rows in view and keeps what each looks like; rows out
// of view keep nothing. Nothing is painted while the dialog is not shown or drawing is
// suspended.
void PaintRows(HostMultiSelListBox& list);
// Scrolls `topRow` to the top of the view, as far as the list scrolls, and paints the rows
// that came into view.
void ScrollRows(HostMultiSelListBox& list, int32_t topRow);
// Every row's cell of `column` painted afresh into one scratch cell, keeping nothing: the
// colour at each cell's centre, rows in order, or none for a row whose centre nothing was
// painted on. No rows when the column is not owner-drawn or nothing can be painted now.
std::vector<std::optional<COLORREF>> PaintEachRowAfresh(HostMultiSelListBox& list, int16_t column);
}  // namespace standin::toolkit
