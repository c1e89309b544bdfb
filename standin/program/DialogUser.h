// The scripted user of the selection dialog, set up from a UserScript, and what the last
// selection dialog showed when it closed.
#pragma once
#include <optional>
#include "standin/program/HostProgram.h"
#include "standin/program/HostReport.h"

namespace standin::host {

void ScriptDialogUser(const UserScript& script);
// None when no selection dialog was shown since ScriptDialogUser. The toolkit's report of it
// is taken, not copied: asked again, there is none.
std::optional<DialogOutcome> TakeDialogOutcome();

}  // namespace standin::host
