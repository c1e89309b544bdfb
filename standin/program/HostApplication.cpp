// The host application's entries. Create and modify go to the attribute database's own
// entries and note what they wrote, for the host program's report.
#include "standin/program/HostApplication.h"
#include <algorithm>
#include <utility>
#include "addon/host/HostFiles.h"
#include "standin/attributes/AttributeEntries.h"
#include "standin/files/FileLibrary.h"

namespace standin::host {
namespace {

constexpr HostResult kUnknownRequest = static_cast<HostResult>(0x82B00001u);
constexpr HostResult kNoApplication = static_cast<HostResult>(0x82B00002u);

HostApplication* active = nullptr;
int contextTag;  // its address is the context the add-on is started with

}  // namespace

HostApplication::HostApplication(AttributeDatabase* database, std::string helpFolder)
    : database_(database), helpFolder_(std::move(helpFolder)) {
  active = this;
  BindAttributeDatabase(database_);
}

HostApplication::~HostApplication() {
  BindAttributeDatabase(nullptr);
  active = nullptr;
}

// The whole table, in entry order; every entry not set here stays null.
HostFunctionTable HostApplication::Table() const {
  HostFunctionTable table{};
  SetHostEntry<kEntryRegisterMenu>(&table, &RegisterMenu);
  SetHostEntry<kEntryInstallMenuHandler>(&table, &InstallMenuHandler);
  SetHostEntry<kEntryEnvironment>(&table, &Environment);
  SetHostEntry<kEntryAttributeCount>(&table, &EntryAttributeCount);
  SetHostEntry<kEntryAttributeGet>(&table, &EntryAttributeGet);
  SetHostEntry<kEntryAttributeCreate>(&table, &CreateAttribute);
  SetHostEntry<kEntryAttributeModify>(&table, &ModifyAttribute);
  SetHostEntry<kEntryAttributeSearch>(&table, &EntryAttributeSearch);
  return table;
}

HostContext HostApplication::Context() const { return reinterpret_cast<HostContext>(&contextTag); }

HostMenuHandler HostApplication::HandlerFor(int16_t list) const {
  const auto found = std::find_if(handlers_.rbegin(), handlers_.rend(),
                                  [&](const auto& handler) { return handler.first == list; });
  return found == handlers_.rend() ? nullptr : found->second;
}

std::map<int32_t, int32_t> HostApplication::TakeRefusedFull() { return std::exchange(refusedFull_, {}); }

WrittenMaterials HostApplication::TakeWrittenMaterials() { return std::exchange(written_, {}); }

HostResult HostApplication::RegisterMenu(const MenuRegistration* registration) {
  if (active == nullptr) return kNoApplication;
  active->entries_.push_back(kEntryRegisterMenu);
  active->registrations_.push_back(*registration);
  return 0;
}

HostResult HostApplication::InstallMenuHandler(HostContext context, int16_t list, HostMenuHandler handler) {
  if (active == nullptr) return kNoApplication;
  active->entries_.push_back(kEntryInstallMenuHandler);
  active->contexts_.push_back(context);
  active->handlers_.emplace_back(list, handler);
  return 0;
}

HostResult HostApplication::Environment(HostContext context, int32_t request, const void* value, void* result) {
  if (active == nullptr) return kNoApplication;
  active->entries_.push_back(kEntryEnvironment);
  active->contexts_.push_back(context);
  if (request != kEnvironmentSpecialFolder || *static_cast<const int32_t*>(value) != kSpecialFolderHelp)
    return kUnknownRequest;
  HostFileLibrary::SetPath(static_cast<HostFileLocation*>(result), active->helpFolder_);
  return 0;
}

HostResult HostApplication::CreateAttribute(HostContext context, AttributeRecord* record, int32_t reserved) {
  const HostResult result = EntryAttributeCreate(context, record, reserved);
  if (result == 0 && active != nullptr && record->type == kAttributeTypeMaterial) {
    // A created attribute is the last of its type.
    const int32_t index = active->database_->Count(record->type) - 1;
    active->NoteWritten(*record, static_cast<int16_t>(index), true);
  }
  if (result == kAttributeTypeFull && active != nullptr) ++active->refusedFull_[record->type];
  return result;
}

HostResult HostApplication::ModifyAttribute(HostContext context, AttributeRecord* record, int32_t reserved) {
  const HostResult result = EntryAttributeModify(context, record, reserved);
  if (result == 0 && active != nullptr && record->type == kAttributeTypeMaterial)
    active->NoteWritten(*record, record->index, false);
  return result;
}

void HostApplication::NoteWritten(const AttributeRecord& record, int16_t index, bool created) {
  WrittenMaterial written{index, RecordName(record), created, {}, {}, record.fillIndex};
  std::copy(std::begin(record.surfaceRgb), std::end(record.surfaceRgb), written.surfaceRgb);
  std::copy(std::begin(record.specularRgb), std::end(record.specularRgb), written.specularRgb);
  written_.push_back(std::move(written));
}

}  // namespace standin::host
