// Dialog layouts written field by field as the host reads them, for tests that run dialogs
// without the module's real resources, and an in-memory resource module to hold them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "addon/host/HostTypes.h"

namespace testdialogs {

constexpr uint16_t kButton = 1;
constexpr uint16_t kPushRadio = 3;
constexpr uint16_t kListBox = 4;
constexpr uint16_t kStaticText = 13;

struct ItemSpec {
  int16_t number;
  uint16_t kind;
  int16_t x, y, width, height;
  const char* text;  // code page 1251; ignored for a list box
};

// The resource: a 32-bit byte count, the dialog's values and title, then each item with the
// host value and the values after its geometry that its kind takes (list box rows 20 high).
std::string DialogBytes(const std::string& title, const std::vector<ItemSpec>& items);

// The items of the colour selection dialog, item 7 holding `placeholder`.
std::vector<ItemSpec> SelectionDialogItems(const char* placeholder);

// A resource module of dialogs by number, alive until the test program ends.
HostResModuleId DialogModule(const std::vector<std::pair<int32_t, std::string>>& dialogs);

}  // namespace testdialogs
