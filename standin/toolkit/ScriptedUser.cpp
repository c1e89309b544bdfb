// The scripted user: its actions, carried out through the toolkit's event dispatch, and the
// report of the last modal dialog.
#include <algorithm>
#include <cstring>
#include <utility>

#include "standin/toolkit/ScriptedUser.h"
#include "standin/toolkit/ToolkitState.h"

namespace standin {
namespace {

struct ScriptState {
  std::vector<DialogAction> next;
  int32_t run = 0;
  DialogReport last;
};

ScriptState& Script() {
  static ScriptState state;
  return state;
}

DialogAction Action(DialogAction::Kind kind) {
  DialogAction action;
  action.kind = kind;
  return action;
}

// The item numbered `number` when it is of `kind`, else nullptr.
HostItem* FindItem(HostDialog& dialog, int16_t number, uint16_t kind) {
  for (HostItem* item : HostToolkitAccess::Of(dialog).items) {
    const auto& data = HostToolkitAccess::Of(*item);
    if (data.number == number && data.kind == kind && data.live) return item;
  }
  return nullptr;
}

HostMultiSelListBox* FirstListBox(HostDialog& dialog) {
  for (HostItem* item : HostToolkitAccess::Of(dialog).items) {
    const auto& data = HostToolkitAccess::Of(*item);
    if (data.kind == kItemKindMultiSelListBox && data.live)
      return static_cast<HostMultiSelListBox*>(item);
  }
  return nullptr;
}

}  // namespace

DialogAction ClickRadio(int16_t item) {
  DialogAction action = Action(DialogAction::kClickRadio);
  action.item = item;
  return action;
}
DialogAction SelectRows(std::vector<int16_t> rows) {
  DialogAction action = Action(DialogAction::kSelectRows);
  action.rows = std::move(rows);
  return action;
}
DialogAction SelectRowsNamed(std::vector<std::string> names) {
  DialogAction action = Action(DialogAction::kSelectRowsNamed);
  action.names = std::move(names);
  return action;
}
DialogAction SelectAllRows() { return Action(DialogAction::kSelectAllRows); }
DialogAction DeselectRows(std::vector<int16_t> rows) {
  DialogAction action = Action(DialogAction::kDeselectRows);
  action.rows = std::move(rows);
  return action;
}
DialogAction DeselectAllRows() { return Action(DialogAction::kDeselectAllRows); }
DialogAction ScrollList(int16_t topRow) {
  DialogAction action = Action(DialogAction::kScrollList);
  action.rows = {topRow};
  return action;
}
DialogAction PressButton(int16_t item) {
  DialogAction action = Action(DialogAction::kPressButton);
  action.item = item;
  return action;
}
DialogAction CloseBox() { return Action(DialogAction::kCloseBox); }

void ScriptDialog(std::vector<DialogAction> actions) { Script().next = std::move(actions); }
void ClearDialogScript() { Script().next.clear(); }

int32_t ModalDialogsRun() { return Script().run; }
const DialogReport& LastModalDialog() { return Script().last; }
DialogReport TakeLastModalDialog() { return std::exchange(Script().last, DialogReport()); }
void ClearDialogReports() {
  Script().run = 0;
  Script().last = DialogReport();
}

namespace toolkit {

// The row's state is changed where it lies: selecting all of 32,767 rows clicks every one.
void ClickRow(HostMultiSelListBox& list, int16_t row, bool selected) {
  ListBoxState* state = ListOf(list);
  if (!HasRow(state, row)) return;
  bool& rowSelected = state->rows[static_cast<size_t>(row) - 1].selected;
  if (rowSelected == selected) return;
  rowSelected = selected;
  const HostListBoxSelectionEvent event{&list, row};
  HostToolkitAccess::Dispatch<HostListBoxObserver>(
      list, [&](HostListBoxObserver& observer) { observer.ListBoxSelectionChanged(event); });
}

int16_t RowNamed(const HostMultiSelListBox& list, const std::string& name) {
  const int16_t column = list.GetSearchColumn();
  for (int32_t row = 1; row <= list.GetItemCount(); ++row) {
    if (name == list.GetItemText(static_cast<int16_t>(row), column)) return static_cast<int16_t>(row);
  }
  return 0;
}

void ClickAllRows(HostMultiSelListBox& list, bool selected) {
  for (int32_t row = 1; row <= list.GetItemCount(); ++row)
    ClickRow(list, static_cast<int16_t>(row), selected);
}

void ClickRadioItem(HostDialog& dialog, int16_t number) {
  auto* radio = static_cast<HostPushRadio*>(FindItem(dialog, number, kItemKindPushRadio));
  if (radio == nullptr) return;
  radio->Select();
  const HostRadioItemChangeEvent event{radio};
  HostToolkitAccess::Dispatch<HostRadioItemObserver>(
      *radio, [&](HostRadioItemObserver& observer) { observer.RadioItemChanged(event); });
}

void ClickButton(HostDialog& dialog, int16_t number) {
  auto* button = static_cast<HostButton*>(FindItem(dialog, number, kItemKindButton));
  if (button == nullptr) return;
  const HostButtonClickEvent event{button};
  HostToolkitAccess::Dispatch<HostButtonObserver>(
      *button, [&](HostButtonObserver& observer) { observer.ButtonClicked(event); });
}

std::vector<DialogAction> TakeDialogScript() { return std::exchange(Script().next, {}); }

void Perform(HostDialog& dialog, const DialogAction& action, DialogReport* report) {
  HostMultiSelListBox* list = FirstListBox(dialog);
  switch (action.kind) {
    case DialogAction::kClickRadio:
      ClickRadioItem(dialog, action.item);
      break;
    case DialogAction::kPressButton:
      ClickButton(dialog, action.item);
      break;
    case DialogAction::kCloseBox:
      PressCloseBox(dialog);
      break;
    case DialogAction::kSelectRows:
    case DialogAction::kDeselectRows:
      if (list == nullptr) break;
      for (int16_t row : action.rows) ClickRow(*list, row, action.kind == DialogAction::kSelectRows);
      break;
    case DialogAction::kSelectRowsNamed:
      for (const std::string& name : action.names) {
        const int16_t row = list == nullptr ? 0 : RowNamed(*list, name);
        if (row == 0) {
          report->unmatchedNames.push_back(name);
        } else {
          ClickRow(*list, row, true);
        }
      }
      break;
    case DialogAction::kSelectAllRows:
    case DialogAction::kDeselectAllRows:
      if (list != nullptr) ClickAllRows(*list, action.kind == DialogAction::kSelectAllRows);
      break;
    case DialogAction::kScrollList:
      if (list != nullptr && !action.rows.empty()) ScrollRows(*list, action.rows.front());
      break;
  }
}

void PressCloseBox(HostDialog& dialog) {
  auto& data = HostToolkitAccess::Of(dialog);
  const HostPanelCloseEvent event{&dialog, kDialogCancel};
  HostToolkitAccess::Dispatch<HostPanelObserver>(
      dialog, [&](HostPanelObserver& observer) { observer.PanelCloseRequested(event); });
  if (!data.closeRequested) dialog.PostCloseRequest(kDialogCancel);
}

void RecordReport(HostDialog& dialog, DialogReport report) {
  const auto& data = HostToolkitAccess::Of(dialog);
  report.shown = true;
  report.resourceId = data.resourceId;
  report.response = data.response;
  for (const ItemLayout& layout : data.layout.items) {
    if (layout.number < 1) continue;
    if (report.itemTexts.size() < static_cast<size_t>(layout.number))
      report.itemTexts.resize(static_cast<size_t>(layout.number));
    HostItem* item = FindItem(dialog, layout.number, layout.kind);
    report.itemTexts[layout.number - 1] =
        item != nullptr ? HostToolkitAccess::Of(*item).text : layout.text;
  }
  if (HostMultiSelListBox* list = FirstListBox(dialog)) {
    const ListBoxState& state = *ListOf(*list);
    report.columns = state.columns;
    const auto drawn = std::find_if(state.columns.begin(), state.columns.end(),
                                    [](const Column& column) { return column.ownerDrawn; });
    const int16_t drawnColumn =
        drawn == state.columns.end() ? 0 : static_cast<int16_t>(drawn - state.columns.begin() + 1);
    const std::vector<std::optional<COLORREF>> swatches = PaintEachRowAfresh(*list, drawnColumn);
    report.rows.reserve(static_cast<size_t>(list->GetItemCount()));
    for (int32_t r = 1; r <= list->GetItemCount(); ++r) {
      const int16_t row = static_cast<int16_t>(r);
      DialogRowReport rowReport{std::string(list->GetItemText(row, list->GetSearchColumn())), std::nullopt};
      if (static_cast<size_t>(r) <= swatches.size()) rowReport.swatch = swatches[r - 1];
      report.rows.push_back(std::move(rowReport));
      if (list->IsItemSelected(row)) report.selectedRows.push_back(row);
    }
  }
  ++Script().run;
  Script().last = std::move(report);
}

void RecordNotShown(int16_t resourceId) {
  DialogReport report;
  report.resourceId = resourceId;
  ++Script().run;
  Script().last = std::move(report);
}

}  // namespace toolkit
}  // namespace standin
