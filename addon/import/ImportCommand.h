// The handler of the add-on's one menu command: the whole import in one call.
#pragma once
#include "addon/host/HostRecords.h"

HostResult ImportCommand(const void* menuParams);
