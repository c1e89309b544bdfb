// Fault injection: each service asks once per operation whether it is to fail, and the
// n-th ask after FailNth answers yes, once.
#include <algorithm>
#include "standin/base/NamedTable.h"
#include "standin/base/StandinControl.h"

namespace standin {
namespace {
struct FaultState {
  int32_t calls = 0;
  std::vector<int32_t> failingCalls;  // call numbers that answer true
};

NamedTable<FaultState>& Faults() {
  // Never destroyed: modules unloaded at process exit still call in after static destruction.
  static auto* const faults = new NamedTable<FaultState>;
  return *faults;
}
}  // namespace

bool ShouldFail(const char* operation) {
  FaultState& state = Faults()[operation];
  ++state.calls;
  const auto due = std::find(state.failingCalls.begin(), state.failingCalls.end(), state.calls);
  if (due == state.failingCalls.end()) return false;
  state.failingCalls.erase(due);
  return true;
}

void FailNth(const char* operation, int32_t n) {
  if (n < 1) return;  // no ask lies before the next one
  FaultState& state = Faults()[operation];
  state.failingCalls.push_back(state.calls + n);
}

int32_t Calls(const char* operation) {
  const FaultState* state = Faults().Find(operation);
  return state == nullptr ? 0 : state->calls;
}

void ResetFaults() { Faults().Clear(); }

}  // namespace standin
