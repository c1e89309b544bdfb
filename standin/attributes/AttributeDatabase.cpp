// Storage and lookups of the stand-in attribute database.
#include "standin/attributes/AttributeDatabase.h"
#include <algorithm>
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

void AttributeDatabase::TypeAttributes::IndexNames() {
  byName.clear();
  for (const AttributeRecord& record : records) byName.emplace(RecordName(record), record.index);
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
  const auto found = attributes->second.byName.find(name);
  return found == attributes->second.byName.end() ? -1 : found->second;
}

HostResult AttributeDatabase::Add(const AttributeRecord& record, int16_t* index) {
  TypeAttributes& attributes = types_[record.type];
  std::vector<AttributeRecord>& records = attributes.records;
  if (records.size() >= static_cast<size_t>(kMaxAttributesPerType)) return kAttributeTypeFull;
  if (records.size() == records.capacity()) {
    // A type that has grown large takes the room of the most it can hold at once: the records
    // are not copied again at each doubling, and room not yet written costs no memory.
    const bool whole = records.size() >= kReserveWholeTypeFrom;
    records.reserve(whole ? static_cast<size_t>(kMaxAttributesPerType) : std::max<size_t>(1, 2 * records.size()));
    if (whole) attributes.byName.reserve(static_cast<size_t>(kMaxAttributesPerType));
    attributes.IndexNames();
  }
  // Stored first, so that the index takes the view of the stored name in its one lookup.
  const auto added = static_cast<int16_t>(records.size());
  AttributeRecord& stored = records.emplace_back(record);
  stored.index = added;
  stored.object = nullptr;
  if (!attributes.byName.emplace(RecordName(stored), added).second) {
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
  std::unordered_map<std::string_view, int16_t>& names = attributes->second.byName;
  AttributeRecord& stored = attributes->second.records[static_cast<size_t>(record.index)];
  const std::string_view newName = RecordName(record);
  const bool renamed = newName != RecordName(stored);
  if (renamed && names.count(newName) != 0) return kAttributeNameTaken;
  // The index views the stored name, which the record is about to overwrite.
  if (renamed) names.erase(RecordName(stored));
  stored = record;
  stored.object = nullptr;
  if (renamed) names.emplace(RecordName(stored), record.index);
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
