// Fault injection: each service asks once per operation whether it is to fail, and the
// n-th ask after FailNth answers yes, once.
#include <algorithm>
#include <array>
#include <vector>
#include "standin/base/StandinControl.h"

namespace standin {
namespace {
struct FaultState {
  int32_t calls = 0;
  std::vector<int32_t> failingCalls;  // call numbers that answer true
};

constexpr size_t kOperationCount = std::size(kFaultOperations);

std::array<FaultState, kOperationCount>& Faults() {
  // Never destroyed: modules unloaded at process exit still call in after static destruction.
  static auto* const faults = new std::array<FaultState, kOperationCount>;
  return *faults;
}

FaultState& StateOf(FaultOperation operation) { return Faults().at(static_cast<size_t>(operation)); }
}  // namespace

const char* FaultOperationName(FaultOperation operation) {
  switch (operation) {
    case FaultOperation::kAllocation: return "allocation";
    case FaultOperation::kAppend: return "append";
    case FaultOperation::kFile: return "file";
    case FaultOperation::kEntry: return "entry";
    case FaultOperation::kBrush: return "brush";
  }
  return "unknown";
}

bool ShouldFail(FaultOperation operation) {
  FaultState& state = StateOf(operation);
  ++state.calls;
  const auto due = std::find(state.failingCalls.begin(), state.failingCalls.end(), state.calls);
  if (due == state.failingCalls.end()) return false;
  state.failingCalls.erase(due);
  return true;
}

void FailNth(FaultOperation operation, int32_t n) {
  if (n < 1) return;  // no ask lies before the next one
  FaultState& state = StateOf(operation);
  state.failingCalls.push_back(state.calls + n);
}

int32_t Calls(FaultOperation operation) { return StateOf(operation).calls; }

void ResetFaults() { Faults().fill(FaultState{}); }

}  // namespace standin
