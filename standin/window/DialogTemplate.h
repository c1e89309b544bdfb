// An in-memory dialog template (DLGTEMPLATE and its DLGITEMTEMPLATEs, Unicode texts) for
// DialogBoxIndirectParamW. Geometry is given in pixels; the template holds dialog units of
// the dialog font, and PlaceItems puts every control on its exact pixels once the dialog exists.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <windows.h>

namespace standin::window {

// Predefined window classes of dialog items.
constexpr WORD kClassButton = 0x0080;
constexpr WORD kClassEdit = 0x0081;
constexpr WORD kClassStatic = 0x0082;
constexpr WORD kClassListBox = 0x0083;

// The size of `text` in the dialog font, broken into lines of at most `width` pixels.
SIZE DialogTextExtent(const std::wstring& text, int width);

class DialogTemplate {
 public:
  // A modal dialog whose client area is `width` by `height` pixels, centred on the screen.
  DialogTemplate(const std::wstring& title, int16_t width, int16_t height);
  void AddItem(WORD id, WORD windowClass, DWORD style, RECT pixels, const std::wstring& text);
  // The height of one line of the dialog font, in pixels.
  int LineHeight() const { return base_.cy; }
  const DLGTEMPLATE* Data() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

  // Moves every item to its pixels and sizes the dialog's client area: dialog units round.
  void PlaceItems(HWND dialog) const;

 private:
  struct Placed {
    WORD id;
    RECT pixels;
  };
  void Word(WORD value) { words_.push_back(value); }
  void Long(DWORD value);
  void Text(const std::wstring& text);
  void AlignToLong();

  std::vector<WORD> words_;
  std::vector<Placed> placed_;
  SIZE base_;  // dialog units: pixels per 4 horizontal, per 8 vertical
  int16_t width_;
  int16_t height_;
};

}  // namespace standin::window
