// The converter's compact colour records: every colour comes back as it went in, whichever
// of a record's own fields or side tables holds its place, value and group, across the
// blocks its records and names fill; and the reference sets grow past the size they were
// made for without losing an item.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/palette/convert/ColourList.h"
#include "tools/palette/convert/IndexSet.h"

namespace {

using palette::ColourModel;
using palette::ColourValue;
using palette::SourceColour;
using palette::SourceColours;
using palette::Where;

ColourValue Value(ColourModel model, double c0, double c1, double c2, double c3 = 0) {
  ColourValue value;
  value.model = model;
  value.c[0] = c0;
  value.c[1] = c1;
  value.c[2] = c2;
  value.c[3] = c3;
  return value;
}

Where Place(int line, int entry = 0, long long offset = -1, const std::string& member = "") {
  Where where;
  where.member = member;
  where.line = line;
  where.entry = entry;
  where.offset = offset;
  return where;
}

void ExpectSame(const SourceColour& read, const SourceColour& expected) {
  EXPECT_EQ(read.name, expected.name);
  EXPECT_EQ(read.value.model, expected.value.model);
  // Bit for bit: a value is kept exactly, whatever holds it.
  EXPECT_EQ(std::memcmp(read.value.c, expected.value.c, sizeof read.value.c), 0);
  EXPECT_EQ(read.where.member, expected.where.member);
  EXPECT_EQ(read.where.line, expected.where.line);
  EXPECT_EQ(read.where.entry, expected.where.entry);
  EXPECT_EQ(read.where.offset, expected.where.offset);
  EXPECT_EQ(read.group, expected.group);
}

TEST(ColourList, EveryColourComesBackAsItWentIn) {
  const std::string longName(100000, 'x');  // longer than a shared block of names holds
  const std::vector<SourceColour> colours = {
      {"Red", palette::Rgb255(255, 0, 0), Place(3), ""},                         // channels, a line
      {"", palette::Rgb255(0, 0, 0), Place(4), ""},                              // no name
      {"Half", Value(ColourModel::Rgb, 0.5, 0.25, 1), Place(5), ""},            // not a channel
      {"Minus", Value(ColourModel::Rgb, -0.0, 0, 0), Place(6), ""},              // the sign kept
      {"Lab", Value(ColourModel::Lab, 53.24, 80.09, 67.2), Place(0, 2, 40), "Reds"},
      {"Ink", Value(ColourModel::Cmyk, 0, 1, 1, 0), Place(7, 0, -1, "swatches.xml"), "Reds"},
      {"Grey", Value(ColourModel::Grey, 0.5, 0, 0), Place(0, 0, 123456789012LL), "Reds/Dark"},
      {longName, palette::Rgb255(1, 2, 3), Place(9), ""},
      {"Нижний", palette::Rgb255(1, 2, 3), Place(10), "Reds"},
  };
  SourceColours list;
  for (const SourceColour& colour : colours) list.push_back(colour);
  ASSERT_EQ(list.size(), colours.size());
  for (size_t i = 0; i < colours.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectSame(list[i], colours[i]);
  }
}

TEST(ColourList, ManyColoursFillBlocksWithoutMoving) {
  SourceColours list;
  constexpr int kColours = 20000;  // several blocks of records and of names
  for (int i = 0; i < kColours; ++i)
    list.AddRgb255("Colour " + std::to_string(i), i % 256, i / 256 % 256, 7, Place(i + 1), i % 3 == 0 ? "" : "G");
  const std::string_view first = list.Name(0);
  for (int i = 0; i < kColours; i += 997) {
    SCOPED_TRACE(i);
    ExpectSame(list[static_cast<size_t>(i)],
               {"Colour " + std::to_string(i), palette::Rgb255(i % 256, i / 256 % 256, 7), Place(i + 1), i % 3 == 0 ? "" : "G"});
  }
  EXPECT_EQ(list.Name(0).data(), first.data());
}

TEST(ColourList, ChannelsReplaceEveryOtherValue) {
  SourceColours list;
  list.push_back({"Kept", palette::Rgb255(10, 20, 30), Place(1), ""});
  list.push_back({"Converted", Value(ColourModel::Grey, 1, 0, 0), Place(2), ""});
  std::vector<size_t> converted;
  list.ConvertAll([&converted](size_t i) {
    converted.push_back(i);
    return palette::Channels{255, 255, 255};
  });
  EXPECT_EQ(converted, std::vector<size_t>{1});  // a colour given as channels is not converted again
  const palette::Channels kept = list.ChannelsOf(0), white = list.ChannelsOf(1);
  EXPECT_EQ(std::vector<int>({kept.r, kept.g, kept.b}), std::vector<int>({10, 20, 30}));
  EXPECT_EQ(std::vector<int>({white.r, white.g, white.b}), std::vector<int>({255, 255, 255}));
}

// Keys that collide often, so that probing and growing are both exercised.
struct Numbers {
  std::vector<int> values;
  size_t Hash(uint32_t ref) const { return static_cast<size_t>(values[ref] % 7); }
  bool Equal(uint32_t a, uint32_t b) const { return values[a] == values[b]; }
};

TEST(IndexSet, FindsEveryKeyHeldAfterGrowingPastItsSize) {
  Numbers keys;
  for (int i = 0; i < 300; ++i) keys.values.push_back(i % 100);  // each value three times
  palette::IndexSet<Numbers> set(keys, 4);
  for (uint32_t ref = 0; ref < keys.values.size(); ++ref) {
    const uint32_t held = set.Insert(ref);
    if (ref < 100)
      EXPECT_EQ(held, palette::IndexSet<Numbers>::kAbsent) << ref;
    else
      EXPECT_EQ(held, ref % 100) << ref;  // the first of its value
  }
}

}  // namespace
