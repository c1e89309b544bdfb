// `palette convert` on files: damaged input of every kind exits 1 naming the file and the
// place and leaves no output; usage errors exit 2; warnings carry the input's line or entry;
// colour files go to the other formats and back with the same colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

#include "common/WholeFile.h"
#include "tests/support/ScratchFolder.h"
#include "tests/tools/convert/SwatchWriters.h"
#include "tools/palette/Commands.h"
#include "tools/palette/Convert.h"
#include "tools/palette/LineCodec.h"
#include "tools/palette/convert/ZipArchive.h"

namespace {

namespace fs = std::filesystem;
using converttest::AcoFile;
using converttest::ActFile;
using converttest::AseFile;
using converttest::Bytes;
using converttest::RiffPalFile;
using converttest::ZipFile;

class ConvertTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (scratch_.path() / name).string(); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    const standin::FileOutcome saved = standin::WriteWholeFile(Path(name), bytes);
    EXPECT_TRUE(saved) << saved.message;
    return Path(name);
  }
  static std::string Contents(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(static_cast<bool>(standin::ReadWholeFile(path, &bytes))) << path;
    return bytes;
  }
  int Convert(const std::string& in, const std::string& out, const std::string& from = "", const std::string& to = "",
              const std::string& encoding = "", const std::string& separator = "") {
    err_.str("");
    return palette::RunConvert(in, out, {from, to, encoding, separator}, err_);
  }
  // The plain lines of a colour file.
  static std::vector<std::string> Decoded(const std::string& pal) {
    std::vector<std::string> lines;
    std::vector<palette::LineProblem> problems;
    EXPECT_TRUE(palette::DecodePalette(Contents(pal), &lines, &problems));
    return lines;
  }

  testsupport::ScratchFolder scratch_{"convert"};
  std::ostringstream err_;
};

std::string Truncated(const std::string& bytes, size_t drop) { return bytes.substr(0, bytes.size() - drop); }

std::string Repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// A table of rows, its fields joined by `separator`, written as a spreadsheet program writes one.
std::string Table(const std::vector<std::vector<std::string>>& rows, char separator) {
  std::string text;
  for (const std::vector<std::string>& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) text += (i == 0 ? "" : std::string(1, separator)) + row[i];
    text += "\r\n";
  }
  return text;
}

// UTF-8 text of ASCII and Russian letters in code page 1251, as Windows in Russian saves it.
std::string Cp1251(const std::string& utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (lead < 0x80) {
      out += utf8[i];
      continue;
    }
    const unsigned point = (lead & 0x1F) << 6 | (static_cast<unsigned char>(utf8[++i]) & 0x3F);
    out += static_cast<char>(point == 0x401 ? 0xA8 : point == 0x451 ? 0xB8 : point - 0x410 + 0xC0);  // Ё, ё, А..я
  }
  return out;
}

const std::vector<std::string> kRussianHeader = {"Название", "R", "G", "B"};

// A colour set whose one colour stands inside `depth` nested groups.
std::string NestedKpl(int depth) {
  return ZipFile({{"colorset.xml", "<Colorset>\n" + Repeated("<Group name=\"g\">", depth) +
                                       "<ColorSetEntry name=\"Red\"><sRGB r=\"1\" g=\"0\" b=\"0\"/></ColorSetEntry>" +
                                       Repeated("</Group>", depth) + "</Colorset>"}});
}
std::string NestedSbz(int depth) {
  return ZipFile({{"swatchbook.xml", "<SwatchBook><materials><color><metadata><dc:identifier>r</dc:identifier></metadata>"
                                     "<values model=\"RGB\">1 0 0</values></color></materials>\n<book>" +
                                         Repeated("<group>", depth) + "<swatch material=\"r\"/>" +
                                         Repeated("</group>", depth) + "</book></SwatchBook>"}});
}
std::string NestedAse(int depth) {
  Bytes file;
  file.Text("ASEF").U16(1).U16(0).U32(static_cast<uint32_t>(2 * depth + 1));
  for (int i = 0; i < depth; ++i) file.U16(0xC001).U32(4).U16(1).U16(0);
  file.U16(1).U32(22).U16(1).U16(0).Text("RGB ").F32(1).F32(0).F32(0).U16(2);
  for (int i = 0; i < depth; ++i) file.U16(0xC002).U32(0);
  return file.str();
}

// ASCII as UTF-16, little endian.
std::string Utf16Le(const std::string& ascii) {
  std::string out;
  for (const char c : ascii) out += std::string(1, c) + '\0';
  return out;
}

