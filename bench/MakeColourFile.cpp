// tintaro_colour_file COUNT FILE: writes a colour file of COUNT distinct colours, the
// benchmarks' colours in their fixed order, line by line, for measuring programs on files far
// larger than the benchmarks keep in memory.
#include <cstdio>
#include <cstdlib>
#include <string>
#include "bench/BenchColours.h"

int main(int argc, char** argv) {
  const long count = argc == 3 ? std::strtol(argv[1], nullptr, 10) : 0;
  if (count <= 0 || count > 100000000) {
    std::fprintf(stderr, "usage: tintaro_colour_file COUNT FILE (COUNT from 1 to 100000000)\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[2], "wb");
  if (out == nullptr) {
    std::perror(argv[2]);
    return 2;
  }
  bool first = true;
  bench::ForEachColour(static_cast<int>(count), [&](const RalData&, const std::string& line) {
    if (!first) std::fputs("\r\n", out);
    first = false;
    const std::string stored = bench::StoredLine(line);
    std::fwrite(stored.data(), 1, stored.size(), out);
  });
  if (std::fclose(out) != 0) {
    std::perror(argv[2]);
    return 2;
  }
  return 0;
}
