// Every malformed colour file of files/ through the whole host program, as a user would run
// it: the alerts, the dialog, the materials and the exit status that files/cases.json names.
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "common/Cp1251.h"
#include "expected/ExpectedTexts.h"
#include "tests/badinput/RunProgram.h"

namespace badinput {
namespace {

using json = nlohmann::json;

constexpr double kChannelScale = 1.0 / 255.0;
const std::string kFiles = TINTARO_SOURCE_DIR "/tests/badinput/files";

json Cases() {
  std::ifstream in(kFiles + "/cases.json");
  return json::parse(in);
}

// The swatch's channels as the host reads them back from the painting: each channel's low byte.
json PaintedChannels(const json& rgb) {
  json channels = json::array();
  for (size_t c = 0; c < 3; ++c) channels.push_back(rgb[c].get<int32_t>() & 0xFF);
  return channels;
}

// "#rrggbb" of the same swatch.
std::string SwatchOf(const json& rgb) {
  const json channels = PaintedChannels(rgb);
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", channels[0].get<int>(), channels[1].get<int>(),
                channels[2].get<int>());
  return text;
}

// Each alert of the case is its id and, for a message with %s, the text put in its place.
void CheckAlerts(const json& shown, const json& alerts) {
  ASSERT_EQ(shown.size(), alerts.size()) << shown.dump();
  for (size_t i = 0; i < alerts.size(); ++i) {
    const expected::Alert* alert = expected::AlertOf(alerts[i][0].get<int>());
    ASSERT_NE(alert, nullptr) << alerts[i].dump();
    const std::string argument = alerts[i].size() > 1 ? alerts[i][1].get<std::string>() : "";
    EXPECT_EQ(shown[i]["id"], alert->id);
    EXPECT_EQ(shown[i]["text"], expected::Shown(standin::Cp1251ToUtf8(alert->message), argument));
  }
}

void CheckChannels(const json& channels, const json& rgb) {
  for (size_t c = 0; c < 3; ++c)
    EXPECT_EQ(channels[c].get<double>(), static_cast<double>(rgb[c].get<int32_t>()) * kChannelScale);
}

// Every row was selected, so the rows and the created materials name the same colours.
void CheckDialogAndMaterials(const json& report, const json& expected) {
  const json& materials = expected["materials"];
  ASSERT_EQ(report["materials"].size(), materials.size()) << report["materials"].dump();
  if (!expected["dialog"].get<bool>()) {
    EXPECT_TRUE(report["dialog"].is_null());
    return;
  }
  const json& dialog = report["dialog"];
  ASSERT_TRUE(dialog.is_object());
  EXPECT_EQ(dialog["response"], "accept");
  ASSERT_EQ(dialog["rows"].size(), materials.size());
  for (size_t i = 0; i < materials.size(); ++i) {
    SCOPED_TRACE(materials[i][0].get<std::string>());
    const json& row = dialog["rows"][i];
    const json& written = report["materials"][i];
    EXPECT_EQ(row["name"], materials[i][0]);
    EXPECT_EQ(row["rgb"], PaintedChannels(materials[i][1]));
    EXPECT_EQ(row["swatch"], SwatchOf(materials[i][1]));
    EXPECT_EQ(written["name"], materials[i][0]);
    EXPECT_EQ(written["action"], "created");
    CheckChannels(written["color"], materials[i][1]);
    CheckChannels(written["color2"], materials[i][1]);
  }
}

TEST(BadInput, EveryMalformedColourFileGivesItsOutcomeThroughTheHostProgram) {
  const json cases = Cases();
  ASSERT_FALSE(cases.empty());
  for (const json& entry : cases) {
    const std::string file = entry["file"];
    SCOPED_TRACE(file + ": " + entry["description"].get<std::string>());
    const ProgramRun run =
        RunProgram(HostProgram(), {"import", file, "--json", "--select", "all", "--confirm", "yes"}, kFiles);
    EXPECT_EQ(run.exitStatus, entry["exit"].get<int>());
    const json report = json::parse(run.output, nullptr, false);
    ASSERT_FALSE(report.is_discarded()) << run.output;
    EXPECT_TRUE(report["errors"].empty()) << report["errors"].dump();
    CheckAlerts(report["alerts"], entry["alerts"]);
    CheckDialogAndMaterials(report, entry);
  }
}

}  // namespace
}  // namespace badinput
