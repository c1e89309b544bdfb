// Reading a colour file exactly as the add-on does, and the two forms of the report, written
// as they are made: a file of millions of colours costs its bytes and the reader's list only.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "addon/core/RalData.h"
#include "standin/toolkit/AlertScript.h"
#include "tools/palette/LineCodec.h"
#include "tools/readerrun/ReaderRun.h"

namespace palette {

struct ReadReport {
  const readerrun::ReaderList& reading;  // texts in code page 1251
  std::optional<LineProblem> stop;       // the line the reader stopped at, and why
  // What the import command does with the outcome: the alerts it shows after the reader's
  // (texts in code page 1251), and why it writes no material; empty when it shows the dialog.
  std::vector<standin::ShownAlert> importAlerts;
  std::string nothingWritten;
};

// The reader harness over `bytes` (an empty colour list, a zeroed information text; the
// stand-in's scripted user answers any alert). Each of SurprisingLinesOf the file goes to
// `warn` as it is found; then `use` gets the report while the reader's list lives, with what
// the import command does with the outcome: the alert that a file cannot be read (naming
// `fileName`, UTF-8) or that it holds no colour, or the selection dialog. The list's own
// failure to grow is thrown as std::bad_alloc, as any other allocation's is.
void ReadAsAddOn(const std::string& bytes, const std::string& fileName,
                 const std::function<void(const LineProblem&)>& warn, const std::function<void(const ReadReport&)>& use);

// "ok", "abort" or "error".
const char* ResultName(int32_t result);

// {"result", "stop", "alerts", "colours", "info", "import"}, texts in UTF-8, followed by a line
// break; "stop" is {"line", "reason"} or null; "import" is {"writes": "materials"} when the
// dialog is shown, else {"writes": "nothing", "why": REASON}.
void WriteReportJson(const ReadReport& report, std::ostream& out);
// The same for a person.
void WriteReportText(const ReadReport& report, std::ostream& out);

}  // namespace palette
