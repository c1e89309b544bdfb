// The colour file reader through the reader harness (the bytes in a block of exactly their
// size, so that the sanitizers see any read past the end), with the built module's resources
// as the add-on's own.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "addon/import/ColorFileReader.h"
#include "tests/support/ColourFileBytes.h"
#include "tests/support/OwnResources.h"
#include "tools/readerrun/ReaderRun.h"

using ReadOutcome = readerrun::ReaderOutcome;

class ReaderTest : public ::testing::Test {
 protected:
  static ReadOutcome Read(const std::string& bytes, const std::string& initialInfo = "") {
    return readerrun::RunReader(bytes, initialInfo);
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
