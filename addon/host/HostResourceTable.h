// How a module hands its resources to the host where there are no Windows resources (the
// Linux build): one exported table, whose address is the module instance. Each entry is a
// resource exactly as Windows would store it, under its kind (resource type name) and number.
#pragma once
#include <cstdint>

struct HostResourceEntry {
  const char* kind;      // resource type name, e.g. kResourceKindStringList
  int32_t number;
  uint16_t language;     // always 1033
  const uint8_t* data;
  uint32_t size;
};

struct HostResourceTable {
  uint32_t count;
  const HostResourceEntry* entries;
};

// The resource type names of the module's own kinds (Windows resource types by name).
constexpr const char* kResourceKindStringList = "TSTRLIST";
constexpr const char* kResourceKindAlert = "TALERT";
constexpr const char* kResourceKindDialog = "TDIALOG";
constexpr const char* kResourceKindDialogHelp = "TDLGHELP";
constexpr const char* kResourceKindModuleIdentity = "TMODID";
constexpr const char* kResourceKindBuildStrings = "TBLDSTR";
constexpr const char* kResourceKindBuildNumbers = "TBLDNUM";
constexpr uint16_t kResourceLanguage = 1033;

// The name under which a Linux module exports its table.
#define HOST_RESOURCE_TABLE_SYMBOL "HostModuleResources"
