// The JSON form of the attribute database: written as a stream, one record made at a time;
// read a buffer at a time, each record built and stored as soon as the parser has it.
#include "standin/attributes/AttributeFile.h"
#include "common/WholeFile.h"
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>
#include "common/Cp1251.h"
#include "standin/attributes/RecordFields.h"
#include "standin/base/JsonLayout.h"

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

// The file's bytes for the parser, a buffer at a time. It counts where the parser has got to
// and where the last string it met began, so that a key can be placed without the text.
class ParsedBytes {
 public:
  explicit ParsedBytes(FileReader* reader) : reader_(reader), buffer_(kBufferBytes) {}

  // Reads on when the buffer is used up; a failed read ends the bytes and is kept.
  bool AtEnd() {
    if (at_ < filled_) return false;
    if (!failure_ || ended_) return true;
    size_t got = 0;
    failure_ = reader_->Read(buffer_.data(), buffer_.size(), &got);
    read_ += filled_;
    at_ = 0;
    filled_ = got;
    ended_ = got == 0;
    return ended_;
  }
  const char& Current() const { return buffer_[at_]; }
  void Advance() {
    const char byte = buffer_[at_++];
    if (!inString_) {
      if (byte == '"') {
        inString_ = true;
        stringStart_ = read_ + at_ - 1;
      }
    } else if (escaped_) {
      escaped_ = false;
    } else if (byte == '\\') {
      escaped_ = true;
    } else if (byte == '"') {
      inString_ = false;
    }
  }
  // The byte of the opening quote of the string read last.
  uint64_t stringStart() const { return stringStart_; }
  const FileOutcome& failure() const { return failure_; }

 private:
  static constexpr size_t kBufferBytes = 1 << 16;
  FileReader* reader_;
  std::vector<char> buffer_;
  size_t at_ = 0;
  size_t filled_ = 0;
  uint64_t read_ = 0;  // bytes before the buffer's first
  bool ended_ = false;
  bool inString_ = false;
  bool escaped_ = false;
  uint64_t stringStart_ = 0;
  FileOutcome failure_;
};

// The parser's way into ParsedBytes; one made without them is the end.
class ByteIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  explicit ByteIterator(ParsedBytes* bytes = nullptr) : bytes_(bytes) {}
  reference operator*() const { return bytes_->Current(); }
  ByteIterator& operator++() {
    bytes_->Advance();
    return *this;
  }
  bool operator==(const ByteIterator& other) const { return AtEnd() == other.AtEnd(); }
  bool operator!=(const ByteIterator& other) const { return !(*this == other); }

 private:
  bool AtEnd() const { return bytes_ == nullptr || bytes_->AtEnd(); }
  ParsedBytes* bytes_;
};

// Builds the document from the parser's events as nlohmann's own parser does, but refuses a
// key that an object already has, and hands each element of the top-level "attributes" list
// on as soon as it is complete, so that the list is never held whole.
class DocumentBuilder {
 public:
  using Element = std::function<void(json&& element)>;
  using Fail = std::function<void(const std::string&)>;

  DocumentBuilder(const ParsedBytes& bytes, Element element, Fail fail)
      : bytes_(bytes), element_(std::move(element)), fail_(std::move(fail)) {}
  json& document() { return document_; }

  bool null() { return Value(nullptr); }
  bool boolean(bool value) { return Value(value); }
  bool number_integer(json::number_integer_t value) { return Value(value); }
  bool number_unsigned(json::number_unsigned_t value) { return Value(value); }
  bool number_float(json::number_float_t value, const std::string&) { return Value(value); }
  bool string(std::string& value) { return Value(std::move(value)); }
  bool binary(json::binary_t& value) { return Value(json::binary(std::move(value))); }
  bool start_object(std::size_t) {
    open_.push_back(&Place(json::object()));
    return true;
  }
  bool start_array(std::size_t) {
    json& placed = Place(json::array());
    if (open_.size() == 1 && key_ == "attributes") list_ = &placed;
    open_.push_back(&placed);
    return true;
  }
  bool key(std::string& key) {
    if (open_.back()->contains(key))
      fail_("duplicate key \"" + key + "\" at byte " + std::to_string(bytes_.stringStart()));
    key_ = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    // Syntax errors, and numbers no double can hold (1e400) alike.
    fail_(std::string("not valid JSON (") + error.what() + ")");
    return false;
  }

