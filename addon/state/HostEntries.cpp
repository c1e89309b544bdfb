// The host entry rule, written once and applied to every entry.
#include "addon/state/HostEntries.h"
#include "addon/state/ModuleState.h"

namespace {

template <HostEntryNumber Number, typename... Args>
HostResult CallWithContext(Args... args) {
  const auto entry = HostEntryAt<Number>(Module().tableCopy);
  if (entry == nullptr) return ErrHostFunctionMissing;
  return entry(Module().hostContext, args...);
}

}  // namespace

HostResult HostRegisterMenu(const MenuRegistration* registration) {
  const auto entry = HostEntryAt<kEntryRegisterMenu>(Module().tableCopy);
  if (entry == nullptr) return ErrHostFunctionMissing;
  return entry(registration);
}

HostResult HostInstallMenuHandler(int16_t menuTextList, HostMenuHandler handler) {
  return CallWithContext<kEntryInstallMenuHandler>(menuTextList, handler);
}

HostResult HostEnvironment(int32_t request, const void* value, void* result) {
  return CallWithContext<kEntryEnvironment>(request, value, result);
}

HostResult HostAttributeCount(int32_t type, int16_t* count) {
  return CallWithContext<kEntryAttributeCount>(type, count);
}

HostResult HostAttributeGet(AttributeRecord* record) {
  return CallWithContext<kEntryAttributeGet>(record);
}

HostResult HostAttributeCreate(AttributeRecord* record, int32_t reserved) {
  return CallWithContext<kEntryAttributeCreate>(record, reserved);
}

HostResult HostAttributeModify(AttributeRecord* record, int32_t reserved) {
  return CallWithContext<kEntryAttributeModify>(record, reserved);
}

HostResult HostAttributeSearch(AttributeRecord* record) {
  return CallWithContext<kEntryAttributeSearch>(record);
}
