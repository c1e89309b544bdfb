// (waiting for the dialog toolkit's scripted user)
#include "standin/host/DialogUser.h"
namespace standin::host {
void ScriptDialogUser(const UserScript&) {}
std::optional<DialogOutcome> LastDialogOutcome() { return std::nullopt; }
}  // namespace standin::host
