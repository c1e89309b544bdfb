// One call of the colour file reader as the fuzz targets make it: the input in a heap block
// of exactly its size, a fresh colour list and infoText, and the host objects accounted for.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "addon/core/RalData.h"
#include "standin/base/StandinControl.h"

namespace fuzzhost {

struct ReaderOutcome {
  int32_t result;
  std::vector<RalData> colours;  // the colour list, copied out before it was destroyed
  std::string infoText;          // all kInfoTextSize bytes of the buffer
  std::vector<standin::ShownAlert> alerts;
};

// Stops the process, and so the fuzzer, with `what` when `condition` does not hold.
void Require(bool condition, const char* what);

// Parses `size` bytes. Requires that every host object the call and the colour list made is
// released once the list is destroyed.
ReaderOutcome RunReader(const uint8_t* data, size_t size);

}  // namespace fuzzhost
