// The module's generated resource table as the add-on's own resource module, as the module's
// process attach makes it inside the host.
#include "fuzz/FuzzHost.h"

#include "addon/resources/ModuleResources.h"
#include "addon/state/ModuleState.h"

namespace fuzzhost {

void UseReaderResources() {
  static const OwnResourceScope own(const_cast<HostResourceTable*>(&HostModuleResources));
}

}  // namespace fuzzhost
