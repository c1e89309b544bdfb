// The reader harness: copies in, one parse, and the outcome copied out.
#include "tools/readerrun/ReaderRun.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include "addon/core/VAArray.h"
#include "addon/import/ColorFileReader.h"

namespace readerrun {

namespace {
constexpr uint32_t kListCapacity = 50;  // the import command's
}  // namespace

ReaderOutcome RunReader(const std::string& bytes, const std::string& initialInfo) {
  std::unique_ptr<char[]> data(bytes.empty() ? nullptr : new char[bytes.size()]);
  if (!bytes.empty()) std::memcpy(data.get(), bytes.data(), bytes.size());
  std::unique_ptr<char[]> info(new char[kInfoTextSize]());
  std::memcpy(info.get(), initialInfo.data(), std::min<size_t>(initialInfo.size(), kInfoTextSize));

  standin::ClearShownAlerts();
  ReaderOutcome outcome;
  {
    VAArray<RalData> colours(kListCapacity);
    outcome.result = ParseColorFile(data.get(), static_cast<int32_t>(bytes.size()), &colours, info.get());
    for (uint32_t i = 1; i <= colours.GetCount(); ++i) outcome.colours.push_back(*colours[i]);
  }
  const void* nul = std::memchr(info.get(), '\0', kInfoTextSize);
  outcome.info.assign(info.get(), nul ? static_cast<const char*>(nul) - info.get() : kInfoTextSize);
  outcome.alerts = standin::ShownAlerts();
  return outcome;
}

}  // namespace readerrun
