// The colours every benchmark works on: many distinct named colours in a fixed random
// order, and the colour file that lists them, in stored (scrambled) and in plain form.
#pragma once
#include <functional>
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

// Each of `count` distinct colours in a fixed random order, with its plain line; the colours
// of LargeColourFile are the first call's with kLargeColourCount.
void ForEachColour(int count, const std::function<void(const RalData&, const std::string&)>& take);
// The stored form of one plain line.
std::string ScrambledLine(std::string plain);

}  // namespace bench
