// Code page 1251 to UTF-16 and back with the system's converters.
#include "standin/window/WideText.h"
#include <windows.h>

namespace standin::window {
namespace {
constexpr UINT kCyrillic = 1251;
}  // namespace

std::wstring WideFromCp1251(const std::string& text) {
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  std::wstring wide(static_cast<size_t>(MultiByteToWideChar(kCyrillic, 0, text.data(), size, nullptr, 0)), L'\0');
  MultiByteToWideChar(kCyrillic, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string Cp1251FromWide(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  std::string narrow(static_cast<size_t>(WideCharToMultiByte(kCyrillic, 0, text.data(), size, nullptr, 0, "?", nullptr)), '\0');
  WideCharToMultiByte(kCyrillic, 0, text.data(), size, narrow.data(), static_cast<int>(narrow.size()), "?", nullptr);
  return narrow;
}

}  // namespace standin::window
