// The trace of attribute entry calls: one line per call, in call order, with the fields
// that tell the calls apart. Tests assert host-call sequences from it.
#pragma once
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>
#include "addon/host/HostRecords.h"
#include "standin/attributes/StoredName.h"

namespace standin {

struct AttributeCall {
  int32_t entry = 0;   // 90 count, 91 get, 93 create, 94 modify, 96 search
  int32_t type = 0;
  int16_t index = 0;   // the record's index after the call; for create the index given
  StoredName name;     // the record's name after the call; empty for count
  int16_t count = 0;   // count only: the count delivered
  HostResult result = 0;

  bool operator==(const AttributeCall& other) const;
  bool operator!=(const AttributeCall& other) const { return !(*this == other); }
};

std::ostream& operator<<(std::ostream& out, const AttributeCall& call);

const std::vector<AttributeCall>& AttributeTrace();
void ClearAttributeTrace();
// Calls are traced unless a host that never shows the trace turns it off: a whole import
// makes three lines a colour.
void TraceAttributeCalls(bool on);
bool AttributeCallsTraced();
void RecordAttributeCall(AttributeCall call);

}  // namespace standin
