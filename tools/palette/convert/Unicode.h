// UTF-8 and UTF-16 for the readers and writers: the palettes' names travel as UTF-8 inside
// the tool, the Adobe formats store UTF-16 big-endian.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace palette {

// Code points of a UTF-8 text; a malformed sequence gives U+FFFD for its first byte.
std::vector<uint32_t> DecodeUtf8(const std::string& text);
void AppendUtf8(uint32_t codePoint, std::string* out);
// Up to the first NUL unit; lone surrogates become U+FFFD.
std::string Utf16ToUtf8(const std::vector<uint16_t>& units);
std::vector<uint16_t> Utf8ToUtf16(const std::string& text);
// Every letter in its lower case, Cyrillic and other scripts too (`НАЗВАНИЕ` -> `название`).
std::string LowerCase(const std::string& text);

}  // namespace palette
