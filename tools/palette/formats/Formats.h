// The palette formats `palette convert` knows: each reader turns a file's bytes into a
// SourcePalette or throws a FormatError saying where the file is not what it claims; a text
// reader decodes the bytes as the encoding says (TextEncoding.h), the others pass it by. Each
// writer writes an RgbPalette as a file's bytes to a stream, colour by colour. One .cpp file per format.
#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/palette/convert/Palette.h"
#include "tools/palette/convert/TextEncoding.h"

namespace palette {

using PaletteReader = SourcePalette (*)(const std::string& bytes, TextEncoding encoding);
using PaletteWriter = void (*)(const RgbPalette& palette, std::vector<Warning>* warnings, std::ostream& out);

struct PaletteFormat {
  const char* name;       // for --from and --to
  const char* extension;  // with its dot, compared without regard to case
  const char* what;
  PaletteReader read;     // null when the format is only written
  PaletteWriter write;    // null when the format is only read
  bool binary = false;    // not text: its bytes are never decoded as a text encoding
};

const std::vector<PaletteFormat>& PaletteFormats();
// By name; null when there is none.
const PaletteFormat* FormatNamed(const std::string& name);
// By the extension of `path`; null when no format has it.
const PaletteFormat* FormatOfPath(const std::string& path);

SourcePalette ReadGpl(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadAse(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadAco(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadSoc(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadScribus(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadSwatchBooker(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadKpl(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadCsv(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadTsv(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadPlainText(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadColourFile(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadJasc(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadRiffPal(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadAct(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadPaintNet(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadHexList(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadKde(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
SourcePalette ReadPlplot(const std::string& bytes, TextEncoding encoding = TextEncoding::Automatic);
// One of the add-on's lines (UTF-8) into `palette`: what the plain text and colour file
// readers share.
void ReadAddonLine(int number, std::string_view line, SourcePalette* palette);
// A line after a GIMP or KDE palette's signature line (a comment, "Name:" or "R G B name")
// into `palette`.
void ReadChannelLine(int number, std::string_view line, SourcePalette* palette);

// Whether a file's content is of the reader's format, from what its first bytes hold (a
// signature, a shape or, for our own two formats, the add-on's reading of the whole file).
// The sniffing table (Sniffing.cpp) asks them in the order that tells formats apart.
bool IsGpl(const std::string& bytes);
bool IsAse(const std::string& bytes);
bool IsAco(const std::string& bytes);
bool IsSoc(const std::string& bytes);
bool IsScribus(const std::string& bytes);
bool IsSwatchBooker(const std::string& bytes);
bool IsKpl(const std::string& bytes);
bool IsCsv(const std::string& bytes);
bool IsTsv(const std::string& bytes);
bool IsPlainText(const std::string& bytes);
bool IsColourFile(const std::string& bytes);
bool IsJasc(const std::string& bytes);
bool IsRiffPal(const std::string& bytes);
bool IsAct(const std::string& bytes);
bool IsPaintNet(const std::string& bytes);
bool IsHexList(const std::string& bytes);
bool IsKde(const std::string& bytes);
bool IsPlplot(const std::string& bytes);

void WriteColourFile(const RgbPalette& palette, std::vector<Warning>* warnings, std::ostream& out);
void WritePlainText(const RgbPalette& palette, std::vector<Warning>* warnings, std::ostream& out);
void WriteGpl(const RgbPalette& palette, std::vector<Warning>* warnings, std::ostream& out);
void WriteAse(const RgbPalette& palette, std::vector<Warning>* warnings, std::ostream& out);
void WriteCsv(const RgbPalette& palette, std::vector<Warning>* warnings, std::ostream& out);
void WriteTsv(const RgbPalette& palette, std::vector<Warning>* warnings, std::ostream& out);
// A table with the header row Name, R, G, B, its columns separated by `separator` (a comma, a
// semicolon or a TAB): what WriteCsv and WriteTsv write with their own.
void WriteTable(const RgbPalette& palette, char separator, std::ostream& out);

}  // namespace palette
