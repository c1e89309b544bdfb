// The colour selection dialog: its items bound in number order, then the info text and the
// two lists.
#include "addon/dialog/RALDialog.h"

RALDialog::RALDialog(int16_t resourceId, VAArray<RalData>* colours, VAArray<short>* selection,
                     const char* infoText)
    : HostModalDialog(resourceId, kActiveResourceModule),
      okButton_(*this, colour_dialog::kOkItem),
      cancelButton_(*this, colour_dialog::kCancelItem),
      heading_(*this, colour_dialog::kHeadingItem),
      byBrightness_(*this, colour_dialog::kByBrightnessItem),
      byName_(*this, colour_dialog::kByNameItem),
      colourList_(*this, colour_dialog::kColourListItem),
      infoItem_(*this, colour_dialog::kInfoItem),
      infoText_(),
      colours_(colours),
      selection_(selection) {
  infoText_ = infoText;
}

RALDialog::~RALDialog() = default;
