// Expected lines of the attribute database's call trace, for the tests that read it.
#pragma once
#include <cstdint>
#include "standin/attributes/AttributeTrace.h"

namespace testsupport {

// One traced entry call: entry number, the record's type, index and name after the call,
// and the entry's result (the count field stays 0: only count calls fill it).
inline standin::AttributeCall TraceLine(int32_t entry, int32_t type, int16_t index, const char* name,
                                        HostResult result) {
  standin::AttributeCall call;
  call.entry = entry;
  call.type = type;
  call.index = index;
  call.name = name;
  call.result = result;
  return call;
}

}  // namespace testsupport
