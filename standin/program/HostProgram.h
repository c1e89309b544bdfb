// The stand-in host with one add-on module: it loads the module, drives its life cycle,
// runs the menu command with a scripted user and collects what happened.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "standin/attributes/AttributeDatabase.h"
#include "standin/program/AddOnSession.h"
#include "standin/program/HostApplication.h"
#include "standin/program/HostReport.h"

namespace standin::host {

// What the user does during one import.
struct UserScript {
  std::optional<std::string> file;    // the file chosen in the file dialog; none: cancel
  std::string order;                  // "name", "brightness", or "" to leave the order
  // Rows to select (numbers as shown after `order`), or every row; with none of these and
  // no `selectNames` the dialog's own selection stays.
  std::optional<std::vector<int16_t>> selectRows;
  bool selectAll = false;
  std::vector<std::string> selectNames;  // code page 1251; each selects the first row of that name
  bool confirm = true;                // the answer to alert 32559
  bool cancelDialog = false;          // press Cancel instead of OK
};

// "all", "none" or rows like "1,3,7-9"; false when the text is none of these. The rows come
// ascending, each once. "all" gives no rows and sets `all`, the number of rows being the
// dialog's.
bool ParseRowSelection(const std::string& text, std::vector<int16_t>* rows, bool* all);

class HostProgram {
 public:
  explicit HostProgram(AttributeDatabase* database);
  ~HostProgram();
  HostProgram(const HostProgram&) = delete;
  HostProgram& operator=(const HostProgram&) = delete;

  bool Load(const std::string& modulePath, std::string* error);
  // SetImportedFuncAddrs, GetExportedFuncAddrs, DescribeAddOn, RegisterAddOnMenu, StartAddOn.
  void StartUp();
  // The menu command once, with the user doing what `script` says; the outcome stays the
  // report's until the next import.
  const ImportOutcome& Import(const UserScript& script);
  // StopAddOn (unless `stop` is false), then unloading.
  void ShutDown(bool stop);

  // What became of the database file, for the report.
  void RecordSave(DatabaseSave save) { report_.database = std::move(save); }
  // The session so far; `import` is the last import's outcome.
  const HostReport& Report();
  HostApplication& Application() { return application_; }
  AddOnSession& Session() { return session_; }

 private:
  HostApplication application_;
  AddOnSession session_;
  HostReport report_;
};

}  // namespace standin::host
