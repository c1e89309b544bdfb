// The toolkit's file dialog, answered by the scripted user, or through the real Open dialog
// when there is a screen.
#include "addon/host/HostFileDialog.h"
#include "addon/host/HostResources.h"
#include "standin/base/StandinControl.h"
#include "standin/files/FileLibrary.h"
#include "standin/files/FileTypeRegistry.h"
#include "standin/toolkit/FileDialogScript.h"
#include "standin/toolkit/Screen.h"

namespace {

struct Script {
  bool choose = false;
  std::string path;
  int32_t shown = 0;
  standin::FileDialogReport last;
};

Script& TheScript() {
  static Script script;
  return script;
}

}  // namespace

struct HostFileDialog::Data {
  standin::FileDialogReport report;
  HostFileLocation chosen;
  HostFileLocation none;  // what every index without a chosen file gives
};

void standin::ScriptFileChoice(const std::string& nativePath) {
  TheScript().choose = true;
  TheScript().path = nativePath;
}

void standin::ScriptFileCancel() {
  TheScript().choose = false;
  TheScript().path.clear();
}

int32_t standin::FileDialogsShown() { return TheScript().shown; }

const standin::FileDialogReport& standin::LastFileDialog() { return TheScript().last; }

void standin::ClearFileDialogReports() {
  TheScript().shown = 0;
  TheScript().last = FileDialogReport();
}

HostFileDialog::HostFileDialog(int32_t kind) : data_(new Data) {
  data_->report.kind = kind;
  standin::CountCreated("file dialog");
}

HostFileDialog::~HostFileDialog() {
  delete data_;
  standin::CountReleased("file dialog");
}

HostResult HostFileDialog::AddFilter(HostFileTypeId typeId, int32_t extensionOption) {
  standin::files::RegisteredFileType type;
  if (!standin::files::FindFileType(typeId, &type)) return kHostFileUnknownType;
  data_->report.filters.push_back({type.managerName, type.description, type.extension,
                                   type.creatorCode, type.typeCode, extensionOption});
  return 0;
}

bool HostFileDialog::Invoke() {
  Script& script = TheScript();
  std::string path = script.choose ? script.path : std::string();
  bool chosen = script.choose;
  if (standin::toolkit::Screen* screen = standin::toolkit::ActiveScreen())
    chosen = screen->ChooseFile(data_->report.filters, script.choose ? &script.path : nullptr, &path);
  data_->report.chosen = chosen;
  data_->report.path = chosen ? path : std::string();
  data_->report.activeModule = GetActiveResourceModule();
  HostFileLibrary::SetPath(&data_->chosen, data_->report.path);
  ++script.shown;
  script.last = data_->report;
  return chosen;
}

const HostFileLocation& HostFileDialog::GetSelectedFile(uint32_t index) const {
  return index == 0 && data_->report.chosen ? data_->chosen : data_->none;
}
