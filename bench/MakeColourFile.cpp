// tintaro_colour_file COUNT FILE: writes a colour file of COUNT distinct colours, the
// benchmarks' colours in their fixed order, line by line, for measuring programs on files far
// larger than the benchmarks keep in memory. `--bytes SIZE FILE` writes as many of them as
// SIZE bytes hold.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "bench/BenchColours.h"

namespace {

constexpr long kMaxCount = 100000000;
// Enough colours for any size asked for: every line holds at least 10 bytes.
constexpr long kColoursPerByte = 10;

}  // namespace

int main(int argc, char** argv) {
  const bool bySize = argc == 4 && std::strcmp(argv[1], "--bytes") == 0;
  const char* amount = bySize ? argv[2] : argc == 3 ? argv[1] : "0";
  const long long value = std::strtoll(amount, nullptr, 10);
  const long long count = bySize ? value / kColoursPerByte : value;
  if (value <= 0 || count > kMaxCount) {
    std::fprintf(stderr,
                 "usage: tintaro_colour_file COUNT FILE (COUNT from 1 to 100000000)\n"
                 "       tintaro_colour_file --bytes SIZE FILE (SIZE up to 1000000000)\n");
    return 2;
  }
  const char* path = argv[argc - 1];
  std::FILE* out = std::fopen(path, "wb");
  if (out == nullptr) {
    std::perror(path);
    return 2;
  }
  long long written = 0;
  bool full = false;
  bench::ForEachColour(static_cast<int>(count), [&](const RalData&, const std::string& line) {
    const std::string stored = bench::ScrambledLine(line);
    const long long needed = (written == 0 ? 0 : 2) + static_cast<long long>(stored.size());
    if (full || (bySize && written + needed > value)) {
      full = true;
      return;
    }
    if (written != 0) std::fputs("\r\n", out);
    std::fwrite(stored.data(), 1, stored.size(), out);
    written += needed;
  });
  if (std::fclose(out) != 0) {
    std::perror(path);
    return 2;
  }
  return 0;
}
