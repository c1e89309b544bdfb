// Unloading the module: the note when the host never stopped it, the module's path in it,
// and the resource module that goes with the module.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include "addon/host/HostResources.h"
#include "addon/resources/ModuleResources.h"
#include "addon/shell/ModuleIdentity.h"
#include "tests/addon/shell/ShellFixture.h"
#include "tests/support/ScratchFolder.h"
#if defined(_WIN32)
#  include <windows.h>
#endif

namespace shelltest {
namespace {

using UnloadTest = ShellTest;

constexpr const char* kNotePrefix = "Abnormal add-on termination (\"";
constexpr const char* kNoteSuffix = "\")";

// The path that the note names, or the whole note when it is not one.
std::string NotedPath(const std::string& note) {
  const std::string prefix = kNotePrefix;
  const std::string suffix = kNoteSuffix;
  if (note.compare(0, prefix.size(), prefix) != 0 || note.size() < prefix.size() + suffix.size() ||
      note.compare(note.size() - suffix.size(), suffix.size(), suffix) != 0)
    return note;
  return note.substr(prefix.size(), note.size() - prefix.size() - suffix.size());
}

std::string FileNameOf(const std::string& path) {
  std::string name = path.substr(path.find_last_of("/\\") + 1);
#if defined(_WIN32)
  std::transform(name.begin(), name.end(), name.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
#endif
  return name;
}

// The name the loader gives the loaded add-on module; on Windows not always the form it was
// loaded by.
std::string LoadedModulePath(const std::string& loadPath) {
#if defined(_WIN32)
  wchar_t loaded[1024] = {};
  const std::wstring file = std::filesystem::u8path(loadPath).filename().wstring();
  GetModuleFileNameW(GetModuleHandleW(file.c_str()), loaded, 1023);
  return std::filesystem::path(loaded).string();
#else
  return loadPath;
#endif
}

void StartUp(standin::host::AddOnSession* session, const standin::host::HostApplication& application) {
  session->SetImports(application.Table());
  session->RegisterMenu();
  ASSERT_EQ(session->Start(application.Context()), 0);
}

TEST_F(UnloadTest, UnloadingWhileStartedWritesExactlyTwoDebugOutputs) {
  StartUp(&session_, application_);
  session_.Unload();
  ASSERT_EQ(standin::DebugOutputs().size(), 2u);
  const std::string path = NotedPath(standin::DebugOutputs()[0]);
  EXPECT_EQ(FileNameOf(path), FileNameOf(standin::DefaultModulePath())) << standin::DebugOutputs()[0];
  EXPECT_EQ(standin::DebugOutputs()[1], "\n");
}

// The path is the argument of "%s", never the format itself.
TEST_F(UnloadTest, APercentSignInTheModulePathIsNotedAsItIs) {
  session_.Unload();
  const std::filesystem::path folder = std::filesystem::path(TINTARO_BIN_DIR) / "percent-100%d%%";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder);
  const std::filesystem::path copy = folder / std::filesystem::path(standin::DefaultModulePath()).filename();
  std::filesystem::copy_file(standin::DefaultModulePath(), copy);
  std::string error;
  ASSERT_TRUE(session_.Load(copy.string(), &error)) << error;
  const std::string modulePath = LoadedModulePath(copy.string());
  ASSERT_NE(modulePath.find("100%d%%"), std::string::npos) << modulePath;
  session_.FetchExports(&exports_);
  StartUp(&session_, application_);
  session_.Unload();
  ASSERT_EQ(standin::DebugOutputs().size(), 2u);
  EXPECT_EQ(standin::DebugOutputs()[0], kNotePrefix + modulePath + kNoteSuffix);
  std::filesystem::remove_all(folder, ignored);
}

TEST_F(UnloadTest, UnloadingAfterStopWritesNothing) {
  StartUp(&session_, application_);
  EXPECT_EQ(session_.Stop(), 0);
  session_.Unload();
  EXPECT_TRUE(standin::DebugOutputs().empty());
}

TEST_F(UnloadTest, TheModuleIdentityEqualsTheResource) {
  const HostResModuleId id = AddResourceModule(session_.Module()->Instance());
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(standin::FindModuleResource(kResourceKindModuleIdentity, 32500, id, &data, &size));
  ASSERT_EQ(size, 12u);
  const uint32_t expected[3] = {8, kModuleIdentity.first, kModuleIdentity.second};
  EXPECT_EQ(std::memcmp(data, expected, sizeof expected), 0);
  RemoveResourceModule(id);
}

TEST_F(UnloadTest, TheOwnResourceModuleIsAddedWithoutChangingTheActiveOneAndRemovedAtUnload) {
  session_.Unload();
  const HostResModuleId before = GetActiveResourceModule();
  std::string error;
  // A host whose adding of a module makes it active: loading puts the remembered one back.
  standin::ActivateAddedResourceModules(true);
  const bool loaded = session_.Load(standin::DefaultModulePath(), &error);
  standin::ActivateAddedResourceModules(false);
  ASSERT_TRUE(loaded) << error;
  EXPECT_EQ(GetActiveResourceModule(), before);
  session_.FetchExports(&exports_);
  session_.SetImports(application_.Table());
  AddOnEnvironment environment{};
  ASSERT_EQ(session_.Describe(&environment), 1);  // its strings are found
  EXPECT_EQ(GetActiveResourceModule(), before);
  session_.Unload();
  EXPECT_TRUE(standin::LiveObjects().empty()) << ::testing::PrintToString(standin::LiveObjects());
}

// A module in a folder whose path is longer than the 259 characters the module keeps.
TEST_F(UnloadTest, ALongModulePathIsCutToTheBufferAndStaysTerminated) {
  session_.Unload();
  const testsupport::ScratchFolder top("long-path");
  std::filesystem::path folder = top.path();
  for (int i = 0; i < 6; ++i) folder /= std::string(50, static_cast<char>('a' + i));
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  const std::filesystem::path copy = folder / std::filesystem::path(standin::DefaultModulePath()).filename();
  std::error_code copied;
  std::filesystem::copy_file(standin::DefaultModulePath(), copy,
                              std::filesystem::copy_options::overwrite_existing, copied);
#if defined(_WIN32)
  // Windows takes a path beyond MAX_PATH only in its long form.
  const std::string loadPath = "\\\\?\\" + std::filesystem::absolute(copy).string();
#else
  const std::string loadPath = copy.string();
#endif
  std::string error;
  if (made || copied || !session_.Load(loadPath, &error)) {
#if defined(_WIN32)
    GTEST_SKIP() << "this Windows cannot load a module from a path of " << copy.string().size()
                 << " characters: " << error << made.message() << copied.message();
#else
    FAIL() << error << made.message() << copied.message();
#endif
  }
  const std::string modulePath = LoadedModulePath(loadPath);
  ASSERT_GT(modulePath.size(), 259u);
  session_.FetchExports(&exports_);
  StartUp(&session_, application_);
  session_.Unload();
  ASSERT_EQ(standin::DebugOutputs().size(), 2u);
  const std::string path = NotedPath(standin::DebugOutputs()[0]);
  EXPECT_EQ(path.size(), 259u);
  EXPECT_EQ(path, modulePath.substr(0, 259));
}

}  // namespace
}  // namespace shelltest
