// The colours every benchmark works on: many distinct named colours in a fixed random
// order, and the colour file that lists them, in stored (scrambled) and in plain form.
#pragma once
#include <string>
#include <vector>
#include "addon/core/RalData.h"

namespace bench {

constexpr int kLargeColourCount = 32767;  // the most a colour list's 16-bit rows can show

struct ColourFile {
  std::vector<RalData> colours;
  std::string plain;   // colour lines joined by CR LF
  std::string stored;  // the same lines, each scrambled: what the reader is given
};

// Built once per process.
const ColourFile& LargeColourFile();

}  // namespace bench
