// One call of the add-on's colour file reader as every program outside the host makes it
// (the palette tool, the reader tests, the fuzz targets, the benchmarks): the input in a
// block of exactly its size, a fresh colour list and information text, and what it produced.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "addon/core/RalData.h"
#include "addon/core/VAArray.h"
#include "standin/toolkit/AlertScript.h"

namespace readerrun {

struct ReaderOutcome {
  int32_t result;
  std::vector<RalData> colours;             // the colour list, copied out before it was destroyed
  std::string info;                         // up to its terminator; all 1024 bytes if it has none
  std::vector<standin::ShownAlert> alerts;  // texts in code page 1251
};

// The same while the reader's own colour list still lives, for a caller that streams the
// colours out: a copy of millions of them would double what the reading costs.
struct ReaderList {
  int32_t result;
  const VAArray<RalData>& colours;          // 1-based
  std::string info;
  std::vector<standin::ShownAlert> alerts;
};

// ParseColorFile over a heap copy of exactly `bytes` (so that AddressSanitizer reports any
// byte read past them), with a fresh colour list and a heap information text of
// kInfoTextSize bytes holding `initialInfo` and zeros after it (as the import command
// passes it when empty). The stand-in's scripted user answers any alert; the alert texts
// come from the add-on's own resource module, which the caller makes available.
ReaderOutcome RunReader(const std::string& bytes, const std::string& initialInfo = "");

// ParseColorFile over `bytes` where they are, with an empty information text; `use` gets
// the outcome before the list is destroyed.
void RunReaderInPlace(const std::string& bytes, const std::function<void(const ReaderList&)>& use);

}  // namespace readerrun
