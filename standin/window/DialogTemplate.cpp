// The dialog template's words, in the order DialogBoxIndirectParamW reads them.
#include "standin/window/DialogTemplate.h"

namespace standin::window {
namespace {

constexpr WORD kFontPoints = 8;
constexpr wchar_t kFontFace[] = L"MS Shell Dlg";
constexpr size_t kItemCountWord = 4;  // after style and extended style

// A screen DC with the dialog font selected, for measuring.
class FontOnScreen {
 public:
  FontOnScreen() : screen_(GetDC(nullptr)) {
    LOGFONTW font{};
    font.lfHeight = -MulDiv(kFontPoints, GetDeviceCaps(screen_, LOGPIXELSY), 72);
    lstrcpyW(font.lfFaceName, kFontFace);
    font_ = CreateFontIndirectW(&font);
    previous_ = SelectObject(screen_, font_);
  }
  ~FontOnScreen() {
    SelectObject(screen_, previous_);
    DeleteObject(font_);
    ReleaseDC(nullptr, screen_);
  }
  FontOnScreen(const FontOnScreen&) = delete;
  FontOnScreen& operator=(const FontOnScreen&) = delete;
  HDC dc() const { return screen_; }

 private:
  HDC screen_;
  HFONT font_;
  HGDIOBJ previous_;
};

// Dialog units of the dialog font on this screen: a quarter of the average character width
// and an eighth of the character height, measured as the dialog manager measures them.
SIZE BaseUnits() {
  FontOnScreen font;
  HDC screen = font.dc();
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen, &metrics);
  SIZE extent{};
  const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  GetTextExtentPoint32W(screen, letters, 52, &extent);
  return SIZE{(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

short Units(LONG pixels, LONG base, LONG per) {
  return static_cast<short>(MulDiv(pixels, per, base > 0 ? base : 1));
}

}  // namespace

DialogTemplate::DialogTemplate(const std::wstring& title, int16_t width, int16_t height)
    : base_(BaseUnits()), width_(width), height_(height) {
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME |
                      DS_SETFONT | DS_CENTER;
  Long(style);
  Long(0);
  Word(0);  // item count, counted up by AddItem
  Word(0);
  Word(0);
  Word(static_cast<WORD>(Units(width, base_.cx, 4)));
  Word(static_cast<WORD>(Units(height, base_.cy, 8)));
  Word(0);  // no menu
  Word(0);  // the standard dialog class
  Text(title);
  Word(kFontPoints);
  Text(kFontFace);
}

void DialogTemplate::AddItem(WORD id, WORD windowClass, DWORD style, RECT pixels,
                             const std::wstring& text) {
  AlignToLong();
  Long(style | WS_CHILD | WS_VISIBLE);
  Long(0);
  Word(static_cast<WORD>(Units(pixels.left, base_.cx, 4)));
  Word(static_cast<WORD>(Units(pixels.top, base_.cy, 8)));
  Word(static_cast<WORD>(Units(pixels.right - pixels.left, base_.cx, 4)));
  Word(static_cast<WORD>(Units(pixels.bottom - pixels.top, base_.cy, 8)));
  Word(id);
  Word(0xFFFF);  // a predefined class by its atom
  Word(windowClass);
  Text(text);
  Word(0);  // no creation data
  ++words_[kItemCountWord];
  placed_.push_back({id, pixels});
}

SIZE DialogTextExtent(const std::wstring& text, int width) {
  FontOnScreen font;
  RECT area{0, 0, width, 0};
  DrawTextW(font.dc(), text.c_str(), static_cast<int>(text.size()), &area,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  return SIZE{area.right, area.bottom};
}

void DialogTemplate::PlaceItems(HWND dialog) const {
  for (const Placed& item : placed_) {
    SetWindowPos(GetDlgItem(dialog, item.id), nullptr, item.pixels.left, item.pixels.top,
                 item.pixels.right - item.pixels.left, item.pixels.bottom - item.pixels.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  RECT frame{0, 0, width_, height_};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
  RECT now{};
  GetWindowRect(dialog, &now);
  const int frameWidth = frame.right - frame.left;
  const int frameHeight = frame.bottom - frame.top;
  // Keep it centred where DS_CENTER put it.
  const int x = now.left + ((now.right - now.left) - frameWidth) / 2;
  const int y = now.top + ((now.bottom - now.top) - frameHeight) / 2;
  SetWindowPos(dialog, nullptr, x, y, frameWidth, frameHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void DialogTemplate::Long(DWORD value) {
  Word(LOWORD(value));
  Word(HIWORD(value));
}

void DialogTemplate::Text(const std::wstring& text) {
  for (wchar_t c : text) Word(static_cast<WORD>(c));
  Word(0);
}

void DialogTemplate::AlignToLong() {
  if (words_.size() % 2 != 0) Word(0);
}

}  // namespace standin::window
