// What the reader must make of a colour file, worked out from the plain lines it was
// written from: the outcome that the palette round trip compares the reader's with.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "addon/core/RalData.h"

namespace fuzzhost {

struct ExpectedReading {
  int32_t result;
  std::vector<RalData> colours;
  std::string infoText;     // up to its terminator
  int32_t syntaxErrorLine;  // the line alert 32555 names, or 0 when none is shown
};

// `lines` are the texts of the stored lines in code page 1251, in file order, none holding
// a NUL, CR or LF.
ExpectedReading ExpectReading(const std::vector<std::string>& lines);

}  // namespace fuzzhost
