// Tool tips over the real list box: pointing at a text cell that its column cuts shows the
// cell's whole text, as list views show a name too long for its column.
#pragma once
#include <chrono>
#include <windows.h>
#include "addon/host/HostDialogs.h"
#include "standin/window/ListBoxWindow.h"
#include "standin/window/ShownWindows.h"

namespace standin::window {

class CutTextTips {
 public:
  // Watches the pointer over `control`, which shows `list`, from now until destroyed. Each
  // tip shown is told to `shown` as a window of the kind "tip".
  CutTextTips(HWND control, const HostMultiSelListBox& list, ShownWindows& shown);
  ~CutTextTips();
  CutTextTips(const CutTextTips&) = delete;
  CutTextTips& operator=(const CutTextTips&) = delete;

 private:
  static LRESULT CALLBACK ListProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR id, DWORD_PTR self);
  // Makes the tool the cut cell under `point`, or nothing.
  void Pointed(POINT point);

  HWND control_;
  const HostMultiSelListBox& list_;
  ShownWindows& shown_;
  HWND tip_;
  TextCell cell_;  // the cell the tool stands for; row 0: none
  std::chrono::steady_clock::time_point pointedAt_;
};

}  // namespace standin::window
