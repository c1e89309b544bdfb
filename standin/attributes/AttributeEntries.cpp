// The attribute entries over the bound database, with fault injection and the trace.
#include "standin/attributes/AttributeEntries.h"
#include <cstring>
#include <string_view>
#include <utility>
#include "standin/attributes/AttributeObject.h"
#include "standin/attributes/AttributeTrace.h"
#include "standin/base/StandinControl.h"

namespace standin {

namespace {

AttributeDatabase* boundDatabase = nullptr;

// The part every entry shares: one fault-injection ask, then the work on the database.
template <typename Work>
HostResult Guarded(Work work) {
  if (ShouldFail(FaultOperation::kEntry)) return kAttributeInjectedFault;
  if (boundDatabase == nullptr) return kAttributeNoDatabase;
  return work(*boundDatabase);
}

// `record` is the record after the call.
void TraceRecordCall(int32_t entry, const AttributeRecord& record, int16_t index, HostResult result) {
  if (!AttributeCallsTraced()) return;
  AttributeCall call;
  call.entry = entry;
  call.type = record.type;
  call.index = index;
  call.name = std::string_view(record.name, strnlen(record.name, sizeof record.name));
  call.result = result;
  RecordAttributeCall(std::move(call));
}

}  // namespace

void BindAttributeDatabase(AttributeDatabase* database) { boundDatabase = database; }

AttributeDatabase* BoundAttributeDatabase() { return boundDatabase; }

HostResult EntryAttributeCount(HostContext, int32_t type, int16_t* count) {
  const HostResult result = Guarded([&](AttributeDatabase& database) {
    *count = static_cast<int16_t>(database.Count(type));
    return 0;
  });
  AttributeCall call;
  call.entry = kEntryAttributeCount;
  call.type = type;
  call.count = result == 0 ? *count : 0;
  call.result = result;
  RecordAttributeCall(call);
  return result;
}

HostResult EntryAttributeGet(HostContext, AttributeRecord* record) {
  const HostResult result = Guarded([&](AttributeDatabase& database) {
    if (!database.Fetch(record->type, record->index, record)) return kAttributeNotFound;
    if (record->type == kAttributeTypeMaterial)
      record->object = MakeAttributeObject(record->type, record->index);
    return 0;
  });
  TraceRecordCall(kEntryAttributeGet, *record, record->index, result);
  return result;
}

HostResult EntryAttributeCreate(HostContext, AttributeRecord* record, int32_t) {
  int16_t index = -1;
  const HostResult result = Guarded([&](AttributeDatabase& database) { return database.Add(*record, &index); });
  TraceRecordCall(kEntryAttributeCreate, *record, index, result);
  return result;
}

HostResult EntryAttributeModify(HostContext, AttributeRecord* record, int32_t) {
  const HostResult result = Guarded([&](AttributeDatabase& database) { return database.Replace(*record); });
  TraceRecordCall(kEntryAttributeModify, *record, record->index, result);
  return result;
}

HostResult EntryAttributeSearch(HostContext, AttributeRecord* record) {
  const std::string_view name = RecordName(*record);
  const HostResult result = Guarded([&](AttributeDatabase& database) {
    const int32_t index = database.Search(record->type, name);
    if (index < 0) return kAttributeNotFound;
    record->index = static_cast<int16_t>(index);
    return 0;
  });
  TraceRecordCall(kEntryAttributeSearch, *record, record->index, result);
  return result;
}

}  // namespace standin
