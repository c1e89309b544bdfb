// What an import leaves out is said in the outcome's notices: rows and names to select that
// the list does not have, colours beyond the list's 32,767 rows, and colours the database
// has no room for; an import that leaves nothing out says nothing.
#include <gtest/gtest.h>
#include <cstring>
#include <optional>
#include "tests/standin/program/ImportFixture.h"
#include "tests/support/ColourFileBytes.h"

namespace hosttest {
namespace {

using standin::host::ImportOutcome;
using standin::host::UserScript;
using Notices = std::vector<std::string>;

class LeftOutTest : public ImportTest {
 protected:
  std::string ThreeColours() {
    return ColourFile("three.pal", {"RAL 1000\t190\t189\t127", "RAL 2000\t218\t110\t0", "RAL 3000\t175\t43\t30"});
  }
};

TEST_F(LeftOutTest, RowsAndNamesTheListDoesNotHaveAreNamed) {
  struct Row {
    const char* name;
    std::optional<std::vector<int16_t>> rows;
    std::vector<std::string> names;
    Notices notices;
  };
  const Row rows[] = {
      {"rows and names that are there", std::vector<int16_t>{1, 3}, {"RAL 2000"}, {}},
      {"rows past the end", std::vector<int16_t>{2, 4, 7, 9},
       {},
       {"--select: 3 of the rows asked for lie beyond the 3 rows of the list, from row 4 on"}},
      {"names not there", std::nullopt,
       {"RAL 9999", "RAL 1000", Cp1251("Жёлтый")},
       {"--select-name \"RAL 9999\": no row of the list has that name",
        "--select-name \"Жёлтый\": no row of the list has that name"}},
  };
  const std::string file = ThreeColours();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    UserScript script = Choose(file);
    script.selectRows = row.rows;
    script.selectNames = row.names;
    const ImportOutcome outcome = Import(script);
    ASSERT_TRUE(outcome.dialog);
    EXPECT_EQ(outcome.notices, row.notices);
  }
}

TEST_F(LeftOutTest, ColoursTheFullMaterialTypeCannotTakeAreCounted) {
  for (int32_t i = static_cast<int32_t>(database_.Count(kAttributeTypeMaterial)); i < standin::kMaxAttributesPerType;
       ++i) {
    AttributeRecord material{};
    material.type = kAttributeTypeMaterial;
    const std::string name = "M" + std::to_string(i);
    std::memcpy(material.name, name.c_str(), name.size() + 1);
    ASSERT_EQ(database_.Add(material), 0);
  }
  UserScript script = Choose(ThreeColours());
  script.selectAll = true;
  const ImportOutcome outcome = Import(script);
  EXPECT_TRUE(outcome.materials.empty());
  EXPECT_EQ(outcome.notices,
            (Notices{"3 colours not created as materials: the database holds the most of that type it can (32767)"}));
}

// The count tells colour lines as the reader does: a line's content ends at its first stored
// NUL, and a colour line is one whose descrambled first character is a letter or digit. Lines
// run across the host's reads of 64 KiB, and one CR ends a read with its LF in the next.
TEST_F(LeftOutTest, ColoursBeyondTheListsLastRowAreCounted) {
  using testsupport::ScrambledLine;
  const std::string colours = [] {
    std::string bytes;
    for (int i = 1; i <= 32767; ++i) bytes += ScrambledLine("C" + std::to_string(i) + "\t1\t2\t3") + "\r\n";
    return bytes;
  }();
  struct Row {
    const char* name;
    std::string tail;  // stored lines after 32767 colour lines, each ending in its break
    int extra;         // colours among them
  };
  const Row rows[] = {
      {"colour lines", ScrambledLine("D1\t1\t2\t3") + "\r\n" + ScrambledLine("D2\t1\t2\t3"), 2},
      {"a colour line with a NUL and bytes after it", ScrambledLine("D1\t1\t2\t3") + std::string("\0#junk", 6), 1},
      {"a line that stores a NUL first", std::string("\0", 1) + ScrambledLine("D1\t1\t2\t3"), 0},
      {"text and empty lines", ScrambledLine("#text") + "\r\r\n" + ScrambledLine("#D1\t1\t2\t3"), 0},
      {"CR breaks only", ScrambledLine("D1\t1\t2\t3") + "\r" + ScrambledLine("D2\t1\t2\t3") + "\r", 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The first line's length puts one CR last in the host's first read of 64 KiB.
    std::string bytes;
    for (size_t pad = 0; bytes.size() <= 65536 || bytes[65535] != '\r'; ++pad) {
      ASSERT_LT(pad, 64u);
      bytes = ScrambledLine("#" + std::string(pad, 'x')) + "\r\n" + colours + row.tail;
    }
    ASSERT_EQ(bytes[65536], '\n');
    UserScript script = Choose(RawFile("many.pal", bytes));
    script.cancelDialog = true;
    const ImportOutcome outcome = Import(script);
    ASSERT_TRUE(outcome.dialog);
    EXPECT_EQ(outcome.dialog->rows.size(), 32767u);
    const Notices expected = row.extra == 0 ? Notices{}
                                            : Notices{"the file holds " + std::to_string(32767 + row.extra) +
                                                      " colours; the list shows only the first 32767"};
    EXPECT_EQ(outcome.notices, expected);
  }
}

}  // namespace
}  // namespace hosttest
