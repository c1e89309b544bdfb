// A scratch folder per test, native paths for the file library, and the check that a test
// left no host object behind.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <gtest/gtest.h>
#include "common/Cp1251.h"
#include "standin/base/StandinControl.h"
#include "standin/files/FileLibrary.h"
#include "tests/support/ScratchFolder.h"

namespace filestest {

// A UTF-8 text as a path in the platform's path encoding.
inline std::string Native(const std::string& utf8) {
#if defined(_WIN32)
  std::string cp1251;
  EXPECT_TRUE(standin::Utf8ToCp1251(utf8, &cp1251)) << utf8;
  return cp1251;
#else
  return utf8;
#endif
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::ResetFaults();
  }
  void TearDown() override {
    standin::ResetFaults();
    EXPECT_TRUE(standin::LiveObjects().empty()) << ::testing::PrintToString(standin::LiveObjects());
  }

  // Writes `bytes` to `name` in the scratch folder and returns its native path.
  std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  std::string PathIn(const std::string& name) const { return (folder_ / name).string(); }

  static HostFileLocation LocationOf(const std::string& nativePath) {
    HostFileLocation location;
    HostFileLibrary::SetPath(&location, nativePath);
    return location;
  }

 private:
  testsupport::ScratchFolder scratch_{"files"};
  const std::filesystem::path folder_ = scratch_.path();
};

}  // namespace filestest
