// Texts for the Unicode window calls: every text of the toolkit is code page 1251, whatever
// the system's code page, so each is converted on its own way to a window and back.
#pragma once
#include <string>

namespace standin::window {

std::wstring WideFromCp1251(const std::string& text);
// What code page 1251 cannot hold becomes '?'.
std::string Cp1251FromWide(const std::wstring& text);

}  // namespace standin::window
