// What an import leaves out is said in the outcome's notices: rows and names to select that
// the list does not have, and colours the database has no room for; an import that leaves
// nothing out says nothing. The host reads no colour file: colours the list had no row for
// are the palette tool's to tell, not the report's.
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

class ImportNoticesTest : public ImportTest {
 protected:
  std::string ThreeColours() {
    return ColourFile("three.pal", {"RAL 1000\t190\t189\t127", "RAL 2000\t218\t110\t0", "RAL 3000\t175\t43\t30"});
  }
};

TEST_F(ImportNoticesTest, RowsAndNamesTheListDoesNotHaveAreNamed) {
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

TEST_F(ImportNoticesTest, ColoursTheFullMaterialTypeCannotTakeAreCounted) {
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

// A full list is all the host sees of a file with more colours than rows: the report shows
// the rows and says nothing of lines it has no reader for.
TEST_F(ImportNoticesTest, ColoursBeyondTheListsLastRowAreNotTheHostsToCount) {
  using testsupport::ScrambledLine;
  std::string bytes;
  for (int i = 1; i <= 32767 + 2; ++i) bytes += ScrambledLine("C" + std::to_string(i) + "\t1\t2\t3") + "\r\n";
  UserScript script = Choose(RawFile("many.pal", bytes));
  script.cancelDialog = true;
  const ImportOutcome outcome = Import(script);
  ASSERT_TRUE(outcome.dialog);
  EXPECT_EQ(outcome.dialog->rows.size(), 32767u);
  EXPECT_EQ(outcome.notices, Notices{});
}

}  // namespace
}  // namespace hosttest
