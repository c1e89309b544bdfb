// The module's compiled-in resource table as the add-on's own resource module, as the
// module's process attach makes it inside the host.
#include "fuzz/FuzzHost.h"

#include "tools/readerrun/CompiledInResources.h"

namespace fuzzhost {

void UseReaderResources() { static const readerrun::CompiledInResources resources; }

}  // namespace fuzzhost
