// The module identity and the build metadata records.
#include <gtest/gtest.h>
#include <string>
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

TEST_F(IdentityAndBuildTest, BuildStringsAreSixShortTexts) {
  for (const ResourceSource& source : ResourceSources()) {
    SCOPED_TRACE(source.name);
    const auto bytes = source.find(kBuildStringsKind, 18000);
    ASSERT_TRUE(bytes.has_value());
    ByteReader reader(*bytes);
    reader.CountOfRest();
    for (int k = 1; k <= 6; ++k) {
      SCOPED_TRACE("string " + std::to_string(k));
      const std::string text = reader.Text();
      EXPECT_FALSE(text.empty());
      EXPECT_LT(text.size(), 32u);
    }
    EXPECT_EQ(reader.Remaining(), 0u);
  }
}

TEST_F(IdentityAndBuildTest, BuildNumbersAreFourThirtyTwoBitNumbers) {
  for (const ResourceSource& source : ResourceSources()) {
    SCOPED_TRACE(source.name);
    const auto bytes = source.find(kBuildNumbersKind, 18000);
    ASSERT_TRUE(bytes.has_value());
    ByteReader reader(*bytes);
    EXPECT_EQ(reader.CountOfRest(), 16u);
  }
}

}  // namespace
