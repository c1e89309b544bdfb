// Inside the toolkit: the state behind the dialog, item and list box classes, and the
// toolkit's access to it and to the observers of a source.
#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "addon/host/HostDialogs.h"
#include "standin/toolkit/DialogLayout.h"
#include "standin/toolkit/DialogScript.h"
#include "standin/toolkit/PaintedCell.h"

namespace standin::toolkit {

// A column as set up is what the dialog report shows of it.
using Column = DialogColumnReport;

struct Row {
  bool separator = false;
  bool selected = false;
  std::vector<std::string> texts;  // by column, grown as texts are set
  std::vector<PaintedCell> cells;  // by column, grown as cells are painted
};

struct ListBoxState {
  int16_t itemWidth = 0;
  int16_t itemHeight = 0;
  std::vector<Column> columns;
  std::vector<Row> rows;
  int16_t searchColumn = 0;
  int32_t drawSuspended = 0;  // nesting depth of DisableDraw
  int32_t cellsPainted = 0;
};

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
// Sends one list item update event for every owner-drawn cell of every row and keeps what
// each cell looks like; nothing while the dialog is not shown or drawing is suspended.
void PaintRows(HostMultiSelListBox& list);
}  // namespace standin::toolkit
