// What the host program saw of a session with the add-on: its description, the alerts and
// the selection dialog of the import, the materials written, errors that left the add-on,
// debug output and the result of every call into it. Texts are code page 1251.
#pragma once
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>
#include "standin/program/AddOnSession.h"
#include "standin/program/HostApplication.h"
#include "standin/toolkit/AlertScript.h"
#include "standin/toolkit/DialogScript.h"

namespace standin::host {

// A row as the host sees it: its text and the swatch the add-on paints for it, 0x00BBGGRR at
// the centre of the row's painted swatch cell; as the toolkit reports it.
using DialogRow = DialogRowReport;

struct DialogOutcome {
  std::string info;
  std::vector<DialogRow> rows;   // as they stood when the dialog closed
  std::vector<int16_t> selected;
  std::vector<std::string> unmatchedNames;  // names to select that no row held
  bool accepted = false;
};

// One run of the menu command.
struct ImportOutcome {
  std::optional<HostResult> result;  // none when an error left the command
  std::vector<ShownAlert> alerts;
  std::optional<DialogOutcome> dialog;
  WrittenMaterials materials;
  std::vector<LeftError> errors;
  std::vector<std::string> notices;  // what was left out, in the host's words (UTF-8)
};

// The database file of --db after the import: saved, or why not (UTF-8).
struct DatabaseSave {
  std::string file;
  bool saved = false;
  std::string error;  // the save's failure; empty when saved
};

struct HostReport {
  std::string addonName;
  std::string addonDescription;
  ImportOutcome import;
  std::optional<DatabaseSave> database;  // none without a database file
  std::vector<LeftError> errors;  // every error of the session, the import's included
  std::vector<std::string> debug;
  std::vector<CallResult> results;
};

// "#rrggbb" of a Windows colour value 0x00BBGGRR, made without a heap block: a report
// writes one for each of tens of thousands of rows.
class SwatchText {
 public:
  explicit SwatchText(uint32_t colour);
  std::string_view View() const { return {text_, sizeof text_}; }

 private:
  char text_[7];
};
// One JSON object, texts in UTF-8, followed by a line break; written as it is made.
void WriteReportJson(const HostReport& report, std::ostream& out);
// The same for a person; `colour` draws the swatches with 24-bit terminal colour.
void WriteReportText(const HostReport& report, bool colour, std::ostream& out);

}  // namespace standin::host
