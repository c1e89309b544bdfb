// The host entry rule, written once and applied to every entry.
#include "addon/state/HostEntries.h"
#include "addon/state/ModuleState.h"

namespace {

template <typename Entry>
Entry EntryAt(int number) {
  return reinterpret_cast<Entry>(Module().tableCopy.entries[number]);
}

template <typename Entry, typename... Args>
HostResult CallWithContext(int number, Args... args) {
  const Entry entry = EntryAt<Entry>(number);
  if (entry == nullptr) return ErrHostFunctionMissing;
  return entry(Module().hostContext, args...);
}

}  // namespace

HostResult HostRegisterMenu(const MenuRegistration* registration) {
  const auto entry = EntryAt<HostRegisterMenuEntry>(kEntryRegisterMenu);
  if (entry == nullptr) return ErrHostFunctionMissing;
  return entry(registration);
}

HostResult HostInstallMenuHandler(int16_t menuTextList, HostMenuHandler handler) {
  return CallWithContext<HostInstallMenuHandlerEntry>(kEntryInstallMenuHandler, menuTextList, handler);
}

HostResult HostEnvironment(int32_t request, const void* value, void* result) {
  return CallWithContext<HostEnvironmentEntry>(kEntryEnvironment, request, value, result);
}

HostResult HostAttributeCount(int32_t type, int16_t* count) {
  return CallWithContext<HostAttributeCountEntry>(kEntryAttributeCount, type, count);
}

HostResult HostAttributeGet(AttributeRecord* record) {
  return CallWithContext<HostAttributeGetEntry>(kEntryAttributeGet, record);
}

HostResult HostAttributeCreate(AttributeRecord* record, int32_t reserved) {
  return CallWithContext<HostAttributeCreateEntry>(kEntryAttributeCreate, record, reserved);
}

HostResult HostAttributeModify(AttributeRecord* record, int32_t reserved) {
  return CallWithContext<HostAttributeModifyEntry>(kEntryAttributeModify, record, reserved);
}

HostResult HostAttributeSearch(AttributeRecord* record) {
  return CallWithContext<HostAttributeSearchEntry>(kEntryAttributeSearch, record);
}
