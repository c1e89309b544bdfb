// The colours of a palette as the converter keeps them between reading and writing: a
// palette of millions of colours is held in little more than its names' own bytes. Each
// colour is one fixed record; names live in blocks that never move; a place, a value or a
// group out of the ordinary goes to a side table only for the colours that have one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/palette/convert/Colour.h"

namespace palette {

// A vector in blocks of a fixed size: growing never copies what is held, so a large
// palette never needs its records twice at once.
template <class T>
class BlockVector {
 public:
  static constexpr size_t kBlock = 4096;
  void push_back(const T& item) {
    if (size_ % kBlock == 0) blocks_.push_back(std::make_unique<T[]>(kBlock));
    blocks_.back()[size_ % kBlock] = item;
    ++size_;
  }
  T& operator[](size_t i) { return blocks_[i / kBlock][i % kBlock]; }
  const T& operator[](size_t i) const { return blocks_[i / kBlock][i % kBlock]; }
  size_t size() const { return size_; }
  void clear() {
    blocks_.clear();
    size_ = 0;
  }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  size_t size_ = 0;
};

// Bytes kept where they were put: short texts share blocks, a long one has its own.
class TextArena {
 public:
  std::string_view Keep(std::string_view text);

 private:
  static constexpr size_t kBlock = 64 << 10;
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t used_ = kBlock;  // of the last shared block
  char* shared_ = nullptr;
};

// 0..255 sRGB channels.
struct Channels {
  int r = 0, g = 0, b = 0;
};

class ColourList {
 public:
  // Moved, never copied: the records point into the list's own blocks of names.
  ColourList() = default;
  ColourList(ColourList&&) = default;
  ColourList& operator=(ColourList&&) = default;
  ColourList(const ColourList&) = delete;
  ColourList& operator=(const ColourList&) = delete;

  void Add(std::string_view name, const ColourValue& value, const Where& where, std::string_view group);
  // The same for Rgb255(r, g, b), without its divisions where the three are whole channels.
  void AddRgb255(std::string_view name, double r, double g, double b, const Where& where, std::string_view group);
  void AddRgb255(std::string_view name, int r, int g, int b, const Where& where, std::string_view group);
  size_t size() const { return records_.size(); }
  bool empty() const { return records_.size() == 0; }

  std::string_view Name(size_t i) const { return {records_[i].name, records_[i].size}; }
  ColourValue Value(size_t i) const;
  Where Place(size_t i) const;
  // The group's path, empty outside any group.
  const std::string& Group(size_t i) const;
  // The value as 0..255 channels: only for a colour whose value is so (SetChannels).
  Channels ChannelsOf(size_t i) const;
  // Replaces the value of every colour not given as channels by channels, as `convert` says
  // (called in order); the values of the other models are then released.
  template <class Convert>
  void ConvertAll(Convert convert) {
    for (size_t i = 0; i < records_.size(); ++i)
      if (records_[i].value & kSide) SetChannels(i, convert(i));
    values_.clear();
  }

 private:
  void SetChannels(size_t i, const Channels& channels);
  void AddRecord(std::string_view name, uint32_t value, const Where& where, std::string_view group);

  // The usual place is a line alone; kSide marks an index into places_ instead. The usual
  // value is channels (R | G << 8 | B << 16); kSide marks an index into values_.
  static constexpr uint32_t kSide = 0x80000000u;
  struct Record {
    const char* name;
    uint32_t size;
    uint32_t place;
    uint32_t value;
  };
  static_assert(sizeof(Record) == sizeof(const char*) + 3 * sizeof(uint32_t), "one colour, one small record");
  struct SidePlace {
    uint32_t member;  // index into members_
    int line, entry;
    long long offset;
  };

  BlockVector<Record> records_;
  TextArena names_;
  BlockVector<SidePlace> places_;
  BlockVector<ColourValue> values_;
  std::vector<std::string> members_{""};
  std::vector<std::string> groups_{""};
  // Where each run of colours of one group begins, in order: (first colour, group).
  std::vector<std::pair<uint32_t, uint32_t>> groupRuns_;
};

// A range over a list's colours, each made whole as it is reached.
template <class List, class Colour>
class ColourIterator {
 public:
  ColourIterator(const List* list, size_t i) : list_(list), i_(i) {}
  Colour operator*() const { return (*list_)[i_]; }
  ColourIterator& operator++() {
    ++i_;
    return *this;
  }
  bool operator!=(const ColourIterator& other) const { return i_ != other.i_; }

 private:
  const List* list_;
  size_t i_;
};

// The colours as read, in their models.
class SourceColours : public ColourList {
 public:
  void push_back(const SourceColour& colour) { Add(colour.name, colour.value, colour.where, colour.group); }
  SourceColour operator[](size_t i) const {
    return {std::string(Name(i)), Value(i), Place(i), Group(i)};
  }
  SourceColour back() const { return (*this)[size() - 1]; }
  ColourIterator<SourceColours, SourceColour> begin() const { return {this, 0}; }
  ColourIterator<SourceColours, SourceColour> end() const { return {this, size()}; }
};

// The colours in sRGB, as the writers take them.
class RgbColours : public ColourList {
 public:
  RgbColours() = default;
  explicit RgbColours(ColourList&& converted) : ColourList(std::move(converted)) {}
  void push_back(const RgbColour& colour) {
    Add(colour.name, Rgb255(colour.r, colour.g, colour.b), colour.where, colour.group);
  }
  RgbColour operator[](size_t i) const {
    const Channels c = ChannelsOf(i);
    return {std::string(Name(i)), c.r, c.g, c.b, Place(i), Group(i)};
  }
  ColourIterator<RgbColours, RgbColour> begin() const { return {this, 0}; }
  ColourIterator<RgbColours, RgbColour> end() const { return {this, size()}; }
};

}  // namespace palette
