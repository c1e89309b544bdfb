// The compact store of one type's records: every byte comes back, whatever a record states,
// however its room was taken.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "standin/attributes/RecordStore.h"

namespace {

using standin::RecordStore;

// A record whose bytes are set from `first` on, up to `end`, to a pattern that has no zero.
AttributeRecord Stating(size_t end, uint8_t seed = 1, size_t first = 0) {
  AttributeRecord record{};
  auto* bytes = reinterpret_cast<uint8_t*>(&record);
  for (size_t i = first; i < end; ++i) bytes[i] = static_cast<uint8_t>(1 + (seed + i * 7) % 255);
  return record;
}

void ExpectSame(const AttributeRecord& expected, const AttributeRecord& actual) {
  EXPECT_EQ(std::memcmp(&expected, &actual, sizeof expected), 0);
}

TEST(RecordStore, GivesBackEveryByteOfRecordsOfEveryLength) {
  RecordStore store;
  std::vector<AttributeRecord> kept;
  // Thousands of records, so that blocks of every size fill and a record meets a block's end.
  for (size_t i = 0; i < 5000; ++i) {
    kept.push_back(Stating(i % (sizeof(AttributeRecord) + 1), static_cast<uint8_t>(i)));
    store.Append(kept.back());
  }
  AttributeRecord gap = Stating(sizeof(AttributeRecord));
  std::memset(reinterpret_cast<uint8_t*>(&gap) + 20, 0, 100);  // zeros inside are kept as they are
  kept.push_back(gap);
  store.Append(gap);
  ASSERT_EQ(store.size(), kept.size());
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    ExpectSame(kept[i], store.Get(i));
  }
  size_t visited = 0;
  for (const AttributeRecord& record : store) ExpectSame(kept[visited++], record);
  EXPECT_EQ(visited, kept.size());
}

TEST(RecordStore, NameStopsAtItsTerminatorTheFieldOrTheStatedBytesAndIsMatchedExactly) {
  struct Case {
    const char* what;
    AttributeRecord record;
    std::string name;
  };
  AttributeRecord named{};
  std::strcpy(named.name, "RAL 9010");
  named.kind = 3;
  AttributeRecord full = Stating(sizeof(AttributeRecord), 0, offsetof(AttributeRecord, name));
  AttributeRecord nameOnly{};
  std::strcpy(nameOnly.name, "Only");
  const Case cases[] = {
      {"nothing stated", AttributeRecord{}, ""},
      {"a type only", Stating(4), ""},
      {"a name and more", named, "RAL 9010"},
      {"the name the last thing stated", nameOnly, "Only"},
      {"a name filling its field", full, std::string(full.name, sizeof full.name)},
  };
  RecordStore store;
  for (const Case& c : cases) store.Append(c.record);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    const std::string& name = cases[i].name;
    EXPECT_EQ(store.Name(i), name);
    EXPECT_TRUE(store.HasName(i, name));
    EXPECT_EQ(store.HasName(i, std::string_view()), name.empty());
    EXPECT_FALSE(store.HasName(i, name + "x"));
    EXPECT_FALSE(store.HasName(i, name + '\0'));
    if (!name.empty()) {
      EXPECT_FALSE(store.HasName(i, name.substr(0, name.size() - 1)));
    }
  }
}

TEST(RecordStore, SetKeepsEveryOtherRecordWhetherTheNewOneIsLongerOrShorter) {
  RecordStore store;
  std::vector<AttributeRecord> kept;
  for (size_t i = 0; i < 300; ++i) {
    kept.push_back(Stating(50, static_cast<uint8_t>(i)));
    store.Append(kept.back());
  }
  const size_t lengths[] = {sizeof(AttributeRecord), 10, 0, 50, 200, 51};
  for (size_t round = 0; round < std::size(lengths); ++round) {
    for (size_t i = round; i < kept.size(); i += 7) {
      kept[i] = Stating(lengths[round], static_cast<uint8_t>(round + i));
      store.Set(i, kept[i]);
    }
  }
  for (size_t i = 0; i < kept.size(); ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    ExpectSame(kept[i], store.Get(i));
  }
}

TEST(RecordStore, PopBackForgetsTheLastRecordAndNeverTheRoomOfOneSetSince) {
  RecordStore store;
  const AttributeRecord first = Stating(30, 1);
  store.Append(first);
  store.Append(Stating(30, 2));
  const AttributeRecord longer = Stating(100, 3);
  store.Set(0, longer);  // its room follows the record popped next
  store.PopBack();
  ASSERT_EQ(store.size(), 1u);
  const AttributeRecord next = Stating(232, 4);
  store.Append(next);
  ExpectSame(longer, store.Get(0));
  ExpectSame(next, store.Get(1));

  store.PopBack();  // nothing set since: the same room is taken again
  const AttributeRecord again = Stating(60, 5);
  store.Append(again);
  ExpectSame(longer, store.Get(0));
  ExpectSame(again, store.Get(1));
}

}  // namespace
