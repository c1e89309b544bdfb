// What an import left out of what the user asked for, said in words for the report, from what
// the host itself saw: rows and names that the list did not have, and materials the database
// had no room for. What a file holds beyond what the dialog showed is not the host's to know.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include "standin/program/HostProgram.h"
#include "standin/program/HostReport.h"

namespace standin::host {

// `refusedFull` counts, by attribute type, the creations refused because the type was full.
// The texts are UTF-8.
std::vector<std::string> ImportNotices(const UserScript& script, const ImportOutcome& outcome,
                                       const std::map<int32_t, int32_t>& refusedFull);

}  // namespace standin::host
