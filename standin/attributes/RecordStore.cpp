// Blocks grow from 256 bytes to 64 KiB, so that a type of one record costs little and a
// type of thousands few allocations; a record never straddles two blocks.
#include "standin/attributes/RecordStore.h"
#include <algorithm>
#include <cstring>

namespace standin {

namespace {
constexpr size_t kFirstBlock = 256;
constexpr size_t kLargestBlock = 64 * 1024;
constexpr size_t kNameAt = offsetof(AttributeRecord, name);
static_assert(sizeof(AttributeRecord) < 256, "a stored record's length must fit in its one byte");

// A word at a time, then the bytes of the last word that is not zero: a record is written
// over at every modify, and most of a material's last fields are zero.
size_t StatedLength(const AttributeRecord& record) {
  static_assert(sizeof record % sizeof(uint32_t) == 0);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  size_t length = sizeof record;
  for (uint32_t word = 0; length > 0; length -= sizeof word) {
    std::memcpy(&word, bytes + length - sizeof word, sizeof word);
    if (word != 0) break;
  }
  while (length > 0 && bytes[length - 1] == 0) --length;
  return length;
}
}  // namespace

RecordStore::RecordStore(const RecordStore& other) {
  stored_.reserve(other.size());
  for (const AttributeRecord& record : other) Append(record);
}

RecordStore& RecordStore::operator=(const RecordStore& other) {
  if (this != &other) *this = RecordStore(other);
  return *this;
}

AttributeRecord RecordStore::Get(size_t index) const {
  AttributeRecord record;
  Get(index, &record);
  return record;
}

void RecordStore::Get(size_t index, AttributeRecord* into) const {
  const uint8_t* at = stored_[index];
  auto* bytes = reinterpret_cast<uint8_t*>(into);
  std::memcpy(bytes, at + 1, at[0]);
  std::memset(bytes + at[0], 0, sizeof *into - at[0]);
}

std::string_view RecordStore::Name(size_t index) const {
  const uint8_t* at = stored_[index];
  if (at[0] <= kNameAt) return {};
  const auto* name = reinterpret_cast<const char*>(at + 1 + kNameAt);
  return std::string_view(name, strnlen(name, std::min<size_t>(at[0] - kNameAt, sizeof AttributeRecord::name)));
}

// The bytes past the stated ones are zero: a name longer than the stated bytes of the field
// ends before its end, and one exactly as long ends where they do.
bool RecordStore::HasName(size_t index, std::string_view name) const {
  const uint8_t* at = stored_[index];
  const size_t stated = at[0] <= kNameAt ? 0 : std::min<size_t>(at[0] - kNameAt, sizeof AttributeRecord::name);
  const auto* stored = reinterpret_cast<const char*>(at + 1 + kNameAt);
  if (name.size() > stated) return false;
  // An empty view may have no bytes at all, which memchr and memcmp must not be given.
  if (name.empty()) return stated == 0 || stored[0] == '\0';
  if (std::memchr(name.data(), '\0', name.size()) != nullptr) return false;
  return std::memcmp(stored, name.data(), name.size()) == 0 && (name.size() == stated || stored[name.size()] == '\0');
}

uint8_t* RecordStore::Room(size_t bytes) {
  if (blocks_.empty() || used_ + bytes > blockSize_) {
    blockSize_ = blocks_.empty() ? kFirstBlock : std::min(2 * blockSize_, kLargestBlock);
    blocks_.push_back(std::make_unique<uint8_t[]>(blockSize_));
    used_ = 0;
  }
  uint8_t* at = blocks_.back().get() + used_;
  used_ += bytes;
  return at;
}

void RecordStore::Store(uint8_t* at, const AttributeRecord& record, size_t length) {
  at[0] = static_cast<uint8_t>(length);
  std::memcpy(at + 1, &record, length);
}

void RecordStore::Append(const AttributeRecord& record) {
  const size_t length = StatedLength(record);
  uint8_t* at = Room(1 + length);
  Store(at, record, length);
  stored_.push_back(at);
}

void RecordStore::PopBack() {
  const uint8_t* last = stored_.back();
  uint8_t* block = blocks_.back().get();
  if (last + 1 + last[0] == block + used_) used_ = static_cast<size_t>(last - block);
  stored_.pop_back();
}

void RecordStore::Set(size_t index, const AttributeRecord& record) {
  const size_t length = StatedLength(record);
  if (length > stored_[index][0]) stored_[index] = Room(1 + length);
  Store(stored_[index], record, length);
}

}  // namespace standin
