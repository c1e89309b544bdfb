// Storage and lookups of the stand-in attribute database.
#include "standin/attributes/AttributeDatabase.h"
#include <cstring>

namespace standin {

namespace {
const std::vector<AttributeRecord> kNoAttributes;
constexpr size_t kReserveWholeTypeFrom = 1024;
}  // namespace

std::string RecordName(const AttributeRecord& record) {
  return std::string(record.name, strnlen(record.name, sizeof record.name));
}

int32_t AttributeDatabase::Count(int32_t type) const {
  return static_cast<int32_t>(OfType(type).size());
}

const AttributeRecord* AttributeDatabase::Find(int32_t type, int32_t index) const {
  const std::vector<AttributeRecord>& records = OfType(type);
  if (index < 0 || static_cast<size_t>(index) >= records.size()) return nullptr;
  return &records[static_cast<size_t>(index)];
}

int32_t AttributeDatabase::Search(int32_t type, const std::string& name) const {
  const auto names = byName_.find(type);
  if (names == byName_.end()) return -1;
  const auto found = names->second.find(name);
  return found == names->second.end() ? -1 : found->second;
}

HostResult AttributeDatabase::Add(const AttributeRecord& record, int16_t* index) {
  std::vector<AttributeRecord>& records = byType_[record.type];
  if (records.size() >= static_cast<size_t>(kMaxAttributesPerType)) return kAttributeTypeFull;
  const auto added = static_cast<int16_t>(records.size());
  if (!byName_[record.type].emplace(RecordName(record), added).second) return kAttributeNameTaken;
  // A type that has grown large takes the room of the most it can hold at once: the records
  // are not copied again at each doubling, and room not yet written costs no memory.
  if (records.size() == records.capacity() && records.size() >= kReserveWholeTypeFrom)
    records.reserve(kMaxAttributesPerType);
  records.push_back(record);
  records.back().index = added;
  records.back().object = nullptr;
  if (index != nullptr) *index = added;
  return 0;
}

HostResult AttributeDatabase::Replace(const AttributeRecord& record) {
  const auto typeRecords = byType_.find(record.type);
  if (typeRecords == byType_.end() || record.index < 0 ||
      static_cast<size_t>(record.index) >= typeRecords->second.size())
    return kAttributeNotFound;
  AttributeRecord& stored = typeRecords->second[static_cast<size_t>(record.index)];
  const std::string oldName = RecordName(stored);
  const std::string newName = RecordName(record);
  if (newName != oldName) {
    std::unordered_map<std::string, int16_t>& names = byName_[record.type];
    if (!names.emplace(newName, record.index).second) return kAttributeNameTaken;
    names.erase(oldName);
  }
  stored = record;
  stored.object = nullptr;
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
  for (const auto& entry : byType_) types.push_back(entry.first);
  return types;
}

const std::vector<AttributeRecord>& AttributeDatabase::OfType(int32_t type) const {
  const auto found = byType_.find(type);
  return found == byType_.end() ? kNoAttributes : found->second;
}

}  // namespace standin
