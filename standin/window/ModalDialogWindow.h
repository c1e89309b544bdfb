// The toolkit's modal dialog as a real Win32 dialog, built from the dialog's own layout: one
// control per item, of its kind, at its place, with its text. The toolkit stays the one
// source of the dialog's behaviour: what a person (or the scripted user, through the same
// controls) does reaches the add-on's observers through the toolkit's clicks, and after
// every handler the controls are made to show the toolkit's state again.
#pragma once
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <windows.h>
#include "addon/host/HostDialogs.h"
#include "standin/toolkit/DialogScript.h"
#include "standin/window/CutTextTips.h"
#include "standin/window/DialogTemplate.h"
#include "standin/window/ListBoxWindow.h"
#include "standin/window/ShownWindows.h"

namespace standin::window {

class ModalDialogWindow {
 public:
  // `script` nullptr: a person uses the dialog.
  ModalDialogWindow(HostDialog& dialog, ShownWindows& shown, const std::vector<DialogAction>* script,
                    DialogReport* report);
  // Runs the dialog until the toolkit's dialog has been asked to close. An error raised by
  // a handler closes the window and leaves here.
  void Run();

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void Open();
  void ShowToolkitState();
  void Command(WORD id, WORD code, HWND control);
  void Play(const DialogAction& action);
  void ClickControl(int16_t number, uint16_t kind);
  void SelectRowsInControl(const std::vector<int16_t>& rows, bool selected);
  void NotifySelectionChanged();
  void CloseIfAsked();
  HostItem* ItemNumbered(int16_t number) const;

  HostDialog& dialog_;
  ShownWindows& shown_;
  const std::vector<DialogAction>* script_;
  DialogReport* report_;
  DialogTemplate template_;
  std::chrono::steady_clock::time_point asked_;
  HWND window_ = nullptr;
  HostMultiSelListBox* list_ = nullptr;  // the dialog's first list box
  size_t nextAction_ = 0;
  TypedSearch typedSearch_;
  std::unique_ptr<CutTextTips> tips_;  // over the list box, while the window exists
  // By item, the text each static text control was given; none while it still shows the
  // template's own text, which the first text set replaces, an empty one too.
  std::vector<std::optional<std::string>> shownTexts_;
  std::exception_ptr error_;
};

}  // namespace standin::window
