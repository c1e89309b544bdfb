// Help locations, one per add-on identity, kept for the host and for tests to look at.
#include <algorithm>
#include "addon/host/HostFileDialog.h"
#include "standin/files/FileLibrary.h"
#include "standin/toolkit/FileDialogScript.h"

constexpr HostResult kHelpNotRegistered = -1;

namespace {

std::vector<standin::HelpLocation>& Locations() {
  static std::vector<standin::HelpLocation> locations;
  return locations;
}

std::vector<standin::HelpLocation>::iterator Find(const ModuleIdentity& identity) {
  return std::find_if(Locations().begin(), Locations().end(), [&](const standin::HelpLocation& h) {
    return h.identity.first == identity.first && h.identity.second == identity.second;
  });
}

}  // namespace

HostResult RegisterHelpLocation(const ModuleIdentity& identity, const HostFileLocation& location) {
  const std::string path = HostFileLibrary::PathOf(location);
  const auto found = Find(identity);
  if (found != Locations().end())
    found->path = path;
  else
    Locations().push_back({identity, path});
  return 0;
}

HostResult UnregisterHelpLocation(const ModuleIdentity& identity) {
  const auto found = Find(identity);
  if (found == Locations().end()) return kHelpNotRegistered;
  Locations().erase(found);
  return 0;
}

const std::vector<standin::HelpLocation>& standin::HelpLocations() { return Locations(); }

void standin::ClearHelpLocations() { Locations().clear(); }
