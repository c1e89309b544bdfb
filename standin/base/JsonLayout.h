// JSON written as it is made, laid out exactly as nlohmann's dump(2) lays out the whole, with
// only one element of a long array held as JSON at a time: the host's report and the
// attribute database file both stream this way.
#pragma once
#include <ostream>
#include <string>

namespace standin::jsonlayout {

constexpr int kIndent = 2;

inline void Pad(std::ostream& out, int depth) {
  for (int i = 0; i < depth * kIndent; ++i) out.put(' ');
}

// `value` (an nlohmann value of either kind) as dump(2) writes it when it stands `depth`
// levels deep.
template <typename Json>
void Write(std::ostream& out, const Json& value, int depth) {
  const std::string text = value.dump(kIndent);
  size_t start = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
    out.write(text.data() + start, static_cast<std::streamsize>(end + 1 - start));
    Pad(out, depth);
    start = end + 1;
  }
  out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

// An array `depth` levels deep, one element made and written at a time: `walk(emit)` calls
// emit(value) for every element, so that any sequence can be walked.
template <typename Walk>
void WriteArray(std::ostream& out, int depth, Walk walk) {
  bool first = true;
  walk([&](const auto& value) {
    out << (first ? "[\n" : ",\n");
    first = false;
    Pad(out, depth + 1);
    Write(out, value, depth + 1);
  });
  if (first) {
    out << "[]";
    return;
  }
  out << '\n';
  Pad(out, depth);
  out << ']';
}

// The same over a container, each element made JSON by `toJson`.
template <typename Items, typename ToJson>
void WriteArray(std::ostream& out, const Items& items, int depth, ToJson toJson) {
  WriteArray(out, depth, [&](const auto& emit) {
    for (const auto& item : items) emit(toJson(item));
  });
}

// An object's members `depth` levels deep, each written by its own function; values are
// of the nlohmann kind `Json`.
template <typename Json>
class ObjectWriter {
 public:
  ObjectWriter(std::ostream& out, int depth) : out_(out), depth_(depth) { out_ << "{\n"; }
  ~ObjectWriter() {
    out_ << '\n';
    Pad(out_, depth_);
    out_ << '}';
  }
  ObjectWriter(const ObjectWriter&) = delete;
  ObjectWriter& operator=(const ObjectWriter&) = delete;

  // Starts the member `key` (plain ASCII); its value is written next, one level deeper.
  std::ostream& Key(const char* key) {
    if (!first_) out_ << ",\n";
    first_ = false;
    Pad(out_, depth_ + 1);
    return out_ << '"' << key << "\": ";
  }
  void Member(const char* key, const Json& value) {
    Key(key);
    Write(out_, value, depth_ + 1);
  }

 private:
  std::ostream& out_;
  int depth_;
  bool first_ = true;
};

}  // namespace standin::jsonlayout
