// Runs the colour file reader over bytes held in a block of exactly their size (so that the
// sanitizers see any read past the end) with the built module's resources as the add-on's
// own, and collects what it produced.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "addon/host/HostResources.h"
#include "addon/import/ColorFileReader.h"
#include "standin/base/StandinControl.h"
#include "tests/support/OwnResources.h"
#include "tests/support/ColourFileBytes.h"

struct ReadOutcome {
  int32_t result;
  std::vector<RalData> colours;
  std::string info;
  std::vector<standin::ShownAlert> alerts;
};

class ReaderTest : public ::testing::Test {
 protected:
  static ReadOutcome Read(const std::string& bytes, const std::string& initialInfo = "") {
    auto data = std::make_unique<char[]>(bytes.size());
    std::memcpy(data.get(), bytes.data(), bytes.size());
    auto info = std::make_unique<char[]>(kInfoTextSize);  // zeroed
    std::memcpy(info.get(), initialInfo.data(), initialInfo.size());
    VAArray<RalData> colours(4);
    standin::ClearShownAlerts();
    ReadOutcome outcome;
    outcome.result =
        ParseColorFile(data.get(), static_cast<int32_t>(bytes.size()), &colours, info.get());
    for (uint32_t i = 1; i <= colours.GetCount(); ++i) outcome.colours.push_back(*colours[i]);
    outcome.info = info.get();
    outcome.alerts = standin::ShownAlerts();
    return outcome;
  }

  static ReadOutcome ReadLines(const std::vector<std::string>& lines,
                               const std::string& lineBreak = "\r\n") {
    return Read(testsupport::ColourFileBytes(lines, lineBreak));
  }

  static std::vector<std::string> Names(const ReadOutcome& outcome) {
    std::vector<std::string> names;
    for (const RalData& colour : outcome.colours) names.emplace_back(colour.name);
    return names;
  }

  testsupport::OwnResources resources_;
};
