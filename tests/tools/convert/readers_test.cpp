// Each reader on a small file of its format: the names, models, components and places of the
// colours, and the title and comments, as the file states them; and each such file known by
// its content alone.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/tools/convert/SwatchWriters.h"
#include "tools/palette/LineCodec.h"
#include "tools/palette/formats/Formats.h"
#include "tools/palette/formats/Sniffing.h"

namespace {

using converttest::AcoFile;
using converttest::ActFile;
using converttest::AseFile;
using converttest::RiffPalFile;
using converttest::ZipFile;
using palette::ColourModel;
using palette::SourcePalette;

struct Expected {
  std::string name;
  ColourModel model;
  std::vector<double> c;
  int line;   // or 0
  int entry;  // or 0
  std::string group = "";
};

struct Case {
  const char* what;
  palette::PaletteReader read;
  std::string bytes;
  std::string title;
  std::vector<std::string> comments;
  std::vector<Expected> colours;
};

const std::string kSwatchBook = R"(<?xml version="1.0" encoding="UTF-8"?>
<SwatchBook version="0.7" xmlns:dc="http://purl.org/dc/elements/1.1/">
  <metadata><dc:title>Book</dc:title><dc:description>About it</dc:description></metadata>
  <materials>
    <color><metadata><dc:identifier>lab</dc:identifier></metadata>
      <values model="RGB">1 0 0</values><values model="Lab">50 10 -20</values></color>
    <color><metadata><dc:identifier>c1</dc:identifier><dc:title>Cyan</dc:title></metadata>
      <values model="CMYK">1 0 0 0.5</values></color>
    <color><metadata><dc:identifier>g</dc:identifier></metadata><values model="GRAY">0.25</values></color>
    <color><metadata><dc:identifier>h</dc:identifier></metadata><values model="HSV">0.5 1 1</values></color>
  </materials>
  <book><swatch material="c1"/><group><swatch material="lab"/><swatch material="h"/></group><break/><swatch material="g"/></book>
</SwatchBook>
)";

const std::string kColorSet = R"(<?xml version="1.0" encoding="UTF-8"?>
<Colorset version="1.0" name="Kit" comment="For tests" columns="4">
 <ColorSetEntry name="Red" id="1" spot="false" bitdepth="U8"><sRGB r="1" g="0" b="0"/><Position row="0" column="0"/></ColorSetEntry>
 <Group name="More" rows="1">
  <ColorSetEntry name="Lab one" bitdepth="F32"><Lab L="60" a="-5" b="7" space="Lab identity built-in"/></ColorSetEntry>
  <ColorSetEntry name="Ink"><CMYK c="0" m="1" y="0" k="0.2" space="x"/></ColorSetEntry>
 </Group>
 <ColorSetEntry name="Grey"><Gray g="0.5" space="y"/></ColorSetEntry>
</Colorset>
)";

