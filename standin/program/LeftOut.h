// What an import left out of what the user asked for or the file held, said in words for
// the report: rows and names that the list did not have, colours beyond the list's last row,
// and colours the database had no room for.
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
std::vector<std::string> LeftOutNotices(const UserScript& script, const ImportOutcome& outcome,
                                        const std::map<int32_t, int32_t>& refusedFull);

}  // namespace standin::host
