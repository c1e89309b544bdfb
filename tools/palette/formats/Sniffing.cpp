// The one table of what palette files, and the files taken for them, look like. Signatures
// (a first line, magic bytes, an XML root, a zip member) outrank the extension: a GIMP
// palette named .pal is a GIMP palette. Shapes (a size, a header row, lines that all parse)
// are weaker: there the extension's own format is asked first, and only when it does not
// recognise the file does another shape decide.
#include "tools/palette/formats/Sniffing.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <vector>

#include "tools/palette/convert/XmlRoot.h"

namespace palette {

namespace {

// A file of a format palette reads (`is` and `format`), or of a kind it does not read
// (`lookalike`, saying what the file looks like, or "" when it does not).
struct Kind {
  bool signature;
  bool (*is)(const std::string& bytes);
  const char* format;
  std::string (*lookalike)(const std::string& bytes);
  // Formats whose readers say better than this table what is wrong with such a file.
  std::vector<std::string> readBy;
};

Kind Reads(bool signature, bool (*is)(const std::string&), const char* format) { return {signature, is, format, nullptr, {}}; }
Kind Refuses(bool signature, std::string (*lookalike)(const std::string&), std::vector<std::string> readBy = {}) {
  return {signature, nullptr, nullptr, lookalike, std::move(readBy)};
}

bool StartsWith(const std::string& bytes, const std::string& start) { return bytes.compare(0, start.size(), start) == 0; }

std::string LowerStart(const std::string& bytes, size_t count) {
  const size_t start = bytes.find_first_not_of(" \t\r\n", StartsWith(bytes, "\xEF\xBB\xBF") ? 3 : 0);
  std::string text = start == std::string::npos ? "" : bytes.substr(start, count);
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Utf16Text(const std::string& bytes) {
  if (StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF")) return "UTF-16 text";
  // Without a byte order mark: ASCII characters with a NUL byte beside each, on one side.
  const size_t pairs = std::min<size_t>(bytes.size() / 2, 32);
  if (pairs < 2) return "";
  size_t nulFirst = 0, nulSecond = 0;
  for (size_t i = 0; i < pairs; ++i) {
    const bool first = bytes[2 * i] == '\0', second = bytes[2 * i + 1] == '\0';
    nulFirst += first && !second;
    nulSecond += second && !first;
  }
  return nulFirst == pairs || nulSecond == pairs ? "UTF-16 text without a byte order mark" : "";
}

std::string Json(const std::string& bytes) {
  const std::string start = LowerStart(bytes, 1);
  return (start == "{" || start == "[") && nlohmann::json::accept(bytes) ? "JSON" : "";
}

std::string Html(const std::string& bytes) {
  return StartsWith(LowerStart(bytes, 14), "<!doctype html") || StartsWith(LowerStart(bytes, 5), "<html") ? "an HTML page"
                                                                                                       : "";
}

std::string OtherXml(const std::string& bytes) {
  const XmlStart start = PeekXmlStart(bytes);
  if (!start.declared) return "";
  return start.root.empty() ? "XML" : "XML whose root element is <" + start.root + ">";
}

std::string OtherZip(const std::string& bytes) {
  return StartsWith(bytes, std::string("PK\x03\x04", 4)) || StartsWith(bytes, std::string("PK\x05\x06", 4))
             ? "a zip archive holding neither swatchbook.xml nor colorset.xml"
             : "";
}

std::string KnownSignature(const std::string& bytes) {
  static const std::pair<std::string, const char*> kSignatures[] = {
      {"\x89PNG\r\n\x1A\n", "a PNG image"},
      {"GIF87a", "a GIF image"},
      {"GIF89a", "a GIF image"},
      {"\xFF\xD8\xFF", "a JPEG image"},
      {"%PDF-", "a PDF document"},
      {"\x1F\x8B", "gzip-compressed data"},
      {std::string("8BCB\0\x01", 6), "an Adobe Color Book (.acb)"},
      {"GIMP Gradient", "a GIMP gradient"},
  };
  for (const auto& [signature, what] : kSignatures)
    if (StartsWith(bytes, signature)) return what;
  return "";
}

// NES emulators' palettes: 64 (or 8 × 64, with the emphasis variants) RGB triples, nothing else.
std::string NesPalette(const std::string& bytes) {
  constexpr size_t kNesColours = 64, kWithEmphasis = 8 * kNesColours;
  if (bytes.size() != 3 * kNesColours && bytes.size() != 3 * kWithEmphasis) return "";
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) < '\t') return "a NES palette (RGB triples without a header)";
  return "";
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      Reads(true, IsGpl, "gpl"),
      Reads(true, IsJasc, "jasc"),
      Reads(true, IsKde, "kde"),
      Reads(true, IsPaintNet, "paintnet"),
      Reads(true, IsRiffPal, "riff"),
      Reads(true, IsAse, "ase"),
      Reads(true, IsSwatchBooker, "sbz"),
      Reads(true, IsKpl, "kpl"),
      Reads(true, IsSoc, "soc"),
      Reads(true, IsScribus, "scribus"),
      Refuses(true, Utf16Text, {"act"}),  // a colour table may begin with the bytes of a byte order mark
      Refuses(true, Json),
      Refuses(true, Html),
      Refuses(true, OtherXml, {"soc", "scribus"}),
      Refuses(true, OtherZip, {"sbz", "kpl"}),
      Refuses(true, KnownSignature),
      // The text shapes, which binary data does not take, before the binary ones, which a
      // text of the right size could.
      Reads(false, IsPlplot, "plplot"),
      Reads(false, IsCsv, "csv"),
      Reads(false, IsTsv, "tsv"),
      Reads(false, IsHexList, "hex"),
      Reads(false, IsPlainText, "text"),
      Reads(false, IsColourFile, "pal"),
      Reads(false, IsAco, "aco"),
      Reads(false, IsAct, "act"),
      Refuses(false, NesPalette),
  };
  return kinds;
}

std::string Described(const PaletteFormat& format) { return std::string(format.name) + " (" + format.what + ")"; }

class Recogniser {
 public:
  Recogniser(const std::string& path, const std::string& bytes) : named_(FormatOfPath(path)), bytes_(bytes) {}

