// The list box's tool tip: one tool whose rectangle is the cut cell under the pointer, fed
// the pointer's messages from the list box's subclass.
#include "standin/window/CutTextTips.h"
#include <commctrl.h>
#include <windowsx.h>

namespace standin::window {
namespace {

constexpr UINT_PTR kSubclassId = 1;
constexpr UINT_PTR kToolId = 1;

TTTOOLINFOW ToolOf(HWND control) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = control;
  tool.uId = kToolId;
  return tool;
}

}  // namespace

CutTextTips::CutTextTips(HWND control, const HostMultiSelListBox& list, ShownWindows& shown)
    : control_(control), list_(list), shown_(shown), tip_(nullptr) {
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&classes);
  tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, GetParent(control),
                         nullptr, GetModuleHandleW(nullptr), nullptr);
  if (tip_ == nullptr) return;  // no tips, the list box works as before
  TTTOOLINFOW tool = ToolOf(control);
  tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SetWindowSubclass(control, &ListProcedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

CutTextTips::~CutTextTips() {
  if (tip_ == nullptr) return;
  RemoveWindowSubclass(control_, &ListProcedure, kSubclassId);
  DestroyWindow(tip_);
}

LRESULT CALLBACK CutTextTips::ListProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR, DWORD_PTR self) {
  auto* tips = reinterpret_cast<CutTextTips*>(self);
  if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
    if (message == WM_MOUSEMOVE) tips->Pointed(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    MSG relayed{control, message, wParam, lParam, static_cast<DWORD>(GetMessageTime()), {}};
    SendMessageW(tips->tip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
  } else if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->hwndFrom == tips->tip_ &&
             reinterpret_cast<const NMHDR*>(lParam)->code == TTN_SHOW) {
    // Not on the screen yet: told once the tip has been shown.
    PostMessageW(control, kMessageShowing, 0, 0);
    return FALSE;  // shown where the tip puts itself
  } else if (message == kMessageShowing) {
    if (IsWindowVisible(tips->tip_)) tips->shown_.Shown(tips->tip_, "tip", tips->pointedAt_);
    return 0;
  }
  return DefSubclassProc(control, message, wParam, lParam);
}

void CutTextTips::Pointed(POINT point) {
  TextCell cell;
  if (!TextCellAt(control_, list_, point, &cell) || !cell.cut) cell = TextCell{};
  if (cell.row == cell_.row && cell.column == cell_.column) return;
  cell_ = cell;
  pointedAt_ = std::chrono::steady_clock::now();
  SendMessageW(tip_, TTM_POP, 0, 0);
  TTTOOLINFOW tool = ToolOf(control_);
  tool.rect = cell_.area;  // empty without a cut cell: the tip never shows
  SendMessageW(tip_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  tool.lpszText = cell_.text.data();
  SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace standin::window