std::vector<Case> Cases() {
  return {
      {"gpl", palette::ReadGpl,
       "GIMP Palette\nName: Test set\nColumns: 4\n#\n# made by hand\n255   0   0\tRed\n  0 128 255 Sky blue \n\n1 2 3\n",
       "Test set", {"", "made by hand"},
       {{"Red", ColourModel::Rgb, {1, 0, 0}, 6, 0},
        {"Sky blue", ColourModel::Rgb, {0, 128 / 255.0, 1}, 7, 0},
        {"", ColourModel::Rgb, {1 / 255.0, 2 / 255.0, 3 / 255.0}, 9, 0}}},
      {"ase with a group", palette::ReadAse,
       AseFile({{"Red", "RGB ", {1, 0, 0}}, {"Ink", "CMYK", {0.1f, 0.2f, 0.3f, 0.4f}},
                {"Lab", "LAB ", {0.5f, 10, -20}}, {"Grey", "Gray", {0.25f}}, {"Жёлтый", "RGB ", {1, 1, 0}}},
               "Group"),
       "", {},
       {{"Red", ColourModel::Rgb, {1, 0, 0}, 0, 2, "Group"},
        {"Ink", ColourModel::Cmyk, {0.1, 0.2, 0.3, 0.4}, 0, 3, "Group"},
        {"Lab", ColourModel::Lab, {50, 10, -20}, 0, 4, "Group"},
        {"Grey", ColourModel::Grey, {0.25}, 0, 5, "Group"},
        {"Жёлтый", ColourModel::Rgb, {1, 1, 0}, 0, 6, "Group"}}},
      {"aco versions 1 and 2", palette::ReadAco,
       AcoFile({{"Red", 0, {65535, 0, 0, 0}},
                {"Hue", 1, {32768, 65535, 65535, 0}},
                {"Ink", 2, {0, 65535, 32768, 65535}},
                {"Lab", 7, {5000, static_cast<uint16_t>(-1000), 2000, 0}},
                {"Grey", 8, {2500, 0, 0, 0}},
                {"Wide", 9, {10000, 0, 5000, 0}}}),
       "", {},
       {{"Red", ColourModel::Rgb, {1, 0, 0}, 0, 1},
        {"Hue", ColourModel::Hsv, {32768 / 65535.0, 1, 1}, 0, 2},
        {"Ink", ColourModel::Cmyk, {1, 0, 1 - 32768 / 65535.0, 0}, 0, 3},
        {"Lab", ColourModel::Lab, {50, -10, 20}, 0, 4},
        {"Grey", ColourModel::Grey, {0.75}, 0, 5},
        {"Wide", ColourModel::Cmyk, {1, 0, 0.5, 0}, 0, 6}}},
      {"aco version 1 only", palette::ReadAco, AcoFile({{"", 0, {0, 65535, 0, 0}}}, false), "", {},
       {{"", ColourModel::Rgb, {0, 1, 0}, 0, 1}}},
      {"soc", palette::ReadSoc,
       "<?xml version=\"1.0\"?>\n<office:color-table xmlns:office=\"o\" xmlns:draw=\"d\">\n"
       "  <draw:color draw:name=\"Chart 1\" draw:color=\"#004586\"/>\n  <draw:color draw:name=\"B\" draw:color=\"#FFFFFF\"/>\n"
       "</office:color-table>\n",
       "", {},
       {{"Chart 1", ColourModel::Rgb, {0, 0x45 / 255.0, 0x86 / 255.0}, 3, 0},
        {"B", ColourModel::Rgb, {1, 1, 1}, 4, 0}}},
      {"scribus", palette::ReadScribus,
       "<?xml version=\"1.0\"?>\n<SCRIBUSCOLORS Name=\"Kit\">\n"
       " <COLOR NAME=\" Hex\" RGB=\"#ff8000\"/>\n <COLOR NAME=\"Ink\" CMYK=\"#00ff0080\" Spot=\"0\"/>\n"
       " <COLOR NAME=\"Exact\" SPACE=\"CMYK\" CMYK=\"#00000003\" K=\"1\"/>\n"
       " <COLOR NAME=\"Screen\" SPACE=\"RGB\" R=\"10\" G=\"20\" B=\"30\"/>\n"
       " <COLOR NAME=\"L\" SPACE=\"Lab\" L=\"40\" A=\"1\" B=\"-2\"/>\n</SCRIBUSCOLORS>\n",
       "Kit", {},
       {{" Hex", ColourModel::Rgb, {1, 128 / 255.0, 0}, 3, 0},
        {"Ink", ColourModel::Cmyk, {0, 1, 0, 128 / 255.0}, 4, 0},
        {"Exact", ColourModel::Cmyk, {0, 0, 0, 0.01}, 5, 0},
        {"Screen", ColourModel::Rgb, {10 / 255.0, 20 / 255.0, 30 / 255.0}, 6, 0},
        {"L", ColourModel::Lab, {40, 1, -2}, 7, 0}}},
      {"sbz in book order", palette::ReadSwatchBooker, ZipFile({{"swatchbook.xml", kSwatchBook}}), "Book",
       {"About it"},
       {{"Cyan", ColourModel::Cmyk, {1, 0, 0, 0.5}, 7, 0},
        {"lab", ColourModel::Lab, {50, 10, -20}, 5, 0},
        {"h", ColourModel::Hsv, {0.5, 1, 1}, 10, 0},
        {"g", ColourModel::Grey, {0.75}, 9, 0}}},
      {"kpl with a group", palette::ReadKpl,
       ZipFile({{"mimetype", "application/x-krita-palette"}, {"colorset.xml", kColorSet}}), "Kit", {"For tests"},
       {{"Red", ColourModel::Rgb, {1, 0, 0}, 3, 0},
        {"Lab one", ColourModel::Lab, {60, -5, 7}, 5, 0, "More"},
        {"Ink", ColourModel::Cmyk, {0, 1, 0, 0.2}, 6, 0, "More"},
        {"Grey", ColourModel::Grey, {0.5}, 8, 0}}},
      {"csv with quotes and a BOM", palette::ReadCsv,
       "\xEF\xBB\xBF" "Code,Name,Red,Green,Blue\r\n1,\"Dark, \"\"deep\"\" red\",128,0,0\r\n\r\n2,Plain,0,0.5,255\r\n", "", {},
       {{"Dark, \"deep\" red", ColourModel::Rgb, {128 / 255.0, 0, 0}, 2, 0},
        {"Plain", ColourModel::Rgb, {0, 0.5 / 255, 1}, 4, 0}}},
      {"csv with semicolons and hex", palette::ReadCsv, "name;hex\nOne;#0000FF\nTwo;00ff00\n", "", {},
       {{"One", ColourModel::Rgb, {0, 0, 1}, 2, 0}, {"Two", ColourModel::Rgb, {0, 1, 0}, 3, 0}}},
      {"tsv", palette::ReadTsv, "R\tG\tB\tName\n1\t2\t3\tFirst one\n", "", {},
       {{"First one", ColourModel::Rgb, {1 / 255.0, 2 / 255.0, 3 / 255.0}, 2, 0}}},
      {"plain text as the add-on reads it", palette::ReadPlainText,
       "#Palette\n\nRed\t255\t0\t0\n;Note\nBlue 2\t0 0\t255 ignored\n", "", {"Palette", "Note"},
       {{"Red", ColourModel::Rgb, {1, 0, 0}, 3, 0}, {"Blue 2", ColourModel::Rgb, {0, 0, 1}, 5, 0}}},
      {"jasc with CR LF and an alpha", palette::ReadJasc, "JASC-PAL\r\n0100\r\n3\r\n255 0 0\r\n0 128 255 255\r\n\r\n1 2 3\r\n",
       "", {},
       {{"", ColourModel::Rgb, {1, 0, 0}, 4, 0},
        {"", ColourModel::Rgb, {0, 128 / 255.0, 1}, 5, 0},
        {"", ColourModel::Rgb, {1 / 255.0, 2 / 255.0, 3 / 255.0}, 7, 0}}},
      {"riff past another chunk", palette::ReadRiffPal, RiffPalFile({{255, 0, 0}, {0, 0, 128}}, true), "", {},
       {{"", ColourModel::Rgb, {1, 0, 0}, 0, 1}, {"", ColourModel::Rgb, {0, 0, 128 / 255.0}, 0, 2}}},
      {"act with its count", palette::ReadAct, ActFile({{255, 255, 255}, {0, 64, 0}}, true, 1), "", {},
       {{"", ColourModel::Rgb, {1, 1, 1}, 0, 1}, {"", ColourModel::Rgb, {0, 64 / 255.0, 0}, 0, 2}}},
      {"paint.net", palette::ReadPaintNet,
       ";paint.net Palette File\n;Palette Name: Pico\n;Colors: 3\nFF1D2B53\n801d2b54\n00ff00\n", "Pico", {"Colors: 3"},
       {{"", ColourModel::Rgb, {0x1D / 255.0, 0x2B / 255.0, 0x53 / 255.0}, 4, 0},
        {"", ColourModel::Rgb, {0x1D / 255.0, 0x2B / 255.0, 0x54 / 255.0}, 5, 0},
        {"", ColourModel::Rgb, {0, 1, 0}, 6, 0}}},
      {"hex list", palette::ReadHexList, "#FF0000\n00ff80\n\n  #0000ff  \n", "", {},
       {{"", ColourModel::Rgb, {1, 0, 0}, 1, 0},
        {"", ColourModel::Rgb, {0, 1, 128 / 255.0}, 2, 0},
        {"", ColourModel::Rgb, {0, 0, 1}, 4, 0}}},
      {"kde", palette::ReadKde, "KDE RGB Palette\n# Web colours\n255 255 255\tWhite\n  0   0   0 Jet black\n", "",
       {"Web colours"},
       {{"White", ColourModel::Rgb, {1, 1, 1}, 3, 0}, {"Jet black", ColourModel::Rgb, {0, 0, 0}, 4, 0}}},
      {"plplot cmap0 with alphas", palette::ReadPlplot, "3\n#000000\n#ff0000 1.0\n#0000FF 0.5\n", "", {},
       {{"", ColourModel::Rgb, {0, 0, 0}, 2, 0},
        {"", ColourModel::Rgb, {1, 0, 0}, 3, 0},
        {"", ColourModel::Rgb, {0, 0, 1}, 4, 0}}},
  };
}

