// The records of one attribute type, each kept as its bytes up to the last one that is not
// zero. A record states few of its 232 bytes (a name, a kind, a colour or two), so a database
// of a million records costs what they state rather than 232 MB whatever its file held.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>
#include "addon/host/HostRecords.h"

namespace standin {

class RecordStore {
 public:
  RecordStore() = default;
  // A copy holds the records anew, each in the room it needs; the records point into their
  // own blocks, so the copy's are made, never shared.
  RecordStore(const RecordStore& other);
  RecordStore& operator=(const RecordStore& other);
  RecordStore(RecordStore&&) = default;
  RecordStore& operator=(RecordStore&&) = default;

  size_t size() const { return stored_.size(); }
  // The whole record, its unstated bytes zero.
  AttributeRecord Get(size_t index) const;
  void Get(size_t index, AttributeRecord* into) const;
  // Its name, up to the terminator, never past the name field.
  std::string_view Name(size_t index) const;
  // Whether that name is `name`, without measuring the stored one first.
  bool HasName(size_t index, std::string_view name) const;

  void Append(const AttributeRecord& record);
  // Forgets the record appended last, and the room it took unless a record was set since.
  void PopBack();
  // Writes over a record; where the new one states more bytes it takes new room, and the
  // old room stays unused (a replace is a host call, so that room grows with the work done).
  void Set(size_t index, const AttributeRecord& record);

  // Whole records one by one, for a range-for.
  class Iterator {
   public:
    Iterator(const RecordStore& store, size_t index) : store_(&store), index_(index) {}
    AttributeRecord operator*() const { return store_->Get(index_); }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator!=(const Iterator& other) const { return index_ != other.index_; }

   private:
    const RecordStore* store_;
    size_t index_;
  };
  Iterator begin() const { return Iterator(*this, 0); }
  Iterator end() const { return Iterator(*this, size()); }

 private:
  // A stored record is its length in one byte, then that many bytes of the record.
  uint8_t* Room(size_t bytes);
  static void Store(uint8_t* at, const AttributeRecord& record, size_t length);

  std::vector<uint8_t*> stored_;
  std::vector<std::unique_ptr<uint8_t[]>> blocks_;  // never move once made
  size_t blockSize_ = 0;
  size_t used_ = 0;  // of the last block
};

}  // namespace standin
