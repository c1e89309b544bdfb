// The trace of attribute entry calls: one line per call, in call order, with the fields
// that tell the calls apart. Tests assert host-call sequences from it; the host program
// prints it.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>
#include "addon/host/HostRecords.h"

namespace standin {

struct AttributeCall {
  int32_t entry = 0;   // 90 count, 91 get, 93 create, 94 modify, 96 search
  int32_t type = 0;
  int16_t index = 0;   // the record's index after the call; for create the index given
  std::string name;    // the record's name after the call; empty for count
  int16_t count = 0;   // count only: the count delivered
  HostResult result = 0;

  bool operator==(const AttributeCall& other) const;
  bool operator!=(const AttributeCall& other) const { return !(*this == other); }
};

std::ostream& operator<<(std::ostream& out, const AttributeCall& call);

const std::vector<AttributeCall>& AttributeTrace();
void ClearAttributeTrace();
void RecordAttributeCall(AttributeCall call);

}  // namespace standin
