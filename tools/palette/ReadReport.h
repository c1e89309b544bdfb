// Reading a colour file exactly as the add-on does, and the two forms of the report.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "addon/core/RalData.h"
#include "standin/base/StandinControl.h"
#include "tools/palette/LineCodec.h"

namespace palette {

struct ReadReport {
  int32_t result;
  std::vector<standin::ShownAlert> alerts;  // the reader's and the import's, texts in code page 1251
  std::vector<RalData> colours;
  std::string info;                         // code page 1251
  std::vector<LineProblem> warnings;        // SurprisingLinesOf the file
  std::optional<LineProblem> stop;          // the line the reader stopped at, and why
  std::string nothingWritten;               // why the import writes no material; empty when it shows the dialog
};

// The reader harness over `bytes` (an empty colour list, a zeroed information text; the
// stand-in's scripted user answers any alert), with the warnings and the stop worked out,
// then what the import command does with the outcome: the alert that a file cannot be read
// (naming `fileName`, UTF-8) or that it holds no colour, or the selection dialog.
ReadReport ReadAsAddOn(const std::string& bytes, const std::string& fileName);

// "ok", "abort" or "error".
const char* ResultName(int32_t result);

// {"result", "stop", "alerts", "colours", "info", "import"}, texts in UTF-8, followed by a line
// break; "stop" is {"line", "reason"} or null; "import" is {"writes": "materials"} when the
// dialog is shown, else {"writes": "nothing", "why": REASON}.
std::string ReportJson(const ReadReport& report);
// The same for a person.
std::string ReportText(const ReadReport& report);

}  // namespace palette
