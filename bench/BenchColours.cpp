// Makes the benchmarks' colours from a fixed seed, so that every run measures the same data.
#include "bench/BenchColours.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include "addon/import/Scrambling.h"

namespace bench {
namespace {

RalData MakeColour(int number, std::mt19937* random) {
  std::uniform_int_distribution<int> channel(0, 255);
  RalData colour{};
  colour.r = channel(*random);
  colour.g = channel(*random);
  colour.b = channel(*random);
  std::snprintf(colour.name, sizeof colour.name, "RAL %05d Farbton", number);
  return colour;
}

std::string ColourLine(const RalData& colour) {
  char line[96];
  std::snprintf(line, sizeof line, "%s\t%d\t%d\t%d", colour.name, colour.r, colour.g, colour.b);
  return line;
}

}  // namespace

void ForEachColour(int count, const std::function<void(const RalData&, const std::string&)>& take) {
  std::mt19937 random(20261222);
  std::vector<int> numbers(count);
  for (int i = 0; i < count; ++i) numbers[i] = i + 1;
  std::shuffle(numbers.begin(), numbers.end(), random);
  for (int number : numbers) {
    const RalData colour = MakeColour(number, &random);
    take(colour, ColourLine(colour));
  }
}

std::string ScrambledLine(std::string plain) {
  ScrambleLine(&plain[0], static_cast<int32_t>(plain.size()));
  return plain;
}

namespace {

ColourFile MakeColourFile(int count) {
  ColourFile file;
  ForEachColour(count, [&](const RalData& colour, const std::string& line) {
    file.colours.push_back(colour);
    if (!file.plain.empty()) {
      file.plain += "\r\n";
      file.stored += "\r\n";
    }
    file.plain += line;
    file.stored += ScrambledLine(line);
  });
  return file;
}

}  // namespace

const ColourFile& LargeColourFile() {
  static const ColourFile file = MakeColourFile(kLargeColourCount);
  return file;
}

}  // namespace bench
