// The reader harness: one parse, and the outcome handed out or copied out.
#include "tools/readerrun/ReaderRun.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include "addon/import/ColorFileReader.h"

namespace readerrun {

namespace {

constexpr uint32_t kListCapacity = 50;  // the import command's

void Parse(const char* data, size_t size, const std::string& initialInfo,
           const std::function<void(const ReaderList&)>& use) {
  std::unique_ptr<char[]> info(new char[kInfoTextSize]());
  std::memcpy(info.get(), initialInfo.data(), std::min<size_t>(initialInfo.size(), kInfoTextSize));
  standin::ClearShownAlerts();
  VAArray<RalData> colours(kListCapacity);
  const int32_t result = ParseColorFile(data, static_cast<int32_t>(size), &colours, info.get());
  const void* nul = std::memchr(info.get(), '\0', kInfoTextSize);
  const size_t infoLength = nul ? static_cast<const char*>(nul) - info.get() : kInfoTextSize;
  use(ReaderList{result, colours, std::string(info.get(), infoLength), standin::ShownAlerts()});
}

}  // namespace

ReaderOutcome RunReader(const std::string& bytes, const std::string& initialInfo) {
  std::unique_ptr<char[]> data(bytes.empty() ? nullptr : new char[bytes.size()]);
  if (!bytes.empty()) std::memcpy(data.get(), bytes.data(), bytes.size());
  ReaderOutcome outcome;
  Parse(data.get(), bytes.size(), initialInfo, [&](const ReaderList& list) {
    outcome.result = list.result;
    outcome.colours.reserve(list.colours.GetCount());
    for (uint32_t i = 1; i <= list.colours.GetCount(); ++i) outcome.colours.push_back(*list.colours[i]);
    outcome.info = list.info;
    outcome.alerts = list.alerts;
  });
  return outcome;
}

void RunReaderInPlace(const std::string& bytes, const std::function<void(const ReaderList&)>& use) {
  Parse(bytes.empty() ? nullptr : bytes.data(), bytes.size(), "", use);
}

}  // namespace readerrun
