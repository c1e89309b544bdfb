// The scene's expected outcome under a fault, and its check.
#include "tests/faults/ExpectedImport.h"
#include <algorithm>
#include <gtest/gtest.h>
#include "expected/ExpectedTexts.h"
#include "tests/support/ColourFileBytes.h"

namespace faulttest {
namespace {

constexpr int16_t kAlertCannotRead = 32556;
constexpr double kChannelScale = 1.0 / 255.0;

struct ExpectedMaterial {
  int16_t index;
  std::string name;
  bool created;
};

const SceneColour& ColourNamed(const std::string& name) {
  const auto& colours = SceneColours();
  return *std::find_if(colours.begin(), colours.end(),
                       [&](const SceneColour& colour) { return name == colour.name; });
}

// The dialog opens ordered by name, whether or not the sort had its temporary block.
std::vector<std::string> RowNames() {
  std::vector<std::string> names;
  for (const SceneColour& colour : SceneColours()) names.push_back(colour.name);
  std::sort(names.begin(), names.end());
  return names;
}

bool Picked(const std::string& name) {
  const auto& picked = PickedNames();
  return std::find(picked.begin(), picked.end(), name) != picked.end();
}

std::vector<int16_t> PickedRows(const std::vector<std::string>& rows) {
  std::vector<int16_t> numbers;
  for (size_t i = 0; i < rows.size(); ++i)
    if (Picked(rows[i])) numbers.push_back(static_cast<int16_t>(i + 1));
  return numbers;
}

// The writes in row order; `names` grows by every material created.
std::vector<ExpectedMaterial> ExpectedWrites(const Expectation& expected, std::vector<std::string>* names) {
  std::vector<ExpectedMaterial> writes;
  if (expected.ending != Ending::kWhole || expected.emptySelection) return writes;
  for (const std::string& name : RowNames()) {
    const auto& skipped = expected.notWritten;
    if (!Picked(name) || std::find(skipped.begin(), skipped.end(), name) != skipped.end()) continue;
    const auto stored = std::find(names->begin(), names->end(), name);
    const bool created = stored == names->end();
    writes.push_back({static_cast<int16_t>(stored - names->begin()), name, created});
    if (created) names->push_back(name);
  }
  return writes;
}

void CheckChannels(const double (&channels)[3], const SceneColour& colour) {
  for (int c = 0; c < 3; ++c) EXPECT_EQ(channels[c], colour.rgb[c] * kChannelScale) << "channel " << c;
}

void CheckWritten(const standin::host::WrittenMaterials& written,
                  const std::vector<ExpectedMaterial>& writes, int16_t type4) {
  ASSERT_EQ(written.size(), writes.size());
  for (size_t i = 0; i < writes.size(); ++i) {
    SCOPED_TRACE(writes[i].name);
    EXPECT_EQ(written[i].name.View(), writes[i].name);
    EXPECT_EQ(written[i].index, writes[i].index);
    EXPECT_EQ(written[i].created, writes[i].created);
    EXPECT_EQ(written[i].fillIndex, type4);
    CheckChannels(written[i].surfaceRgb, ColourNamed(writes[i].name));
    CheckChannels(written[i].specularRgb, ColourNamed(writes[i].name));
  }
}

void CheckDialog(const standin::host::ImportOutcome& outcome, const Expectation& expected) {
  ASSERT_TRUE(outcome.dialog);
  const std::vector<std::string> rows = RowNames();
  std::vector<std::string> shown;
  for (const standin::host::DialogRow& row : outcome.dialog->rows) shown.push_back(row.text);
  EXPECT_EQ(shown, rows);
  EXPECT_EQ(outcome.dialog->selected, PickedRows(rows));
  EXPECT_TRUE(outcome.dialog->accepted);
  EXPECT_EQ(outcome.dialog->info, expected.infoCut ? SceneInfo().substr(0, 255) : SceneInfo());
}

void CheckEnding(const standin::host::ImportOutcome& outcome, const Expectation& expected) {
  switch (expected.ending) {
    case Ending::kWhole:
      EXPECT_EQ(outcome.result, 0);
      EXPECT_TRUE(outcome.alerts.empty());
      EXPECT_TRUE(outcome.errors.empty());
      CheckDialog(outcome, expected);
      break;
    case Ending::kCannotRead:
      EXPECT_EQ(outcome.result, 0);
      ASSERT_EQ(outcome.alerts.size(), 1u);
      EXPECT_EQ(outcome.alerts[0].id, kAlertCannotRead);
      EXPECT_EQ(outcome.alerts[0].text,
                expected::Shown(expected::kCannotRead, testsupport::Cp1251(SceneFileName())));
      EXPECT_TRUE(outcome.errors.empty());
      EXPECT_FALSE(outcome.dialog);
      break;
    case Ending::kOutOfMemory:
      EXPECT_FALSE(outcome.result);
      EXPECT_TRUE(outcome.alerts.empty());
      ASSERT_EQ(outcome.errors.size(), 1u);
      EXPECT_EQ(outcome.errors[0].call, "menu command");
      EXPECT_EQ(outcome.errors[0].className, "BMOutOfMemoryException");
      EXPECT_EQ(outcome.errors[0].id, -108);
      EXPECT_EQ(outcome.errors[0].message, "VA::Push: cannot allocate the needed memory!");
      break;
    case Ending::kNoCommand:
      EXPECT_TRUE(outcome.result && *outcome.result != 0);
      EXPECT_TRUE(outcome.alerts.empty());
      EXPECT_TRUE(outcome.errors.empty());
      EXPECT_FALSE(outcome.dialog);
      break;
  }
}

// The stored material keeps what only its fetch could carry over; its colour is new only
// when it was written.
void CheckExisting(const standin::AttributeDatabase& database, bool written, int16_t type4) {
  const std::optional<AttributeRecord> stored = database.Find(kAttributeTypeMaterial, kExistingIndex);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->textureScaleX, kExistingScale);
  EXPECT_EQ(stored->textureScaleY, kExistingScale);
  if (written) {
    CheckChannels(stored->surfaceRgb, ColourNamed(ExistingName()));
    EXPECT_EQ(stored->fillIndex, type4);
    EXPECT_EQ(stored->transparencyPercent, 0);
  } else {
    for (double channel : stored->surfaceRgb) EXPECT_EQ(channel, kExistingChannel);
    EXPECT_EQ(stored->fillIndex, 1);
    EXPECT_EQ(stored->transparencyPercent, 40);
  }
}

}  // namespace

std::vector<std::string> MaterialNames(const standin::AttributeDatabase& database) {
  std::vector<std::string> names;
  for (const AttributeRecord& record : database.OfType(kAttributeTypeMaterial))
    names.emplace_back(standin::RecordName(record));
  return names;
}

void CheckImport(const standin::host::ImportOutcome& outcome, const Expectation& expected,
                 const std::vector<std::string>& before, int16_t type4,
                 const standin::AttributeDatabase& database) {
  CheckEnding(outcome, expected);
  std::vector<std::string> names = before;
  const std::vector<ExpectedMaterial> writes = ExpectedWrites(expected, &names);
  CheckWritten(outcome.materials, writes, type4);
  EXPECT_EQ(MaterialNames(database), names);
  const bool existingWritten = std::any_of(writes.begin(), writes.end(), [](const ExpectedMaterial& m) {
    return m.name == ExistingName();
  });
  CheckExisting(database, existingWritten, type4);
}

}  // namespace faulttest
