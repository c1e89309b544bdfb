// How a place in an input file is written at the start of a message.
#include "tools/palette/convert/Palette.h"

namespace palette {

std::string Describe(const std::string& file, const Where& where) {
  std::string text = file;
  if (!where.member.empty()) text += ":" + where.member;
  if (where.line > 0) return text + ":" + std::to_string(where.line);
  if (where.entry > 0) {
    text += ": entry " + std::to_string(where.entry);
    if (where.offset >= 0) text += " (byte " + std::to_string(where.offset) + ")";
    return text;
  }
  if (where.offset >= 0) return text + ": byte " + std::to_string(where.offset);
  return text;
}

}  // namespace palette
