// How a place in an input file is written at the start of a message, how much of a text a
// message shows, and the paths of groups.
#include "tools/palette/convert/Palette.h"

#include <charconv>

namespace palette {

std::string Describe(const std::string& file, const Where& where) {
  // Made in one piece: a palette of many colours may have a message for each.
  std::string text;
  text.reserve(file.size() + where.member.size() + 32);
  text += file;
  if (!where.member.empty()) text.append(1, ':').append(where.member);
  const auto number = [&text](long long value) {
    char digits[24];
    text.append(digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
  };
  if (where.line > 0) {
    text += ':';
    number(where.line);
    return text;
  }
  if (where.entry > 0) {
    text += ": entry ";
    number(where.entry);
    if (where.offset >= 0) {
      text += " (byte ";
      number(where.offset);
      text += ')';
    }
    return text;
  }
  if (where.offset >= 0) {
    text += ": byte ";
    number(where.offset);
  }
  return text;
}

std::string GroupPath(const std::string& outer, const std::string& name) {
  if (name.empty()) return outer;
  return outer.empty() ? name : outer + "/" + name;
}

void AppendPrintable(std::string_view part, std::string* text) {
  for (size_t start = 0;;) {
    const size_t nul = part.find('\0', start);
    text->append(part.substr(start, nul - start));
    if (nul == std::string_view::npos) return;
    text->append("\\0");
    start = nul + 1;
  }
}

std::string Printable(const std::string& message) {
  std::string text;
  AppendPrintable(message, &text);
  return text;
}

std::string Shown(std::string_view utf8) {
  size_t end = 0;
  for (size_t characters = 0; end < utf8.size() && characters < kShownCharacters; ++characters)
    for (++end; end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80;) ++end;
  return end < utf8.size() ? std::string(utf8.substr(0, end)) + "…" : std::string(utf8);
}

}  // namespace palette
