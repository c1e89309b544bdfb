// The compiled-in table added to the stand-in's resource modules as the add-on's own.
#include "tools/readerrun/CompiledInResources.h"

#include "addon/resources/ModuleResources.h"
#include "standin/base/StandinControl.h"

namespace readerrun {

CompiledInResources::CompiledInResources() : own_(standin::AddTableResourceModule(&HostModuleResources)) {}

}  // namespace readerrun
