// Byte layouts of the test resources, written here independently of the stand-in's readers.
#include "tests/standin/base/InMemoryModule.h"

#include "addon/host/HostResources.h"
#include "standin/base/StandinControl.h"

namespace basetest {

namespace {
void AppendLittleEndian(std::string* out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string Terminated(const std::vector<std::string>& texts) {
  std::string joined;
  for (const std::string& text : texts) joined.append(text).push_back('\0');
  return joined;
}
}  // namespace

std::string WithCount(const std::string& payload) {
  std::string resource;
  AppendLittleEndian(&resource, static_cast<uint32_t>(payload.size()), 4);
  return resource + payload;
}

std::string StringListBytes(const std::vector<std::string>& texts) {
  return WithCount(Terminated(texts));
}

std::string AlertBytes(const std::string& message, const std::string& button1,
                       const std::string& button2) {
  std::string payload;
  AppendLittleEndian(&payload, static_cast<uint16_t>(int16_t{-2}), 2);
  payload += Terminated({"Heading", message, "", button1, button2, ""});
  return WithCount(payload);
}

InMemoryModule::InMemoryModule(std::vector<Resource> resources) : resources_(std::move(resources)) {
  for (const Resource& resource : resources_) {
    entries_.push_back({resource.kind, resource.number, kResourceLanguage,
                        reinterpret_cast<const uint8_t*>(resource.bytes.data()),
                        static_cast<uint32_t>(resource.bytes.size())});
  }
  table_ = {static_cast<uint32_t>(entries_.size()), entries_.data()};
  id_ = standin::AddTableResourceModule(&table_);
}

InMemoryModule::~InMemoryModule() { RemoveResourceModule(id_); }

ActiveModule::ActiveModule(HostResModuleId id) : previous_(SetActiveResourceModule(id)) {}

ActiveModule::~ActiveModule() { SetActiveResourceModule(previous_); }

}  // namespace basetest
