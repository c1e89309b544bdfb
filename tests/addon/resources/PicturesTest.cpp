// Bitmap 32500 and icon group 1 in the standard Windows forms: the bitmap as a DIB without
// file header, the group as a directory whose entries name the icon images.
#include <gtest/gtest.h>
#include <string>
#include "LoadedModule.h"
#include "ResourceBytes.h"

namespace {

struct InfoHeader {
  uint32_t size;
  int32_t width, height;
  uint16_t planes, bitCount;
  uint32_t compression, imageSize;
  int32_t xPixelsPerMetre, yPixelsPerMetre;
  uint32_t coloursUsed, coloursImportant;
};

InfoHeader ReadInfoHeader(ByteReader& reader) {
  InfoHeader h{};
  h.size = reader.U32();
  h.width = reader.I32();
  h.height = reader.I32();
  h.planes = reader.U16();
  h.bitCount = reader.U16();
  h.compression = reader.U32();
  h.imageSize = reader.U32();
  h.xPixelsPerMetre = reader.I32();
  h.yPixelsPerMetre = reader.I32();
  h.coloursUsed = reader.U32();
  h.coloursImportant = reader.U32();
  return h;
}

constexpr uint32_t kBiRgb = 0;

using PicturesTest = ModuleResourcesTest;

TEST_F(PicturesTest, BitmapIsSixteenBySixteenInTheStandardSixteenColours) {
  // Blue, green, red of the standard palette, in palette order.
  const uint8_t palette[16][3] = {
      {0x00, 0x00, 0x00}, {0x00, 0x00, 0x80}, {0x00, 0x80, 0x00}, {0x00, 0x80, 0x80},
      {0x80, 0x00, 0x00}, {0x80, 0x00, 0x80}, {0x80, 0x80, 0x00}, {0xC0, 0xC0, 0xC0},
      {0x80, 0x80, 0x80}, {0x00, 0x00, 0xFF}, {0x00, 0xFF, 0x00}, {0x00, 0xFF, 0xFF},
      {0xFF, 0x00, 0x00}, {0xFF, 0x00, 0xFF}, {0xFF, 0xFF, 0x00}, {0xFF, 0xFF, 0xFF}};
  for (const ResourceSource& source : ResourceSources()) {
    SCOPED_TRACE(source.name);
    const auto bytes = source.find(kBitmapKind, 32500);
    ASSERT_TRUE(bytes.has_value());
    ByteReader reader(*bytes);
    const InfoHeader h = ReadInfoHeader(reader);
    EXPECT_EQ(h.size, 40u);
    EXPECT_EQ(h.width, 16);
    EXPECT_EQ(h.height, 16);
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.bitCount, 4);
    EXPECT_EQ(h.compression, kBiRgb);
    EXPECT_TRUE(h.coloursUsed == 0 || h.coloursUsed == 16) << h.coloursUsed;
    for (int i = 0; i < 16; ++i) {
      SCOPED_TRACE("colour " + std::to_string(i));
      for (uint8_t channel : palette[i]) EXPECT_EQ(reader.U8(), channel);
      EXPECT_EQ(reader.U8(), 0);
    }
    // Sixteen rows of sixteen 4-bit pixels, 8 bytes a row, already a multiple of 4.
    EXPECT_EQ(reader.Remaining(), 16u * 8u);
  }
}

TEST_F(PicturesTest, IconGroupHoldsTwoThirtyTwoPixelImagesOf8And32Bits) {
  const uint16_t bitCounts[] = {8, 32};
  for (const ResourceSource& source : ResourceSources()) {
    SCOPED_TRACE(source.name);
    const auto group = source.find(kIconGroupKind, 1);
    ASSERT_TRUE(group.has_value());
    ByteReader reader(*group);
    EXPECT_EQ(reader.U16(), 0);  // reserved
    EXPECT_EQ(reader.U16(), 1);  // icons, not cursors
    ASSERT_EQ(reader.U16(), 2);
    for (uint16_t bits : bitCounts) {
      SCOPED_TRACE("image of " + std::to_string(bits) + " bits");
      EXPECT_EQ(reader.U8(), 32);  // width
      EXPECT_EQ(reader.U8(), 32);  // height
      EXPECT_EQ(reader.U8(), 0);   // colour count: 0 from 256 colours on
      EXPECT_EQ(reader.U8(), 0);   // reserved
      EXPECT_EQ(reader.U16(), 1);  // planes
      EXPECT_EQ(reader.U16(), bits);
      const uint32_t imageBytes = reader.U32();
      const uint16_t imageNumber = reader.U16();

      const auto image = source.find(kIconKind, imageNumber);
      ASSERT_TRUE(image.has_value());
      EXPECT_EQ(image->size(), imageBytes);
      ByteReader imageReader(*image);
      const InfoHeader h = ReadInfoHeader(imageReader);
      EXPECT_EQ(h.size, 40u);
      EXPECT_EQ(h.width, 32);
      EXPECT_EQ(h.height, 64);  // the colour rows and the transparency mask
      EXPECT_EQ(h.planes, 1);
      EXPECT_EQ(h.bitCount, bits);
      EXPECT_EQ(h.compression, kBiRgb);
      const uint32_t paletteBytes = bits == 8 ? 256u * 4u : 0u;
      const uint32_t colourBytes = 32u * 32u * bits / 8u;
      const uint32_t maskBytes = 32u * 4u;
      EXPECT_EQ(imageReader.Remaining(), paletteBytes + colourBytes + maskBytes);
    }
    EXPECT_EQ(reader.Remaining(), 0u);
  }
}

}  // namespace
