// How the bytes of a text palette become the UTF-8 the readers work on: a byte order mark
// decides (UTF-8, UTF-16 little or big endian); without one, --encoding does, or else text
// that is not valid UTF-8 is taken as code page 1251, which Windows in Russian writes.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/palette/convert/Palette.h"

namespace palette {

enum class TextEncoding { Automatic, Utf8, Cp1251, Utf16 };

// "utf-8", "cp1251" or "utf-16", as --encoding takes them; false for any other name.
bool TextEncodingNamed(const std::string& name, TextEncoding* encoding);
// The names TextEncodingNamed takes, for the help text.
const char* TextEncodingNames();

// Whether the bytes are UTF-16 text: by their byte order mark, by `encoding`, or by the NUL
// bytes beside each ASCII character (which DecodeText refuses unless `encoding` says UTF-16).
bool IsUtf16Text(const std::string& bytes, TextEncoding encoding);

// The text as UTF-8 without its byte order mark: a view of `bytes` when they are that
// already, else of their conversion, which `owned` then holds. Code page 1251 taken for text that is not
// UTF-8 adds one warning naming the line of the first byte that is not; UTF-16 without a
// byte order mark (unless --encoding says so), broken UTF-16 and text that is not the UTF-8
// it was said to be are FormatErrors. `member` names the zip member for the messages.
std::string_view DecodeText(const std::string& bytes, TextEncoding encoding, std::vector<Warning>* warnings,
                            std::string* owned, const std::string& member = "");

// The same with the encoding named by an XML declaration's encoding="..." (UTF-8, UTF-16,
// windows-1251 and their aliases); another declared encoding is a FormatError.
std::string DecodeXmlText(const std::string& bytes, TextEncoding encoding, std::vector<Warning>* warnings,
                          const std::string& member = "");

}  // namespace palette
