// The database file: a save/load round trip keeps every byte, named fields edited by hand
// win over the raw bytes, and a damaged file gives an error that names it.
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include "standin/attributes/AttributeFile.h"
#include "standin/attributes/HostDefaults.h"
#include "tests/support/ScratchFolder.h"

namespace {

using standin::AttributeDatabase;

class AttributeFileTest : public ::testing::Test {
 protected:
  void WriteFile(const std::string& text) const {
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  std::string ReadFile() const {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  testsupport::ScratchFolder scratch_{"attributes"};
  const std::string path = (scratch_.path() / "attributes.json").string();
};

void ExpectSameBytes(const AttributeDatabase& a, const AttributeDatabase& b) {
  ASSERT_EQ(a.Types(), b.Types());
  for (const int32_t type : a.Types()) {
    ASSERT_EQ(a.Count(type), b.Count(type));
    for (int32_t i = 0; i < a.Count(type); ++i) {
      SCOPED_TRACE("type " + std::to_string(type) + " index " + std::to_string(i));
      const AttributeRecord inA = a.Find(type, i).value();
      const AttributeRecord inB = b.Find(type, i).value();
      EXPECT_EQ(std::memcmp(&inA, &inB, sizeof inA), 0);
    }
  }
}

// Every byte but the object pointer set, with bytes no named field shows.
AttributeRecord Scrambled(int32_t type, const char* name, uint8_t seed) {
  AttributeRecord record;
  auto* bytes = reinterpret_cast<uint8_t*>(&record);
  for (size_t i = 0; i < sizeof record; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 37);
  record.type = type;
  std::strcpy(record.name, name);  // the bytes after the terminator stay
  record.object = nullptr;
  return record;
}

TEST_F(AttributeFileTest, RoundTripKeepsEveryByte) {
  AttributeDatabase saved;
  standin::AddHostDefaults(&saved);
  saved.Add(Scrambled(kAttributeTypeMaterial, "RAL 3020 \xD1\xE8\xE3\xED\xE0\xEB", 1));  // Cyrillic, code page 1251
  saved.Add(Scrambled(kAttributeTypeMaterial, "odd \x98 byte", 2));  // 0x98 has no character
  AttributeRecord unusual = Scrambled(kAttributeTypeMaterial, "unusual doubles", 3);
  unusual.surfaceRgb[1] = std::numeric_limits<double>::quiet_NaN();
  unusual.textureScaleX = -std::numeric_limits<double>::infinity();
  unusual.textureScaleY = 0.1 + 0.2;
  saved.Add(unusual);
  saved.Add(Scrambled(-3, "negative type", 4));

  standin::SaveAttributeDatabase(saved, path);
  ExpectSameBytes(standin::LoadAttributeDatabase(path), saved);
}

TEST_F(AttributeFileTest, NamedFieldsEditedByHandWinOverTheBytes) {
  AttributeDatabase saved;
  standin::AddHostDefaults(&saved);
  standin::SaveAttributeDatabase(saved, path);
  std::string text = ReadFile();
  const std::string from = "\"name\": \"Glass\"";
  ASSERT_NE(text.find(from), std::string::npos);
  text.replace(text.find(from), from.size(), "\"name\": \"\xD0\xA1\xD1\x82\xD0\xB5\xD0\xBA\xD0\xBB\xD0\xBE\"");  // UTF-8
  WriteFile(text);
  const AttributeDatabase loaded = standin::LoadAttributeDatabase(path);
  EXPECT_EQ(loaded.Search(kAttributeTypeMaterial, "Glass"), -1);
  EXPECT_EQ(loaded.Search(kAttributeTypeMaterial, "\xD1\xF2\xE5\xEA\xEB\xEE"), 1);
}

TEST_F(AttributeFileTest, FieldsAloneDescribeAnAttribute) {
  WriteFile(R"({"format": "Tintaro attribute database", "version": 1, "attributes": [
      {"type": 4, "name": "Solid", "kind": 3},
      {"type": 6, "name": "Red", "surfaceRgb": [1, 0, 0], "textureScaleX": 1.0}]})");
  const AttributeDatabase loaded = standin::LoadAttributeDatabase(path);
  ASSERT_EQ(loaded.Count(kAttributeTypeFill), 1);
  EXPECT_EQ(loaded.Find(kAttributeTypeFill, 0)->kind, kFillKindSolid);
  const std::optional<AttributeRecord> red = loaded.Find(kAttributeTypeMaterial, 0);
  ASSERT_TRUE(red.has_value());
  EXPECT_STREQ(red->name, "Red");
  EXPECT_EQ(red->surfaceRgb[0], 1.0);
  EXPECT_EQ(red->textureScaleX, 1.0);
  EXPECT_EQ(red->shininess, 0);
}

TEST_F(AttributeFileTest, DamagedFileGivesAnErrorNamingItAndItsFault) {
  const std::string head = R"({"format": "Tintaro attribute database", "version": 1, "attributes": )";
  struct Case {
    const char* what;
    std::string text;
    std::string messagePart;
  };
  // The file is read a buffer at a time: a key far past the first is still placed.
  const std::string farPrefix = head + R"([{"type": 6, "name": ")" + std::string(100000, 'y') + R"(\"", )";
  const Case cases[] = {
      {"truncated", head + R"([{"type": 6, "name": "A"})", "not valid JSON"},
      {"not an object", "[1, 2]", "\"format\""},
      {"other format", R"({"format": "palette", "version": 1, "attributes": []})", "\"format\""},
      {"other version", R"({"format": "Tintaro attribute database", "version": 2, "attributes": []})", "\"version\""},
      {"no list", R"({"format": "Tintaro attribute database", "version": 1})", "\"attributes\""},
      {"item not an object", head + "[7]}", "attribute 1: must be an object"},
      {"short bytes", head + R"([{"type": 6, "bytes": "0600"}]})", "attribute 1: \"bytes\""},
      {"bad hex digit", head + R"([{"type": 6, "bytes": ")" + std::string(463, '0') + R"(g"}]})", "\"bytes\""},
      {"text for a number", head + R"([{"type": 6, "name": "A", "kind": "3"}]})", "\"kind\" must be a 32-bit"},
      {"16-bit overflow", head + R"([{"type": 6, "name": "A", "shininess": 40000}]})", "\"shininess\" must be a 16-bit"},
      {"fraction", head + R"([{"type": 6, "name": "A", "index": 0.5}]})", "\"index\""},
      {"colour of two", head + R"([{"type": 6, "name": "A", "surfaceRgb": [1, 0]}]})", "\"surfaceRgb\""},
      {"long name", head + R"([{"type": 6, "name": ")" + std::string(40, 'x') + R"("}]})", "\"name\""},
      {"unknown field", head + R"([{"type": 6, "name": "A", "colour": 1}]})", "unknown field \"colour\""},
      {"index gap", head + R"([{"type": 6, "name": "A", "index": 1}]})", "attribute 1: index 1"},
      {"duplicate name", head + R"([{"type": 6, "name": "A"}, {"type": 6, "name": "A"}]})", "attribute 2: the name"},
      {"duplicate field", head + R"([{"type": 6, "name": "A", "type": 6}]})", "duplicate key \"type\" at byte 95"},
      {"duplicate list", head + R"([], "attributes": []})", "duplicate key \"attributes\" at byte 73"},
      {"duplicate escaped key", head + R"([{"n\"\\": 1, "n\"\\": 2}]})", "duplicate key \"n\"\\\" at byte 83"},
      {"duplicate key far in", farPrefix + R"("type": 6}]})",
       "duplicate key \"type\" at byte " + std::to_string(farPrefix.size())},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(c.text);
    try {
      standin::LoadAttributeDatabase(path);
      ADD_FAILURE() << "loaded";
    } catch (const standin::AttributeFileError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind(path + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(c.messagePart), std::string::npos) << message;
    }
    EXPECT_EQ(ReadFile(), c.text);
  }
}

TEST_F(AttributeFileTest, MissingFileCannotBeOpened) {
  EXPECT_THROW(standin::LoadAttributeDatabase(path + ".absent"), standin::AttributeFileError);
}

}  // namespace
