// A started add-on in the stand-in host, colour files in a scratch folder, and imports that
// must each leave no host object behind.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "common/ModuleLoader.h"
#include "standin/attributes/AttributeTrace.h"
#include "standin/attributes/HostDefaults.h"
#include "standin/base/StandinControl.h"
#include "standin/program/HostProgram.h"
#include "standin/toolkit/AlertScript.h"
#include "tests/support/ColourFileBytes.h"
#include "tests/support/ScratchFolder.h"

namespace hosttest {

using testsupport::Cp1251;

class ImportTest : public ::testing::Test {
 protected:
  ImportTest() : host_(&database_) { standin::AddHostDefaults(&database_); }

  void SetUp() override {
    standin::ResetFaults();
    std::string error;
    ASSERT_TRUE(host_.Load(standin::DefaultModulePath(), &error)) << error;
    host_.StartUp();
  }
  void TearDown() override {
    host_.ShutDown(true);
    standin::ResetFaults();
  }

  // A colour file of `lines` (UTF-8 texts) under `name` (UTF-8); its native path.
  std::string ColourFile(const std::string& name, const std::vector<std::string>& lines) {
    std::vector<std::string> plain;
    for (const std::string& line : lines) plain.push_back(Cp1251(line));
    return RawFile(name, testsupport::ColourFileBytes(plain));
  }
  std::string RawFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = folder_ / std::filesystem::u8path(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return Native(name);
  }
  std::string Native(const std::string& name) const {
#if defined(_WIN32)
    return (folder_.string() + "\\") + Cp1251(name);
#else
    return (folder_ / name).string();
#endif
  }

  // One import; the attribute trace then holds its calls only.
  standin::host::ImportOutcome Import(const standin::host::UserScript& script) {
    standin::ClearAttributeTrace();
    standin::host::ImportOutcome outcome = host_.Import(script);
    EXPECT_TRUE(standin::LiveObjects().empty()) << ::testing::PrintToString(standin::LiveObjects());
    return outcome;
  }
  static standin::host::UserScript Choose(const std::string& nativePath) {
    standin::host::UserScript script;
    script.file = nativePath;
    return script;
  }

  static std::vector<int16_t> AlertIds(const standin::host::ImportOutcome& outcome) {
    std::vector<int16_t> ids;
    for (const standin::ShownAlert& alert : outcome.alerts) ids.push_back(alert.id);
    return ids;
  }
  static int CallsOf(int32_t entry) {
    int calls = 0;
    for (const standin::AttributeCall& call : standin::AttributeTrace()) calls += call.entry == entry;
    return calls;
  }

  standin::AttributeDatabase database_;
  standin::host::HostProgram host_;
  testsupport::ScratchFolder scratch_{"host"};
  const std::filesystem::path folder_ = scratch_.path();
};

}  // namespace hosttest
