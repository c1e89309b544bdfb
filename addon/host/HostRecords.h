// Every record exchanged between the host application and the add-on, with the signatures
// of the host's entries and of the add-on's exports and callbacks. The layouts are the
// host's (little-endian, 32-bit addresses); each offset the host relies on is asserted.
#pragma once
#include <cstddef>
#include <cstdint>
#include "addon/host/HostTypes.h"

static_assert(sizeof(void*) == 4, "the host's records carry 32-bit addresses");

using HostContext = struct HostContextTag*;  // opaque; passed first to every entry but 10

// ---- Attribute database -------------------------------------------------------------

// An object the host attaches to a fetched attribute record; whoever holds the record
// after the fetch deletes it.
class HostAttributeObject {
 public:
  virtual ~HostAttributeObject() = default;
};

constexpr int32_t kAttributeTypeFill = 4;
constexpr int32_t kAttributeTypeMaterial = 6;
constexpr int32_t kFillKindSolid = 3;  // the kind of type-4 attribute every material refers to

struct AttributeRecord {
  int32_t type;                    // 0: attribute type
  int16_t index;                   // 4: attribute index (0, 1, 2, ...)
  uint8_t pad6[2];
  char name[40];                   // 8: NUL-terminated name; the add-on writes at most 32 bytes
  int32_t kind;                    // 48: kind of a type-4 attribute
  int32_t materialMode;            // 52
  int16_t ambientPercent;          // 56
  int16_t diffusePercent;          // 58
  int16_t specularPercent;         // 60
  int16_t transparencyPercent;     // 62
  int16_t shininess;               // 64
  int16_t transparencyAttenuation; // 66
  int16_t emissionAttenuation;     // 68
  uint8_t pad70[2];
  double surfaceRgb[3];            // 72: first colour, channels 0.0 .. 1.0
  double specularRgb[3];           // 96: second colour
  uint8_t pad120[24];
  int16_t fillIndex;               // 144: index of a type-4 attribute
  uint8_t pad146[14];
  double textureScaleX;            // 160
  double textureScaleY;            // 168
  uint8_t pad176[48];
  HostAttributeObject* object;     // 224: attached by a fetch, or null
  uint8_t pad228[4];
};

static_assert(sizeof(AttributeRecord) == 232);
static_assert(offsetof(AttributeRecord, type) == 0);
static_assert(offsetof(AttributeRecord, index) == 4);
static_assert(offsetof(AttributeRecord, name) == 8);
static_assert(offsetof(AttributeRecord, kind) == 48);
static_assert(offsetof(AttributeRecord, materialMode) == 52);
static_assert(offsetof(AttributeRecord, ambientPercent) == 56);
static_assert(offsetof(AttributeRecord, diffusePercent) == 58);
static_assert(offsetof(AttributeRecord, specularPercent) == 60);
static_assert(offsetof(AttributeRecord, transparencyPercent) == 62);
static_assert(offsetof(AttributeRecord, shininess) == 64);
static_assert(offsetof(AttributeRecord, transparencyAttenuation) == 66);
static_assert(offsetof(AttributeRecord, emissionAttenuation) == 68);
static_assert(offsetof(AttributeRecord, surfaceRgb) == 72);
static_assert(offsetof(AttributeRecord, specularRgb) == 96);
static_assert(offsetof(AttributeRecord, fillIndex) == 144);
static_assert(offsetof(AttributeRecord, textureScaleX) == 160);
static_assert(offsetof(AttributeRecord, textureScaleY) == 168);
static_assert(offsetof(AttributeRecord, object) == 224);

// ---- Add-on description and menu ------------------------------------------------------

struct AddOnEnvironment {
  uint32_t request;           // 0: the add-on describes itself only when this is 0
  uint8_t hostPart[124];
  char name[256];             // 128
  char description[512];      // 384
};
static_assert(offsetof(AddOnEnvironment, name) == 128);
static_assert(offsetof(AddOnEnvironment, description) == 384);

struct MenuRegistration {
  int16_t menuTextList;    // 0: string list of the menu item's text
  int16_t promptTextList;  // 2: string list of the command's prompt
  int32_t menuCode;        // 4
  int32_t menuFlags;       // 8
  uint8_t reserved[20];    // 12
};
static_assert(sizeof(MenuRegistration) == 32);
static_assert(offsetof(MenuRegistration, promptTextList) == 2);
static_assert(offsetof(MenuRegistration, menuCode) == 4);
static_assert(offsetof(MenuRegistration, menuFlags) == 8);

struct ModuleIdentity {
  uint32_t first;
  uint32_t second;
};
static_assert(sizeof(ModuleIdentity) == 8);

// ---- Host entries ---------------------------------------------------------------------

constexpr int kHostFunctionCount = 390;
// The entries the add-on uses; every other entry may be null.
// Each returns 0 on success. Records and texts passed in stay the caller's; the host keeps
// no pointer to them past the call unless said.
enum HostEntryNumber : int {
  // Adds the menu item the registration names; the host copies what it needs of it.
  kEntryRegisterMenu = 10,
  // Installs the handler the host calls when that menu item is chosen; the handler is the
  // add-on's code and must stay loaded until the add-on is stopped.
  kEntryInstallMenuHandler = 31,
  // Answers a request about the host's environment (the special-folder query below) into the
  // caller's result; what it fills belongs to the caller.
  kEntryEnvironment = 71,
  // Writes the number of attributes of a type into the caller's 16-bit count.
  kEntryAttributeCount = 90,
  // Fills the caller's record with an attribute, found by type and index or by a search
  // just made; the object it attaches at offset 224 belongs to the caller, who deletes it.
  kEntryAttributeGet = 91,
  // Creates a new attribute from the caller's record, copied; the record stays the caller's.
  kEntryAttributeCreate = 93,
  // Writes the caller's record over the attribute it was fetched from; the object at offset
  // 224 is not taken: it stays the caller's to delete.
  kEntryAttributeModify = 94,
  // Finds the attribute of the record's type and name and leaves the record naming it, for a
  // fetch; nonzero when there is none. Attaches nothing.
  kEntryAttributeSearch = 96,
};

