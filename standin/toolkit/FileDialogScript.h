// The scripted user of the file dialog, and what the last file dialog showed and answered.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "addon/host/HostApi.h"
#include "addon/host/HostRecords.h"
#include "addon/host/HostResources.h"

namespace standin {

// The answer of every later file dialog until it is changed: choose this file (a path in
// the platform's path encoding), or cancel. Cancel is the answer until one is given.
HOST_API void ScriptFileChoice(const std::string& nativePath);
HOST_API void ScriptFileCancel();

struct FileDialogFilter {
  std::string managerName;
  std::string description;
  std::string extension;
  uint32_t creatorCode;
  uint32_t typeCode;
  int32_t extensionOption;
};

struct FileDialogReport {
  int32_t kind = -1;
  std::vector<FileDialogFilter> filters;
  bool chosen = false;
  std::string path;  // the chosen file, when chosen
  HostResModuleId activeModule = kNoResourceModule;  // the resource module active while it ran
};

// How many file dialogs ran since the last ClearFileDialogReports, and the last of them.
HOST_API int32_t FileDialogsShown();
HOST_API const FileDialogReport& LastFileDialog();
HOST_API void ClearFileDialogReports();

// ---- Help locations registered by add-ons -------------------------------------------
struct HelpLocation {
  ModuleIdentity identity;
  std::string path;  // empty for an empty location
};
HOST_API const std::vector<HelpLocation>& HelpLocations();
HOST_API void ClearHelpLocations();

}  // namespace standin
