// Conversions between UTF-8, code points and UTF-16.
#include "tools/palette/convert/Unicode.h"

#include <utf8proc.h>

namespace palette {

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
  std::vector<uint32_t> points;
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80 ? 0 : (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
    uint32_t point = extra == 0 ? lead : extra == 1 ? lead & 0x1F : extra == 2 ? lead & 0x0F : lead & 0x07;
    bool good = extra >= 0;
    for (int k = 1; good && k <= extra; ++k) {
      if (i + k >= text.size()) { good = false; break; }
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) good = false;
      else point = point << 6 | (next & 0x3F);
    }
    static const uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    if (extra < 0) extra = 0;
    if (good && (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))) good = false;
    if (!good) {
      points.push_back(0xFFFD);
      ++i;
      continue;
    }
    points.push_back(point);
    i += static_cast<size_t>(extra) + 1;
  }
  return points;
}

void AppendUtf8(uint32_t point, std::string* out) {
  if (point < 0x80) {
    *out += static_cast<char>(point);
  } else if (point < 0x800) {
    *out += static_cast<char>(0xC0 | point >> 6);
    *out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    *out += static_cast<char>(0xE0 | point >> 12);
    *out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    *out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | point >> 18);
    *out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
    *out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
    *out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

std::string Utf16ToUtf8(const std::vector<uint16_t>& units) {
  std::string out;
  for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
    uint32_t point = units[i];
    if (point >= 0xD800 && point <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (point >= 0xD800 && point <= 0xDFFF) {
      point = 0xFFFD;
    }
    AppendUtf8(point, &out);
  }
  return out;
}

std::vector<uint16_t> Utf8ToUtf16(const std::string& text) {
  std::vector<uint16_t> units;
  for (uint32_t point : DecodeUtf8(text)) {
    if (point < 0x10000) {
      units.push_back(static_cast<uint16_t>(point));
    } else {
      point -= 0x10000;
      units.push_back(static_cast<uint16_t>(0xD800 + (point >> 10)));
      units.push_back(static_cast<uint16_t>(0xDC00 + (point & 0x3FF)));
    }
  }
  return units;
}

std::string LowerCase(const std::string& text) {
  std::string lower;
  for (const uint32_t point : DecodeUtf8(text))
    AppendUtf8(static_cast<uint32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(point))), &lower);
  return lower;
}

}  // namespace palette
