// Code page 1251 and UTF-8, for the stand-in host's and the tools' output and input.
#pragma once
#include <string>
#include "addon/host/HostApi.h"

namespace standin {
// Every byte has a character; the one undefined byte, 0x98, becomes U+FFFD.
HOST_API std::string Cp1251ToUtf8(const std::string& text);
// The same, appended to `out`: a report made of many texts converts each without a copy.
HOST_API void AppendCp1251AsUtf8(const std::string& text, std::string* out);
// False when the text is not valid UTF-8 or holds a character with no code page 1251 form;
// `out` then holds what was converted before it.
HOST_API bool Utf8ToCp1251(const std::string& text, std::string* out);
}  // namespace standin
