// One call of the add-on's colour file reader as every program outside the host makes it
// (the palette tool, the reader tests, the fuzz targets, the benchmarks): the input in a
// block of exactly its size, a fresh colour list and information text, and what it produced.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "addon/core/RalData.h"
#include "standin/toolkit/AlertScript.h"

namespace readerrun {

struct ReaderOutcome {
  int32_t result;
  std::vector<RalData> colours;             // the colour list, copied out before it was destroyed
  std::string info;                         // up to its terminator; all 1024 bytes if it has none
  std::vector<standin::ShownAlert> alerts;  // texts in code page 1251
};

// ParseColorFile over a heap copy of exactly `bytes` (so that AddressSanitizer reports any
// byte read past them), with a fresh colour list and a heap information text of
// kInfoTextSize bytes holding `initialInfo` and zeros after it (as the import command
// passes it when empty). The stand-in's scripted user answers any alert; the alert texts
// come from the add-on's own resource module, which the caller makes available.
ReaderOutcome RunReader(const std::string& bytes, const std::string& initialInfo = "");

}  // namespace readerrun
