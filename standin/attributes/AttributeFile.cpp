// The JSON form of the attribute database.
#include "standin/attributes/AttributeFile.h"
#include "common/WholeFile.h"
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include "common/Cp1251.h"
#include "standin/attributes/RecordFields.h"

namespace standin {

namespace {

using nlohmann::json;

constexpr const char* kFormat = "Tintaro attribute database";
constexpr int kVersion = 1;
constexpr const char* kBytesKey = "bytes";
constexpr const char* kHexDigits = "0123456789abcdef";

std::string ToHex(const AttributeRecord& record) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
  std::string hex;
  for (size_t i = 0; i < sizeof record; ++i) {
    hex += kHexDigits[bytes[i] >> 4];
    hex += kHexDigits[bytes[i] & 0xF];
  }
  return hex;
}

int HexValue(char digit) {
  const char* found = std::strchr(kHexDigits, digit);
  return digit != '\0' && found != nullptr ? static_cast<int>(found - kHexDigits) : -1;
}

bool FromHex(const std::string& hex, AttributeRecord* record) {
  if (hex.size() != 2 * sizeof *record) return false;
  auto* bytes = reinterpret_cast<uint8_t*>(record);
  for (size_t i = 0; i < sizeof *record; ++i) {
    const int high = HexValue(hex[2 * i]);
    const int low = HexValue(hex[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return true;
}

template <size_t N>
std::string NameText(const char (&name)[N]) {
  return Cp1251ToUtf8(std::string(name, strnlen(name, N)));
}

// Writes the named fields. A double that JSON cannot hold (infinite, not a number) is
// left to the raw bytes.
struct FieldWriter {
  json* item;

  template <typename Int>
  void operator()(const char* key, const Int& value) {
    (*item)[key] = value;
  }
  template <size_t N>
  void operator()(const char* key, const char (&name)[N]) {
    (*item)[key] = NameText(name);
  }
  void operator()(const char* key, const double& value) {
    if (std::isfinite(value)) (*item)[key] = value;
  }
  void operator()(const char* key, const double (&rgb)[3]) {
    if (std::isfinite(rgb[0]) && std::isfinite(rgb[1]) && std::isfinite(rgb[2]))
      (*item)[key] = json::array({rgb[0], rgb[1], rgb[2]});
  }
};

// Reads the named fields present over the record; `fail` names what is wrong.
struct FieldReader {
  const json& item;
  const std::function<void(const std::string&)>& fail;

  template <typename Int>
  void operator()(const char* key, Int& value) {
    if (!item.contains(key)) return;
    const json& field = item[key];
    const bool fits =
        field.is_number_unsigned()
            ? field.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<Int>::max())
            : field.is_number_integer() && field.get<int64_t>() >= std::numeric_limits<Int>::min() &&
                  field.get<int64_t>() <= std::numeric_limits<Int>::max();
    if (!fits) fail(std::string("\"") + key + "\" must be a " + std::to_string(8 * sizeof(Int)) + "-bit integer");
    value = static_cast<Int>(field.is_number_unsigned() ? static_cast<int64_t>(field.get<uint64_t>())
                                                        : field.get<int64_t>());
  }
  template <size_t N>
  void operator()(const char* key, char (&name)[N]) {
    if (!item.contains(key)) return;
    const json& field = item[key];
    if (!field.is_string()) fail(std::string("\"") + key + "\" must be a text");
    if (field.get<std::string>() == NameText(name)) return;  // unchanged: keep the bytes after it too
    std::string text;
    if (!Utf8ToCp1251(field.get<std::string>(), &text) || text.size() >= N)
      fail(std::string("\"") + key + "\" must be code page 1251 text of at most " + std::to_string(N - 1) +
           " characters");
    std::memset(name, 0, N);
    std::memcpy(name, text.data(), text.size());
  }
  void operator()(const char* key, double& value) {
    if (!item.contains(key)) return;
    if (!item[key].is_number()) fail(std::string("\"") + key + "\" must be a number");
    value = item[key].get<double>();
  }
  void operator()(const char* key, double (&rgb)[3]) {
    if (!item.contains(key)) return;
    const json& field = item[key];
    if (!field.is_array() || field.size() != 3 || !field[0].is_number() || !field[1].is_number() ||
        !field[2].is_number())
      fail(std::string("\"") + key + "\" must be three numbers");
    for (size_t channel = 0; channel < 3; ++channel) rgb[channel] = field[channel].get<double>();
  }
};

std::set<std::string> KnownKeys() {
  std::set<std::string> keys{kBytesKey};
  const AttributeRecord record{};
  VisitNamedFields(record, [&](const char* key, const auto&) { keys.insert(key); });
  return keys;
}

// A record without an index of its own takes the next index of its type.
AttributeRecord ReadRecord(const json& item, const AttributeDatabase& database,
                           const std::function<void(const std::string&)>& fail) {
  if (!item.is_object()) fail("must be an object");
  static const std::set<std::string> known = KnownKeys();
  for (const auto& field : item.items())
    if (known.count(field.key()) == 0) fail("unknown field \"" + field.key() + "\"");
  AttributeRecord record{};
  if (item.contains(kBytesKey) &&
      (!item[kBytesKey].is_string() || !FromHex(item[kBytesKey].get<std::string>(), &record)))
    fail(std::string("\"") + kBytesKey + "\" must be " + std::to_string(sizeof record) + " bytes in hexadecimal");
  VisitNamedFields(record, FieldReader{item, fail});
  if (!item.contains("index") && !item.contains(kBytesKey))
    record.index = static_cast<int16_t>(database.Count(record.type));
  record.object = nullptr;
  return record;
}

}  // namespace

void SaveAttributeDatabase(const AttributeDatabase& database, const std::filesystem::path& path) {
  json attributes = json::array();
  for (const int32_t type : database.Types()) {
    for (const AttributeRecord& record : database.OfType(type)) {
      json item = json::object();
      VisitNamedFields(record, FieldWriter{&item});
      item[kBytesKey] = ToHex(record);
      attributes.push_back(std::move(item));
    }
  }
  const json document = {{"format", kFormat}, {"version", kVersion}, {"attributes", std::move(attributes)}};
  const FileOutcome saved = WriteWholeFile(path, document.dump(2) + "\n");
  if (!saved) throw AttributeFileError(saved.message, saved.fault);
}

AttributeDatabase LoadAttributeDatabase(const std::filesystem::path& path) {
  const auto fail = [&](const std::string& what) -> void {
    throw AttributeFileError(path.u8string() + ": not a usable attribute database: " + what, FileFault::kNone);
  };
  std::string text;
  const FileOutcome read = ReadWholeFile(path, &text);
  if (!read) throw AttributeFileError(read.message, read.fault);

  json document;
  try {
    document = json::parse(text);
  } catch (const json::exception& error) {
    // Syntax errors, and numbers no double can hold (1e400) alike.
    fail(std::string("not valid JSON (") + error.what() + ")");
  }
  if (!document.is_object() || !document.contains("format") || document["format"] != kFormat)
    fail(std::string("\"format\" must be \"") + kFormat + "\"");
  if (!document.contains("version") || document["version"] != kVersion)
    fail("\"version\" must be " + std::to_string(kVersion));
  if (!document.contains("attributes") || !document["attributes"].is_array()) fail("\"attributes\" must be a list");

  AttributeDatabase database;
  int32_t number = 0;
  for (const json& item : document["attributes"]) {
    ++number;
    const std::function<void(const std::string&)> failHere = [&](const std::string& what) {
      fail("attribute " + std::to_string(number) + ": " + what);
    };
    const AttributeRecord record = ReadRecord(item, database, failHere);
    if (record.index != database.Count(record.type))
      failHere("index " + std::to_string(record.index) + " where the next index of type " +
               std::to_string(record.type) + " is " + std::to_string(database.Count(record.type)));
    if (database.Add(record) != 0)
      failHere("the name \"" + NameText(record.name) + "\" is taken or the type is full");
  }
  return database;
}

}  // namespace standin
