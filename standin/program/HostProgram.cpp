// The host program's life cycle of one module and its imports.
#include "standin/program/HostProgram.h"
#include <algorithm>
#include <filesystem>
#include <sstream>
#include "addon/host/HostDialogs.h"
#include "common/ModuleLoader.h"
#include "standin/files/FileLibrary.h"
#include "standin/program/DialogUser.h"
#include "standin/base/StandinControl.h"
#include "standin/program/ImportNotices.h"
#include "standin/toolkit/FileDialogScript.h"

namespace standin::host {
namespace {

constexpr int16_t kImportMenu = 32500;
constexpr int16_t kAlertConfirm = 32559;
constexpr int16_t kButtonYes = 1;
constexpr int16_t kButtonNo = 2;

// The folder beside the module, in the platform's path encoding as the file library takes it.
std::string HelpFolder() {
  const auto folder = std::filesystem::u8path(DefaultModulePath()).parent_path() / "Help";
  return HostFileLibrary::NativePath(folder.u8string()).value_or(std::string());
}

struct RowRange {
  int first;
  int last;
  bool operator<(const RowRange& other) const { return first < other.first; }
};

bool ParseRowRange(const std::string& part, RowRange* range) {
  std::istringstream in(part);
  char dash = 0;
  if (!(in >> range->first) || range->first < 1) return false;
  range->last = range->first;
  if (in >> dash && (dash != '-' || !(in >> range->last) || range->last < range->first)) return false;
  return in.eof() && range->last <= kListMaxItems;
}

}  // namespace

// Ranges are merged, never expanded one by one: a long list of wide ranges costs no more
// than the at most kListMaxItems rows they cover.
bool ParseRowSelection(const std::string& text, std::vector<int16_t>* rows, bool* all) {
  rows->clear();
  *all = text == "all";
  if (*all || text == "none") return true;
  std::vector<RowRange> ranges;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    RowRange range{};
    if (!ParseRowRange(part, &range)) return false;
    ranges.push_back(range);
  }
  std::sort(ranges.begin(), ranges.end());
  int next = 1;  // the first row not taken yet
  for (const RowRange& range : ranges) {
    for (int row = std::max(next, range.first); row <= range.last; ++row) rows->push_back(static_cast<int16_t>(row));
    next = std::max(next, range.last + 1);
  }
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

const ImportOutcome& HostProgram::Import(const UserScript& script) {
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
  ImportOutcome& outcome = report_.import;
  outcome = ImportOutcome();
  outcome.result = session_.RunMenuCommand(application_.HandlerFor(kImportMenu));
  outcome.alerts = ShownAlerts();
  outcome.dialog = TakeDialogOutcome();
  outcome.materials = application_.TakeWrittenMaterials();
  outcome.errors.assign(session_.Errors().begin() + errorsBefore, session_.Errors().end());
  outcome.notices = ImportNotices(script, outcome, application_.TakeRefusedFull());
  return outcome;
}

void HostProgram::ShutDown(bool stop) {
  if (stop) session_.Stop();
  session_.Unload();
  report_.debug = DebugOutputs();
}

const HostReport& HostProgram::Report() {
  report_.errors = session_.Errors();
  report_.results = session_.Results();
  return report_;
}

}  // namespace standin::host
