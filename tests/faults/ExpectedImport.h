// What one import of the scene must give, told as the ways a fault moves it away from the
// whole import, and the check of an outcome and of the database against it.
#pragma once
#include <string>
#include <vector>
#include "standin/program/HostReport.h"
#include "tests/faults/ImportScene.h"

namespace faulttest {

enum class Ending {
  kWhole,           // the dialog ran and the accepted choice was written
  kCannotRead,      // alert 32556 with the file's name; nothing else
  kOutOfMemory,     // BMOutOfMemoryException left the command, caught by the host program
  kNoCommand,       // the host has no handler to call
};

struct Expectation {
  Ending ending = Ending::kWhole;
  bool infoCut = false;         // the info text kept to the dialog's own 255 characters
  bool emptySelection = false;  // accepted with nothing chosen: no block for the rows
  bool type4Zero = false;       // the type-4 search ran and settled on index 0
  std::vector<std::string> notWritten;  // chosen colours whose create or modify did not happen
};

// Checks `outcome` and the database after it. `before` holds the materials' names by index
// as they stood before the import; `type4` is the index every written material refers to.
void CheckImport(const standin::host::ImportOutcome& outcome, const Expectation& expected,
                 const std::vector<std::string>& before, int16_t type4,
                 const standin::AttributeDatabase& database);

// The names of the database's materials by index.
std::vector<std::string> MaterialNames(const standin::AttributeDatabase& database);

}  // namespace faulttest
