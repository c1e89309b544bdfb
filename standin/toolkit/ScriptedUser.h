// Inside the toolkit: the scripted user's actions carried out on a running dialog, each
// through the same dispatch a person's click goes through, and the dialog's report.
#pragma once
#include <vector>
#include "addon/host/HostDialogs.h"
#include "standin/toolkit/DialogScript.h"

namespace standin::toolkit {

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
