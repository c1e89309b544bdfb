// Storage and lookups of the stand-in attribute database.
#include "standin/attributes/AttributeDatabase.h"
#include <cstring>
#include <string>

namespace standin {

namespace {
const RecordStore kNoAttributes;
}  // namespace

std::string_view RecordName(const AttributeRecord& record) {
  return std::string_view(record.name, strnlen(record.name, sizeof record.name));
}

int32_t AttributeDatabase::Count(int32_t type) const {
  return static_cast<int32_t>(OfType(type).size());
}

std::optional<AttributeRecord> AttributeDatabase::Find(int32_t type, int32_t index) const {
  AttributeRecord record;
  if (!Fetch(type, index, &record)) return std::nullopt;
  return record;
}

bool AttributeDatabase::Fetch(int32_t type, int32_t index, AttributeRecord* into) const {
  const RecordStore& records = OfType(type);
  if (index < 0 || static_cast<size_t>(index) >= records.size()) return false;
  records.Get(static_cast<size_t>(index), into);
  return true;
}

int32_t AttributeDatabase::Search(int32_t type, std::string_view name) const {
  const auto attributes = types_.find(type);
  if (attributes == types_.end()) return -1;
  return attributes->second.byName.Find(attributes->second.records, name);
}

HostResult AttributeDatabase::Add(const AttributeRecord& record, int16_t* index) {
  TypeAttributes& attributes = types_[record.type];
  RecordStore& records = attributes.records;
  if (records.size() >= static_cast<size_t>(kMaxAttributesPerType)) return kAttributeTypeFull;
  // Stored first, so that the index finds the name taken or takes it in one lookup.
  const auto added = static_cast<int16_t>(records.size());
  AttributeRecord stored = record;
  stored.index = added;
  stored.object = nullptr;
  records.Append(stored);
  if (!attributes.byName.Insert(records, added)) {
    records.PopBack();
    return kAttributeNameTaken;
  }
  if (index != nullptr) *index = added;
  return 0;
}

HostResult AttributeDatabase::Replace(const AttributeRecord& record) {
  const auto attributes = types_.find(record.type);
  if (attributes == types_.end() || record.index < 0 ||
      static_cast<size_t>(record.index) >= attributes->second.records.size())
    return kAttributeNotFound;
  RecordStore& records = attributes->second.records;
  NameIndex& names = attributes->second.byName;
  const auto at = static_cast<size_t>(record.index);
  const bool renamed = !records.HasName(at, RecordName(record));
  if (renamed && names.Find(records, RecordName(record)) >= 0) return kAttributeNameTaken;
  // The index finds the record by the name it holds, which the new one is about to overwrite.
  if (renamed) names.Erase(records, record.index);
  AttributeRecord stored = record;
  stored.object = nullptr;
  records.Set(at, stored);
  if (renamed) names.Insert(records, record.index);
  return 0;
}

HostResult AttributeDatabase::AddFill(int32_t kind, int16_t* index) {
  AttributeRecord fill{};
  fill.type = kAttributeTypeFill;
  fill.kind = kind;
  const std::string name = "Fill " + std::to_string(Count(kAttributeTypeFill));
  std::memcpy(fill.name, name.c_str(), name.size() + 1);
  return Add(fill, index);
}

std::vector<int32_t> AttributeDatabase::Types() const {
  std::vector<int32_t> types;
  for (const auto& entry : types_) types.push_back(entry.first);
  return types;
}

const RecordStore& AttributeDatabase::OfType(int32_t type) const {
  const auto found = types_.find(type);
  return found == types_.end() ? kNoAttributes : found->second.records;
}

}  // namespace standin