// Request code of the environment entry's special-folder query: the value points at a
// 32-bit folder number, the result at a HostFileLocation that the host fills.
constexpr int32_t kEnvironmentSpecialFolder = 0x53464C44;  // 'SFLD'
constexpr int32_t kSpecialFolderHelp = 11;

using HostMenuHandler = HostResult (*)(const void* menuParams);
using HostRegisterMenuEntry = HostResult (*)(const MenuRegistration* registration);
using HostInstallMenuHandlerEntry = HostResult (*)(HostContext, int16_t menuTextList, HostMenuHandler);
using HostEnvironmentEntry = HostResult (*)(HostContext, int32_t request, const void* value, void* result);
using HostAttributeCountEntry = HostResult (*)(HostContext, int32_t type, int16_t* count);
using HostAttributeGetEntry = HostResult (*)(HostContext, AttributeRecord* record);
using HostAttributeCreateEntry = HostResult (*)(HostContext, AttributeRecord* record, int32_t reserved);
using HostAttributeModifyEntry = HostResult (*)(HostContext, AttributeRecord* record, int32_t reserved);
using HostAttributeSearchEntry = HostResult (*)(HostContext, AttributeRecord* record);

struct HostFunctionTable {
  void* entries[kHostFunctionCount];  // numbered from 0; null where the host offers nothing
};
static_assert(sizeof(HostFunctionTable) == 1560);

// Each entry number with its signature, paired here once. The add-on reads its entries and
// the host fills its table only through HostEntryAt and SetHostEntry, so a function of the
// wrong signature in a place does not compile.
template <HostEntryNumber Number> struct HostEntry;
template <> struct HostEntry<kEntryRegisterMenu> { using Function = HostRegisterMenuEntry; };
template <> struct HostEntry<kEntryInstallMenuHandler> { using Function = HostInstallMenuHandlerEntry; };
template <> struct HostEntry<kEntryEnvironment> { using Function = HostEnvironmentEntry; };
template <> struct HostEntry<kEntryAttributeCount> { using Function = HostAttributeCountEntry; };
template <> struct HostEntry<kEntryAttributeGet> { using Function = HostAttributeGetEntry; };
template <> struct HostEntry<kEntryAttributeCreate> { using Function = HostAttributeCreateEntry; };
template <> struct HostEntry<kEntryAttributeModify> { using Function = HostAttributeModifyEntry; };
template <> struct HostEntry<kEntryAttributeSearch> { using Function = HostAttributeSearchEntry; };

template <HostEntryNumber Number>
using HostEntryFunction = typename HostEntry<Number>::Function;

// The entry in its place, or null.
template <HostEntryNumber Number>
HostEntryFunction<Number> HostEntryAt(const HostFunctionTable& table) {
  return reinterpret_cast<HostEntryFunction<Number>>(table.entries[Number]);
}

// Puts `function` (null allowed) in its place; the parameter's type is the check.
template <HostEntryNumber Number>
void SetHostEntry(HostFunctionTable* table, HostEntryFunction<Number> function) {
  table->entries[Number] = reinterpret_cast<void*>(function);
}

// ---- The add-on's exports and callbacks -----------------------------------------------

using DescribeAddOnCallback = HostResult (*)(AddOnEnvironment* environment);
using RegisterAddOnMenuCallback = HostResult (*)();
using StartAddOnCallback = HostResult (*)(HostContext context);
using StopAddOnCallback = HostResult (*)();

constexpr uint32_t kAddOnTableVersion = 0x000A0001;

struct AddOnFunctionTable {
  uint32_t version;                          // 0
  DescribeAddOnCallback describeAddOn;       // 4
  RegisterAddOnMenuCallback registerMenu;    // 8
  StartAddOnCallback startAddOn;             // 12
  StopAddOnCallback stopAddOn;               // 16
  uint8_t reserved[40];                      // 20
};
static_assert(sizeof(AddOnFunctionTable) == 60);
static_assert(offsetof(AddOnFunctionTable, describeAddOn) == 4);
static_assert(offsetof(AddOnFunctionTable, registerMenu) == 8);
static_assert(offsetof(AddOnFunctionTable, startAddOn) == 12);
static_assert(offsetof(AddOnFunctionTable, stopAddOn) == 16);
static_assert(offsetof(AddOnFunctionTable, reserved) == 20);

// Exported by name, unmangled.
using GetExportedFuncAddrsExport = HostResult (*)(AddOnFunctionTable* table);
using SetImportedFuncAddrsExport = HostResult (*)(const HostFunctionTable* table);
constexpr const char* kGetExportedFuncAddrsName = "GetExportedFuncAddrs";
constexpr const char* kSetImportedFuncAddrsName = "SetImportedFuncAddrs";
