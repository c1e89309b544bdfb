// A table of values by operation or category name, for the counters that every host
// service bumps on its hot paths. Names are mostly string literals, so the last few name
// addresses seen are remembered and a repeated name costs no string comparison at all.
#pragma once
#include <array>
#include <map>
#include <string>
#include <string_view>

namespace standin {

template <typename Value>
class NamedTable {
 public:
  Value& operator[](const char* name) {
    for (const Recent& recent : recent_) {
      if (recent.name == name) return *recent.value;
    }
    auto found = values_.find(std::string_view(name));
    if (found == values_.end()) found = values_.emplace(name, Value{}).first;
    recent_[next_] = {name, &found->second};  // map nodes never move
    next_ = (next_ + 1) % recent_.size();
    return found->second;
  }

  const Value* Find(const char* name) const {
    const auto found = values_.find(std::string_view(name));
    return found == values_.end() ? nullptr : &found->second;
  }

  void Clear() {
    values_.clear();
    recent_ = {};
  }

  const std::map<std::string, Value, std::less<>>& All() const { return values_; }

 private:
  struct Recent {
    const char* name = nullptr;
    Value* value = nullptr;
  };
  std::map<std::string, Value, std::less<>> values_;
  std::array<Recent, 8> recent_{};
  size_t next_ = 0;
};

}  // namespace standin