const palette::PaletteFormat& FormatReadBy(palette::PaletteReader read) {
  for (const palette::PaletteFormat& format : palette::PaletteFormats())
    if (format.read == read) return format;
  throw std::logic_error("no format has this reader");
}

TEST(ConvertReaders, EachFormatGivesItsColoursTitleAndComments) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const SourcePalette palette = c.read(c.bytes, palette::TextEncoding::Automatic);
    EXPECT_EQ(palette.title, c.title);
    EXPECT_EQ(palette.comments, c.comments);
    ASSERT_EQ(palette.colours.size(), c.colours.size());
    for (size_t i = 0; i < c.colours.size(); ++i) {
      SCOPED_TRACE(c.colours[i].name);
      const palette::SourceColour& read = palette.colours[i];
      EXPECT_EQ(read.name, c.colours[i].name);
      EXPECT_EQ(read.value.model, c.colours[i].model);
      for (size_t k = 0; k < c.colours[i].c.size(); ++k) EXPECT_NEAR(read.value.c[k], c.colours[i].c[k], 1e-6) << k;
      EXPECT_EQ(read.where.line, c.colours[i].line);
      EXPECT_EQ(read.where.entry, c.colours[i].entry);
      EXPECT_EQ(read.group, c.colours[i].group);
    }
  }
}

