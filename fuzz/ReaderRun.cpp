// Runs the reader harness over one fuzz input and checks what it left behind.
#include "fuzz/ReaderRun.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include "fuzz/FuzzHost.h"
#include "standin/base/StandinControl.h"

namespace fuzzhost {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

readerrun::ReaderOutcome RunReader(const uint8_t* data, size_t size) {
  UseReaderResources();
  const std::vector<std::string> liveBefore = standin::LiveObjects();
  readerrun::ReaderOutcome outcome =
      readerrun::RunReader(std::string(reinterpret_cast<const char*>(data), size));
  Require(standin::LiveObjects() == liveBefore,
          "the host objects live after the colour list is destroyed differ from before");
  return outcome;
}

}  // namespace fuzzhost
