// What the colour selection dialog does with its events: it fills and re-orders the list,
// draws the swatches and, on OK, turns the selected rows into the selection.
#pragma once
#include "addon/dialog/RALDialog.h"
#include "addon/host/HostArray.h"
#include "addon/host/HostDialogs.h"

class RALObserver : public HostPanelObserver,
                    public HostButtonObserver,
                    public HostListBoxObserver,
                    public HostRadioItemObserver,
                    public HostCompoundItemObserver {
 public:
  // Attaches itself to the dialog and to all its items; the dialog outlives the observer.
  explicit RALObserver(RALDialog* dialog);
  virtual ~RALObserver();

  // Re-sorts the colour list with `compare` and rewrites the rows, appending them first
  // when `append` is set.
  void RefillList(HostRecordCompare compare, bool append);

  void PanelOpened(const HostPanelOpenEvent& event) override;
  void ButtonClicked(const HostButtonClickEvent& event) override;
  void ListBoxItemUpdate(const HostListBoxItemUpdateEvent& event) override;
  void RadioItemChanged(const HostRadioItemChangeEvent& event) override;

 private:
  void AcceptSelection();

  RALDialog* dialog_;
};
