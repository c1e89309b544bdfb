// The colour selection dialog: its items bound in number order, then the info text and the
// two lists.
#include "addon/dialog/RALDialog.h"

RALDialog::RALDialog(int16_t resourceId, VAArray<RalData>* colours, VAArray<short>* selection,
                     const char* infoText)
    : HostModalDialog(resourceId, kActiveResourceModule),
      okButton_(*this, kOkItem),
      cancelButton_(*this, kCancelItem),
      heading_(*this, kHeadingItem),
      byBrightness_(*this, kByBrightnessItem),
      byName_(*this, kByNameItem),
      colourList_(*this, kColourListItem),
      infoItem_(*this, kInfoItem),
      infoText_(),
      colours_(colours),
      selection_(selection) {
  infoText_ = infoText;
}

RALDialog::~RALDialog() = default;
