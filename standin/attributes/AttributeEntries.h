// The host's attribute entries 90, 91, 93, 94 and 96, working on the database bound with
// BindAttributeDatabase; the host application puts them in its table. Every call asks the
// fault injection once ("entry"), fails without effect when told to, and is recorded in the
// trace.
#pragma once
#include <cstdint>
#include "addon/host/HostRecords.h"
#include "standin/attributes/AttributeDatabase.h"

namespace standin {

// The database the entries work on; nullptr unbinds it (the entries then fail).
void BindAttributeDatabase(AttributeDatabase* database);
AttributeDatabase* BoundAttributeDatabase();

HostResult EntryAttributeCount(HostContext context, int32_t type, int16_t* count);          // 90
// Fills the record from the attribute of its type and index; a material gets a new
// FetchedMaterialObject at offset 224.
HostResult EntryAttributeGet(HostContext context, AttributeRecord* record);                 // 91
HostResult EntryAttributeCreate(HostContext context, AttributeRecord* record, int32_t reserved);  // 93
HostResult EntryAttributeModify(HostContext context, AttributeRecord* record, int32_t reserved);  // 94
// Finds the attribute of the record's type with exactly the record's name and writes its
// index into the record.
HostResult EntryAttributeSearch(HostContext context, AttributeRecord* record);              // 96

}  // namespace standin