  Recognition Recognise() const {
    Recognition recognition;
    for (const Kind& kind : Kinds())
      if (kind.signature && Try(kind, &recognition)) return recognition;
    for (const Kind& kind : Kinds())
      if (!kind.signature && named_ != nullptr && kind.is != nullptr && kind.format == std::string(named_->name) &&
          kind.is(bytes_))
        return {named_, ""};
    for (const Kind& kind : Kinds())
      if (!kind.signature && Try(kind, &recognition)) return recognition;
    return {named_, ""};  // the extension's reader says what is wrong, or nothing tells
  }

 private:
  bool Try(const Kind& kind, Recognition* recognition) const {
    if (kind.is != nullptr) {
      if (!kind.is(bytes_)) return false;
      *recognition = ReadAs(*FormatNamed(kind.format));
      return true;
    }
    const std::string lookalike = kind.lookalike(bytes_);
    if (lookalike.empty()) return false;
    for (const std::string& format : kind.readBy)
      if (named_ != nullptr && format == named_->name) {
        *recognition = {named_, ""};
        return true;
      }
    *recognition = {nullptr, (named_ == nullptr ? std::string()
                                                : "not " + Described(*named_) + " as its extension " + named_->extension +
                                                      " says: ") +
                                 "it looks like " + lookalike + ", which palette convert does not read"};
    return true;
  }

  Recognition ReadAs(const PaletteFormat& format) const {
    // Formats that share an extension are told apart by their content alone.
    if (named_ == nullptr || std::string(format.extension) == named_->extension) return {&format, ""};
    return {&format, "its content is " + Described(format) + ", not " + Described(*named_) + " as its extension " +
                         named_->extension + " says: read as " + format.name};
  }

  const PaletteFormat* named_;
  const std::string& bytes_;
};

}  // namespace

Recognition RecogniseInput(const std::string& path, const std::string& bytes) { return Recogniser(path, bytes).Recognise(); }

void DecodeUtf16Input(const PaletteFormat* hinted, std::string* bytes, TextEncoding* encoding) {
  if ((hinted != nullptr && hinted->binary) || !IsUtf16Text(*bytes, *encoding)) return;
  std::vector<Warning> none;  // UTF-16 decodes without a warning
  std::string owned;
  *bytes = std::string(DecodeText(*bytes, *encoding, &none, &owned));
  *encoding = TextEncoding::Utf8;
}

}  // namespace palette
