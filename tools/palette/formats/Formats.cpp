// The table of formats, and finding one by name or by a file's extension.
#include "tools/palette/formats/Formats.h"

#include <cctype>

namespace palette {

const std::vector<PaletteFormat>& PaletteFormats() {
  static const std::vector<PaletteFormat> formats = {
      {"pal", ".pal", "the add-on's colour file", ReadColourFile, WriteColourFile},
      {"text", ".txt", "the palette tool's plain text", ReadPlainText, WritePlainText},
      {"gpl", ".gpl", "GIMP palette (GIMP, Inkscape, Krita)", ReadGpl, WriteGpl},
      {"ase", ".ase", "Adobe Swatch Exchange", ReadAse, WriteAse, true},
      {"aco", ".aco", "Adobe Color swatches", ReadAco, nullptr, true},
      {"soc", ".soc", "LibreOffice colour table", ReadSoc, nullptr},
      {"scribus", ".xml", "Scribus swatches", ReadScribus, nullptr},
      {"sbz", ".sbz", "SwatchBooker swatch book", ReadSwatchBooker, nullptr, true},
      {"kpl", ".kpl", "Krita palette", ReadKpl, nullptr, true},
      {"csv", ".csv", "comma-separated values with a header row", ReadCsv, WriteCsv},
      {"tsv", ".tsv", "TAB-separated values with a header row", ReadTsv, WriteTsv},
      // Formats that share an extension with one above come after it, which the extension names.
      {"jasc", ".pal", "JASC palette (Paint Shop Pro)", ReadJasc, nullptr},
      {"riff", ".pal", "Microsoft RIFF palette", ReadRiffPal, nullptr, true},
      {"plplot", ".pal", "PLplot colour map", ReadPlplot, nullptr},
      {"act", ".act", "Adobe colour table", ReadAct, nullptr, true},
      {"paintnet", ".txt", "Paint.NET palette", ReadPaintNet, nullptr},
      {"hex", ".hex", "list of hex colours", ReadHexList, nullptr},
      {"kde", ".colors", "KDE palette", ReadKde, nullptr},
  };
  return formats;
}

const PaletteFormat* FormatNamed(const std::string& name) {
  for (const PaletteFormat& format : PaletteFormats())
    if (name == format.name) return &format;
  return nullptr;
}

const PaletteFormat* FormatOfPath(const std::string& path) {
  const size_t dot = path.find_last_of('.');
  const size_t slash = path.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return nullptr;
  std::string extension = path.substr(dot);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const PaletteFormat& format : PaletteFormats())
    if (extension == format.extension) return &format;
  return nullptr;
}

}  // namespace palette
