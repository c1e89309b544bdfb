// The scene's file, database and module runs. The menu handler that the add-on installs is
// wrapped, so that the host calls counted are the command's own and not those the host
// program makes after it.
#include "tests/faults/ImportScene.h"
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <gtest/gtest.h>
#include "common/ModuleLoader.h"
#include "standin/attributes/HostDefaults.h"
#include "standin/base/StandinControl.h"
#include "tests/support/ColourFileBytes.h"
#include "tests/support/ScratchFolder.h"

namespace faulttest {
namespace {

HostInstallMenuHandlerEntry hostInstall = nullptr;
HostMenuHandler addOnCommand = nullptr;
std::map<standin::FaultOperation, int32_t> commandCalls;

// Takes the counts whichever way the command is left.
struct CallSnapshot {
  ~CallSnapshot() {
    for (const auto operation : standin::kFaultOperations) commandCalls[operation] = standin::Calls(operation);
  }
};

HostResult CountedCommand(const void* menuParams) {
  commandCalls.clear();
  const CallSnapshot snapshot;
  return addOnCommand(menuParams);
}

HostResult InstallCountedCommand(HostContext context, int16_t list, HostMenuHandler handler) {
  addOnCommand = handler;
  return hostInstall(context, list, &CountedCommand);
}

AttributeRecord ExistingMaterial() {
  AttributeRecord record{};
  record.type = kAttributeTypeMaterial;
  std::strcpy(record.name, ExistingName());
  record.materialMode = 1;
  record.transparencyPercent = 40;
  for (double& channel : record.surfaceRgb) channel = kExistingChannel;
  record.fillIndex = 1;
  record.textureScaleX = record.textureScaleY = kExistingScale;
  return record;
}

std::string ColourLine(const SceneColour& colour) {
  return std::string(colour.name) + "\t" + std::to_string(colour.rgb[0]) + "\t" +
         std::to_string(colour.rgb[1]) + "\t" + std::to_string(colour.rgb[2]);
}

}  // namespace

const std::vector<SceneColour>& SceneColours() {
  static const std::vector<SceneColour> colours = {{"RAL 6018", {87, 166, 57}},
                                                   {"RAL 5015", {34, 113, 179}},
                                                   {"RAL 3020", {204, 6, 5}},
                                                   {"RAL 9005", {10, 10, 13}},
                                                   {"RAL 1000", {190, 189, 127}}};
  return colours;
}

const std::vector<std::string>& PickedNames() {
  static const std::vector<std::string> names = {"RAL 1000", "RAL 3020", "RAL 6018"};
  return names;
}

const char* ExistingName() { return "RAL 3020"; }

// Longer than the dialog's own 256-byte text buffer, so that the text needs a host block.
std::string SceneInfo() {
  std::string text = "Fault sweep palette:";
  while (text.size() < 300) text += " five colours, one of them stored already;";
  return text + "\r\n";
}

const char* SceneFileName() { return "faults.pal"; }

std::string SceneFile() {
  // Written once per run, into a folder of this run that goes when the run ends.
  static const testsupport::ScratchFolder scratch("faults");
  static const std::string path = [] {
    const std::filesystem::path& folder = scratch.path();
    std::vector<std::string> lines = {"#" + SceneInfo().substr(0, SceneInfo().size() - 2)};
    for (const SceneColour& colour : SceneColours()) lines.push_back(ColourLine(colour));
    std::ofstream(folder / SceneFileName(), std::ios::binary) << testsupport::ColourFileBytes(lines);
#if defined(_WIN32)
    return folder.string() + "\\" + SceneFileName();
#else
    return (folder / SceneFileName()).string();
#endif
  }();
  return path;
}

int32_t CommandCalls(standin::FaultOperation operation) {
  const auto found = commandCalls.find(operation);
  return found == commandCalls.end() ? 0 : found->second;
}

SceneRun::SceneRun(int nullEntry) {
  standin::AddHostDefaults(&database_);
  int16_t index = -1;
  EXPECT_EQ(database_.Add(ExistingMaterial(), &index), 0);
  EXPECT_EQ(index, kExistingIndex);
  host_ = std::make_unique<standin::host::HostProgram>(&database_);
  std::string error;
  EXPECT_TRUE(host_->Load(standin::DefaultModulePath(), &error)) << error;
  HostFunctionTable table = host_->Application().Table();
  if (nullEntry != 0) table.entries[nullEntry] = nullptr;
  Start(table);
}

SceneRun::~SceneRun() {
  host_->ShutDown(true);
  EXPECT_TRUE(standin::LiveObjects().empty()) << "after unloading: "
                                              << ::testing::PrintToString(standin::LiveObjects());
  standin::ResetFaults();
}

void SceneRun::OfferEveryEntry() { Start(host_->Application().Table()); }

// The host program's own start-up, over a table of the test's choosing.
void SceneRun::Start(const HostFunctionTable& table) {
  HostFunctionTable handed = table;
  if (handed.entries[kEntryInstallMenuHandler] != nullptr) {
    hostInstall = HostEntryAt<kEntryInstallMenuHandler>(handed);
    SetHostEntry<kEntryInstallMenuHandler>(&handed, &InstallCountedCommand);
  }
  standin::host::AddOnSession& session = host_->Session();
  session.SetImports(handed);
  AddOnFunctionTable exports{};
  session.FetchExports(&exports);
  AddOnEnvironment environment{};
  session.Describe(&environment);
  session.RegisterMenu();
  session.Start(host_->Application().Context());
  standin::ResetFaults();
}

standin::host::ImportOutcome SceneRun::Import() {
  commandCalls.clear();
  standin::host::UserScript script;
  script.file = SceneFile();
  script.selectNames = PickedNames();
  const standin::host::ImportOutcome outcome = host_->Import(script);
  EXPECT_TRUE(standin::LiveObjects().empty()) << "after the import: "
                                              << ::testing::PrintToString(standin::LiveObjects());
  return outcome;
}

}  // namespace faulttest
