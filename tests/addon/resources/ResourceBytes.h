// Reading a resource's bytes back from the loaded module, through every way the system has
// (the stand-in's services; on Windows also the Win32 resource functions), and walking them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "addon/host/HostResourceTable.h"
#include "addon/resources/ModuleResources.h"

// A resource kind: its type name and, for the standard Windows types, the type number.
struct Kind {
  const char* name;
  uint16_t standardType;  // 0: a type of the module's own, found by name
};
constexpr Kind kStringListKind{kResourceKindStringList, 0};
constexpr Kind kAlertKind{kResourceKindAlert, 0};
constexpr Kind kDialogKind{kResourceKindDialog, 0};
constexpr Kind kDialogHelpKind{kResourceKindDialogHelp, 0};
constexpr Kind kModuleIdentityKind{kResourceKindModuleIdentity, 0};
constexpr Kind kBuildStringsKind{kResourceKindBuildStrings, 0};
constexpr Kind kBuildNumbersKind{kResourceKindBuildNumbers, 0};
constexpr Kind kBitmapKind{kResourceKindBitmap, 2};        // RT_BITMAP
constexpr Kind kIconKind{kResourceKindIcon, 3};            // RT_ICON
constexpr Kind kIconGroupKind{kResourceKindIconGroup, 14};  // RT_GROUP_ICON

struct ResourceSource {
  const char* name;
  // The resource's bytes under language 1033 in the loaded module; nothing when missing.
  std::optional<std::vector<uint8_t>> (*find)(const Kind& kind, int32_t number);
};
// The stand-in's FindModuleResource on the active module; on Windows also FindResourceExA.
std::vector<ResourceSource> ResourceSources();

// A cursor over little-endian numbers and NUL-terminated texts. Reading past the end is a
// test failure and yields zeros and empty texts.
class ByteReader {
 public:
  explicit ByteReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  uint8_t U8();
  uint16_t U16();
  int16_t I16() { return static_cast<int16_t>(U16()); }
  uint32_t U32();
  int32_t I32() { return static_cast<int32_t>(U32()); }
  std::string Text();
  size_t Remaining() const { return bytes_.size() - position_; }
  // Reads a leading 32-bit byte count, checks that exactly that many bytes follow it, and
  // returns it.
  uint32_t CountOfRest();

 private:
  const std::vector<uint8_t>& bytes_;
  size_t position_ = 0;
};
