// CSV and TSV tables with a header row naming the columns, in English or Russian: a name
// column and either R, G, B columns (0..255) or a hex column ("#rrggbb"); the names are in
// kHeaderNames and compared without regard to case, Cyrillic's included. Other columns are
// ignored. Fields may be quoted with double quotes, which a field then doubles. The
// separator, a comma, a semicolon or a TAB, is the one that makes the header row name its
// columns; the writer takes any of the three.
#include <functional>
#include <memory>

#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/convert/Unicode.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

struct Row {
  int line;
  std::vector<std::string> fields;
};

// Each row of the table that holds anything, as it is split.
void ForEachRow(std::string_view text, char separator, const std::function<void(const Row&)>& take) {
  Row row{1, {}};
  std::string field;
  int line = 1;
  bool quoted = false, any = false;
  const auto endRow = [&]() {
    row.fields.push_back(field);
    if (any || !field.empty()) take(row);
    field.clear();
    any = false;
    row.fields.clear();
  };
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
      endRow();
      row.line = ++line;
    } else {
      field += c;
      any = true;
    }
  }
  if (quoted) throw FormatError(AtLine(row.line), "a quoted field is not closed");
  endRow();
}

std::string Lower(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t");
  const size_t end = text.find_last_not_of(" \t");
  return start == std::string::npos ? "" : LowerCase(text.substr(start, end - start + 1));
}

// The names of each column a header row may hold, in lower case.
struct HeaderNames {
  std::vector<const char*> name, red, green, blue, hex;
};
const HeaderNames kHeaderNames = {
    {"name", "title", "label", "название", "имя"},
    {"r", "red", "красный"},
    {"g", "green", "зелёный", "зеленый"},
    {"b", "blue", "синий"},
    {"hex", "html", "rgb", "colour", "color", "цвет"},
};

int Column(const std::vector<std::string>& header, const std::vector<const char*>& names) {
  for (size_t i = 0; i < header.size(); ++i) {
    const std::string lower = Lower(header[i]);
    for (const char* name : names)
      if (lower == name) return static_cast<int>(i);
  }
  return -1;
}

// The columns a header row names; -1 for each it does not.
struct Columns {
  explicit Columns(const std::vector<std::string>& header)
      : name(Column(header, kHeaderNames.name)),
        rgb{Column(header, kHeaderNames.red), Column(header, kHeaderNames.green), Column(header, kHeaderNames.blue)},
        hex(Column(header, kHeaderNames.hex)),
        channels(rgb[0] >= 0 && rgb[1] >= 0 && rgb[2] >= 0) {}
  bool usable() const { return name >= 0 && (channels || hex >= 0); }

  int name;
  int rgb[3];
  int hex;
  bool channels;
};

// A table format's own separators, the first of them its writer's.
struct Table {
  const char* name;
  std::string separators;
  const char* says;  // the separators in words
};
const Table kCsv = {"csv", ",;", "commas or semicolons"};
const Table kTsv = {"tsv", "\t", "TABs"};

// The separators a table of another format takes, tried after the table's own.
std::string OtherSeparators(const Table& table) {
  std::string others;
  for (const char separator : {',', ';', '\t'})
    if (table.separators.find(separator) == std::string::npos) others += separator;
  return others;
}

const char* SeparatorWords(char separator) {
  return separator == ',' ? "commas" : separator == ';' ? "semicolons" : "TABs";
}

bool NamesItsColumns(std::string_view headerLine, char separator) {
  try {
    bool usable = false;
    ForEachRow(headerLine, separator, [&usable](const Row& row) { usable = usable || (row.line == 1 && Columns(row.fields).usable()); });
    return usable;
  } catch (const FormatError&) {
    return false;  // a header with an open quote is no header
  }
}

// The first of `candidates` with which the text's first line names its columns; 0 for none.
char SniffSeparator(std::string_view text, const std::string& candidates) {
  const std::string_view headerLine = text.substr(0, text.find_first_of("\r\n"));
  for (const char separator : candidates)
    if (NamesItsColumns(headerLine, separator)) return separator;
  return 0;
}

