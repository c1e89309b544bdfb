// A test with a fresh folder of its own, and the file helpers the tests of reading and saving
// share: plant a file, read one back, list the folder, check a failure's fault and wording.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "common/WholeFile.h"

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <unistd.h>
#endif

namespace testsupport {

namespace fs = std::filesystem;
using standin::FileFault;
using standin::FileOutcome;

class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process in the name: builds of other trees may run these tests at the same time.
#if defined(_WIN32)
    const unsigned long process = GetCurrentProcessId();
#else
    const unsigned long process = static_cast<unsigned long>(getpid());
#endif
    dir_ = fs::temp_directory_path() / ("folder-" + std::to_string(process) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir_, fs::perms::all, ignored);
    fs::remove_all(dir_, ignored);
  }

  fs::path Path(const char* name) const { return dir_ / name; }
  fs::path Plant(const char* name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  static std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename().string());
    return names;
  }
  static void ExpectFailure(const FileOutcome& outcome, FileFault fault, const std::string& message) {
    EXPECT_EQ(outcome.fault, fault) << outcome.message;
    EXPECT_EQ(outcome.message, message);
  }

  fs::path dir_;
};

}  // namespace testsupport
