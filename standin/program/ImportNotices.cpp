// The notices of what an import left out of the user's script and the database.
#include "standin/program/ImportNotices.h"
#include "common/Cp1251.h"

namespace standin::host {
namespace {

std::string Quoted(const std::string& cp1251) { return "\"" + Cp1251ToUtf8(cp1251) + "\""; }

void RowsBeyondTheList(const UserScript& script, const DialogOutcome& dialog, std::vector<std::string>* notices) {
  if (!script.selectRows) return;
  const size_t shown = dialog.rows.size();
  size_t beyond = 0;
  int16_t first = 0;
  for (const int16_t row : *script.selectRows) {
    if (static_cast<size_t>(row) <= shown) continue;
    if (beyond++ == 0) first = row;
  }
  if (beyond == 0) return;
  notices->push_back("--select: " + std::to_string(beyond) + " of the rows asked for lie beyond the " +
                     std::to_string(shown) + " rows of the list, from row " + std::to_string(first) + " on");
}

void CreationsRefused(const std::map<int32_t, int32_t>& refusedFull, std::vector<std::string>* notices) {
  for (const auto& [type, count] : refusedFull) {
    notices->push_back(std::to_string(count) +
                       (type == kAttributeTypeMaterial ? std::string(" colours not created as materials")
                                                       : " attributes of type " + std::to_string(type) + " not created") +
                       ": the database holds the most of that type it can (" + std::to_string(kMaxAttributesPerType) + ")");
  }
}

}  // namespace

std::vector<std::string> ImportNotices(const UserScript& script, const ImportOutcome& outcome,
                                       const std::map<int32_t, int32_t>& refusedFull) {
  std::vector<std::string> notices;
  if (outcome.dialog) {
    RowsBeyondTheList(script, *outcome.dialog, &notices);
    for (const std::string& name : outcome.dialog->unmatchedNames)
      notices.push_back("--select-name " + Quoted(name) + ": no row of the list has that name");
  }
  CreationsRefused(refusedFull, &notices);
  return notices;
}

}  // namespace standin::host
