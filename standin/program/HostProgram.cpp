// The host program's life cycle of one module and its imports.
#include "standin/program/HostProgram.h"
#include <filesystem>
#include <sstream>
#include "standin/files/FileDialogScript.h"
#include "standin/program/DialogUser.h"
#include "standin/base/ModuleLoader.h"

namespace standin::host {
namespace {

constexpr int16_t kImportMenu = 32500;
constexpr int16_t kAlertConfirm = 32559;
constexpr int16_t kButtonYes = 1;
constexpr int16_t kButtonNo = 2;

std::string HelpFolder() {
  return (std::filesystem::path(DefaultModulePath()).parent_path() / "Help").string();
}

bool ParseRowRange(const std::string& part, std::vector<int16_t>* rows) {
  std::istringstream in(part);
  int first = 0;
  int last = 0;
  char dash = 0;
  if (!(in >> first) || first < 1) return false;
  last = first;
  if (in >> dash && (dash != '-' || !(in >> last) || last < first)) return false;
  if (!in.eof() || last > 32767) return false;
  for (int row = first; row <= last; ++row) rows->push_back(static_cast<int16_t>(row));
  return true;
}

}  // namespace

bool ParseRowSelection(const std::string& text, std::vector<int16_t>* rows, bool* all) {
  rows->clear();
  *all = text == "all";
  if (*all || text == "none") return true;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, ','))
    if (!ParseRowRange(part, rows)) return false;
  return !rows->empty();
}

HostProgram::HostProgram(AttributeDatabase* database) : application_(database, HelpFolder()) {
  ClearDebugOutputs();
}

HostProgram::~HostProgram() = default;

bool HostProgram::Load(const std::string& modulePath, std::string* error) {
  return session_.Load(modulePath, error);
}

void HostProgram::StartUp() {
  session_.SetImports(application_.Table());
  AddOnFunctionTable exports{};
  session_.FetchExports(&exports);
  AddOnEnvironment environment{};
  if (session_.Describe(&environment) == 1) {
    report_.addonName = environment.name;
    report_.addonDescription = environment.description;
  }
  session_.RegisterMenu();
  session_.Start(application_.Context());
}

ImportOutcome HostProgram::Import(const UserScript& script) {
  ClearShownAlerts();
  ClearAlertAnswers();
  AnswerAlert(kAlertConfirm, script.confirm ? kButtonYes : kButtonNo);
  ClearFileDialogReports();
  if (script.file)
    ScriptFileChoice(*script.file);
  else
    ScriptFileCancel();
  ScriptDialogUser(script);

  const size_t errorsBefore = session_.Errors().size();
  ImportOutcome outcome;
  outcome.result = session_.RunMenuCommand(application_.HandlerFor(kImportMenu));
  outcome.alerts = ShownAlerts();
  outcome.dialog = LastDialogOutcome();
  outcome.materials = application_.TakeWrittenMaterials();
  outcome.errors.assign(session_.Errors().begin() + errorsBefore, session_.Errors().end());
  report_.import = outcome;
  return outcome;
}

void HostProgram::ShutDown(bool stop) {
  if (stop) session_.Stop();
  session_.Unload();
  report_.debug = DebugOutputs();
}

HostReport HostProgram::Report() const {
  HostReport report = report_;
  report.errors = session_.Errors();
  report.results = session_.Results();
  return report;
}

}  // namespace standin::host
