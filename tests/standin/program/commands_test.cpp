// The host program's commands as the command line runs them: the JSON report, the exit
// status and the database file of --db.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "common/ModuleLoader.h"
#include "standin/base/StandinControl.h"
#include "standin/program/HostCommands.h"
#include "tests/support/ColourFileBytes.h"
#include "tests/support/ScratchFolder.h"

namespace hosttest {
namespace {

using standin::host::ImportOptions;
using standin::host::RunImportCommand;

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class CommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::ResetFaults();
    std::ofstream(folder_ / "c.pal", std::ios::binary)
        << testsupport::ColourFileBytes({"#Info", "RAL 3000\t175\t43\t30", "RAL 1000\t190\t189\t127"});
    options_.modulePath = standin::DefaultModulePath();
    options_.script.file = (folder_ / "c.pal").string();
    options_.json = true;
  }
  void TearDown() override {
    standin::ResetFaults();
    EXPECT_TRUE(standin::LiveObjects().empty()) << ::testing::PrintToString(standin::LiveObjects());
  }

  // Runs the import; its exit status, with the JSON report in `report`.
  int Run(nlohmann::json* report) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunImportCommand(options_, out, err);
    error_ = err.str();
    *report = out.str().empty() ? nlohmann::json() : nlohmann::json::parse(out.str());
    return status;
  }

  testsupport::ScratchFolder scratch_{"cmd"};
  const std::filesystem::path folder_ = scratch_.path();
  ImportOptions options_;
  std::string error_;
};

TEST_F(CommandTest, JsonReportHoldsTheWholeSessionInOrder) {
  nlohmann::ordered_json report;
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunImportCommand(options_, out, err), standin::host::kExitOk) << err.str();
  report = nlohmann::ordered_json::parse(out.str());
  std::vector<std::string> keys;
  for (const auto& item : report.items()) keys.push_back(item.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"addon", "alerts", "dialog", "materials", "database", "notices", "errors", "debug", "results"}));
  EXPECT_EQ(report["addon"]["name"], "Tintaro");
  EXPECT_EQ(report["dialog"]["info"], "Info\r\n");
  EXPECT_EQ(report["dialog"]["rows"][0]["name"], "RAL 1000");
  EXPECT_EQ(report["dialog"]["rows"][0]["rgb"].get<std::vector<int>>(), (std::vector<int>{190, 189, 127}));
  EXPECT_EQ(report["dialog"]["rows"][0]["swatch"], "#BEBD7F");
  EXPECT_EQ(report["dialog"]["response"], "accept");
  ASSERT_EQ(report["materials"].size(), 1u);
  EXPECT_EQ(report["materials"][0]["action"], "created");
  // The doubles read back exactly.
  EXPECT_EQ(report["materials"][0]["color"][0].get<double>(), 190 * (1.0 / 255.0));
  std::vector<std::string> calls;
  for (const auto& result : report["results"]) calls.push_back(result["call"]);
  EXPECT_EQ(calls, (std::vector<std::string>{"SetImportedFuncAddrs", "GetExportedFuncAddrs", "DescribeAddOn",
                                             "RegisterAddOnMenu", "StartAddOn", "menu command", "StopAddOn"}));
  EXPECT_TRUE(report["debug"].empty());
}

// The host's error for memory running out, raised through the add-on, is the program running
// out of memory: the import stopped part way, so the database file keeps what it held, and
// main tells it (tests/badinput/memory_limit_test.cpp) after the report.
TEST_F(CommandTest, RunningOutOfMemoryUnderTheAddOnSavesNothingAndIsRaisedAfterTheReport) {
  options_.databasePath = (folder_ / "db.json").string();
  nlohmann::json first;
  ASSERT_EQ(Run(&first), standin::host::kExitOk) << error_;
  const std::string saved = Contents(*options_.databasePath);

  standin::FailNth(standin::FaultOperation::kAppend, 1);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_THROW(RunImportCommand(options_, out, err), std::bad_alloc);
  const nlohmann::json report = nlohmann::json::parse(out.str());
  ASSERT_EQ(report["errors"].size(), 1u);
  EXPECT_EQ(report["errors"][0]["class"], "BMOutOfMemoryException");
  EXPECT_EQ(report["errors"][0]["id"], -108);
  EXPECT_EQ(report["errors"][0]["description"], "Korvenal memory manager out of memory.");
  EXPECT_TRUE(report["results"][5]["result"].is_null());
  EXPECT_EQ(report["results"][6]["call"], "StopAddOn");  // the host went on
  EXPECT_EQ(report["database"]["saved"], false);
  EXPECT_EQ(report["database"]["error"], "the import ran out of memory");
  EXPECT_EQ(Contents(*options_.databasePath), saved);
  EXPECT_EQ(err.str(), "");
}

