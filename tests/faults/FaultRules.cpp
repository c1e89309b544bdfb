// The rules of the sweep. The command's calls, per operation, in the order of the whole
// import: the colour list, the file read, the parse, the selection dialog and the writes
// of RAL 1000 (new), RAL 3020 (stored) and RAL 6018 (new), the first of which runs the
// type-4 search over the four fills, the solid one being third.
#include "tests/faults/FaultRules.h"

namespace faulttest {
namespace {

using Op = standin::FaultOperation;

Expectation Whole() { return Expectation{}; }

Expectation Ends(Ending ending) {
  Expectation expected;
  expected.ending = ending;
  return expected;
}

Expectation InfoCut() {
  Expectation expected;
  expected.infoCut = true;
  return expected;
}

Expectation EmptySelection() {
  Expectation expected;
  expected.emptySelection = true;
  return expected;
}

Expectation Type4Zero(std::vector<std::string> notWritten = {}) {
  Expectation expected;
  expected.type4Zero = true;
  expected.notWritten = std::move(notWritten);
  return expected;
}

Expectation NotWritten(std::vector<std::string> names) {
  Expectation expected;
  expected.notWritten = std::move(names);
  return expected;
}

}  // namespace

const std::vector<CallRule>& CallRules() {
  static const std::vector<CallRule> rules = {
      {Op::kAllocation, 1, "colour list block: the first Push grows the list instead", 0, Whole()},
      {Op::kAllocation, 2, "file data block", 0, Ends(Ending::kCannotRead)},
      {Op::kAllocation, 3, "selection block: the first Push grows the list instead", 0, Whole()},
      {Op::kAllocation, 4, "block of the dialog's long info text", 0, InfoCut()},
      {Op::kAllocation, 5, "sort block of the dialog's first fill: sorted in place", 0, Whole()},
      {Op::kAllocation, 6, "block of the chosen rows", 0, EmptySelection()},

      {Op::kAppend, 1, "colour 1", 0, Ends(Ending::kOutOfMemory)},
      {Op::kAppend, 2, "colour 2", 0, Ends(Ending::kOutOfMemory)},
      {Op::kAppend, 3, "colour 3", 0, Ends(Ending::kOutOfMemory)},
      {Op::kAppend, 4, "colour 4", 0, Ends(Ending::kOutOfMemory)},
      {Op::kAppend, 5, "colour 5", 0, Ends(Ending::kOutOfMemory)},
      {Op::kAppend, 6, "chosen row 1, in the OK handler", 0, Ends(Ending::kOutOfMemory)},
      {Op::kAppend, 7, "chosen row 2, in the OK handler", 0, Ends(Ending::kOutOfMemory)},
      {Op::kAppend, 8, "chosen row 3, in the OK handler", 0, Ends(Ending::kOutOfMemory)},

      {Op::kFile, 1, "file status", 0, Ends(Ending::kCannotRead)},
      {Op::kFile, 2, "open", 0, Ends(Ending::kCannotRead)},
      {Op::kFile, 3, "data length", 0, Ends(Ending::kCannotRead)},
      {Op::kFile, 4, "read", 0, Ends(Ending::kCannotRead)},
      {Op::kFile, 5, "close: its result is not looked at", 0, Whole()},

      {Op::kEntry, 1, "search RAL 1000: it is created all the same", kEntryAttributeSearch, Whole()},
      {Op::kEntry, 2, "count of fills", kEntryAttributeCount, Type4Zero()},
      {Op::kEntry, 3, "fetch of fill 0", kEntryAttributeGet, Whole()},
      {Op::kEntry, 4, "fetch of fill 1", kEntryAttributeGet, Whole()},
      {Op::kEntry, 5, "fetch of the solid fill 2: fill 3 is no solid", kEntryAttributeGet, Type4Zero()},
      {Op::kEntry, 6, "create RAL 1000", kEntryAttributeCreate, NotWritten({"RAL 1000"})},
      {Op::kEntry, 7, "search RAL 3020: the create is refused, the name being taken", kEntryAttributeSearch,
       NotWritten({"RAL 3020"})},
      {Op::kEntry, 8, "fetch of RAL 3020: the stored material stays untouched", kEntryAttributeGet,
       NotWritten({"RAL 3020"})},
      {Op::kEntry, 9, "modify RAL 3020", kEntryAttributeModify, NotWritten({"RAL 3020"})},
      {Op::kEntry, 10, "search RAL 6018: it is created all the same", kEntryAttributeSearch, Whole()},
      {Op::kEntry, 11, "create RAL 6018", kEntryAttributeCreate, NotWritten({"RAL 6018"})},

      // Linux only: the stand-in's brushes. A swatch that cannot be painted costs nothing else.
      {Op::kBrush, 0, "brush of one swatch", 0, Whole()},
  };
  return rules;
}

const std::vector<NullEntryRule>& NullEntryRules() {
  static const std::vector<NullEntryRule> rules = {
      {kEntryRegisterMenu, "menu registration", Whole()},
      {kEntryInstallMenuHandler, "menu handler installation", Ends(Ending::kNoCommand)},
      {kEntryEnvironment, "environment query for the help folder", Whole()},
      {kEntryAttributeCount, "attribute count", Type4Zero()},
      {kEntryAttributeGet, "attribute fetch", Type4Zero({"RAL 3020"})},
      {kEntryAttributeCreate, "attribute create", NotWritten({"RAL 1000", "RAL 6018"})},
      {kEntryAttributeModify, "attribute modify", NotWritten({"RAL 3020"})},
      {kEntryAttributeSearch, "attribute search: every colour is created, RAL 3020 refused",
       NotWritten({"RAL 3020"})},
  };
  return rules;
}

std::vector<CallRule> RulesOf(standin::FaultOperation operation) {
  std::vector<CallRule> rules;
  for (const CallRule& rule : CallRules())
    if (operation == rule.operation) rules.push_back(rule);
  return rules;
}

const CallRule* RuleFor(standin::FaultOperation operation, int32_t call) {
  for (const CallRule& rule : CallRules())
    if (operation == rule.operation && (rule.call == call || rule.call == 0)) return &rule;
  return nullptr;
}

int16_t Type4Of(const Expectation& expected) { return expected.type4Zero ? 0 : kSolidFill; }

}  // namespace faulttest
