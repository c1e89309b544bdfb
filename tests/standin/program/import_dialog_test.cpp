// Imports that reach the selection dialog: what is written for each answer of the user.
#include <cmath>
#include "expected/ExpectedTexts.h"
#include "tests/standin/program/ImportFixture.h"

namespace hosttest {
namespace {

// Names out of order on purpose: the dialog shows them by name.
const std::vector<std::string> kColours = {
    "#Выборка RAL",
    "RAL 3000\t175\t43\t30",
    "RAL 1000\t190\t189\t127",
    "RAL 9010\t255\t255\t255",
    "RAL 2000\t218\t110\t0",
};

double Scaled(int channel) { return channel * (1.0 / 255.0); }

std::vector<std::string> ManyColours(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("C" + std::to_string(100 + i) + "\t" + std::to_string(i) + "\t0\t0");
  return lines;
}

TEST_F(ImportTest, OkRightAwayWritesTheFirstColourByName) {
  const standin::host::ImportOutcome outcome = Import(Choose(ColourFile("ok.pal", kColours)));
  EXPECT_EQ(outcome.result, 0);
  EXPECT_TRUE(outcome.alerts.empty());
  ASSERT_TRUE(outcome.dialog);
  EXPECT_TRUE(outcome.dialog->accepted);
  EXPECT_EQ(outcome.dialog->selected, std::vector<int16_t>{1});
  EXPECT_EQ(outcome.dialog->info, Cp1251("Выборка RAL\r\n"));
  ASSERT_EQ(outcome.materials.size(), 1u);
  const standin::host::WrittenMaterial& written = outcome.materials[0];
  EXPECT_EQ(written.name, "RAL 1000");
  EXPECT_TRUE(written.created);
  EXPECT_EQ(written.surfaceRgb[0], Scaled(190));
  EXPECT_EQ(written.surfaceRgb[1], Scaled(189));
  EXPECT_EQ(written.surfaceRgb[2], Scaled(127));
  EXPECT_EQ(std::vector<double>(written.surfaceRgb, written.surfaceRgb + 3),
            std::vector<double>(written.specularRgb, written.specularRgb + 3));
}

// Channels outside 0..255 are painted with their low byte, and that is what the host sees.
TEST_F(ImportTest, RowsShowTheirNamesAndTheSwatchesAsPainted) {
  const standin::host::ImportOutcome outcome =
      Import(Choose(ColourFile("rows.pal", {"B\t256\t511\t300", "A\t-1\t0\t7", "B\t1\t2\t3"})));
  ASSERT_TRUE(outcome.dialog);
  struct Row {
    const char* name;
    uint32_t swatch;
  };
  const Row expected[] = {{"A", 0x0700FF}, {"B", 0x2CFF00}, {"B", 0x030201}};
  ASSERT_EQ(outcome.dialog->rows.size(), 3u);
  // Equal names may come in either order.
  const bool swapped = outcome.dialog->rows[1].swatch == expected[2].swatch;
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Row& want = expected[i == 0 || !swapped ? i : 3 - i];
    const standin::host::DialogRow& row = outcome.dialog->rows[i];
    EXPECT_EQ(row.text, want.name);
    EXPECT_EQ(row.swatch, want.swatch);
  }
}

// The list shows fifteen rows at a time; the report has every row's swatch all the same.
TEST_F(ImportTest, EveryRowHasItsSwatchInTheReportWhetherInViewOrNot) {
  const standin::host::ImportOutcome outcome = Import(Choose(ColourFile("long.pal", ManyColours(40))));
  ASSERT_TRUE(outcome.dialog);
  ASSERT_EQ(outcome.dialog->rows.size(), 40u);
  for (uint32_t i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(outcome.dialog->rows[i].text, "C" + std::to_string(100 + i));
    EXPECT_EQ(outcome.dialog->rows[i].swatch, i);  // channels (i, 0, 0)
  }
}

#if !defined(_WIN32)
// A swatch is what was painted: a row whose brush could not be made has none in the report,
// not the list's white background shown through, while a white swatch is reported white.
// (The stand-in's brushes can be made to fail on Linux only.)
TEST_F(ImportTest, ARowWhoseSwatchWasNotPaintedHasNoneInTheReport) {
  const std::string file = ColourFile("white.pal", {"A\t255\t255\t255", "B\t1\t2\t3", "C\t0\t0\t0"});
  standin::host::UserScript script = Choose(file);
  script.cancelDialog = true;
  Import(script);
  // The report paints its rows last, one brush each; a row whose centre shows the list's
  // background, as the white A does, is painted once more over another colour. So the last
  // four brushes are A's two, B's and C's, and a row that shows no fill takes one more.
  const int32_t first = standin::Calls(standin::FaultOperation::kBrush) - 3;
  struct Row {
    const char* name;
    std::vector<int32_t> failing;  // the brushes refused, counted from the report's first
    std::vector<std::optional<COLORREF>> swatches;
  };
  const Row rows[] = {
      {"every brush made", {}, {0xFFFFFF, 0x030201, 0x000000}},
      {"B's brush refused once, made when painted again", {2}, {0xFFFFFF, 0x030201, 0x000000}},
      {"B's brush refused both times", {2, 3}, {0xFFFFFF, std::nullopt, 0x000000}},
      {"the white A's brush refused both times", {0, 1}, {std::nullopt, 0x030201, 0x000000}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    standin::ResetFaults();
    for (const int32_t brush : row.failing) standin::FailNth(standin::FaultOperation::kBrush, first + brush);
    const standin::host::ImportOutcome outcome = Import(script);
    ASSERT_TRUE(outcome.dialog);
    std::vector<std::optional<COLORREF>> swatches;
    for (const standin::host::DialogRow& shown : outcome.dialog->rows) swatches.push_back(shown.swatch);
    EXPECT_EQ(swatches, row.swatches);
  }
}
#endif

TEST_F(ImportTest, AnswersInTheDialogDecideWhatIsWritten) {
  struct Row {
    const char* what;
    std::string order;
    std::optional<std::vector<int16_t>> rows;
    bool cancel;
    std::vector<int16_t> alerts;
    std::vector<std::string> written;
  };
  const Row rows[] = {
      {"nothing selected", "", std::vector<int16_t>{}, false, {32558}, {}},
      {"cancel", "", std::vector<int16_t>{1, 2}, true, {}, {}},
      {"two rows by name", "name", std::vector<int16_t>{4, 2}, false, {}, {"RAL 2000", "RAL 9010"}},
      {"two rows by brightness", "brightness", std::vector<int16_t>{1, 4}, false, {}, {"RAL 3000", "RAL 9010"}},
  };
  const std::string file = ColourFile("answers.pal", kColours);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    standin::host::UserScript script = Choose(file);
    script.order = row.order;
    script.selectRows = row.rows;
    script.cancelDialog = row.cancel;
    const standin::host::ImportOutcome outcome = Import(script);
    EXPECT_EQ(AlertIds(outcome), row.alerts);
    ASSERT_TRUE(outcome.dialog);
    EXPECT_EQ(outcome.dialog->accepted, !row.cancel);
    std::vector<std::string> written;
    for (const auto& material : outcome.materials) written.emplace_back(material.name.View());
    EXPECT_EQ(written, row.written);
    if (row.written.empty()) {
      EXPECT_EQ(CallsOf(93) + CallsOf(94) + CallsOf(96), 0);
    }
  }
}

TEST_F(ImportTest, MoreThanFiftyColoursAskFirst) {
  const std::string file = ColourFile("many.pal", ManyColours(51));
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm);
    standin::host::UserScript script = Choose(file);
    script.selectAll = true;
    script.confirm = confirm;
    const standin::host::ImportOutcome outcome = Import(script);
    ASSERT_EQ(outcome.alerts.size(), 1u);
    EXPECT_EQ(outcome.alerts[0].id, 32559);
    EXPECT_EQ(outcome.alerts[0].text, expected::Shown(expected::kAreYouSure, "51"));
    EXPECT_EQ(outcome.materials.size(), confirm ? 51u : 0u);
  }
}

