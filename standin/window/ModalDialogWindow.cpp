// The modal dialog window: its template from the layout, the opening, the person's and the
// scripted user's input, and the close.
#include "standin/window/ModalDialogWindow.h"
#include "standin/toolkit/ScriptedUser.h"
#include "standin/toolkit/ToolkitState.h"
#include "standin/window/ListBoxWindow.h"
#include "standin/window/WideText.h"

namespace standin::window {
namespace {

using toolkit::ItemLayout;

// A static text with room for more than two lines shows its text in a read-only field that
// scrolls, so that a long text (the add-on's information text, up to 1023 characters) can be
// read whole within the item's rectangle.
bool IsTextField(const ItemLayout& item, int lineHeight) { return item.height > 2 * lineHeight; }

DialogTemplate BuildTemplate(const toolkit::DialogLayout& layout) {
  DialogTemplate result(WideFromCp1251(layout.title), layout.width, layout.height);
  bool firstButton = true;
  uint16_t radioGroup = 0;
  bool firstRadio = true;
  for (const ItemLayout& item : layout.items) {
    const RECT place{item.x, item.y, item.x + item.width, item.y + item.height};
    const WORD id = static_cast<WORD>(item.number);
    const std::wstring text = WideFromCp1251(item.text);
    switch (item.kind) {
      case kItemKindButton:
        // The first button is the default one: Enter presses it.
        result.AddItem(id, kClassButton, (firstButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP,
                       place, text);
        firstButton = false;
        break;
      case kItemKindPushRadio: {
        // The group is the first value after the geometry; a new group starts a tab stop.
        const bool newGroup = firstRadio || item.after[0] != radioGroup;
        result.AddItem(id, kClassButton,
                       BS_AUTORADIOBUTTON | BS_PUSHLIKE | (newGroup ? WS_GROUP | WS_TABSTOP : 0), place, text);
        radioGroup = item.after[0];
        firstRadio = false;
        break;
      }
      case kItemKindMultiSelListBox:
        result.AddItem(id, kClassListBox, kListBoxStyle | WS_GROUP, place, L"");
        break;
      case kItemKindStaticText:
        if (IsTextField(item, result.LineHeight())) {
          result.AddItem(id, kClassEdit, ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_GROUP,
                         place, text);
        } else {
          result.AddItem(id, kClassStatic, SS_LEFT | SS_NOPREFIX | WS_GROUP, place, text);
        }
        break;
    }
  }
  return result;
}

}  // namespace

ModalDialogWindow::ModalDialogWindow(HostDialog& dialog, ShownWindows& shown,
                                     const std::vector<DialogAction>* script, DialogReport* report)
    : dialog_(dialog),
      shown_(shown),
      script_(script),
      report_(report),
      template_(BuildTemplate(HostToolkitAccess::Of(dialog).layout)),
      asked_(std::chrono::steady_clock::now()) {
  for (HostItem* item : HostToolkitAccess::Of(dialog).items) {
    const auto& data = HostToolkitAccess::Of(*item);
    if (data.kind == kItemKindMultiSelListBox && data.live) {
      list_ = static_cast<HostMultiSelListBox*>(item);
      break;
    }
  }
}

void ModalDialogWindow::Run() {
  const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), template_.Data(), nullptr,
                                                 &Procedure, reinterpret_cast<LPARAM>(this));
  if (error_) std::rethrow_exception(error_);
  if (result == -1) {
    // No window could be made (no display): the dialog closes as its close box would.
    toolkit::PressCloseBox(dialog_);
  }
}

INT_PTR CALLBACK ModalDialogWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lParam);
    reinterpret_cast<ModalDialogWindow*>(lParam)->window_ = window;
  }
  auto* self = reinterpret_cast<ModalDialogWindow*>(GetWindowLongPtrW(window, DWLP_USER));
  if (self == nullptr) return FALSE;
  // An error must not cross the system's message loop: it ends the dialog and is raised
  // again once the loop has returned.
  try {
    return self->Handle(message, wParam, lParam);
  } catch (...) {
    self->error_ = std::current_exception();
    EndDialog(window, 0);
    return TRUE;
  }
}

