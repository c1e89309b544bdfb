// The records of a colour list and their side tables.
#include "tools/palette/convert/ColourList.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace palette {

std::string_view TextArena::Keep(std::string_view text) {
  if (text.empty()) return {};
  char* at;
  if (text.size() > kBlock / 16) {  // a long text would leave most of a shared block unused
    blocks_.push_back(std::make_unique<char[]>(text.size()));
    at = blocks_.back().get();
  } else {
    if (used_ + text.size() > kBlock) {
      blocks_.push_back(std::make_unique<char[]>(kBlock));
      shared_ = blocks_.back().get();
      used_ = 0;
    }
    at = shared_ + used_;
    used_ += text.size();
  }
  std::memcpy(at, text.data(), text.size());
  return {at, text.size()};
}

namespace {

// Whether `value` is exactly what Rgb255 makes of `channels`: such a colour is kept as its
// channels. Compared as stored, since on x87 a division held in a register has more bits
// than the double it becomes.
bool IsRgb255(const ColourValue& value, Channels* channels) {
  if (value.model != ColourModel::Rgb) return false;
  int* out[3] = {&channels->r, &channels->g, &channels->b};
  for (int i = 0; i < 3; ++i) {
    if (!(value.c[i] >= 0 && value.c[i] <= 1)) return false;
    *out[i] = static_cast<int>(value.c[i] * 255 + 0.5);  // a guess, checked below
  }
  const ColourValue rebuilt = Rgb255(channels->r, channels->g, channels->b);
  return std::memcmp(rebuilt.c, value.c, sizeof value.c) == 0;
}

// Channels as a record holds them: R | G << 8 | B << 16.
uint32_t Packed(const Channels& channels) {
  return static_cast<uint32_t>(channels.r | channels.g << 8 | channels.b << 16);
}

uint32_t Index(size_t size) {
  if (size >= 0x80000000u) throw std::length_error("more colours than a colour list holds");
  return static_cast<uint32_t>(size);
}

// The index of `text` in `texts`, added after the last one unless it is the last one.
uint32_t RunIndex(std::vector<std::string>* texts, std::string_view text) {
  if (text.empty()) return 0;
  if (texts->back() != text) texts->emplace_back(text);
  return Index(texts->size() - 1);
}

}  // namespace

void ColourList::Add(std::string_view name, const ColourValue& value, const Where& where, std::string_view group) {
  Channels channels;
  if (IsRgb255(value, &channels)) return AddRecord(name, Packed(channels), where, group);
  const uint32_t side = kSide | Index(values_.size());
  values_.push_back(value);
  AddRecord(name, side, where, group);
}

void ColourList::AddRgb255(std::string_view name, double r, double g, double b, const Where& where,
                           std::string_view group) {
  const auto whole = [](double channel) { return channel >= 0 && channel <= 255 && channel == static_cast<int>(channel); };
  if (!(whole(r) && whole(g) && whole(b))) return Add(name, Rgb255(r, g, b), where, group);
  AddRecord(name, Packed({static_cast<int>(r), static_cast<int>(g), static_cast<int>(b)}), where, group);
}

void ColourList::AddRgb255(std::string_view name, int r, int g, int b, const Where& where, std::string_view group) {
  const auto channel = [](int value) { return value >= 0 && value <= 255; };
  if (!(channel(r) && channel(g) && channel(b))) return Add(name, Rgb255(r, g, b), where, group);
  AddRecord(name, Packed({r, g, b}), where, group);
}

void ColourList::AddRecord(std::string_view name, uint32_t value, const Where& where, std::string_view group) {
  Record record;
  const std::string_view kept = names_.Keep(name);
  record.name = kept.data();
  record.size = Index(kept.size());
  if (where.member.empty() && where.entry == 0 && where.offset < 0 && where.line >= 0) {
    record.place = Index(static_cast<size_t>(where.line));
  } else {
    record.place = kSide | Index(places_.size());
    places_.push_back({RunIndex(&members_, where.member), where.line, where.entry, where.offset});
  }
  record.value = value;
  const uint32_t groupIndex = RunIndex(&groups_, group);
  if (groupRuns_.empty() ? groupIndex != 0 : groupRuns_.back().second != groupIndex)
    groupRuns_.emplace_back(Index(records_.size()), groupIndex);
  records_.push_back(record);
}

ColourValue ColourList::Value(size_t i) const {
  const uint32_t value = records_[i].value;
  if (value & kSide) return values_[value & ~kSide];
  return Rgb255(value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF);
}

Channels ColourList::ChannelsOf(size_t i) const {
  const uint32_t value = records_[i].value;
  if (value & kSide) throw std::logic_error("a colour not yet in sRGB channels was written");
  return {static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF), static_cast<int>(value >> 16 & 0xFF)};
}

void ColourList::SetChannels(size_t i, const Channels& channels) { records_[i].value = Packed(channels); }

Where ColourList::Place(size_t i) const {
  const uint32_t place = records_[i].place;
  Where where;
  if (!(place & kSide)) {
    where.line = static_cast<int>(place);
    return where;
  }
  const SidePlace& side = places_[place & ~kSide];
  where.member = members_[side.member];
  where.line = side.line;
  where.entry = side.entry;
  where.offset = side.offset;
  return where;
}

const std::string& ColourList::Group(size_t i) const {
  const auto after = std::upper_bound(groupRuns_.begin(), groupRuns_.end(), i,
                                      [](size_t index, const std::pair<uint32_t, uint32_t>& run) { return index < run.first; });
  return after == groupRuns_.begin() ? groups_[0] : groups_[(after - 1)->second];
}

}  // namespace palette
