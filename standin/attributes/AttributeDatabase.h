// The stand-in host's attribute database: attributes by type and index, each stored as the
// bytes it states, with a name index per type so that a search costs no scan.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>
#include "addon/host/HostRecords.h"
#include "standin/attributes/NameIndex.h"
#include "standin/attributes/RecordStore.h"

namespace standin {

// Results of the database and its entries; 0 is success.
constexpr HostResult kAttributeNotFound = static_cast<HostResult>(0x82A00001u);
constexpr HostResult kAttributeNameTaken = static_cast<HostResult>(0x82A00002u);
constexpr HostResult kAttributeTypeFull = static_cast<HostResult>(0x82A00003u);
constexpr HostResult kAttributeNoDatabase = static_cast<HostResult>(0x82A00004u);
constexpr HostResult kAttributeInjectedFault = static_cast<HostResult>(0x82A00005u);

// Indexes travel in the record's 16-bit field and counts in a 16-bit count.
constexpr int32_t kMaxAttributesPerType = 32767;

// The name of a record: its text up to the terminator, never past the name field.
std::string_view RecordName(const AttributeRecord& record);

class AttributeDatabase {
 public:
  int32_t Count(int32_t type) const;
  // A copy of the stored attribute, if there is one.
  std::optional<AttributeRecord> Find(int32_t type, int32_t index) const;
  // The same into the caller's record, as the host's get entry fills it; false, leaving the
  // record as it was, when there is none.
  bool Fetch(int32_t type, int32_t index, AttributeRecord* into) const;
  // The index of the attribute of `type` with exactly this name, or -1.
  int32_t Search(int32_t type, std::string_view name) const;

  // Stores a copy as the next attribute of its type, with its index set and no object.
  // Names are unique within a type.
  HostResult Add(const AttributeRecord& record, int16_t* index = nullptr);
  // Writes the record over the stored attribute of its type and index.
  HostResult Replace(const AttributeRecord& record);

  // A type-4 attribute of `kind`, named after its index.
  HostResult AddFill(int32_t kind, int16_t* index = nullptr);

  // Types that hold at least one attribute, ascending.
  std::vector<int32_t> Types() const;
  const RecordStore& OfType(int32_t type) const;

 private:
  struct TypeAttributes {
    RecordStore records;
    NameIndex byName;
  };

  std::map<int32_t, TypeAttributes> types_;
};

}  // namespace standin
