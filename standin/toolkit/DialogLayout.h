// The byte layout of a dialog resource (kind "TDIALOG"), after its leading byte count: the
// dialog's values and title, then each item with its kind code, geometry and kind's part.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "addon/host/DialogContract.h"

namespace standin::toolkit {

struct ItemLayout {
  int16_t number = 0;
  uint16_t kind = 0;
  uint16_t hostValue = 0;
  int16_t x = 0, y = 0, width = 0, height = 0;
  // The 16-bit values after the geometry: a push-radio's group and style, a list box's
  // 0 and row height; one value for a button.
  uint16_t after[2] = {0, 0};
  std::string text;  // none for a list box
};

struct DialogLayout {
  uint16_t hostValues[4] = {0, 0, 0, 0};
  int16_t width = 0;
  int16_t height = 0;
  std::string title;
  std::vector<ItemLayout> items;

  // The item numbered `number`, or nullptr.
  const ItemLayout* Item(int16_t number) const;
};

// False when the payload is cut short, holds an unknown kind, or has bytes left over.
bool ParseDialogLayout(std::string_view payload, DialogLayout* layout);

}  // namespace standin::toolkit
