// Runs the reader over one fuzz input and collects what it produced.
#include "fuzz/ReaderRun.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include "addon/core/VAArray.h"
#include "fuzz/FuzzHost.h"
#include "addon/import/ColorFileReader.h"

namespace fuzzhost {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

ReaderOutcome RunReader(const uint8_t* data, size_t size) {
  UseReaderResources();
  standin::ClearShownAlerts();
  // Exact-size heap copies: AddressSanitizer then reports any byte read past `length` and
  // any byte written past infoText's 1024.
  std::unique_ptr<char[]> bytes(size == 0 ? nullptr : new char[size]);
  if (size != 0) std::memcpy(bytes.get(), data, size);
  std::unique_ptr<char[]> info(new char[kInfoTextSize]());

  const std::vector<std::string> liveBefore = standin::LiveObjects();
  ReaderOutcome outcome;
  {
    VAArray<RalData> colours(50);
    outcome.result =
        ParseColorFile(bytes.get(), static_cast<int32_t>(size), &colours, info.get());
    for (uint32_t i = 1; i <= colours.GetCount(); ++i) outcome.colours.push_back(*colours[i]);
  }
  Require(standin::LiveObjects() == liveBefore,
          "the host objects live after the colour list is destroyed differ from before");
  outcome.infoText.assign(info.get(), kInfoTextSize);
  outcome.alerts = standin::ShownAlerts();
  return outcome;
}

}  // namespace fuzzhost
