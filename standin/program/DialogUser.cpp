// The selection dialog's scripted user, in the toolkit's terms: the order radio, the rows
// to select, then OK or Cancel; and the dialog's report in the host program's terms.
#include "standin/program/DialogUser.h"
#include "addon/host/DialogContract.h"
#include "addon/host/HostDialogs.h"
#include "standin/toolkit/DialogScript.h"
#include <utility>

namespace standin::host {
namespace {

using namespace colour_dialog;
// Item texts are kept by item number from 1.
constexpr size_t kInfoItemIndex = kInfoItem - 1;

}  // namespace

void ScriptDialogUser(const UserScript& script) {
  ClearDialogReports();
  std::vector<DialogAction> actions;
  if (script.order == "brightness") actions.push_back(ClickRadio(kByBrightnessItem));
  if (script.order == "name") actions.push_back(ClickRadio(kByNameItem));
  if (script.selectAll || script.selectRows || !script.selectNames.empty()) {
    actions.push_back(DeselectAllRows());
    if (script.selectAll) actions.push_back(SelectAllRows());
    if (script.selectRows && !script.selectRows->empty()) actions.push_back(SelectRows(*script.selectRows));
    if (!script.selectNames.empty()) actions.push_back(SelectRowsNamed(script.selectNames));
  }
  actions.push_back(PressButton(script.cancelDialog ? kCancelItem : kOkItem));
  ScriptDialog(actions);
}

std::optional<DialogOutcome> TakeDialogOutcome() {
  if (ModalDialogsRun() == 0 || !LastModalDialog().shown) return std::nullopt;
  DialogReport report = TakeLastModalDialog();
  DialogOutcome outcome;
  if (report.itemTexts.size() > kInfoItemIndex) outcome.info = std::move(report.itemTexts[kInfoItemIndex]);
  outcome.rows = std::move(report.rows);
  outcome.selected = std::move(report.selectedRows);
  outcome.unmatchedNames = std::move(report.unmatchedNames);
  outcome.accepted = report.response == kDialogAccept;
  return outcome;
}

}  // namespace standin::host