// The second import finds what the first created, and the type-4 search ran only once.
TEST_F(ImportTest, ASecondImportModifiesAndReusesTheType4Index) {
  const std::string file = ColourFile("twice.pal", kColours);
  standin::host::UserScript script = Choose(file);
  script.selectRows = std::vector<int16_t>{1, 3};
  const standin::host::ImportOutcome first = Import(script);
  EXPECT_EQ(CallsOf(90), 1);
  const standin::host::ImportOutcome second = Import(script);
  EXPECT_EQ(CallsOf(90), 0);
  for (const standin::AttributeCall& call : standin::AttributeTrace()) EXPECT_NE(call.type, 4);
  ASSERT_EQ(first.materials.size(), 2u);
  ASSERT_EQ(second.materials.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(first.materials[i].created);
    EXPECT_FALSE(second.materials[i].created);
    EXPECT_EQ(second.materials[i].index, first.materials[i].index);
    EXPECT_EQ(second.materials[i].name, first.materials[i].name);
    EXPECT_EQ(second.materials[i].fillIndex, first.materials[i].fillIndex);
  }
  EXPECT_EQ(first.materials[0].fillIndex, 2);  // the host's solid fill
}

TEST_F(ImportTest, SelectingByNameFindsTheRowOfThatName) {
  standin::host::UserScript script = Choose(ColourFile("named.pal", kColours));
  script.order = "brightness";
  script.selectNames = {"RAL 3000"};
  const standin::host::ImportOutcome outcome = Import(script);
  ASSERT_EQ(outcome.materials.size(), 1u);
  EXPECT_EQ(outcome.materials[0].name, "RAL 3000");
}

}  // namespace
}  // namespace hosttest
