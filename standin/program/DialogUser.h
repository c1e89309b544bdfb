// The scripted user of the selection dialog, set up from a UserScript, and what the last
// selection dialog showed when it closed.
#pragma once
#include <optional>
#include "standin/program/HostProgram.h"
#include "standin/program/HostReport.h"

namespace standin::host {

void ScriptDialogUser(const UserScript& script);
// None when no selection dialog was shown since ScriptDialogUser.
std::optional<DialogOutcome> LastDialogOutcome();

}  // namespace standin::host
