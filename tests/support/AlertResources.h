// The add-on's five alerts (32555 to 32559) as an in-memory resource module, for tests that
// run without the module's real resources. While an AlertResources object lives, it is the
// add-on's own resource module (Module().ownResourceModule).
#pragma once
#include <string>
#include <vector>

#include "addon/host/HostTypes.h"

namespace testsupport {

// One alert resource as the module stores it: the 32-bit byte count, the 16-bit -2, then
// the six NUL-terminated texts (heading, message, third text, buttons 1 to 3), cp1251.
std::string AlertResourceBytes(const std::vector<std::string>& texts);

class AlertResources {
 public:
  AlertResources();
  ~AlertResources();
  AlertResources(const AlertResources&) = delete;
  AlertResources& operator=(const AlertResources&) = delete;

  HostResModuleId id() const { return id_; }

 private:
  HostResModuleId id_;
  HostResModuleId previousOwn_;
};

}  // namespace testsupport
