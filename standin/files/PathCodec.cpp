// Text conversions of the file library: UTF-8 and code page 1251 to UTF-16 and back.
#include "standin/files/PathCodec.h"
#include <cstring>
#include "common/Cp1251.h"

namespace standin::files {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `i`, advancing it; an invalid sequence gives U+FFFD.
char32_t DecodeUtf8(const std::string& s, size_t* i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(*i);
  const int extra = lead < 0x80 ? 0 : (lead >> 5) == 6 ? 1 : (lead >> 4) == 14 ? 2 : (lead >> 3) == 30 ? 3 : -1;
  if (extra == 0) {
    ++*i;
    return lead;
  }
  if (extra < 0 || *i + extra >= s.size()) {
    ++*i;
    return kReplacement;
  }
  char32_t c = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((byte(*i + k) & 0xC0) != 0x80) {
      ++*i;
      return kReplacement;
    }
    c = (c << 6) | (byte(*i + k) & 0x3F);
  }
  *i += extra + 1;
  return c;
}

void AppendUtf16(char32_t c, std::u16string* out) {
  if (c < 0x10000) {
    out->push_back(static_cast<char16_t>(c));
  } else {
    c -= 0x10000;
    out->push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out->push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return out;
}

std::string NativeToUtf8(const std::string& native) {
#if defined(_WIN32)
  return Cp1251ToUtf8(native);
#else
  return native;
#endif
}

}  // namespace

std::u16string NativeToUtf16(const std::string& native) {
  const std::string utf8 = NativeToUtf8(native);
  std::u16string out;
  for (size_t i = 0; i < utf8.size();) AppendUtf16(DecodeUtf8(utf8, &i), &out);
  return out;
}

std::string Utf16ToCp1251(const std::u16string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool pair = c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() &&
                      text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
    std::string converted;
    if (pair) {
      ++i;  // no character beyond the 16-bit range exists in code page 1251
    } else if (c < 0xD800 || c >= 0xE000) {
      if (!Utf8ToCp1251(EncodeUtf8(c), &converted)) converted.clear();
    }
    out += converted.size() == 1 ? converted : std::string("?");
  }
  return out;
}

std::filesystem::path ToFileSystemPath(const std::string& native) {
#if defined(_WIN32)
  return std::filesystem::path(NativeToUtf16(native));
#else
  return std::filesystem::path(native);
#endif
}

char* CopyToNew(const std::string& text) {
  char* copy = new char[text.size() + 1];
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

}  // namespace standin::files
