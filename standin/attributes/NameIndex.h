// The name index of one attribute type: open addressing over the records' indices, each
// found again by the hash of its stored name. It keeps no name of its own, so a record's
// name is never copied and the index does not care where the records lie.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>
#include "standin/attributes/RecordStore.h"

namespace standin {

class NameIndex {
 public:
  // The index of the record named `name`, or -1.
  int32_t Find(const RecordStore& records, std::string_view name) const;
  // Indexes records[index]; false, indexing nothing, when an indexed record has its name.
  bool Insert(const RecordStore& records, int16_t index);
  // Forgets records[index], which must still hold the name it was indexed under.
  void Erase(const RecordStore& records, int16_t index);

 private:
  static constexpr int16_t kEmpty = -1;
  size_t Home(std::string_view name) const;
  size_t Next(size_t slot) const { return (slot + 1) & (slots_.size() - 1); }
  size_t SlotOf(const RecordStore& records, int16_t index) const;
  void Rehash(const RecordStore& records, size_t slots);

  std::vector<int16_t> slots_;  // a power of two of them, at most half used
  size_t used_ = 0;
};

}  // namespace standin
