// The four callbacks the host finds in the AddOnFunctionTable.
#pragma once
#include "addon/host/HostRecords.h"

HostResult DescribeAddOn(AddOnEnvironment* environment);
HostResult RegisterAddOnMenu();
HostResult StartAddOn(HostContext context);
HostResult StopAddOn();
