// Code page 1251 <-> UTF-8. Bytes below 0x80 are ASCII; the upper half comes from one table.
#include "common/Cp1251.h"

#include <algorithm>

#include <cstdint>

namespace standin {
namespace {
constexpr char32_t kUndefined = 0xFFFD;  // byte 0x98 has no character

// The characters of bytes 0x80..0xBF; 0xC0..0xFF are А..я, U+0410..U+044F in order.
constexpr char32_t kUpperHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    kUndefined, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};
constexpr char32_t kCyrillicA = 0x0410;

char32_t Decode(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte < 0xC0) return kUpperHalf[byte - 0x80];
  return kCyrillicA + (byte - 0xC0);
}

bool Encode(char32_t ch, char* byte) {
  if (ch < 0x80) {
    *byte = static_cast<char>(ch);
    return true;
  }
  if (ch >= kCyrillicA && ch < kCyrillicA + 64) {
    *byte = static_cast<char>(0xC0 + (ch - kCyrillicA));
    return true;
  }
  for (int i = 0; i < 64; ++i) {
    if (kUpperHalf[i] == ch && ch != kUndefined) {
      *byte = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

// Reads one UTF-8 character at `*pos`; false on a malformed or overlong sequence.
bool NextUtf8(const std::string& text, size_t* pos, char32_t* ch) {
  const auto lead = static_cast<unsigned char>(text[*pos]);
  int extra = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    value = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, value = lead & 0x07, minimum = 0x10000;
  } else {
    return false;
  }
  if (text.size() - *pos <= static_cast<size_t>(extra)) return false;
  for (int i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[*pos + i]);
    if ((next & 0xC0) != 0x80) return false;
    value = (value << 6) | (next & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  *pos += 1 + extra;
  *ch = value;
  return true;
}
}  // namespace

std::string Cp1251ToUtf8(std::string_view text) {
  std::string out(text.size() * kUtf8BytesPerCp1251Byte, '\0');
  out.resize(static_cast<size_t>(WriteCp1251AsUtf8(text, &out[0]) - out.data()));
  return out;
}

char* WriteCp1251AsUtf8(std::string_view text, char* out) {
  for (const char byte : text) {
    const char32_t ch = Decode(static_cast<unsigned char>(byte));
    if (ch < 0x80) {
      *out++ = byte;
    } else if (ch < 0x800) {
      *out++ = static_cast<char>(0xC0 | (ch >> 6));
      *out++ = static_cast<char>(0x80 | (ch & 0x3F));
    } else {
      *out++ = static_cast<char>(0xE0 | (ch >> 12));
      *out++ = static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
      *out++ = static_cast<char>(0x80 | (ch & 0x3F));
    }
  }
  return out;
}

bool Utf8ToCp1251(const std::string& text, std::string* out) {
  // ASCII, most text, is its own code page 1251 form.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    out->assign(text);
    return true;
  }
  out->clear();
  size_t pos = 0;
  while (pos < text.size()) {
    char32_t ch = 0;
    char byte = 0;
    if (!NextUtf8(text, &pos, &ch) || !Encode(ch, &byte)) return false;
    out->push_back(byte);
  }
  return true;
}

}  // namespace standin
