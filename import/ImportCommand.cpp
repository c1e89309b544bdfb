// (the import command arrives with the selection dialog; until then the menu does nothing)
#include "import/ImportCommand.h"

HostResult ImportCommand(const void*) { return 0; }
