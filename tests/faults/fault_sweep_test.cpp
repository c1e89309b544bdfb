// Every host call of a whole import made to fail, one run each, and every host entry made
// null: no crash, nothing left alive, the outcome the failing call must give, and a whole
// import right after in the same loaded module.
#include <cstdio>
#include <optional>
#include <gtest/gtest.h>
#include "standin/attributes/AttributeDatabase.h"
#include "standin/attributes/AttributeTrace.h"
#include "standin/base/StandinControl.h"
#include "tests/faults/FaultRules.h"

namespace faulttest {
namespace {

constexpr HostResult kHostFunctionMissing = static_cast<HostResult>(0x81060387u);

std::vector<int32_t> EntriesCalled() {
  std::vector<int32_t> entries;
  for (const standin::AttributeCall& call : standin::AttributeTrace()) entries.push_back(call.entry);
  return entries;
}

// The first result the session noted for `call`.
std::optional<HostResult> ResultOf(SceneRun& run, const std::string& call) {
  for (const standin::host::CallResult& result : run.Host().Session().Results())
    if (result.call == call) return result.result;
  return std::nullopt;
}

void ImportAndCheck(SceneRun& run, const Expectation& expected, int16_t type4) {
  const std::vector<std::string> before = MaterialNames(run.Database());
  standin::ClearAttributeTrace();
  const standin::host::ImportOutcome outcome = run.Import();
  CheckImport(outcome, expected, before, type4, run.Database());
}

// After a faulty import the module goes on; only the type-4 index it settled on stays.
void CheckFollowingImport(SceneRun& run, const Expectation& faulty) {
  SCOPED_TRACE("the import that follows");
  standin::ResetFaults();
  ImportAndCheck(run, Expectation{}, Type4Of(faulty));
}

int32_t BaselineCalls(standin::FaultOperation operation) {
  SceneRun run;
  ImportAndCheck(run, Expectation{}, kSolidFill);
  return CommandCalls(operation);
}

TEST(FaultSweep, TheWholeImportMakesTheCallsTheRulesName) {
  SceneRun run;
  ImportAndCheck(run, Expectation{}, kSolidFill);
  for (const standin::FaultOperation operation : standin::kFaultOperations) {
    SCOPED_TRACE(standin::FaultOperationName(operation));
    const std::vector<CallRule> rules = RulesOf(operation);
    ASSERT_FALSE(rules.empty());
    if (rules.front().call != 0) {
      EXPECT_EQ(CommandCalls(operation), static_cast<int32_t>(rules.size()));
    }
  }
  std::vector<int32_t> ruleEntries;
  for (const CallRule& rule : RulesOf(standin::FaultOperation::kEntry)) ruleEntries.push_back(rule.entry);
  EXPECT_EQ(EntriesCalled(), ruleEntries);
}

TEST(FaultSweep, EveryFailingHostCallGivesItsOutcomeAndLeavesTheModuleWhole) {
  int runs = 0;
  for (const standin::FaultOperation operation : standin::kFaultOperations) {
    const int32_t calls = BaselineCalls(operation);
    for (int32_t call = 1; call <= calls; ++call) {
      const CallRule* rule = RuleFor(operation, call);
      ASSERT_NE(rule, nullptr) << standin::FaultOperationName(operation) << " call " << call << " has no rule";
      SCOPED_TRACE(std::string(standin::FaultOperationName(operation)) + " call " + std::to_string(call) + ": " + rule->identity);
      SceneRun run;
      standin::FailNth(operation, call);
      ImportAndCheck(run, rule->expected, Type4Of(rule->expected));
      EXPECT_GE(standin::Calls(operation), call) << "the failing call was never made";
      if (rule->entry != 0) {
        ASSERT_GE(standin::AttributeTrace().size(), static_cast<size_t>(call));
        const standin::AttributeCall& failed = standin::AttributeTrace()[static_cast<size_t>(call - 1)];
        EXPECT_EQ(failed.entry, rule->entry);
        EXPECT_EQ(failed.result, standin::kAttributeInjectedFault);
      }
      CheckFollowingImport(run, rule->expected);
      ++runs;
    }
  }
  RecordProperty("faultRuns", runs);
  std::printf("[ faults   ] %d runs, each with one failing host call\n", runs);
}

TEST(FaultSweep, EveryNullHostEntryGivesItsOutcomeAndAWholeTableMendsIt) {
  for (const NullEntryRule& rule : NullEntryRules()) {
    SCOPED_TRACE("entry " + std::to_string(rule.entry) + " null: " + rule.identity);
    SceneRun run(rule.entry);
    EXPECT_EQ(ResultOf(run, "RegisterAddOnMenu"), rule.entry == kEntryRegisterMenu ? kHostFunctionMissing : 0);
    EXPECT_EQ(ResultOf(run, "StartAddOn"), rule.entry == kEntryInstallMenuHandler ? kHostFunctionMissing : 0);
    ImportAndCheck(run, rule.expected, Type4Of(rule.expected));
    run.OfferEveryEntry();
    CheckFollowingImport(run, rule.expected);
  }
}

}  // namespace
}  // namespace faulttest