INT_PTR ModalDialogWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      Open();
      return FALSE;  // the focus was set
    case kMessageShowing:
      shown_.Shown(window_, "dialog", asked_);
      if (script_ != nullptr) PostMessageW(window_, kMessageNextAction, 0, 0);
      return TRUE;
    case kMessageNextAction:
      if (nextAction_ < script_->size()) {
        Play((*script_)[nextAction_++]);
      } else {
        // The script has run out with the dialog still open: it closes as its close box would.
        SendMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
      }
      CloseIfAsked();
      if (!HostToolkitAccess::Of(dialog_).closeRequested) PostMessageW(window_, kMessageNextAction, 0, 0);
      return TRUE;
    case WM_COMMAND:
      Command(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return TRUE;
    case WM_DESTROY:
      tips_.reset();
      return FALSE;
    case WM_CLOSE:
      toolkit::PressCloseBox(dialog_);
      CloseIfAsked();
      return TRUE;
    case WM_DRAWITEM:
      if (list_ == nullptr || wParam != static_cast<WPARAM>(list_->GetItemNumber())) return FALSE;
      DrawRow(*list_, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_VKEYTOITEM:
      return -1;  // every key keeps the list box's own handling
    case WM_CHARTOITEM: {
      // Typing jumps to the name that starts with what was typed, which alone is selected.
      if (list_ == nullptr) return -1;
      const int index = typedSearch_.Find(*list_, static_cast<wchar_t>(LOWORD(wParam)),
                                          static_cast<DWORD>(GetMessageTime()),
                                          static_cast<int16_t>(HIWORD(wParam)));
      if (index >= 0) {
        SelectOnlyRow(reinterpret_cast<HWND>(lParam), index);
        NotifySelectionChanged();
      }
      return -2;  // handled: the list box does nothing more
    }
    default:
      return FALSE;
  }
}

void ModalDialogWindow::Open() {
  template_.PlaceItems(window_);
  if (list_ != nullptr) {
    HWND control = GetDlgItem(window_, list_->GetItemNumber());
    SetUpListBox(control, *list_);
    tips_ = std::make_unique<CutTextTips>(control, *list_, shown_);
  }
  toolkit::OpenDialog(dialog_);
  ShowToolkitState();
  if (list_ != nullptr) SetFocus(GetDlgItem(window_, list_->GetItemNumber()));
  PostMessageW(window_, kMessageShowing, 0, 0);
}

void ModalDialogWindow::ShowToolkitState() {
  const auto& items = HostToolkitAccess::Of(dialog_).items;
  if (shownTexts_.size() < items.size()) shownTexts_.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& data = HostToolkitAccess::Of(*items[i]);
    HWND control = GetDlgItem(window_, data.number);
    if (!data.live || control == nullptr) continue;
    switch (data.kind) {
      case kItemKindStaticText:
        if (!shownTexts_[i] || *shownTexts_[i] != data.text) {
          SetWindowTextW(control, WideFromCp1251(data.text).c_str());
          shownTexts_[i] = data.text;
        }
        break;
      case kItemKindPushRadio:
        SendMessageW(control, BM_SETCHECK, data.selected ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
      case kItemKindMultiSelListBox:
        ShowRows(control, *static_cast<HostMultiSelListBox*>(items[i]));
        break;
    }
  }
}

