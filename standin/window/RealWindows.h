// The stand-in host's real windows (Windows build): from UseRealWindows on, the toolkit's
// modal dialogs, alerts and file dialogs appear on the screen, for a person to use or for
// the scripted user to play through.
#pragma once
#include <string>
#include "addon/host/HostApi.h"

namespace standin {

struct RealWindowOptions {
  std::string screenshotDir;  // UTF-8; empty: no pictures
  // True: the scripted user acts in every window as soon as it is shown. False: a person
  // does, and a file given in advance is the only answer not waited for.
  bool scripted = false;
};

// False, with the windows left unused, when no window can be made (no display).
HOST_API bool UseRealWindows(const RealWindowOptions& options);
HOST_API void StopUsingRealWindows();

}  // namespace standin
