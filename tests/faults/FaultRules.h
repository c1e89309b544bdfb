// Which host call of the scene's import fails, known from its place in the whole import's
// order, and what the import must then give.
#pragma once
#include <string>
#include <vector>
#include "standin/base/StandinControl.h"
#include "tests/faults/ExpectedImport.h"

namespace faulttest {

struct CallRule {
  standin::FaultOperation operation;
  int32_t call;           // 1-based among the command's calls of that operation; 0: every call
  const char* identity;   // what that call is in the whole import
  int32_t entry;          // the host entry asked, for FaultOperation::kEntry
  Expectation expected;
};

struct NullEntryRule {
  int entry;
  const char* identity;
  Expectation expected;
};

// Every call of the whole import, in order within its operation.
const std::vector<CallRule>& CallRules();
const std::vector<NullEntryRule>& NullEntryRules();
// The rules of one operation; every operation is swept.
std::vector<CallRule> RulesOf(standin::FaultOperation operation);
// The rule for the `call`-th call of `operation`, or nullptr.
const CallRule* RuleFor(standin::FaultOperation operation, int32_t call);

// The index every material of an import refers to, and of the imports after it while the
// module stays loaded.
int16_t Type4Of(const Expectation& expected);

}  // namespace faulttest
