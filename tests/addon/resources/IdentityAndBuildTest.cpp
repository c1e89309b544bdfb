// The module identity and the build metadata records.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>
#include "LoadedModule.h"
#include "ResourceBytes.h"

namespace {

using IdentityAndBuildTest = ModuleResourcesTest;

TEST_F(IdentityAndBuildTest, ModuleIdentityIsFirstThenSecond) {
  for (const ResourceSource& source : ResourceSources()) {
    SCOPED_TRACE(source.name);
    const auto bytes = source.find(kModuleIdentityKind, 32500);
    ASSERT_TRUE(bytes.has_value());
    ByteReader reader(*bytes);
    EXPECT_EQ(reader.CountOfRest(), 8u);
    EXPECT_EQ(reader.U32(), 0x54494E54u);
    EXPECT_EQ(reader.U32(), 0x00000001u);
  }
}

// The project's version as the four numbers of a Windows file version, missing parts 0.
std::vector<uint32_t> VersionParts() {
  std::vector<uint32_t> parts;
  std::istringstream text(TINTARO_VERSION);
  for (std::string part; std::getline(text, part, '.');) parts.push_back(static_cast<uint32_t>(std::stoul(part)));
  parts.resize(4, 0);
  return parts;
}

TEST_F(IdentityAndBuildTest, BuildStringsAreSixShortTextsNamingTheVersion) {
  for (const ResourceSource& source : ResourceSources()) {
    SCOPED_TRACE(source.name);
    const auto bytes = source.find(kBuildStringsKind, 18000);
    ASSERT_TRUE(bytes.has_value());
    ByteReader reader(*bytes);
    reader.CountOfRest();
    std::vector<std::string> texts;
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE("string " + std::to_string(k));
      texts.push_back(reader.Text());
      EXPECT_FALSE(texts.back().empty());
      EXPECT_LT(texts.back().size(), 32u);
    }
    EXPECT_EQ(reader.Remaining(), 0u);
    EXPECT_EQ(texts[0], "Tintaro");
    EXPECT_EQ(texts[1], TINTARO_VERSION);
  }
}

TEST_F(IdentityAndBuildTest, BuildNumbersAreTheFourPartsOfTheVersion) {
  for (const ResourceSource& source : ResourceSources()) {
    SCOPED_TRACE(source.name);
    const auto bytes = source.find(kBuildNumbersKind, 18000);
    ASSERT_TRUE(bytes.has_value());
    ByteReader reader(*bytes);
    EXPECT_EQ(reader.CountOfRest(), 16u);
    std::vector<uint32_t> numbers;
    for (int k = 0; k < 4; ++k) numbers.push_back(reader.U32());
    EXPECT_EQ(numbers, VersionParts());
  }
}

}  // namespace
