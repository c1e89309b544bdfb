// One wrapper per host entry the add-on uses. Each reads its entry from the table copy;
// a null entry gives ErrHostFunctionMissing and calls nothing; otherwise the entry is
// called with HostContext first (all but entry 10) and its result comes back unchanged.
#pragma once
#include <cstdint>
#include "addon/host/HostRecords.h"

HostResult HostRegisterMenu(const MenuRegistration* registration);                    // 10
HostResult HostInstallMenuHandler(int16_t menuTextList, HostMenuHandler handler);     // 31
HostResult HostEnvironment(int32_t request, const void* value, void* result);         // 71
HostResult HostAttributeCount(int32_t type, int16_t* count);                          // 90
HostResult HostAttributeGet(AttributeRecord* record);                                 // 91
HostResult HostAttributeCreate(AttributeRecord* record, int32_t reserved);            // 93
HostResult HostAttributeModify(AttributeRecord* record, int32_t reserved);            // 94
HostResult HostAttributeSearch(AttributeRecord* record);                              // 96
