// Programs that meet over one database: imports at the same time take turns and lose no
// material, a program that finds the database in use says for whom it waits and gives up
// after --wait, and imports killed at any moment leave the old or the new database, whose
// next save removes what they left.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/WholeFile.h"
#include "tests/badinput/ProgramFolder.h"
#include "tests/badinput/RunProgram.h"

namespace badinput {
namespace {

namespace fs = std::filesystem;

const std::string kPalettes = TINTARO_SOURCE_DIR "/palettes/";

class ConcurrencyTest : public ::testing::Test {
 protected:
  ConcurrencyTest() : folder_(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    folder_.File("ral.pal", ProgramFolder::Contents(kPalettes + "ral-classic.pal"));
  }
  ProgramRun Import(const std::string& rows, const RunOptions& options = {}, const std::string& wait = "60") const {
    return RunProgram(HostProgram(), {"import", "ral.pal", "--db", "db.json", "--select", rows, "--json", "--wait", wait},
                      folder_.str(), options);
  }
  // The names of the materials the database holds; fails the test when it cannot be listed.
  std::set<std::string> MaterialsSaved() const {
    const ProgramRun run = RunProgram(HostProgram(), {"materials", "--db", "db.json", "--json"}, folder_.str());
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    std::set<std::string> names;
    const nlohmann::json listed = nlohmann::json::parse(run.output, nullptr, false);
    if (listed.is_object())
      for (const auto& material : listed["materials"]) names.insert(material["name"].get<std::string>());
    return names;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  ProgramFolder folder_;
};

TEST_F(ConcurrencyTest, ImportsAtTheSameTimeTakeTurnsAndLoseNoMaterial) {
  const std::vector<std::string> rows = {"1-10", "11-20", "21-30", "31-40"};
  std::vector<ProgramRun> runs(rows.size());
  std::vector<std::thread> threads;
  for (size_t i = 0; i < rows.size(); ++i) threads.emplace_back([&, i] { runs[i] = Import(rows[i]); });
  for (std::thread& thread : threads) thread.join();
  std::set<std::string> created;
  for (const ProgramRun& run : runs) {
    ASSERT_EQ(run.exitStatus, 0) << run.errors;
    const nlohmann::json report = nlohmann::json::parse(run.output);
    EXPECT_EQ(report["database"]["saved"], true);
    for (const auto& material : report["materials"]) created.insert(material["name"].get<std::string>());
  }
  EXPECT_EQ(created.size(), 40u);
  const std::set<std::string> saved = MaterialsSaved();
  for (const std::string& name : created) EXPECT_EQ(saved.count(name), 1u) << name;
  EXPECT_EQ(Names(), (std::vector<std::string>{"db.json", "ral.pal"}));
}

// The test process holds the database's lock as another program would.
TEST_F(ConcurrencyTest, AProgramFindingTheDatabaseInUseSaysForWhomItWaitsThenGivesUp) {
  ASSERT_EQ(Import("1-3").exitStatus, 0);
  const std::string before = ProgramFolder::Contents(folder_ / "db.json");
  standin::FileLock lock;
  ASSERT_TRUE(standin::LockFile(folder_ / "db.json", standin::LockKind::kExclusive, {}, &lock));
  const std::string holder = "process " + std::to_string(ProcessId());
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    const char* refusal;
  };
  const Case cases[] = {
      {"import", {"import", "ral.pal", "--db", "db.json", "--select", "all", "--wait", "0.3"}, "cannot save db.json: "},
      {"materials", {"materials", "--db", "db.json", "--wait", "0.3"}, "cannot read db.json: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun run = RunProgram(HostProgram(), c.arguments, folder_.str());
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.output, "");
    const std::string waiting = "standin-host: db.json is in use by ";
    ASSERT_NE(run.errors.find(waiting), std::string::npos) << run.errors;
    EXPECT_EQ(run.errors.find(waiting, run.errors.find(waiting) + 1), std::string::npos) << "said once: " << run.errors;
    EXPECT_NE(run.errors.find(holder), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("; waiting up to 0.3 s"), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find(std::string("standin-host: ") + c.refusal + "In use by "), std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("(waited 0.3 s)"), std::string::npos) << run.errors;
  }
  EXPECT_EQ(ProgramFolder::Contents(folder_ / "db.json"), before);
}

TEST_F(ConcurrencyTest, KilledImportsLeaveTheOldOrTheNewDatabaseAndTheNextSaveCleansUp) {
  ASSERT_EQ(Import("1").exitStatus, 0);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> delay(5, 400);
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE(round);
    RunOptions options;
    options.killAfterMs = delay(random);
    Import(round % 2 == 0 ? "all" : "1-5", options);
    EXPECT_GE(MaterialsSaved().size(), 1u);
  }
  const ProgramRun last = Import("all");
  ASSERT_EQ(last.exitStatus, 0) << last.errors;
  EXPECT_EQ(Names(), (std::vector<std::string>{"db.json", "ral.pal"}));
}

}  // namespace
}  // namespace badinput
