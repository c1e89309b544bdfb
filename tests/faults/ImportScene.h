// The import that the fault sweep repeats: one colour file with a long text line and five
// colours, a database holding one of them already, and a user who picks three by name. A
// run is one loaded module with a table of host entries that can lack one entry.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "standin/attributes/AttributeDatabase.h"
#include "standin/base/StandinControl.h"
#include "standin/program/HostProgram.h"

namespace faulttest {

struct SceneColour {
  const char* name;
  int32_t rgb[3];
};

// The colours in file order, and the names the user picks.
const std::vector<SceneColour>& SceneColours();
const std::vector<std::string>& PickedNames();
// The material that exists before the import, and its stored values.
const char* ExistingName();
constexpr int16_t kExistingIndex = 2;
constexpr double kExistingScale = 0.5;
constexpr double kExistingChannel = 0.25;
// The solid fill of the host's defaults.
constexpr int16_t kSolidFill = 2;

// Text of the file's one text line as the dialog shows it.
std::string SceneInfo();
// The colour file's name and native path; written once per process.
const char* SceneFileName();
std::string SceneFile();

// The host calls made inside the last run of the menu command, by operation.
int32_t CommandCalls(standin::FaultOperation operation);

// One loaded module in a fresh host with the scene's database.
class SceneRun {
 public:
  // `nullEntry` is left out of the table handed to the add-on; 0 keeps every entry.
  explicit SceneRun(int nullEntry = 0);
  ~SceneRun();

  // Hands over the whole table and starts the add-on again.
  void OfferEveryEntry();
  standin::host::ImportOutcome Import();
  standin::host::HostProgram& Host() { return *host_; }
  standin::AttributeDatabase& Database() { return database_; }

 private:
  void Start(const HostFunctionTable& table);

  standin::AttributeDatabase database_;
  std::unique_ptr<standin::host::HostProgram> host_;
};

}  // namespace faulttest
