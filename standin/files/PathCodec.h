// How the file library's stored paths, which are in the platform's path encoding (UTF-8 on
// Linux, code page 1251 on Windows), become UTF-16 text and file system paths.
#pragma once
#include <filesystem>
#include <string>

namespace standin::files {

std::u16string NativeToUtf16(const std::string& native);
// One code page 1251 byte per character; what the code page cannot show becomes '?'.
std::string Utf16ToCp1251(const std::u16string& text);
std::filesystem::path ToFileSystemPath(const std::string& native);
// A new[] copy of `text`, which the caller delete[]s.
char* CopyToNew(const std::string& text);

}  // namespace standin::files
