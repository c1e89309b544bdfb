// Inside the toolkit: the user's clicks as the dialog's observers hear of them, whether the
// scripted user or a person in a real window makes them; the scripted user's actions on a
// running dialog; and the dialog's report.
#pragma once
#include <string>
#include <vector>
#include "addon/host/HostDialogs.h"
#include "standin/toolkit/DialogScript.h"

namespace standin::toolkit {

// A click on one row with the selection key held: the row's selection becomes `selected`,
// and when that changes it, the list box's observers hear of it. Rows out of range do nothing.
void ClickRow(HostMultiSelListBox& list, int16_t row, bool selected);
void ClickAllRows(HostMultiSelListBox& list, bool selected);
// The first row whose searched column holds `name`, or 0.
int16_t RowNamed(const HostMultiSelListBox& list, const std::string& name);
// The push-radio or button numbered `number` is clicked; nothing when there is none.
void ClickRadioItem(HostDialog& dialog, int16_t number);
void ClickButton(HostDialog& dialog, int16_t number);

// Takes the script given for the next modal dialog, leaving none.
std::vector<DialogAction> TakeDialogScript();
void Perform(HostDialog& dialog, const DialogAction& action, DialogReport* report);
// The close box: observers hear the request, then the dialog closes with kDialogCancel
// unless a handler asked for another close meanwhile.
void PressCloseBox(HostDialog& dialog);
// Records `report` as the last modal dialog's, filled from the dialog as it now stands.
void RecordReport(HostDialog& dialog, DialogReport report);
void RecordNotShown(int16_t resourceId);

}  // namespace standin::toolkit
