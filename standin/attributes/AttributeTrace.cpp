// Storage and printing of the attribute entry trace.
#include "standin/attributes/AttributeTrace.h"
#include <iomanip>
#include <utility>

namespace standin {

namespace {
std::vector<AttributeCall>& Trace() {
  static std::vector<AttributeCall> trace;
  return trace;
}
bool tracing = true;
}  // namespace

bool AttributeCall::operator==(const AttributeCall& other) const {
  return entry == other.entry && type == other.type && index == other.index && name == other.name &&
         count == other.count && result == other.result;
}

std::ostream& operator<<(std::ostream& out, const AttributeCall& call) {
  out << "entry " << call.entry << " type " << call.type;
  if (call.entry == kEntryAttributeCount) {
    out << " count " << call.count;
  } else {
    out << " index " << call.index << " name \"" << call.name.View() << '"';
  }
  const std::ios::fmtflags flags = out.flags();
  const char fill = out.fill();
  out << " result 0x" << std::hex << std::setw(8) << std::setfill('0') << static_cast<uint32_t>(call.result);
  out.flags(flags);
  out.fill(fill);
  return out;
}

const std::vector<AttributeCall>& AttributeTrace() { return Trace(); }

void ClearAttributeTrace() { Trace().clear(); }

void TraceAttributeCalls(bool on) { tracing = on; }

bool AttributeCallsTraced() { return tracing; }

void RecordAttributeCall(AttributeCall call) {
  if (tracing) Trace().push_back(std::move(call));
}

}  // namespace standin