 private:
  json& Place(json&& value) {
    if (open_.empty()) {
      document_ = std::move(value);
      return document_;
    }
    json& parent = *open_.back();
    if (!parent.is_array()) return parent[key_] = std::move(value);
    parent.push_back(std::move(value));
    return parent.back();
  }
  bool Value(json&& value) {
    Place(std::move(value));
    HandOn();
    return true;
  }
  bool Close() {
    open_.pop_back();
    HandOn();
    return true;
  }
  // An element of the list just completed leaves it.
  void HandOn() {
    if (open_.empty() || open_.back() != list_) return;
    json element = std::move(list_->back());
    list_->erase(list_->size() - 1);
    element_(std::move(element));
  }

  const ParsedBytes& bytes_;
  Element element_;
  Fail fail_;
  json document_;
  std::vector<json*> open_;  // the objects and arrays not closed yet, outermost first
  json* list_ = nullptr;     // "attributes", once open
  std::string key_;
};

void WriteDatabase(const AttributeDatabase& database, std::ostream& out) {
  {
    jsonlayout::ObjectWriter<json> object(out, 0);
    object.Member("format", kFormat);
    object.Member("version", kVersion);
    jsonlayout::WriteArray(object.Key("attributes"), 1, [&](const auto& emit) {
      for (const int32_t type : database.Types()) {
        for (const AttributeRecord& record : database.OfType(type)) {
          json item = json::object();
          VisitNamedFields(record, FieldWriter{&item});
          item[kBytesKey] = ToHex(record);
          emit(item);
        }
        if (!out) return;  // the save fails with the write's reason: nothing more to make
      }
    });
  }
  out << '\n';
}

std::vector<std::string> Saved(const FileOutcome& saved) {
  if (!saved) throw AttributeFileError(saved.message, saved.fault);
  return saved.notices;
}

}  // namespace

std::vector<std::string> SaveAttributeDatabase(const AttributeDatabase& database, const FileLock& lock) {
  return Saved(SaveFile(lock, [&](std::ostream& out) { WriteDatabase(database, out); }));
}

std::vector<std::string> SaveAttributeDatabase(const AttributeDatabase& database, const std::filesystem::path& path) {
  return Saved(SaveFile(path, [&](std::ostream& out) { WriteDatabase(database, out); }));
}

// Each attribute is read as soon as the parser has it and then dropped from the document, and
// the file's bytes pass through one buffer, so that a database costs the records it holds:
// a file of any size that a save wrote can be loaded again. A fault in a record is told once
// the document has proved to be a database at all.
AttributeDatabase LoadAttributeDatabase(const std::filesystem::path& path) {
  FileReader reader;
  const FileOutcome opened = reader.Open(path);
  if (!opened) throw AttributeFileError(opened.message, opened.fault);
  ParsedBytes bytes(&reader);
  // A read that failed ends the bytes early: that, not what the parser makes of them, is told.
  const auto fail = [&](const std::string& what) -> void {
    if (!bytes.failure()) throw AttributeFileError(bytes.failure().message, bytes.failure().fault);
    throw AttributeFileError(path.u8string() + ": not a usable attribute database: " + what, FileFault::kNone);
  };

  AttributeDatabase database;
  int32_t number = 0;
  const auto add = [&](json&& item) {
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
  };
  DocumentBuilder builder(bytes, add, fail);
  json::sax_parse(ByteIterator(&bytes), ByteIterator(), &builder);
  if (!bytes.failure()) fail("");
  const json& document = builder.document();
  if (!document.is_object() || !document.contains("format") || document["format"] != kFormat)
    fail(std::string("\"format\" must be \"") + kFormat + "\"");
  if (!document.contains("version") || document["version"] != kVersion)
    fail("\"version\" must be " + std::to_string(kVersion));
  if (!document.contains("attributes") || !document["attributes"].is_array()) fail("\"attributes\" must be a list");
  return database;
}

}  // namespace standin
