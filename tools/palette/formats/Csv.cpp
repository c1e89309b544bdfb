// CSV and TSV tables with a header row naming the columns: a name column (name, title or
// label) and either R, G, B columns (r/red, g/green, b/blue, 0..255) or a hex column (hex,
// html, rgb, colour or color, "#rrggbb"). Other columns are ignored. Fields may be quoted
// with double quotes, which a field then doubles. CSV uses commas, or semicolons when the
// header row holds semicolons and no commas.
#include <cctype>

#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

struct Row {
  int line;
  std::vector<std::string> fields;
};

std::vector<Row> SplitRows(const std::string& text, char separator) {
  std::vector<Row> rows;
  Row row{1, {}};
  std::string field;
  int line = 1;
  bool quoted = false, any = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == '"' && field.empty()) {
      quoted = any = true;
    } else if (c == separator) {
      row.fields.push_back(field);
      field.clear();
      any = true;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      row.fields.push_back(field);
      if (any || !field.empty()) rows.push_back(row);
      field.clear();
      any = false;
      row = Row{++line, {}};
    } else {
      field += c;
      any = true;
    }
  }
  if (quoted) throw FormatError(AtLine(row.line), "a quoted field is not closed");
  row.fields.push_back(field);
  if (any || !field.empty()) rows.push_back(row);
  return rows;
}

std::string Lower(std::string text) {
  const size_t start = text.find_first_not_of(" \t");
  const size_t end = text.find_last_not_of(" \t");
  text = start == std::string::npos ? "" : text.substr(start, end - start + 1);
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

int Column(const std::vector<std::string>& header, std::initializer_list<const char*> names) {
  for (size_t i = 0; i < header.size(); ++i)
    for (const char* name : names)
      if (Lower(header[i]) == name) return static_cast<int>(i);
  return -1;
}

// The columns a header row names; -1 for each it does not.
struct Columns {
  explicit Columns(const std::vector<std::string>& header)
      : name(Column(header, {"name", "title", "label"})),
        rgb{Column(header, {"r", "red"}), Column(header, {"g", "green"}), Column(header, {"b", "blue"})},
        hex(Column(header, {"hex", "html", "rgb", "colour", "color"})),
        channels(rgb[0] >= 0 && rgb[1] >= 0 && rgb[2] >= 0) {}
  bool usable() const { return name >= 0 && (channels || hex >= 0); }

  int name;
  int rgb[3];
  int hex;
  bool channels;
};

// A CSV's separator is a comma, or a semicolon when the header row holds semicolons and no commas.
char Separator(const std::string& text, char separator) {
  if (separator != ',') return separator;
  const std::string first = text.substr(0, text.find('\n'));
  return first.find(',') == std::string::npos && first.find(';') != std::string::npos ? ';' : separator;
}

bool IsTable(const std::string& bytes, char separator) {
  constexpr size_t kLongestHeader = 4096;
  const std::string start = WithoutBom(bytes.substr(0, kLongestHeader));
  const std::string first = start.substr(0, start.find_first_of("\r\n"));
  try {
    const std::vector<Row> rows = SplitRows(first, Separator(first, separator));
    return !rows.empty() && Columns(rows[0].fields).usable();
  } catch (const FormatError&) {
    return false;  // a header with an open quote is no header
  }
}

SourcePalette ReadTable(const std::string& bytes, TextEncoding encoding, char separator) {
  SourcePalette palette;
  const std::string text = DecodeText(bytes, encoding, &palette.warnings);
  const std::vector<Row> rows = SplitRows(text, Separator(text, separator));
  if (rows.empty()) throw FormatError(AtLine(1), "no header row");
  const Columns columns(rows[0].fields);
  const int name = columns.name;
  const int* rgb = columns.rgb;
  const int hex = columns.hex;
  const bool channels = columns.channels;
  if (!columns.usable())
    throw FormatError(AtLine(rows[0].line), "the header row names no name column, or neither R, G, B nor a hex column");
  for (size_t i = 1; i < rows.size(); ++i) {
    const Row& row = rows[i];
    auto field = [&row](int column) -> std::string {
      if (static_cast<size_t>(column) >= row.fields.size())
        throw FormatError(AtLine(row.line), "row of " + std::to_string(row.fields.size()) + " fields has no column " +
                                                std::to_string(column + 1));
      return row.fields[static_cast<size_t>(column)];
    };
    double value[3];
    if (channels) {
      for (int c = 0; c < 3; ++c)
        if (!ParseNumber(field(rgb[c]), &value[c]))
          throw FormatError(AtLine(row.line), "\"" + field(rgb[c]) + "\" is not a number");
    } else {
      int bytes3[3];
      const std::string code = Lower(field(hex));
      if (!ParseHexRgb(code, bytes3)) throw FormatError(AtLine(row.line), "\"" + code + "\" is not #rrggbb");
      for (int c = 0; c < 3; ++c) value[c] = bytes3[c];
    }
    palette.colours.push_back({field(name), Rgb255(value[0], value[1], value[2]), AtLine(row.line), ""});
  }
  return palette;
}

std::string CsvField(const std::string& text) {
  const bool quote = text.find_first_of(",;\"\r\n") != std::string::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return text;
  std::string out = "\"";
  for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

bool IsCsv(const std::string& bytes) { return IsTable(bytes, ','); }
bool IsTsv(const std::string& bytes) { return IsTable(bytes, '\t'); }
SourcePalette ReadCsv(const std::string& bytes, TextEncoding encoding) { return ReadTable(bytes, encoding, ','); }
SourcePalette ReadTsv(const std::string& bytes, TextEncoding encoding) { return ReadTable(bytes, encoding, '\t'); }

std::string WriteCsv(const RgbPalette& palette, std::vector<Warning>*) {
  // The byte order mark makes spreadsheet programs read the names as UTF-8.
  std::string text = "\xEF\xBB\xBFName,R,G,B\r\n";
  for (const RgbColour& colour : palette.colours)
    text += CsvField(colour.name) + "," + std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
            std::to_string(colour.b) + "\r\n";
  return text;
}

}  // namespace palette