TEST_F(ConvertTest, DamagedInputExitsOneNamingThePlaceAndWritesNothing) {
  const std::string ase = AseFile({{"Red", "RGB ", {1, 0, 0}}, {"Blue", "RGB ", {0, 0, 1}}});
  const std::string aco = AcoFile({{"Red", 0, {65535, 0, 0, 0}}, {"Blue", 0, {0, 0, 65535, 0}}});
  std::string zip = ZipFile({{"swatchbook.xml", "<SwatchBook version=\"0.7\"><materials/></SwatchBook>"}});
  std::string damagedZip = zip;
  // The member's data follows its local header: 30 bytes, then the name and the extra field.
  const auto u16 = [&zip](size_t at) { return static_cast<unsigned char>(zip[at]) | static_cast<unsigned char>(zip[at + 1]) << 8; };
  damagedZip[30 + u16(26) + u16(28) + 2] ^= 0x55;
  struct Row {
    const char* what;
    const char* name;
    std::string bytes;
    const char* place;    // follows the file name in the message
    const char* message;  // a piece of it
  };
  const Row rows[] = {
      {"ase signature", "a.ase", "ASEX" + ase.substr(4), ": byte 0", "no ASEF signature"},
      {"ase truncated inside a block", "a.ase", Truncated(ase, 3), ": entry 2 (byte", "truncated"},
      {"ase block length past the end", "a.ase",
       Bytes().Text("ASEF").U16(1).U16(0).U32(1).U16(1).U32(0x7FFFFFFF).str(), ": entry 1 (byte 18)",
       "block needs 2147483647 bytes"},
      {"ase name past its block", "a.ase",
       Bytes().Text("ASEF").U16(1).U16(0).U32(1).U16(1).U32(4).U16(500).U16(0).str(), ": entry 1",
       "name of 500 characters runs past the end"},
      {"ase without blocks though it counts some", "a.ase", Bytes().Text("ASEF").U16(1).U16(0).U32(3).str(), ": error",
       "the file holds no colour"},
      {"ase unknown model", "a.ase",
       Bytes().Text("ASEF").U16(1).U16(0).U32(1).U16(1).U32(8).U16(1).U16(0).Text("XYZ ").str(), ": entry 1",
       "unknown colour model \"XYZ \""},
      {"aco version", "a.aco", Bytes().U16(7).U16(0).str(), ": byte 0", "version 7 is neither 1 nor 2"},
      {"aco truncated", "a.aco", Truncated(aco, 5), ": entry 2", "truncated"},
      {"aco count past the end", "a.aco", Bytes().U16(1).U16(2).U16(0).U16(1).U16(2).U16(3).U16(4).str(),
       ": entry 2 (byte 14)", "colour space needs 2 bytes"},
      {"aco Pantone", "a.aco", Bytes().U16(1).U16(1).U16(3).U16(0).U16(0).U16(0).U16(0).str(), ": entry 1",
       "colour space 3 (Pantone) has no conversion"},
      {"gpl header", "a.gpl", "GIMP palette\n", ":1", "not a GIMP palette"},
      {"gpl colour line", "a.gpl", "GIMP Palette\n# c\n10 20 Name\n", ":3", "without three numbers"},
      {"broken xml", "a.soc", "<?xml version=\"1.0\"?>\n<office:color-table>\n<draw:color draw:name=\"x\"",
       ":3", "broken XML"},
      {"xml of another format", "a.soc", "<?xml version=\"1.0\"?>\n<palette/>", ":2", "root element is <palette>"},
      {"scribus hex", "a.xml", "<SCRIBUSCOLORS>\n<COLOR NAME=\"x\" RGB=\"#12\"/></SCRIBUSCOLORS>", ":2",
       "is not #rrggbb"},
      {"not a zip", "a.sbz", "PK but not really", ": error", "not a zip archive"},
      {"damaged zip member", "a.sbz", damagedZip, ":swatchbook.xml: error", "damaged zip member"},
      {"zip without its member", "a.kpl", ZipFile({{"other.xml", "<Colorset/>"}}), ": error", "holds no colorset.xml"},
      {"broken xml in a zip", "a.sbz", ZipFile({{"swatchbook.xml", "<SwatchBook>\n<materials>"}}),
       ":swatchbook.xml:2", "broken XML"},
      {"csv header", "a.csv", "Colour name,Value\nRed,1\n", ":1", "header row names no name column"},
      {"csv short row", "a.csv", "Name,R,G,B\nRed,1,2\n", ":2", "has no column 4"},
      {"csv open quote", "a.csv", "Name,R,G,B\n\"Red,1,2,3\n", ":2", "quoted field is not closed"},
      {"csv Russian header without colour columns", "a.csv", Table({{"Название", "Код"}, {"Red", "1"}}, ';'), ":1",
       "header row names no name column"},
      {"csv semicolon header over comma rows", "a.csv", Table({kRussianHeader, {"Red,1,2,3"}}, ';'), ":2",
       "row of 1 fields has no column 2"},
      {"tsv Russian header over a short row", "a.tsv", Table({{"Имя", "R", "G", "B"}, {"Red", "1", "2"}}, '\t'), ":2",
       "has no column 4"},
      {"csv code page 1251 header over a bad number", "a.csv", Cp1251(Table({kRussianHeader, {"Red", "1", "x", "3"}}, ';')),
       ":2", "\"x\" is not a number"},
      {"text without a TAB", "a.txt", "#x\nRed 1 2 3\n", ":2", "colour line without a TAB"},
      {"colour file line too long", "a.pal", std::string(1500, 'A'), ":1", "1500 bytes"},
      {"jasc truncated", "a.pal", "JASC-PAL\n0100\n", ":3", "truncated: no version and count lines"},
      {"jasc version", "a.pal", "JASC-PAL\n0200\n1\n1 2 3\n", ":2", "version \"0200\" is not 0100"},
      {"jasc count not a number", "a.pal", "JASC-PAL\n0100\nmany\n1 2 3\n", ":3", "\"many\" is not a whole number"},
      {"jasc fewer colours than counted", "a.pal", "JASC-PAL\n0100\n3\n1 2 3\n4 5 6\n", ":3",
       "the count line says 3 colours, the file holds 2"},
      {"jasc more colours than counted", "a.pal", "JASC-PAL\n0100\n1\n1 2 3\n4 5 6\n", ":3",
       "the count line says 1 colours, the file holds 2"},
      {"jasc bad number", "a.pal", "JASC-PAL\n0100\n2\n1 2 3\n4 x 6\n", ":5", "not three numbers R G B: \"4 x 6\""},
      {"riff truncated", "a.pal", Truncated(RiffPalFile({{1, 2, 3}, {4, 5, 6}}), 3), ": byte 12",
       "truncated: the RIFF header counts 24 bytes after it, the file holds 21"},
      {"riff count past its chunk", "a.pal",
       Bytes().Text("RIFF").U32le(20).Text("PAL data").U32le(8).U16le(0x0300).U16le(3).U8(1).U8(2).U8(3).U8(0).str(),
       ": byte 24", "the data chunk counts 3 colours of 4 bytes and holds 4 bytes"},
      {"riff version", "a.pal", Bytes().Text("RIFF").U32le(16).Text("PAL data").U32le(4).U16le(0x0100).U16le(0).str(),
       ": byte 22", "palette version 256 is not 0x0300"},
      {"riff without data", "a.pal", Bytes().Text("RIFF").U32le(14).Text("PAL note").U32le(2).Text("ab").str(), ": byte 22",
       "no \"data\" chunk"},
      {"act of another size", "a.act", std::string(700, '\x10'), ": byte 0", "768 or 772 bytes long, this file 700"},
      {"act count", "a.act", ActFile({{1, 2, 3}}, false) + Bytes().U16(300).U16(0xFFFF).str(), ": byte 768",
       "the table counts 300 colours (1 to 256)"},
      {"paint.net bad colour", "a.txt", ";paint.net Palette File\nFF000000\nFF00ZZ00\n", ":3",
       "\"FF00ZZ00\" is not a colour AARRGGBB"},
      {"hex list bad colour", "a.hex", "#ff0000\n#ff00\n", ":2", "\"#ff00\" is not a colour rrggbb or #rrggbb"},
      {"kde bad line", "a.colors", "KDE RGB Palette\n255 0\tRed\n", ":2", "without three numbers R G B"},
      {"plplot fewer colours than counted", "a.pal", "3\n#000000\n#ffffff\n", ":1",
       "the count line says 3 colours, the file holds 2"},
      {"plplot bad colour", "a.pal", "2\n#000000\n#ggg000\n", ":3", "\"#ggg000\" is not a colour #rrggbb"},
      {"plplot bad alpha", "a.pal", "1\n#000000 7\n", ":2", "an alpha in 0..1"},
      {"plplot cmap1", "a.pal", "v2 rgb\n2\n0.0 0.0 0.0 0.0 1.0 0\n1.0 1.0 1.0 1.0 1.0 0\n", ":1",
       "a PLplot cmap1 colour map: the control points of a continuous colour scale"},
      {"plplot cmap1 of the old kind", "a.pal", "2\n#5500ff 0 0\n#330000 100 0\n", ":2", "a PLplot cmap1 colour map"},
      {"json", "a.txt", "{\"colors\": [\"#ff0000\", \"#00ff00\"]}\n", ": error: not text (the palette tool's plain text)",
       "it looks like JSON, which palette convert does not read"},
      {"utf-16 decoded before it is read", "a.txt",
       Bytes().U8(0xFF).U8(0xFE).U16le('R').U16le('e').U16le('d').U16le('\t').U16le('1').str(), ":1",
       "without three numbers"},
      {"utf-16 of a binary format's extension", "a.ase", Bytes().U16('N').U16('a').U16('m').U16('e').U16(',').str(),
       ": error", "UTF-16 text without a byte order mark"},
      {"html", "a.gpl", "<!DOCTYPE html>\n<html><body>GIMP Palette</body></html>\n", ": error", "an HTML page"},
      {"nes palette", "a.pal", std::string(64 * 3, '\0'), ": error", "a NES palette"},
      {"png", "a.pal", std::string("\x89PNG\r\n\x1A\n", 8) + std::string(40, '\0'), ": error", "a PNG image"},
      {"xml of an unknown kind", "a.csv", "<?xml version=\"1.0\"?>\n<colors/>\n", ": error",
       "XML whose root element is <colors>"},
      {"zip of an unknown kind", "a.pal", ZipFile({{"palette.json", "{}"}}), ": error",
       "a zip archive holding neither swatchbook.xml nor colorset.xml"},
      {"gpl without a colour", "a.gpl", "GIMP Palette\nName: Empty\n", ": error", "the file holds no colour"},
      {"text without a colour line", "a.txt", "#Only a title\n#and a comment\n", ": error", "the file holds no colour"},
      {"text colour line of two numbers", "a.txt", "Red\t1\t2\n", ":1", "without three numbers"},
      {"gpl hexadecimal number", "a.gpl", "GIMP Palette\n0x10 0 0 Red\n", ":2", "without three numbers"},
      {"gpl NaN", "a.gpl", "GIMP Palette\nnan 0 0 Red\n", ":2", "without three numbers"},
      {"csv infinite number", "a.csv", "Name,R,G,B\nRed,inf,0,0\n", ":2", "\"inf\" is not a number"},
      {"ase NaN", "a.ase", Bytes().Text("ASEF").U16(1).U16(0).U32(1).U16(1).U32(22).U16(1).U16(0).Text("RGB ")
                              .U32(0x7FC00000).F32(0).F32(0).U16(2).str(),
       ": entry 1", "colour value 1 is not a finite number"},
      {"a NUL byte shown in the message", "a.gpl", std::string("GIMP Palette\n10 20 x\0y\n", 23), ":2",
       "\"10 20 x\\0y\""},
      {"xml document type", "a.xml",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE x [<!ENTITY lol \"lol\">]>\n<SCRIBUSCOLORS/>", ":2",
       "document type declaration"},
      {"xml undefined entity", "a.soc",
       "<color-table>\n<color name=\"&lol9;\" color=\"#ff0000\"/></color-table>", ":2", "undefined entity \"&lol9;\""},
      {"xml of an encoding palette does not read", "a.xml",
       "<?xml version=\"1.0\" encoding=\"koi8-r\"?>\n<SCRIBUSCOLORS/>", ":1", "declares the encoding \"koi8-r\""},
      {"encrypted zip member", "a.kpl", ZipFile({{"colorset.xml", "<Colorset/>"}}, "secret"), ":colorset.xml: error",
       "encrypted"},
      {"utf-16 without a byte order mark", "a.csv", Utf16Le("Name,R,G,B\nRed,1,2,3\n"), ": byte 0",
       "UTF-16 without a byte order mark"},
      {"utf-16 cut in a character", "a.csv", "\xFF\xFE" + Utf16Le("Name,R,G,B\nRed,1,2,3\n") + "x", ": byte 44",
       "odd number of bytes"},
      {"kpl groups nested too deep", "a.kpl", NestedKpl(65), ":colorset.xml:2", "groups nested more than 64 deep"},
      {"sbz groups nested too deep", "a.sbz", NestedSbz(65), ":swatchbook.xml:2", "groups nested more than 64 deep"},
      {"ase groups nested too deep", "a.ase", NestedAse(65), ": entry 65", "groups nested more than 64 deep"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string in = Write(row.name, row.bytes);
    EXPECT_EQ(Convert(in, Path("out.pal")), palette::kExitRefused) << err_.str();
    EXPECT_NE(err_.str().find(in + row.place), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find(row.message), std::string::npos) << err_.str();
    EXPECT_NE(err_.str().find("palette: " + Path("out.pal") + " not written"), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(Path("out.pal")));
    fs::remove(in);
  }
  EXPECT_TRUE(fs::is_empty(scratch_.path()));
}

TEST_F(ConvertTest, ContentOutranksTheExtensionWithAWarningWhereTheyDisagree) {
  const std::string gpl = "GIMP Palette\n10 20 30\tTeal-ish\n";
  std::string colourFile;
  std::vector<palette::LineProblem> problems;
  ASSERT_TRUE(palette::EncodePalette({"Teal-ish\t10\t20\t30"}, &colourFile, &problems));
  struct Row {
    const char* name;
    std::string bytes;
    const char* readAs;  // the format named in the warning; null when the extension fits
    const char* text;    // the plain text written
  };
  const Row rows[] = {
      {"gimp.pal", gpl, "gpl", "Teal-ish\t10\t20\t30\n"},
      {"gimp.txt", gpl, "gpl", "Teal-ish\t10\t20\t30\n"},
      {"jasc.gpl", "JASC-PAL\n0100\n1\n10 20 30\n", "jasc", "Colour 1 #0A141E\t10\t20\t30\n"},
      {"jasc.pal", "JASC-PAL\n0100\n1\n10 20 30\n", nullptr, "Colour 1 #0A141E\t10\t20\t30\n"},
      {"riff.pal", RiffPalFile({{10, 20, 30}}), nullptr, "Colour 1 #0A141E\t10\t20\t30\n"},
      {"plplot.pal", "1\n#0a141e\n", nullptr, "Colour 1 #0A141E\t10\t20\t30\n"},
      {"act.pal", ActFile({{10, 20, 30}}, true), "act", "Colour 1 #0A141E\t10\t20\t30\n"},
      {"csv.pal", "Name,R,G,B\nTeal-ish,10,20,30\n", "csv", "Teal-ish\t10\t20\t30\n"},
      {"tsv.txt", "Name\tR\tG\tB\nTeal-ish\t10\t20\t30\n", "tsv", "Teal-ish\t10\t20\t30\n"},
      {"tabs.csv", Table({kRussianHeader, {"Teal-ish", "10", "20", "30"}}, '\t'), "tsv", "Teal-ish\t10\t20\t30\n"},
      {"semicolons.tsv", Table({kRussianHeader, {"Teal-ish", "10", "20", "30"}}, ';'), "csv", "Teal-ish\t10\t20\t30\n"},
      {"semicolons.csv", Table({kRussianHeader, {"Teal-ish", "10", "20", "30"}}, ';'), nullptr, "Teal-ish\t10\t20\t30\n"},
      {"russian-1251.csv", Cp1251(Table({kRussianHeader, {"Teal-ish", "10", "20", "30"}}, ';')), nullptr,
       "Teal-ish\t10\t20\t30\n"},
      {"text.pal", "Teal-ish\t10\t20\t30\n", "text", "Teal-ish\t10\t20\t30\n"},
      {"colours.txt", colourFile, "pal", "Teal-ish\t10\t20\t30\n"},
      {"hex.txt", "#0a141e\n", "hex", "Colour 1 #0A141E\t10\t20\t30\n"},
      {"paintnet.txt", ";paint.net Palette File\nFF0A141E\n", nullptr, "Colour 1 #0A141E\t10\t20\t30\n"},
      {"kde.gpl", "KDE RGB Palette\n10 20 30 Teal-ish\n", "kde", "Teal-ish\t10\t20\t30\n"},
      {"scribus.soc", "<SCRIBUSCOLORS>\n<COLOR NAME=\"Teal-ish\" RGB=\"#0a141e\"/></SCRIBUSCOLORS>", "scribus",
       "Teal-ish\t10\t20\t30\n"},
      {"soc.xml", "<?xml version=\"1.0\"?>\n<office:color-table><draw:color draw:name=\"Teal-ish\" draw:color=\"#0a141e\"/>"
       "</office:color-table>", "soc", "Teal-ish\t10\t20\t30\n"},
      {"ase.aco", AseFile({{"Teal-ish", "RGB ", {10 / 255.0f, 20 / 255.0f, 30 / 255.0f}}}), "ase", "Teal-ish\t10\t20\t30\n"},
      {"aco.act", AcoFile({{"Teal-ish", 0, {10 * 257, 20 * 257, 30 * 257, 0}}}), "aco", "Teal-ish\t10\t20\t30\n"},
      {"book.kpl", ZipFile({{"swatchbook.xml", "<SwatchBook><materials><color><metadata><dc:identifier>Teal-ish"
                                               "</dc:identifier></metadata><values model=\"RGB\">0.0392157 0.0784314 "
                                               "0.117647</values></color></materials></SwatchBook>"}}),
       "sbz", "Teal-ish\t10\t20\t30\n"},
      {"gimp.data", gpl, nullptr, "Teal-ish\t10\t20\t30\n"},
      // Of the size of an Adobe colour table, yet text.
      {"hex-768.txt", std::string(96 * 8 - 8, '\n') + "#0a141e\n", "hex", "Colour 1 #0A141E\t10\t20\t30\n"},
      {"text-768.pal", std::string(768 - 18, '\n') + "Teal-ish\t10\t20\t30\n", "text", "Teal-ish\t10\t20\t30\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string in = Write(row.name, row.bytes);
    ASSERT_EQ(Convert(in, Path("out.txt")), palette::kExitOk) << err_.str();
    EXPECT_EQ(Contents(Path("out.txt")), row.text);
    if (row.readAs != nullptr) {
      EXPECT_NE(err_.str().find(in + ": warning: its content is " + row.readAs + " ("), std::string::npos) << err_.str();
      EXPECT_NE(err_.str().find(std::string("as its extension ") + fs::path(in).extension().string() +
                                " says: read as " + row.readAs + "\n"),
                std::string::npos)
          << err_.str();
    } else {
      EXPECT_EQ(err_.str().find("its content is"), std::string::npos) << err_.str();
    }
    fs::remove(in);
  }
}

TEST_F(ConvertTest, ZipMemberInflatingPastTheLimitIsRefused) {
  const std::string bomb = ZipFile({{"colorset.xml", std::string(palette::kMaxZipMember + 1, ' ')}});
  EXPECT_LT(bomb.size(), 1u << 20);
  EXPECT_EQ(Convert(Write("bomb.kpl", bomb), Path("out.txt")), palette::kExitRefused);
  EXPECT_NE(err_.str().find("bomb.kpl:colorset.xml: error: zip member inflates to more than"), std::string::npos)
      << err_.str();
  EXPECT_FALSE(fs::exists(Path("out.txt")));
}

TEST_F(ConvertTest, UsageErrorsAndMissingFilesExitTwo) {
  const std::string gpl = Write("in.gpl", "GIMP Palette\n1 2 3 A\n");
  struct Row {
    std::string in, out, from, to, message;
    std::string separator = "";
  };
  const Row rows[] = {
      {gpl, Path("out.xyz"), "", "", "cannot tell the format of " + Path("out.xyz") + " from its extension; name it with --to"},
      {Write("in.abc", "hello\n"), Path("out.pal"), "", "",
       "cannot tell the format of " + Path("in.abc") + " from its extension or its content; name it with --from"},
      {gpl, Path("out.pal"), "gimp", "", "unknown format \"gimp\" (--from takes pal, text, gpl, ase, aco, soc, scribus, "
                                         "sbz, kpl, csv, tsv, jasc, riff, plplot, act, paintnet, hex, kde)"},
      {gpl, Path("out.aco"), "", "", "aco files can only be read (--to takes pal, text, gpl, ase, csv, tsv)"},
      {gpl, Path("out.pal"), "", "", "--separator is for csv and tsv output, not pal", ";"},
      {gpl, Path("out.csv"), "", "", "unknown separator \"|\" (--separator takes , ; or tab)", "|"},
      {Path("missing.gpl"), Path("out.pal"), "", "", "cannot read " + Path("missing.gpl")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    EXPECT_EQ(Convert(row.in, row.out, row.from, row.to, "", row.separator), palette::kExitUsage);
    EXPECT_NE(err_.str().find(row.message), std::string::npos) << err_.str();
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch_.path()), fs::directory_iterator()), 2);  // in.gpl, in.abc
}

TEST_F(ConvertTest, FormatOptionsOverrideTheExtensions) {
  const std::string in = Write("palette.data", "GIMP Palette\n10 20 30\tTeal-ish\n");
  ASSERT_EQ(Convert(in, Path("out.data"), "gpl", "text"), palette::kExitOk) << err_.str();
  EXPECT_EQ(Contents(Path("out.data")), "Teal-ish\t10\t20\t30\n");
}

TEST_F(ConvertTest, WarningsNameTheInputAndItsLineOrEntry) {
  const std::string xml = Write("in.xml", "<SCRIBUSCOLORS>\n<COLOR NAME=\" Spaced\" RGB=\"#010203\"/>\n</SCRIBUSCOLORS>");
  ASSERT_EQ(Convert(xml, Path("out.pal")), palette::kExitOk);
  EXPECT_NE(err_.str().find(xml + ":2: warning: white space around the name \"Spaced\" is left out"), std::string::npos)
      << err_.str();
  const std::string gpl = Write("in.gpl", "GIMP Palette\n1 2 3\tFine\n300 0 0\tHot\n");
  ASSERT_EQ(Convert(gpl, Path("out.pal")), palette::kExitOk);
  EXPECT_NE(err_.str().find(gpl + ":3: warning: colour \"Hot\" lies outside sRGB: clamped to 255 0 0"),
            std::string::npos) << err_.str();
  const std::string ase = Write("in.ase", AseFile({{"", "RGB ", {0, 0, 1}}}));
  ASSERT_EQ(Convert(ase, Path("out.pal")), palette::kExitOk);
  EXPECT_NE(err_.str().find(ase + ": entry 1 (byte 12): warning: colour without a name is named \"Colour 1 #0000FF\""),
            std::string::npos) << err_.str();
}

// What a reader read otherwise than the file states, or passed over, is said with its place;
// and each colour arrives, in a name code page 1251 holds.
TEST_F(ConvertTest, InputReadOtherwiseThanStatedIsWarnedWithItsPlace) {
  const std::string cp1251Csv = "Name,R,G,B\r\n\xCA\xF0\xE0\xF1\xED\xFB\xE9,255,0,0\r\n";  // "Красный"
  struct Row {
    const char* what;
    const char* name;
    std::string bytes;
    const char* encoding;
    const char* warning;  // a piece of the warnings after the file's name, or "" for none
    const char* text;     // the plain text written
  };
  const Row rows[] = {
      {"code page 1251 csv", "a.csv", cp1251Csv, "", ":2: warning: byte 0xCA is not UTF-8: the text is read as code page 1251",
       "C Красный\t255\t0\t0\n"},
      {"code page 1251 named", "a.csv", cp1251Csv, "cp1251", ":2: warning: name \"Красный\" does not begin",
       "C Красный\t255\t0\t0\n"},
      {"code page 1251 gpl", "a.gpl", "GIMP Palette\n# \xCF\xE0\xEB\xE8\xF2\xF0\xE0\n1 2 3 Blue\n", "",
       ":2: warning: byte 0xCF is not UTF-8", "#Палитра \nBlue\t1\t2\t3\n"},
      {"utf-16 little endian with its mark", "a.gpl", "\xFF\xFE" + Utf16Le("GIMP Palette\n1 2 3 Blue\n"), "", "",
       "Blue\t1\t2\t3\n"},
      {"utf-16 big endian with its mark", "a.csv",
       "\xFE\xFF" + Bytes().Utf16("Name,R,G,B\nЖёлтый,255,255,0\n", false).str(), "",
       ":2: warning: name \"Жёлтый\" does not begin", "C Жёлтый\t255\t255\t0\n"},
      {"utf-16 named", "a.gpl", Utf16Le("GIMP Palette\n1 2 3 Blue\n"), "utf-16", "", "Blue\t1\t2\t3\n"},
      {"utf-16 kde known by its signature once decoded", "a.colors",
       "\xFF\xFE" + Utf16Le("KDE RGB Palette\n1 2 3 Blue\n"), "", "", "Blue\t1\t2\t3\n"},
      {"utf-16 jasc named, under the extension it shares", "a.pal", Utf16Le("JASC-PAL\n0100\n1\n1 2 3\n"), "utf-16",
       ":4: warning: colour without a name", "Colour 1 #010203\t1\t2\t3\n"},
      {"code page 1251 kde", "a.colors", "KDE RGB Palette\n1 2 3 \xD1\xE8\xED\xE8\xE9\n", "",
       ":2: warning: byte 0xD1 is not UTF-8", "C Синий\t1\t2\t3\n"},
      {"code page 1251 paint.net title", "a.txt", ";paint.net Palette File\n;Palette Name: \xD1\xE8\xED\xE8\xE9\nFF010203\n",
       "", ":2: warning: byte 0xD1 is not UTF-8", "#Синий \nColour 1 #010203\t1\t2\t3\n"},
      {"colour table beginning with the bytes of a byte order mark", "a.act",
       ActFile({{255, 254, 0}}, true), "", ": entry 1 (byte 0): warning: colour without a name", "Colour 1 #FFFE00\t255\t254\t0\n"},
      {"xml declaring windows-1251", "a.soc",
       "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<color-table>\n<color name=\"\xD1\xE8\xED\xE8\xE9\" "
       "color=\"#0000ff\"/></color-table>",
       "", ":3: warning: name \"Синий\" does not begin", "C Синий\t0\t0\t255\n"},
      {"text colour line read as text", "a.txt", "Красный\t255\t0\t0\nBlue\t0\t0\t255\n", "",
       ":1: warning: begins with the letter \"К\": read as a text line", "#расный 255 0 0\nBlue\t0\t0\t255\n"},
      {"text colour line after white space", "a.txt", " Red\t255\t0\t0\nBlue\t0\t0\t255\n", "",
       ":1: warning: begins with white space before a colour", "#Red 255 0 0\nBlue\t0\t0\t255\n"},
      {"ase counting fewer blocks than it holds", "a.ase",
       Bytes().Text("ASEF").U16(1).U16(0).U32(1).str() + AseFile({{"Red", "RGB ", {1, 0, 0}}, {"Blue", "RGB ", {0, 0, 1}}}).substr(12),
       "", ": byte 8: warning: the header counts 1 blocks, the file holds 2: all of them are read",
       "Red\t255\t0\t0\nBlue\t0\t0\t255\n"},
      {"ase model in capitals", "a.ase", Bytes().Text("ASEF").U16(1).U16(0).U32(1).U16(1).U32(16).U16(2).Utf16("G")
                                             .Text("GRAY").F32(1).U16(2).str(),
       "", "", "G\t255\t255\t255\n"},
      {"aco named section shorter than the first", "a.aco",
       Bytes().U16(1).U16(2).U16(0).U16(65535).U16(0).U16(0).U16(0).U16(0).U16(0).U16(0).U16(65535).U16(0)
           .U16(2).U16(1).U16(0).U16(65535).U16(0).U16(0).U16(0).U32(4).Utf16("Red").str(),
       "", ": entry 2 (byte 14): warning: colour of the first section has no named copy: kept without a name",
       "Red\t255\t0\t0\nColour 2 #0000FF\t0\t0\t255\n"},
      {"aco sections of different values", "a.aco",
       Bytes().U16(1).U16(1).U16(0).U16(0).U16(0).U16(65535).U16(0)
           .U16(2).U16(1).U16(0).U16(65535).U16(0).U16(0).U16(0).U32(4).Utf16("Red").str(),
       "", ": entry 1 (byte 18): warning: the two sections give colour 1 different values: the named section's is taken",
       "Red\t255\t0\t0\n"},
      {"kpl groups as prefixes", "a.kpl", NestedKpl(2), "", "", "g/g/Red\t255\t0\t0\n"},
      {"kpl nested to the limit", "a.kpl", NestedKpl(64), "", "", "Red\t255\t0\t0\n"},
      {"sbz nested to the limit", "a.sbz", NestedSbz(64), "", "", "r\t255\t0\t0\n"},
      {"ase nested to the limit", "a.ase", NestedAse(64), "", ": entry 65 (byte 652): warning: colour without a name",
       "Colour 1 #FF0000\t255\t0\t0\n"},
      {"sbz colour outside the book", "a.sbz",
       ZipFile({{"swatchbook.xml", "<SwatchBook><materials>\n<color><metadata><dc:identifier>r</dc:identifier></metadata>"
                                   "<values model=\"rgb\">1 0 0</values></color>\n<color><metadata><dc:identifier>b"
                                   "</dc:identifier></metadata><values model=\"RGB\">0 0 1</values></color>"
                                   "</materials><book><swatch material=\"b\"/></book></SwatchBook>"}}),
       "", ":swatchbook.xml:2: warning: colour \"r\" is in no swatch of the book: written after the book's colours",
       "b\t0\t0\t255\nr\t255\t0\t0\n"},
      {"exact repeat", "a.gpl", "GIMP Palette\n1 2 3 Untitled\n1 2 3 Untitled\n1 2 4 Untitled\n", "",
       ":3: warning: colour \"Untitled\" 1 2 3 repeats the one at line 2 exactly: written once",
       "Untitled\t1\t2\t3\nUntitled (2)\t1\t2\t4\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string in = Write(row.name, row.bytes);
    ASSERT_EQ(Convert(in, Path("out.txt"), "", "", row.encoding), palette::kExitOk) << err_.str();
    if (!std::string(row.encoding).empty()) {
      EXPECT_EQ(err_.str().find("not UTF-8"), std::string::npos) << err_.str();
    }
    if (std::string(row.warning).empty())
      EXPECT_EQ(err_.str(), "");
    else
      EXPECT_NE(err_.str().find(in + row.warning), std::string::npos) << err_.str();
    EXPECT_EQ(Contents(Path("out.txt")), row.text);
  }
}

TEST_F(ConvertTest, AnUnknownEncodingIsAUsageError) {
  const std::string gpl = Write("in.gpl", "GIMP Palette\n1 2 3 A\n");
  EXPECT_EQ(Convert(gpl, Path("out.pal"), "", "", "koi8-r"), palette::kExitUsage);
  EXPECT_NE(err_.str().find("unknown encoding \"koi8-r\" (--encoding takes utf-8, cp1251, utf-16)"), std::string::npos)
      << err_.str();
  EXPECT_FALSE(fs::exists(Path("out.pal")));
}

TEST_F(ConvertTest, TextThatIsNotTheUtf8ItIsSaidToBeIsRefused) {
  const std::string csv = Write("in.csv", "Name,R,G,B\n\xCA,1,2,3\n");
  EXPECT_EQ(Convert(csv, Path("out.pal"), "", "", "utf-8"), palette::kExitRefused);
  EXPECT_NE(err_.str().find(csv + ":2: error: byte 0xCA is not UTF-8, which --encoding says the text is"), std::string::npos)
      << err_.str();
  const std::string marked = Write("marked.csv", "\xEF\xBB\xBFName,R,G,B\n\xCA,1,2,3\n");
  EXPECT_EQ(Convert(marked, Path("out.pal")), palette::kExitRefused);
  EXPECT_NE(err_.str().find(marked + ":2: error: byte 0xCA is not UTF-8, which its byte order mark says"), std::string::npos)
      << err_.str();
}

TEST_F(ConvertTest, ColourFileToEachWritableFormatAndBackKeepsTheColours) {
  const std::string source = std::string(TINTARO_SOURCE_DIR) + "/palettes/ral-classic.pal";
  std::vector<std::string> colours;
  for (const std::string& line : Decoded(source))
    if (!line.empty() && line[0] != '#') colours.push_back(line);
  ASSERT_GT(colours.size(), 200u);
  const std::pair<const char*, const char*> outputs[] = {
      {".gpl", ""}, {".ase", ""}, {".csv", ""}, {".csv", ";"}, {".tsv", ""}, {".txt", ""}};
  for (const auto& [extension, separator] : outputs) {
    SCOPED_TRACE(std::string(extension) + " " + separator);
    const std::string there = Path(std::string("there") + extension);
    ASSERT_EQ(Convert(source, there, "", "", "", separator), palette::kExitOk) << err_.str();
    EXPECT_EQ(err_.str(), "");
    ASSERT_EQ(Convert(there, Path("back.pal")), palette::kExitOk) << err_.str();
    EXPECT_EQ(err_.str(), "");
    std::vector<std::string> back;
    for (const std::string& line : Decoded(Path("back.pal")))
      if (!line.empty() && line[0] != '#') back.push_back(line);
    EXPECT_EQ(back, colours);
  }
  // Formats with comments keep the information text too.
  ASSERT_EQ(Convert(source, Path("there.gpl")), palette::kExitOk);
  ASSERT_EQ(Convert(Path("there.gpl"), Path("back.pal")), palette::kExitOk);
  EXPECT_EQ(Contents(Path("back.pal")), Contents(source));
}

// Headers in English or Russian, in any case, separated by commas, semicolons or TABs; a
// separator that is not the format's own is said.
TEST_F(ConvertTest, TablesWithRussianOrEnglishHeadersAndAnySeparatorAreRead) {
  const std::vector<std::string> teal = {"Teal-ish", "10", "20", "30"};
  struct Row {
    const char* what;
    const char* name;
    std::string bytes;
    const char* from;
    const char* warning;  // a piece of the warnings after the file's name, or "" for none
  };
  const Row rows[] = {
      {"Russian header, semicolons, code page 1251", "a.csv", Cp1251(Table({kRussianHeader, teal}, ';')), "",
       ":1: warning: byte 0xCD is not UTF-8: the text is read as code page 1251"},
      {"Russian header in capitals", "a.csv", Table({{"НАЗВАНИЕ", "КРАСНЫЙ", "ЗЕЛЁНЫЙ", "СИНИЙ"}, teal}, ','), "", ""},
      {"Russian green without its dots, code page 1251", "a.csv",
       Cp1251(Table({{"Имя", "Красный", "Зеленый", "Синий"}, teal}, ';')), "", ":1: warning: byte 0xC8 is not UTF-8"},
      {"Russian hex column", "a.tsv", Table({{"Цвет", " имя "}, {"#0A141E", "Teal-ish"}}, '\t'), "", ""},
      {"hex and HTML in capitals", "a.csv", Table({{"Name", "HTML"}, {"Teal-ish", "#0a141e"}}, ';'), "", ""},
      {"English header in TABs", "a.tsv", Table({{"Label", "Red", "Green", "Blue"}, teal}, '\t'), "", ""},
      {"TABs read as csv", "a.txt", Table({kRussianHeader, teal}, '\t'), "csv",
       ":1: warning: the header row is separated by TABs, not the commas or semicolons of csv: read so"},
      {"semicolons read as tsv", "a.txt", Table({{"Title", "Hex"}, {"Teal-ish", "0A141E"}}, ';'), "tsv",
       ":1: warning: the header row is separated by semicolons, not the TABs of tsv: read so"},
      {"commas read as tsv", "a.txt", Table({kRussianHeader, teal}, ','), "tsv",
       ":1: warning: the header row is separated by commas, not the TABs of tsv: read so"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const std::string in = Write(row.name, row.bytes);
    ASSERT_EQ(Convert(in, Path("out.txt"), row.from), palette::kExitOk) << err_.str();
    if (std::string(row.warning).empty())
      EXPECT_EQ(err_.str(), "");
    else
      EXPECT_NE(err_.str().find(in + row.warning), std::string::npos) << err_.str();
    EXPECT_EQ(Contents(Path("out.txt")), "Teal-ish\t10\t20\t30\n");
    fs::remove(in);
  }
}

TEST_F(ConvertTest, TheSeparatorOptionSeparatesTheWrittenColumns) {
  std::string pal;
  std::vector<palette::LineProblem> problems;
  ASSERT_TRUE(palette::EncodePalette({"Red, dark\t128\t0\t0", "Z Жёлтый\t255\t255\t0"}, &pal, &problems));
  const std::string in = Write("in.pal", pal);
  const std::string bom = "\xEF\xBB\xBF";
  struct Row {
    const char* out;
    const char* separator;
    std::string bytes;
  };
  const Row rows[] = {
      {"out.csv", "", bom + "Name,R,G,B\r\n\"Red, dark\",128,0,0\r\nZ Жёлтый,255,255,0\r\n"},
      {"out.csv", ";", bom + "Name;R;G;B\r\n\"Red, dark\";128;0;0\r\nZ Жёлтый;255;255;0\r\n"},
      {"out.csv", ",", bom + "Name,R,G,B\r\n\"Red, dark\",128,0,0\r\nZ Жёлтый,255,255,0\r\n"},
      {"out.tsv", "", bom + "Name\tR\tG\tB\r\n\"Red, dark\"\t128\t0\t0\r\nZ Жёлтый\t255\t255\t0\r\n"},
      {"out.tsv", "tab", bom + "Name\tR\tG\tB\r\n\"Red, dark\"\t128\t0\t0\r\nZ Жёлтый\t255\t255\t0\r\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.out) + " " + row.separator);
    ASSERT_EQ(Convert(in, Path(row.out), "", "", "", row.separator), palette::kExitOk) << err_.str();
    EXPECT_EQ(Contents(Path(row.out)), row.bytes);
    ASSERT_EQ(Convert(Path(row.out), Path("back.txt")), palette::kExitOk) << err_.str();
    EXPECT_EQ(err_.str(), "");
    EXPECT_EQ(Contents(Path("back.txt")), "Red, dark\t128\t0\t0\nZ Жёлтый\t255\t255\t0\n");
  }
}

TEST_F(ConvertTest, CyrillicNamesSurviveTheTripThroughAse) {
  std::string pal;
  std::vector<palette::LineProblem> problems;
  ASSERT_TRUE(palette::EncodePalette({"Синий\t0\t0\t255", "Z Жёлтый\t255\t255\t0"}, &pal, &problems));
  ASSERT_EQ(Convert(Write("in.pal", pal), Path("out.ase")), palette::kExitOk);
  EXPECT_NE(Contents(Path("out.ase")).find(Bytes().Utf16("Жёлтый", false).str()), std::string::npos);
  ASSERT_EQ(Convert(Path("out.ase"), Path("back.txt")), palette::kExitOk);
  // "Синий" was a text line in the colour file, so only the second one is a colour.
  EXPECT_EQ(Contents(Path("back.txt")), "Z Жёлтый\t255\t255\t0\n");
}

}  // namespace
