// A resource module built in memory for one test: resources laid out byte for byte as a
// module stores them, registered with the stand-in and removed again at the end.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "addon/host/HostResourceTable.h"
#include "addon/host/HostTypes.h"

namespace basetest {

struct Resource {
  const char* kind;
  int32_t number;
  std::string bytes;  // the whole resource, its leading byte count included
};

// `payload` after its 32-bit little-endian byte count.
std::string WithCount(const std::string& payload);
// A string list resource of `texts`.
std::string StringListBytes(const std::vector<std::string>& texts);
// An alert resource: marker -2, heading, message, empty third text, three button labels.
std::string AlertBytes(const std::string& message, const std::string& button1,
                       const std::string& button2 = "");

class InMemoryModule {
 public:
  explicit InMemoryModule(std::vector<Resource> resources);
  ~InMemoryModule();
  InMemoryModule(const InMemoryModule&) = delete;
  InMemoryModule& operator=(const InMemoryModule&) = delete;

  HostResModuleId id() const { return id_; }

 private:
  std::vector<Resource> resources_;
  std::vector<HostResourceEntry> entries_;
  HostResourceTable table_{};
  HostResModuleId id_;
};

// Makes a module active for its lifetime and restores the previous one.
class ActiveModule {
 public:
  explicit ActiveModule(HostResModuleId id);
  ~ActiveModule();
  ActiveModule(const ActiveModule&) = delete;
  ActiveModule& operator=(const ActiveModule&) = delete;

 private:
  HostResModuleId previous_;
};

}  // namespace basetest
