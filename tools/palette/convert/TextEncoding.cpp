// Byte order marks, UTF-16, code page 1251 and the checking of UTF-8 (by utf8proc).
#include "tools/palette/convert/TextEncoding.h"

#include <utf8proc.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "common/Cp1251.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/Unicode.h"

namespace palette {

namespace {

// Turns the raw bytes of a text palette into UTF-8, or refuses them with a FormatError that names
// a line or byte. DecodeText and DecodeXmlText both ask ByByteOrderMark first, so a mark outranks
// the encoding passed in; without one, Decoded applies the named encoding or, for Automatic,
// judges by the bytes. Text that is already UTF-8 is handed back as a view of the input, while
// converted text lives in the caller's `owned` string, so both must outlive the view.
// DecodeXmlText also consults the XML declaration and returns a string of its own.
enum class ByteOrder { None, Little, Big };

// compare clamps its length to what is there, so input shorter than the prefix, even empty input,
// simply compares unequal.
bool StartsWith(const std::string& bytes, const char* prefix) {
  return bytes.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

int LineAt(std::string_view text, size_t offset) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

std::string ByteName(char byte) {
  char name[8];
  // The cast matters where char is signed: byte D0 would otherwise be widened as a negative int
  // and print as 0xFFFFFFD0, cut off by the buffer.
  std::snprintf(name, sizeof name, "0x%02X", static_cast<unsigned char>(byte));
  return name;
}

// Where the first byte that is not part of valid UTF-8 stands; npos when there is none.
size_t FirstNonUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  for (size_t i = 0; i < text.size();) {
    // Eight ASCII characters at a time, as most of a palette is.
    uint64_t eight;
    // memcpy reads the eight bytes without needing them aligned. The mask keeps the top bit of
    // each byte, so zero means all eight are ASCII; otherwise the code below advances by one
    // character and this test is tried again.
    if (i + sizeof eight <= text.size() && (std::memcpy(&eight, bytes + i, sizeof eight), eight & 0x8080808080808080u) == 0) {
      i += sizeof eight;
      continue;
    }
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    utf8proc_int32_t point;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes + i, static_cast<utf8proc_ssize_t>(text.size() - i), &point);
    // utf8proc reports a malformed or truncated sequence as a negative length. Leaving here also
    // guarantees that `i` grows on each pass, so the loop ends.
    if (length <= 0) return i;
    i += static_cast<size_t>(length);
  }
  return std::string::npos;
}

// ASCII in UTF-16 without a byte order mark shows itself by NUL bytes in every other place.
ByteOrder Utf16Order(const std::string& bytes) {
  // A sample of at most 8192 bytes is enough for the guess and bounds its cost on a large file.
  const size_t pairs = std::min<size_t>(bytes.size() / 2, 4096);
  size_t evenNul = 0, oddNul = 0;
  for (size_t i = 0; i < pairs; ++i) {
    evenNul += bytes[2 * i] == '\0';
    oddNul += bytes[2 * i + 1] == '\0';
  }
  // At least a quarter of the sampled pairs must have a NUL in the one place, and more than
  // sixteen times as many there as in the other. "GIMP" in little endian gives 4 pairs, oddNul 4
  // and evenNul 0: 16 >= 4 and 0 < 4, so Little. Empty input fails the strict comparison and gives
  // None, as do bytes that are all NUL.
  if (oddNul * 4 >= pairs && evenNul * 16 < oddNul) return ByteOrder::Little;
  if (evenNul * 4 >= pairs && oddNul * 16 < evenNul) return ByteOrder::Big;
  return ByteOrder::None;
}

std::string FromUtf16(const std::string& bytes, size_t start, ByteOrder order, const std::string& member) {
  // The even count checked here is what lets the loop below read bytes i and i + 1 together
  // without passing the end.
  if ((bytes.size() - start) % 2 != 0)
    throw FormatError(AtOffset(static_cast<long long>(bytes.size() - 1), member),
                      "UTF-16 text of an odd number of bytes: its last character is cut off");
  // `i` is a byte offset, not the index of a unit.
  const auto unit = [&bytes, order](size_t i) -> uint32_t {
    const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
    return order == ByteOrder::Big ? first << 8 | second : second << 8 | first;
  };
  std::string text;
  text.reserve(bytes.size() - start);
  int line = 1;
  for (size_t i = start; i < bytes.size(); i += 2) {
    uint32_t point = unit(i);
    // The bound i + 3 covers both bytes of the second unit, so a high surrogate at the very end is
    // not paired but falls through to the error.
    if (point >= 0xD800 && point <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
      // Each half carries ten bits above 0x10000: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
      // 0x1F600. The extra step of `i` skips the low half, which would otherwise be taken for one
      // standing alone.
      point = 0x10000 + ((point - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (point >= 0xD800 && point <= 0xDFFF) {
      throw FormatError(AtLine(line, member), "broken UTF-16: half of a surrogate pair stands alone");
    }
    // Counted only so that the surrogate error can name its line.
    if (point == '\n') ++line;
    AppendUtf8(point, &text);
  }
  return text;
}

// The bytes from `start` on, which must be UTF-8.
std::string_view StrictUtf8(const std::string& bytes, size_t start, const char* saidBy, const std::string& member) {
  // `bad` is an offset into this view, not into `bytes`. The line number still holds for the whole
  // file, since the byte order mark skipped by `start` has no line feed.
  const std::string_view text = std::string_view(bytes).substr(start);
  const size_t bad = FirstNonUtf8(text);
  if (bad != std::string::npos)
    throw FormatError(AtLine(LineAt(text, bad), member), "byte " + ByteName(text[bad]) + " is not UTF-8, which " +
                                                             saidBy + " says the text is; name its encoding with --encoding");
  return text;
}

// The text as the encoding says, once no byte order mark decided: a view of the bytes
// themselves when they are UTF-8, else of their conversion in `owned`.
std::string_view Decoded(const std::string& bytes, TextEncoding encoding, const char* saidBy,
                         std::vector<Warning>* warnings, const std::string& member, std::string* owned) {
  switch (encoding) {
    case TextEncoding::Utf16: {
      // The caller has said UTF-16, so the NUL pattern only settles the byte order. Text with too
      // few NULs to tell, such as mostly Cyrillic text, is read as little endian.
      const ByteOrder order = Utf16Order(bytes);
      // The assignment yields `*owned` itself, so the view returned refers to the caller's string
      // and not to a temporary.
      return *owned = FromUtf16(bytes, 0, order == ByteOrder::None ? ByteOrder::Little : order, member);
    }
    case TextEncoding::Cp1251:
      return *owned = standin::Cp1251ToUtf8(bytes);
    case TextEncoding::Utf8:
      return StrictUtf8(bytes, 0, saidBy, member);
    case TextEncoding::Automatic:
      break;
  }
  // This must come before the UTF-8 check: NUL is a valid UTF-8 character, so ASCII text in UTF-16
  // would pass that check with a NUL beside each letter.
  if (Utf16Order(bytes) != ByteOrder::None)
    throw FormatError(AtOffset(0, member), "the text looks like UTF-16 without a byte order mark (every other byte is "
                                           "NUL): name its encoding with --encoding utf-16");
  const size_t bad = FirstNonUtf8(bytes);
  if (bad == std::string::npos) return bytes;
  warnings->push_back({AtLine(LineAt(bytes, bad), member),
                       "byte " + ByteName(bytes[bad]) + " is not UTF-8: the text is read as code page 1251 (name "
                       "another encoding with --encoding)"});
  return *owned = standin::Cp1251ToUtf8(bytes);
}

// The byte order mark's decision, or false when the text has none.
bool ByByteOrderMark(const std::string& bytes, const std::string& member, std::string* owned, std::string_view* text) {
  // The marks are skipped by length, 3 bytes for UTF-8 and 2 for UTF-16, so none reaches the
  // readers. A mark is also binding: bytes after a UTF-8 mark that are not UTF-8 are an error,
  // without falling back to code page 1251.
  if (StartsWith(bytes, "\xEF\xBB\xBF"))
    *text = StrictUtf8(bytes, 3, "its byte order mark", member);
  else if (StartsWith(bytes, "\xFF\xFE"))
    *text = *owned = FromUtf16(bytes, 2, ByteOrder::Little, member);
  else if (StartsWith(bytes, "\xFE\xFF"))
    *text = *owned = FromUtf16(bytes, 2, ByteOrder::Big, member);
  else
    return false;
  return true;
}

std::string Lower(std::string text) {
  // tolower is undefined for negative values other than EOF, which bytes above 0x7F would be where
  // char is signed.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The value of encoding="..." in an XML declaration at the very start; empty without one.
std::string DeclaredEncoding(const std::string& bytes) {
  if (!StartsWith(bytes, "<?xml")) return "";
  // Cutting at "?>" keeps an encoding attribute further down from being taken for the
  // declaration's. Without "?>" the whole text is searched.
  const std::string declaration = bytes.substr(0, bytes.find("?>"));
  const size_t name = declaration.find("encoding");
  if (name == std::string::npos) return "";
  const size_t quote = declaration.find_first_of("\"'", name);
  if (quote == std::string::npos) return "";
  // The closing quote must be of the same kind as the opening one, so both encoding="UTF-8" and
  // encoding='UTF-8' give utf-8.
  const size_t end = declaration.find(declaration[quote], quote + 1);
  return end == std::string::npos ? "" : Lower(declaration.substr(quote + 1, end - quote - 1));
}

}  // namespace

// Case does not matter. `*encoding` is left as it was when the name is not known.
bool TextEncodingNamed(const std::string& name, TextEncoding* encoding) {
  const std::string lower = Lower(name);
  if (lower == "utf-8") *encoding = TextEncoding::Utf8;
  else if (lower == "cp1251") *encoding = TextEncoding::Cp1251;
  else if (lower == "utf-16") *encoding = TextEncoding::Utf16;
  else return false;
  return true;
}

// Must be kept in step with the names compared in TextEncodingNamed.
const char* TextEncodingNames() { return "utf-8, cp1251, utf-16"; }

bool IsUtf16Text(const std::string& bytes, TextEncoding encoding) {
  // The NUL pattern counts only under Automatic; an encoding named by the caller overrules that
  // guess, but not a byte order mark.
  return encoding == TextEncoding::Utf16 || StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF") ||
         (encoding == TextEncoding::Automatic && Utf16Order(bytes) != ByteOrder::None);
}

std::string_view DecodeText(const std::string& bytes, TextEncoding encoding, std::vector<Warning>* warnings,
                            std::string* owned, const std::string& member) {
  std::string_view text;
  if (ByByteOrderMark(bytes, member, owned, &text)) return text;
  return Decoded(bytes, encoding, "--encoding", warnings, member, owned);
}

std::string DecodeXmlText(const std::string& bytes, TextEncoding encoding, std::vector<Warning>* warnings,
                          const std::string& member) {
  std::string owned;
  std::string_view text;
  // What a view of `owned` stands for is moved out of it; a view of the bytes is copied.
  const auto decoded = [&owned](std::string_view view) {
    // Comparing the data pointers tells the two cases apart. Moving is right because a view of
    // `owned` here always spans all of it; an empty `owned` goes to the copy.
    return !owned.empty() && view.data() == owned.data() ? std::move(owned) : std::string(view);
  };
  if (ByByteOrderMark(bytes, member, &owned, &text)) return decoded(text);
  if (encoding != TextEncoding::Automatic) return decoded(Decoded(bytes, encoding, "--encoding", warnings, member, &owned));
  // A declaration in UTF-16 without a byte order mark is the one the XML standard lets
  // its NUL bytes announce.
  if (Utf16Order(bytes) != ByteOrder::None)
    return decoded(Decoded(bytes, TextEncoding::Utf16, "", warnings, member, &owned));
  // Read only after UTF-16 is ruled out, since DeclaredEncoding looks for "<?xml" in single bytes.
  const std::string declared = DeclaredEncoding(bytes);
  if (declared.empty()) return decoded(Decoded(bytes, TextEncoding::Automatic, "", warnings, member, &owned));
  // ASCII is a subset of UTF-8, so a file declared as ASCII goes through the same strict check.
  if (declared == "utf-8" || declared == "utf8" || declared == "us-ascii" || declared == "ascii")
    return decoded(Decoded(bytes, TextEncoding::Utf8, "the XML declaration", warnings, member, &owned));
  if (declared == "windows-1251" || declared == "cp1251" || declared == "x-cp1251")
    return decoded(Decoded(bytes, TextEncoding::Cp1251, "", warnings, member, &owned));
  throw FormatError(AtLine(1, member), "the XML declares the encoding \"" + declared +
                                           "\", which palette does not read (it reads UTF-8, UTF-16 and "
                                           "windows-1251); name one with --encoding");
}

}  // namespace palette
