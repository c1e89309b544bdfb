// `palette convert` on files: damaged input of every kind exits 1 naming the file and the
// place and leaves no output; usage errors exit 2; warnings carry the input's line or entry;
// colour files go to the other formats and back with the same colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "standin/base/WholeFile.h"
#include "tests/support/ScratchFolder.h"
#include "tests/tools/convert/SwatchWriters.h"
#include "tools/palette/Commands.h"
#include "tools/palette/Convert.h"
#include "tools/palette/LineCodec.h"
#include "tools/palette/convert/ZipArchive.h"

namespace {

namespace fs = std::filesystem;
using converttest::AcoFile;
using converttest::AseFile;
using converttest::Bytes;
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
              const std::string& encoding = "") {
    err_.str("");
    return palette::RunConvert(in, out, from, to, encoding, err_);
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
      {"gpl header", "a.gpl", "JASC-PAL\n", ":1", "not a GIMP palette"},
      {"gpl colour line", "a.gpl", "GIMP Palette\n# c\n10 20 Name\n", ":3", "without three numbers"},
      {"broken xml", "a.soc", "<?xml version=\"1.0\"?>\n<office:color-table>\n<draw:color draw:name=\"x\"",
       ":3", "broken XML"},
      {"xml of another format", "a.soc", "<SCRIBUSCOLORS/>", ":1", "root element is <SCRIBUSCOLORS>"},
      {"scribus hex", "a.xml", "<SCRIBUSCOLORS>\n<COLOR NAME=\"x\" RGB=\"#12\"/></SCRIBUSCOLORS>", ":2",
       "is not #rrggbb"},
      {"not a zip", "a.sbz", "PK but not really", ": error", "not a zip archive"},
      {"damaged zip member", "a.sbz", damagedZip, ":swatchbook.xml: error", "damaged zip member"},
      {"zip without its member", "a.kpl", zip, ": error", "holds no colorset.xml"},
      {"broken xml in a zip", "a.sbz", ZipFile({{"swatchbook.xml", "<SwatchBook>\n<materials>"}}),
       ":swatchbook.xml:2", "broken XML"},
      {"csv header", "a.csv", "Colour name,Value\nRed,1\n", ":1", "header row names no name column"},
      {"csv short row", "a.csv", "Name,R,G,B\nRed,1,2\n", ":2", "has no column 4"},
      {"csv open quote", "a.csv", "Name,R,G,B\n\"Red,1,2,3\n", ":2", "quoted field is not closed"},
      {"text without a TAB", "a.txt", "#x\nRed 1 2 3\n", ":2", "colour line without a TAB"},
      {"colour file line too long", "a.pal", std::string(1500, 'A'), ":1", "1500 bytes"},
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
  };
  const Row rows[] = {
      {gpl, Path("out.xyz"), "", "", "cannot tell the format of " + Path("out.xyz") + " from its extension; name it with --to"},
      {Path("in.abc"), Path("out.pal"), "", "", "cannot tell the format of " + Path("in.abc")},
      {gpl, Path("out.pal"), "jasc", "", "unknown format \"jasc\" (--from takes pal, text, gpl, ase, aco, soc, scribus, sbz, kpl, csv, tsv)"},
      {gpl, Path("out.aco"), "", "", "aco files can only be read (--to takes pal, text, gpl, ase, csv)"},
      {Path("missing.gpl"), Path("out.pal"), "", "", "cannot read " + Path("missing.gpl")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.message);
    EXPECT_EQ(Convert(row.in, row.out, row.from, row.to), palette::kExitUsage);
    EXPECT_NE(err_.str().find(row.message), std::string::npos) << err_.str();
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch_.path()), fs::directory_iterator()), 1);  // in.gpl only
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

TEST_F(ConvertTest, ColourFileToEachWritableFormatAndBackKeepsTheColours) {
  const std::string source = std::string(TINTARO_SOURCE_DIR) + "/palettes/ral-classic.pal";
  std::vector<std::string> colours;
  for (const std::string& line : Decoded(source))
    if (!line.empty() && line[0] != '#') colours.push_back(line);
  ASSERT_GT(colours.size(), 200u);
  for (const char* extension : {".gpl", ".ase", ".csv", ".txt"}) {
    SCOPED_TRACE(extension);
    const std::string there = Path(std::string("there") + extension);
    ASSERT_EQ(Convert(source, there), palette::kExitOk) << err_.str();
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
