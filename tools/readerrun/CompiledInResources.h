// The module's own resources for programs that run the reader outside the host (the palette
// tool, the fuzz targets): the table of the module's resource bytes compiled into the
// program, with no module loaded, so that such a program needs neither the add-on's DLL nor
// the host's library beside it.
#pragma once
#include "addon/state/ModuleState.h"

namespace readerrun {

// The table is the add-on's own resource module while this object lives.
class CompiledInResources {
 public:
  CompiledInResources();

 private:
  OwnResourceScope own_;
};

}  // namespace readerrun
