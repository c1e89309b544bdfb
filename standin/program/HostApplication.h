// The host application's side of the function table: the menu entries 10 and 31, the
// environment entry 71 and the attribute entries over a database, as one table of which
// every other entry is null. One application is active at a time; its entries work on it.
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>
#include "addon/host/HostRecords.h"
#include "standin/attributes/AttributeDatabase.h"
#include "standin/attributes/StoredName.h"

namespace standin::host {

// One material that a create or modify entry wrote successfully; the fields keep the names
// of the AttributeRecord fields they come from.
struct WrittenMaterial {
  int16_t index;
  StoredName name;
  bool created;  // false: modified
  double surfaceRgb[3];
  double specularRgb[3];
  int16_t fillIndex;
};

// Grown in blocks that never move: an import of tens of thousands of colours is not copied at
// each doubling, nor held twice while it grows.
using WrittenMaterials = std::deque<WrittenMaterial>;

class HostApplication {
 public:
  // Binds `database` to the attribute entries; the special-folder query answers
  // `helpFolder` (a path in the platform's path encoding).
  HostApplication(AttributeDatabase* database, std::string helpFolder);
  ~HostApplication();
  HostApplication(const HostApplication&) = delete;
  HostApplication& operator=(const HostApplication&) = delete;

  HostFunctionTable Table() const;
  // The context the host starts the add-on with.
  HostContext Context() const;

  const std::vector<MenuRegistration>& Registrations() const { return registrations_; }
  // The handler installed for the menu of string list `list`, or nullptr.
  HostMenuHandler HandlerFor(int16_t list) const;
  // The context that each call of entry 31 or 71 received, in call order.
  const std::vector<HostContext>& ContextsSeen() const { return contexts_; }
  // The entries 10, 31 and 71 in call order (the attribute entries have their own trace).
  const std::vector<int>& EntriesCalled() const { return entries_; }
  // The materials written since the last call, in the order written.
  WrittenMaterials TakeWrittenMaterials();
  // By attribute type, the creations refused since the last call because the type was full.
  std::map<int32_t, int32_t> TakeRefusedFull();

 private:
  static HostResult RegisterMenu(const MenuRegistration* registration);
  static HostResult InstallMenuHandler(HostContext context, int16_t list, HostMenuHandler handler);
  static HostResult Environment(HostContext context, int32_t request, const void* value, void* result);
  static HostResult CreateAttribute(HostContext context, AttributeRecord* record, int32_t reserved);
  static HostResult ModifyAttribute(HostContext context, AttributeRecord* record, int32_t reserved);
  void NoteWritten(const AttributeRecord& record, int16_t index, bool created);

  AttributeDatabase* database_;
  std::string helpFolder_;
  std::vector<MenuRegistration> registrations_;
  std::vector<std::pair<int16_t, HostMenuHandler>> handlers_;
  std::vector<HostContext> contexts_;
  std::vector<int> entries_;
  WrittenMaterials written_;
  std::map<int32_t, int32_t> refusedFull_;
};

}  // namespace standin::host
