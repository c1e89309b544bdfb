// Describing, registering, starting and stopping the add-on. Each callback does nothing
// but return ErrImportsNotSet (DescribeAddOn: 0) until the host handed over its table.
#include "addon/shell/Callbacks.h"
#include "addon/host/HostFileDialog.h"
#include "addon/host/HostFiles.h"
#include "addon/host/HostMemory.h"
#include "addon/host/HostResources.h"
#include "addon/import/ImportCommand.h"
#include "addon/state/HostEntries.h"
#include "addon/shell/ModuleIdentity.h"
#include "addon/state/ModuleState.h"

namespace {

constexpr int32_t kDescriptionTexts = 32000;
constexpr int32_t kNameString = 1;
constexpr int32_t kDescriptionString = 2;
constexpr int16_t kMenuTextList = 32500;
constexpr int16_t kPromptTextList = 32520;
constexpr int32_t kMenuCode = 5;
constexpr int32_t kMenuFlags = 0;

// The host's help folder, made into a location by way of its path, becomes the add-on's
// additional help location. Nothing here may change StartAddOn's result.
void RegisterHelpFolder() {
  HostFileLocation folder;
  const int32_t folderNumber = kSpecialFolderHelp;
  HostEnvironment(kEnvironmentSpecialFolder, &folderNumber, &folder);
  HostPathText path;
  folder.ToPath(&path);
  const HostFileLocation help(path);
  RegisterHelpLocation(kModuleIdentity, help);
}

}  // namespace

HostResult DescribeAddOn(AddOnEnvironment* environment) {
  if (!Module().importsSet || environment->request != 0) return 0;
  const ResourceBracket bracket;
  LoadIndexedString(environment->name, kDescriptionTexts, kNameString);
  LoadIndexedString(environment->description, kDescriptionTexts, kDescriptionString);
  return 1;
}

HostResult RegisterAddOnMenu() {
  if (!Module().importsSet) return ErrImportsNotSet;
  MenuRegistration registration;
  ClearMemory(&registration, sizeof registration);
  registration.menuTextList = kMenuTextList;
  registration.promptTextList = kPromptTextList;
  registration.menuCode = kMenuCode;
  registration.menuFlags = kMenuFlags;
  return HostRegisterMenu(&registration);
}

HostResult StartAddOn(HostContext context) {
  if (!Module().importsSet) return ErrImportsNotSet;
  Module().hostContext = context;
  const HostResult installed = HostInstallMenuHandler(kMenuTextList, ImportCommand);
  RegisterHelpFolder();
  return installed;
}

HostResult StopAddOn() {
  if (!Module().importsSet) return ErrImportsNotSet;
  UnregisterHelpLocation(kModuleIdentity);
  Module().hostContext = nullptr;
  return 0;
}