bool IsTable(const std::string& bytes, const Table& table) {
  constexpr size_t kLongestHeader = 4096;
  const std::string start = WithoutBom(bytes.substr(0, kLongestHeader));
  std::vector<Warning> ignored;  // the reader gives them
  try {
    // Decoded, so that a header row in code page 1251 names its columns as it does in UTF-8.
    std::string owned;
    return SniffSeparator(DecodeText(start.substr(0, start.find_first_of("\r\n")), TextEncoding::Automatic, &ignored, &owned),
                          table.separators) != 0;
  } catch (const FormatError&) {
    return false;
  }
}

SourcePalette ReadTable(const std::string& bytes, TextEncoding encoding, const Table& table) {
  SourcePalette palette;
  std::string owned;
  const std::string_view text = DecodeText(bytes, encoding, &palette.warnings, &owned);
  char separator = SniffSeparator(text, table.separators + OtherSeparators(table));
  if (separator == 0) {
    separator = table.separators[0];  // the header row is refused below whatever the separator
  } else if (table.separators.find(separator) == std::string::npos) {
    palette.warnings.push_back({AtLine(1), std::string("the header row is separated by ") + SeparatorWords(separator) +
                                               ", not the " + table.says + " of " + table.name + ": read so"});
  }
  std::unique_ptr<Columns> columns;  // from the header row, the first
  ForEachRow(text, separator, [&](const Row& row) {
    if (columns == nullptr) {
      columns = std::make_unique<Columns>(row.fields);
      if (!columns->usable())
        throw FormatError(AtLine(row.line),
                          "the header row names no name column, or neither R, G, B nor a hex column");
      return;
    }
    auto field = [&row](int column) -> const std::string& {
      if (static_cast<size_t>(column) >= row.fields.size())
        throw FormatError(AtLine(row.line), "row of " + std::to_string(row.fields.size()) + " fields has no column " +
                                                std::to_string(column + 1));
      return row.fields[static_cast<size_t>(column)];
    };
    double value[3];
    if (columns->channels) {
      for (int c = 0; c < 3; ++c)
        if (!ParseNumber(field(columns->rgb[c]), &value[c]))
          throw FormatError(AtLine(row.line), "\"" + field(columns->rgb[c]) + "\" is not a number");
    } else {
      int bytes3[3];
      const std::string code = Lower(field(columns->hex));
      if (!ParseHexRgb(code, bytes3)) throw FormatError(AtLine(row.line), "\"" + code + "\" is not #rrggbb");
      for (int c = 0; c < 3; ++c) value[c] = bytes3[c];
    }
    palette.colours.AddRgb255(field(columns->name), value[0], value[1], value[2], AtLine(row.line), {});
  });
  if (columns == nullptr) throw FormatError(AtLine(1), "no header row");
  return palette;
}

std::string CsvField(const std::string& text, char separator) {
  const bool quote = text.find_first_of(std::string(",;\"\r\n") + separator) != std::string::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return text;
  std::string out = "\"";
  for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

bool IsCsv(const std::string& bytes) { return IsTable(bytes, kCsv); }
bool IsTsv(const std::string& bytes) { return IsTable(bytes, kTsv); }
SourcePalette ReadCsv(const std::string& bytes, TextEncoding encoding) { return ReadTable(bytes, encoding, kCsv); }
SourcePalette ReadTsv(const std::string& bytes, TextEncoding encoding) { return ReadTable(bytes, encoding, kTsv); }

void WriteTable(const RgbPalette& palette, char separator, std::ostream& out) {
  const std::string s(1, separator);
  // The byte order mark makes spreadsheet programs read the names as UTF-8.
  out << "\xEF\xBB\xBFName" << s << "R" << s << "G" << s << "B\r\n";
  for (size_t i = 0; i < palette.colours.size(); ++i) {
    const Channels c = palette.colours.ChannelsOf(i);
    out << CsvField(std::string(palette.colours.Name(i)), separator) << s << c.r << s << c.g << s << c.b << "\r\n";
  }
}
void WriteCsv(const RgbPalette& palette, std::vector<Warning>*, std::ostream& out) {
  WriteTable(palette, kCsv.separators[0], out);
}
void WriteTsv(const RgbPalette& palette, std::vector<Warning>*, std::ostream& out) {
  WriteTable(palette, kTsv.separators[0], out);
}

}  // namespace palette
