// Storage and lookups of the stand-in attribute database.
#include "standin/attributes/AttributeDatabase.h"
#include <cstring>
#include <string>

namespace standin {

namespace {
const std::vector<AttributeRecord> kNoAttributes;
constexpr size_t kReserveWholeTypeFrom = 1024;
}  // namespace

std::string_view RecordName(const AttributeRecord& record) {
  return std::string_view(record.name, strnlen(record.name, sizeof record.name));
}

// Equal bytes up to the name's length hold no NUL when the name holds none, so the stored name
// is exactly as long when it ends there.
bool HasName(const AttributeRecord& record, std::string_view name) {
  return name.size() <= sizeof record.name && std::memchr(name.data(), '\0', name.size()) == nullptr &&
         std::memcmp(record.name, name.data(), name.size()) == 0 &&
         (name.size() == sizeof record.name || record.name[name.size()] == '\0');
}

int32_t AttributeDatabase::Count(int32_t type) const {
  return static_cast<int32_t>(OfType(type).size());
}

const AttributeRecord* AttributeDatabase::Find(int32_t type, int32_t index) const {
  const std::vector<AttributeRecord>& records = OfType(type);
  if (index < 0 || static_cast<size_t>(index) >= records.size()) return nullptr;
  return &records[static_cast<size_t>(index)];
}

int32_t AttributeDatabase::Search(int32_t type, std::string_view name) const {
  const auto attributes = types_.find(type);
  if (attributes == types_.end()) return -1;
  return attributes->second.byName.Find(attributes->second.records, name);
}

HostResult AttributeDatabase::Add(const AttributeRecord& record, int16_t* index) {
  TypeAttributes& attributes = types_[record.type];
  std::vector<AttributeRecord>& records = attributes.records;
  if (records.size() >= static_cast<size_t>(kMaxAttributesPerType)) return kAttributeTypeFull;
  // A type that has grown large takes the room of the most it can hold at once: the records
  // are not copied again at each doubling, and room not yet written costs no memory.
  if (records.size() == records.capacity() && records.size() >= kReserveWholeTypeFrom) {
    records.reserve(kMaxAttributesPerType);
    attributes.byName.Reserve(records, kMaxAttributesPerType);
  }
  // Stored first, so that the index finds the name taken or takes it in one lookup.
  const auto added = static_cast<int16_t>(records.size());
  AttributeRecord& stored = records.emplace_back(record);
  stored.index = added;
  stored.object = nullptr;
  if (!attributes.byName.Insert(records, added)) {
    records.pop_back();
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
  std::vector<AttributeRecord>& records = attributes->second.records;
  NameIndex& names = attributes->second.byName;
  AttributeRecord& stored = records[static_cast<size_t>(record.index)];
  const bool renamed = !HasName(stored, RecordName(record));
  if (renamed && names.Find(records, RecordName(record)) >= 0) return kAttributeNameTaken;
  // The index finds the record by the name it holds, which the new one is about to overwrite.
  if (renamed) names.Erase(records, record.index);
  stored = record;
  stored.object = nullptr;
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

const std::vector<AttributeRecord>& AttributeDatabase::OfType(int32_t type) const {
  const auto found = types_.find(type);
  return found == types_.end() ? kNoAttributes : found->second.records;
}

}  // namespace standin
