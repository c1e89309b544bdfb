// The colour selection dialog: the items of its dialog resource and the data it works on
// (the colour list, the selection to fill and a copy of the info text).
#pragma once
#include <cstdint>
#include "addon/core/RalData.h"
#include "addon/core/VAArray.h"
#include "addon/host/DialogContract.h"
#include "addon/host/HostDialogs.h"
#include "addon/host/HostString.h"

class RALDialog : public HostModalDialog {
 public:
  // Neither list is owned; both outlive the dialog.
  RALDialog(int16_t resourceId, VAArray<RalData>* colours, VAArray<short>* selection,
            const char* infoText);
  ~RALDialog() override;

  HostButton& OkButton() { return okButton_; }
  HostButton& CancelButton() { return cancelButton_; }
  HostPushRadio& ByBrightnessRadio() { return byBrightness_; }
  HostPushRadio& ByNameRadio() { return byName_; }
  HostMultiSelListBox& ColourList() { return colourList_; }
  HostStaticText& InfoTextItem() { return infoItem_; }
  const char* InfoText() const { return infoText_.ToCString(); }
  VAArray<RalData>* Colours() const { return colours_; }
  VAArray<short>* Selection() const { return selection_; }

 private:
  HostButton okButton_;
  HostButton cancelButton_;
  HostStaticText heading_;
  HostPushRadio byBrightness_;
  HostPushRadio byName_;
  HostMultiSelListBox colourList_;
  HostStaticText infoItem_;
  HostBufferedString infoText_;
  VAArray<RalData>* colours_;
  VAArray<short>* selection_;
};
