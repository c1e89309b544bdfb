// The rules of the sweep. The command's calls, per operation, in the order of the whole
// import: the colour list, the file read, the parse, the selection dialog and the writes
// of RAL 1000 (new), RAL 3020 (stored) and RAL 6018 (new), the first of which runs the
// type-4 search over the four fills, the solid one being third.
#include "tests/faults/FaultRules.h"

namespace faulttest {
namespace {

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

Expectation FileOrder() {
  Expectation expected;
  expected.fileOrder = true;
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
      {"allocation", 1, "colour list block: the first Push grows the list instead", 0, Whole()},
      {"allocation", 2, "file data block", 0, Ends(Ending::kCannotRead)},
      {"allocation", 3, "selection block: the first Push grows the list instead", 0, Whole()},
      {"allocation", 4, "block of the dialog's long info text", 0, InfoCut()},
      {"allocation", 5, "sort block of the dialog's first fill", 0, FileOrder()},
      {"allocation", 6, "block of the chosen rows", 0, EmptySelection()},

      {"append", 1, "colour 1", 0, Ends(Ending::kOutOfMemory)},
      {"append", 2, "colour 2", 0, Ends(Ending::kOutOfMemory)},
      {"append", 3, "colour 3", 0, Ends(Ending::kOutOfMemory)},
      {"append", 4, "colour 4", 0, Ends(Ending::kOutOfMemory)},
      {"append", 5, "colour 5", 0, Ends(Ending::kOutOfMemory)},
      {"append", 6, "chosen row 1, in the OK handler", 0, Ends(Ending::kOutOfMemory)},
      {"append", 7, "chosen row 2, in the OK handler", 0, Ends(Ending::kOutOfMemory)},
      {"append", 8, "chosen row 3, in the OK handler", 0, Ends(Ending::kOutOfMemory)},

      {"file", 1, "file status", 0, Ends(Ending::kCannotRead)},
      {"file", 2, "open", 0, Ends(Ending::kCannotRead)},
      {"file", 3, "data length", 0, Ends(Ending::kCannotRead)},
      {"file", 4, "read", 0, Ends(Ending::kCannotRead)},
      {"file", 5, "close: its result is not looked at", 0, Whole()},

      {"entry", 1, "search RAL 1000: it is created all the same", kEntryAttributeSearch, Whole()},
      {"entry", 2, "count of fills", kEntryAttributeCount, Type4Zero()},
      {"entry", 3, "fetch of fill 0", kEntryAttributeGet, Whole()},
      {"entry", 4, "fetch of fill 1", kEntryAttributeGet, Whole()},
      {"entry", 5, "fetch of the solid fill 2: fill 3 is no solid", kEntryAttributeGet, Type4Zero()},
      {"entry", 6, "create RAL 1000", kEntryAttributeCreate, NotWritten({"RAL 1000"})},
      {"entry", 7, "search RAL 3020: the create is refused, the name being taken", kEntryAttributeSearch,
       NotWritten({"RAL 3020"})},
      {"entry", 8, "fetch of RAL 3020: the stored material stays untouched", kEntryAttributeGet,
       NotWritten({"RAL 3020"})},
      {"entry", 9, "modify RAL 3020", kEntryAttributeModify, NotWritten({"RAL 3020"})},
      {"entry", 10, "search RAL 6018: it is created all the same", kEntryAttributeSearch, Whole()},
      {"entry", 11, "create RAL 6018", kEntryAttributeCreate, NotWritten({"RAL 6018"})},

      // Linux only: the stand-in's brushes. A swatch that cannot be painted costs nothing else.
      {"brush", 0, "brush of one swatch", 0, Whole()},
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

const std::vector<std::string>& SweptOperations() {
  static const std::vector<std::string> operations = {"allocation", "append", "file", "entry", "brush"};
  return operations;
}

std::vector<CallRule> RulesOf(const std::string& operation) {
  std::vector<CallRule> rules;
  for (const CallRule& rule : CallRules())
    if (operation == rule.operation) rules.push_back(rule);
  return rules;
}

const CallRule* RuleFor(const std::string& operation, int32_t call) {
  for (const CallRule& rule : CallRules())
    if (operation == rule.operation && (rule.call == call || rule.call == 0)) return &rule;
  return nullptr;
}

int16_t Type4Of(const Expectation& expected) { return expected.type4Zero ? 0 : kSolidFill; }

}  // namespace faulttest
