// The material record byte for byte: the values written at their offsets, the scaled
// channels, the name, and the stored bytes an existing material keeps.
#include "tests/addon/import/MaterialWriterFixture.h"
#include <array>

namespace {

using Bytes = std::array<uint8_t, 232>;

Bytes BytesOf(const AttributeRecord& record) {
  static_assert(sizeof(AttributeRecord) == 232);
  Bytes bytes;
  std::memcpy(bytes.data(), &record, bytes.size());
  return bytes;
}

template <typename T>
void Put(Bytes* bytes, size_t offset, T value) {
  std::memcpy(bytes->data() + offset, &value, sizeof value);
}

template <typename T>
T At(const AttributeRecord& record, size_t offset) {
  T value;
  std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, sizeof value);
  return value;
}

uint64_t DoubleBits(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// The writes every material gets, at the host's offsets, independently of the record type.
void PutMaterialValues(Bytes* bytes, double r, double g, double b, int16_t fillIndex) {
  Put<int32_t>(bytes, 0, 6);
  Put<int32_t>(bytes, 52, 1);
  for (const size_t offset : {56, 58, 60}) Put<int16_t>(bytes, offset, 50);
  Put<int16_t>(bytes, 62, 0);
  Put<int16_t>(bytes, 64, 300);
  Put<int16_t>(bytes, 66, 0);
  Put<int16_t>(bytes, 68, 0);
  for (const size_t colour : {72, 96}) {
    Put(bytes, colour, r);
    Put(bytes, colour + 8, g);
    Put(bytes, colour + 16, b);
  }
  Put<int16_t>(bytes, 144, fillIndex);
}

TEST_F(MaterialWriterTest, NewMaterialRecordHoldsTheListedValuesAndZeroElsewhere) {
  AddFills({0, kFillKindSolid});
  AttributeRecord record{};
  EXPECT_FALSE(FillMaterialRecord(&record, Colour(255, 0, 255, "RAL 4005")));

  Bytes expected{};
  PutMaterialValues(&expected, 1.0, 0.0, 1.0, 1);
  std::memcpy(expected.data() + 8, "RAL 4005", 9);
  Put(&expected, 160, 1.0);
  Put(&expected, 168, 1.0);
  EXPECT_EQ(BytesOf(record), expected);
}

TEST_F(MaterialWriterTest, ExistingMaterialKeepsItsStoredBytesExceptThoseWritten) {
  AddFills({kFillKindSolid, kFillKindSolid});
  StoreMaterial("other");
  const AttributeRecord stored = StoreMaterial("RAL 6018");
  AttributeRecord record{};
  EXPECT_TRUE(FillMaterialRecord(&record, Colour(0, 255, 0, "RAL 6018")));
  ASSERT_NE(record.object, nullptr);
  delete record.object;
  record.object = nullptr;

  Bytes expected = BytesOf(stored);  // stored name, index, 160, 168 and every unlisted byte
  PutMaterialValues(&expected, 0.0, 1.0, 0.0, 0);
  EXPECT_EQ(BytesOf(record), expected);
  EXPECT_NE(At<int16_t>(stored, 144), 0);
  EXPECT_NE(At<int16_t>(stored, 62), 0);
}

TEST_F(MaterialWriterTest, ChannelsAreScaledWithoutClamping) {
  struct Case {
    int32_t r, g, b;
    double red, green, blue;
  };
  const Case cases[] = {
      {255, 128, 0, 1.0, 0.5019607843137255, 0.0},
      {0, 51, 255, 0.0, 0.2, 1.0},
      {510, -255, 0, 2.0, -1.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    AttributeRecord record{};
    FillMaterialRecord(&record, Colour(c.r, c.g, c.b, "probe"));
    for (const size_t colour : {72, 96}) {
      EXPECT_EQ(At<double>(record, colour), c.red);
      EXPECT_EQ(At<double>(record, colour + 8), c.green);
      EXPECT_EQ(At<double>(record, colour + 16), c.blue);
    }
  }
}

TEST_F(MaterialWriterTest, ScaleIsTheDoubleNearestToOneOver255) {
  AttributeRecord record{};
  FillMaterialRecord(&record, Colour(1, 1, 1, "probe"));
  EXPECT_EQ(DoubleBits(At<double>(record, 72)), 0x3F70101010101010u);
}

// For 24 channel values the product with 1/255 and the quotient by 255 differ in the
// last bit; the record holds the product.
TEST_F(MaterialWriterTest, ChannelIsMultipliedByTheScaleNotDividedBy255) {
  const volatile double scale = 1.0 / 255.0;
  int differing = 0;
  for (int32_t channel = 0; channel <= 255; ++channel) {
    const volatile double product = channel * scale;
    const volatile double quotient = channel / 255.0;
    if (DoubleBits(product) == DoubleBits(quotient)) continue;
    ++differing;
    SCOPED_TRACE(channel);
    AttributeRecord record{};
    FillMaterialRecord(&record, Colour(channel, 0, channel, "probe"));
    EXPECT_EQ(DoubleBits(At<double>(record, 72)), DoubleBits(product));
    EXPECT_EQ(DoubleBits(At<double>(record, 88)), DoubleBits(product));
    EXPECT_EQ(DoubleBits(At<double>(record, 112)), DoubleBits(product));
  }
  EXPECT_EQ(differing, 24);
}

TEST_F(MaterialWriterTest, NameOf31CharactersIsCopiedWhole) {
  const char* name = "RAL 9999 abcdefghijklmnopqrstuv";
  ASSERT_EQ(std::strlen(name), 31u);
  AttributeRecord record{};
  FillMaterialRecord(&record, Colour(1, 1, 1, name));
  EXPECT_EQ(std::memcmp(reinterpret_cast<const uint8_t*>(&record) + 8, name, 31), 0);
  EXPECT_EQ(At<uint8_t>(record, 39), 0);
  Write({Colour(1, 1, 1, name)}, {1});
  EXPECT_EQ(database.Search(kAttributeTypeMaterial, name), 0);
}

// The record is cleared for every entry: a new material written after an existing one takes
// none of the existing one's bytes.
TEST_F(MaterialWriterTest, NewMaterialAfterAnExistingOneTakesNoneOfItsBytes) {
  StoreMaterial("RAL 7035");
  Write({Colour(215, 215, 215, "RAL 7035"), Colour(1, 2, 3, "RAL 1000")}, {1, 2});
  const std::optional<AttributeRecord> created = database.Find(kAttributeTypeMaterial, 1);
  ASSERT_TRUE(created.has_value());
  ASSERT_STREQ(created->name, "RAL 1000");

  Bytes expected{};
  PutMaterialValues(&expected, 1 / 255.0 * 1, 1 / 255.0 * 2, 1 / 255.0 * 3, 0);
  Put<int16_t>(&expected, 4, 1);  // the index the database gave it
  std::memcpy(expected.data() + 8, "RAL 1000", 9);
  Put(&expected, 160, 1.0);
  Put(&expected, 168, 1.0);
  EXPECT_EQ(BytesOf(*created), expected);
}

TEST_F(MaterialWriterTest, StoredMaterialAfterWriteHoldsTheRecordWritten) {
  StoreMaterial("RAL 7035");
  AttributeRecord expected{};
  ASSERT_TRUE(FillMaterialRecord(&expected, Colour(215, 215, 215, "RAL 7035")));
  delete expected.object;
  expected.object = nullptr;
  Write({Colour(215, 215, 215, "RAL 7035")}, {1});
  EXPECT_EQ(BytesOf(*database.Find(kAttributeTypeMaterial, 0)), BytesOf(expected));
}

}  // namespace
