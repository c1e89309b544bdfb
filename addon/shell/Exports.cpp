// The module's two exports, by name and unmangled: the host hands over its function table
// and fetches the add-on's.
#include "addon/host/HostMemory.h"
#include "addon/host/HostRecords.h"
#include "addon/shell/Callbacks.h"
#include "addon/state/ModuleState.h"

extern "C" HostResult GetExportedFuncAddrs(AddOnFunctionTable* table) {
  ClearMemory(table, sizeof *table);
  table->version = kAddOnTableVersion;
  table->describeAddOn = DescribeAddOn;
  table->registerMenu = RegisterAddOnMenu;
  table->startAddOn = StartAddOn;
  table->stopAddOn = StopAddOn;
  return 0;
}

extern "C" HostResult SetImportedFuncAddrs(const HostFunctionTable* table) {
  CopyMemory(&Module().tableCopy, table, sizeof(HostFunctionTable));
  Module().importsSet = true;
  return 0;
}