TEST_F(CommandTest, UnloadingWithoutStopShowsTheDebugNote) {
  options_.stop = false;
  nlohmann::json report;
  ASSERT_EQ(Run(&report), standin::host::kExitOk);
  ASSERT_EQ(report["debug"].size(), 2u);
  EXPECT_EQ(report["debug"][1], "\n");
}

TEST_F(CommandTest, AModuleThatCannotBeLoadedIsAUsageError) {
  options_.modulePath = (folder_ / "c.pal").string();
  nlohmann::json report;
  EXPECT_EQ(Run(&report), standin::host::kExitUsage);
  EXPECT_TRUE(report.is_null());
  EXPECT_NE(error_.find("cannot load"), std::string::npos) << error_;
}

#if !defined(_WIN32)
// Real windows are the Windows build's: the Linux build says so instead of importing.
TEST_F(CommandTest, RealWindowsOnTheLinuxBuildAreAUsageError) {
  options_.window = standin::host::WindowRun{};
  nlohmann::json report;
  EXPECT_EQ(Run(&report), standin::host::kExitUsage);
  EXPECT_TRUE(report.is_null());
  EXPECT_NE(error_.find("--window needs the Windows build"), std::string::npos) << error_;
}
#endif

TEST_F(CommandTest, DatabaseFileIsCreatedThenModifiedByTheSameColours) {
  options_.databasePath = (folder_ / "db.json").string();
  nlohmann::json first;
  ASSERT_EQ(Run(&first), standin::host::kExitOk) << error_;
  ASSERT_TRUE(std::filesystem::exists(*options_.databasePath));
  nlohmann::json second;
  ASSERT_EQ(Run(&second), standin::host::kExitOk) << error_;
  EXPECT_EQ(first["materials"][0]["action"], "created");
  EXPECT_EQ(second["materials"][0]["action"], "modified");
  EXPECT_EQ(second["materials"][0]["index"], first["materials"][0]["index"]);
}

TEST_F(CommandTest, ADamagedDatabaseFileIsReportedAndNeverOverwritten) {
  options_.databasePath = (folder_ / "db.json").string();
  std::ofstream(*options_.databasePath) << "{ not json";
  nlohmann::json report;
  EXPECT_EQ(Run(&report), standin::host::kExitUsage);
  EXPECT_FALSE(error_.empty());
  EXPECT_EQ(Contents(*options_.databasePath), "{ not json");
}

TEST_F(CommandTest, RowSelectionsAreReadAsTheCommandLineGivesThem) {
  struct Row {
    const char* text;
    bool valid;
    bool all;
    std::vector<int16_t> rows;
  };
  const Row rows[] = {
      {"all", true, true, {}},        {"none", true, false, {}},       {"1,3,7-9", true, false, {1, 3, 7, 8, 9}},
      {"2", true, false, {2}},        {"0", false, false, {}},         {"3-1", false, false, {}},
      {"1-", false, false, {}},       {"x", false, false, {}},         {"", false, false, {}},
      {"1,,2", false, false, {}},     {"40000", false, false, {}},     {"32768", false, false, {}},
      {"5,1-3,2-6,3", true, false, {1, 2, 3, 4, 5, 6}},                  {"32767", true, false, {32767}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    std::vector<int16_t> parsed;
    bool all = false;
    ASSERT_EQ(standin::host::ParseRowSelection(row.text, &parsed, &all), row.valid);
    if (!row.valid) continue;
    EXPECT_EQ(all, row.all);
    EXPECT_EQ(parsed, row.rows);
  }
}

// 16,384 ranges of every row: merged, they are the 32,767 rows once, not 536 million entries.
TEST_F(CommandTest, AVeryLongListOfWideRangesSelectsEachRowOnce) {
  std::string text = "1-32767";
  for (int i = 1; i < 16384; ++i) text += ",1-32767";
  std::vector<int16_t> parsed;
  bool all = false;
  ASSERT_TRUE(standin::host::ParseRowSelection(text, &parsed, &all));
  ASSERT_EQ(parsed.size(), 32767u);
  for (size_t i = 0; i < parsed.size(); ++i) ASSERT_EQ(parsed[i], static_cast<int16_t>(i + 1));
}

}  // namespace
}  // namespace hosttest