void ModalDialogWindow::Command(WORD id, WORD code, HWND control) {
  HostItem* item = ItemNumbered(static_cast<int16_t>(id));
  if (item == nullptr || control == nullptr) return;
  const uint16_t kind = HostToolkitAccess::Of(*item).kind;
  if (kind == kItemKindMultiSelListBox && code == LBN_SELCHANGE) {
    TakeSelection(control, *static_cast<HostMultiSelListBox*>(item));
  } else if (kind == kItemKindButton && code == BN_CLICKED) {
    toolkit::ClickButton(dialog_, item->GetItemNumber());
  } else if (kind == kItemKindPushRadio && code == BN_CLICKED) {
    toolkit::ClickRadioItem(dialog_, item->GetItemNumber());
  } else {
    return;
  }
  if (!HostToolkitAccess::Of(dialog_).closeRequested) ShowToolkitState();
  CloseIfAsked();
}

// The scripted user's actions as a person's input reaches the controls: a click on a
// button or a push-radio, the selection of rows followed by the list box's notice of it,
// scrolling the list.
void ModalDialogWindow::Play(const DialogAction& action) {
  switch (action.kind) {
    case DialogAction::kClickRadio:
      ClickControl(action.item, kItemKindPushRadio);
      break;
    case DialogAction::kPressButton:
      ClickControl(action.item, kItemKindButton);
      break;
    case DialogAction::kCloseBox:
      SendMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case DialogAction::kSelectRows:
    case DialogAction::kDeselectRows:
      SelectRowsInControl(action.rows, action.kind == DialogAction::kSelectRows);
      break;
    case DialogAction::kSelectRowsNamed:
      for (const std::string& name : action.names) {
        const int16_t row = list_ == nullptr ? 0 : toolkit::RowNamed(*list_, name);
        if (row == 0) {
          report_->unmatchedNames.push_back(name);
        } else {
          SelectRowsInControl({row}, true);
        }
      }
      break;
    case DialogAction::kScrollList:
      // As a person scrolls the real list: Windows asks for the rows that come into view.
      if (list_ != nullptr && !action.rows.empty())
        SendMessageW(GetDlgItem(window_, list_->GetItemNumber()), LB_SETTOPINDEX, action.rows.front() - 1, 0);
      break;
    case DialogAction::kSelectAllRows:
    case DialogAction::kDeselectAllRows:
      if (list_ == nullptr) break;
      SendMessageW(GetDlgItem(window_, list_->GetItemNumber()), LB_SETSEL,
                   action.kind == DialogAction::kSelectAllRows ? TRUE : FALSE, -1);
      NotifySelectionChanged();
      break;
  }
}

void ModalDialogWindow::ClickControl(int16_t number, uint16_t kind) {
  HostItem* item = ItemNumbered(number);
  if (item == nullptr || HostToolkitAccess::Of(*item).kind != kind) return;
  SendMessageW(GetDlgItem(window_, number), BM_CLICK, 0, 0);
}

void ModalDialogWindow::SelectRowsInControl(const std::vector<int16_t>& rows, bool selected) {
  if (list_ == nullptr) return;
  HWND control = GetDlgItem(window_, list_->GetItemNumber());
  for (int16_t row : rows) {
    if (row >= 1) SendMessageW(control, LB_SETSEL, selected ? TRUE : FALSE, row - 1);
  }
  NotifySelectionChanged();
}

// LB_SETSEL, unlike a click, sends no notice: the list box's owner gets the one a click sends.
void ModalDialogWindow::NotifySelectionChanged() {
  HWND control = GetDlgItem(window_, list_->GetItemNumber());
  SendMessageW(window_, WM_COMMAND, MAKEWPARAM(list_->GetItemNumber(), LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(control));
}

void ModalDialogWindow::CloseIfAsked() {
  const auto& data = HostToolkitAccess::Of(dialog_);
  if (data.closeRequested) EndDialog(window_, data.response);
}

HostItem* ModalDialogWindow::ItemNumbered(int16_t number) const {
  for (HostItem* item : HostToolkitAccess::Of(dialog_).items) {
    const auto& data = HostToolkitAccess::Of(*item);
    if (data.number == number && data.live) return item;
  }
  return nullptr;
}

}  // namespace standin::window