TEST(ConvertReaders, EachFormatIsKnownByItsContentAlone) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const palette::Recognition recognised = palette::RecogniseInput("palette.data", c.bytes);
    ASSERT_NE(recognised.format, nullptr);
    EXPECT_STREQ(recognised.format->name, FormatReadBy(c.read).name);
    EXPECT_EQ(recognised.message, "");
  }
  std::string colourFile;
  std::vector<palette::LineProblem> problems;
  ASSERT_TRUE(palette::EncodePalette({"#Title", "Red\t255\t0\t0"}, &colourFile, &problems));
  ASSERT_NE(palette::RecogniseInput("palette.data", colourFile).format, nullptr);
  EXPECT_STREQ(palette::RecogniseInput("palette.data", colourFile).format->name, "pal");
}

TEST(ConvertReaders, AdobeColourTableWithoutCountHoldsAll256Colours) {
  const SourcePalette palette = palette::ReadAct(ActFile({{1, 2, 3}}, false));
  ASSERT_EQ(palette.colours.size(), 256u);
  EXPECT_NEAR(palette.colours[0].value.c[2], 3 / 255.0, 1e-9);
  EXPECT_EQ(palette.colours[255].where.entry, 256);
  EXPECT_EQ(palette.colours[255].where.offset, 765);
}

TEST(ConvertReaders, ColourFileIsReadThroughTheToolsDecoding) {
  std::string bytes;
  std::vector<palette::LineProblem> problems;
  ASSERT_TRUE(palette::EncodePalette({"#Title", "Red\t255\t0\t0"}, &bytes, &problems));
  const SourcePalette palette = palette::ReadColourFile(bytes);
  EXPECT_EQ(palette.comments, std::vector<std::string>{"Title"});
  ASSERT_EQ(palette.colours.size(), 1u);
  EXPECT_EQ(palette.colours[0].name, "Red");
  EXPECT_EQ(palette.colours[0].where.line, 2);
}

}  // namespace
