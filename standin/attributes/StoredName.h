// A record's name kept inside whatever keeps it, in the room of the record's own name field:
// a trace line or a note of a written material, of which an import makes tens of thousands,
// then needs no heap block of its own for the name.
#pragma once
#include <cstdint>
#include <ostream>
#include <string_view>
#include "addon/host/HostRecords.h"

namespace standin {

class StoredName {
 public:
  StoredName() = default;
  // Implicit: tests and callers give names as text. A text longer than the field is cut to it,
  // as no record's name is longer.
  StoredName(std::string_view text);
  StoredName(const char* text) : StoredName(std::string_view(text)) {}
  std::string_view View() const { return {bytes_, length_}; }
  bool operator==(const StoredName& other) const { return View() == other.View(); }
  bool operator!=(const StoredName& other) const { return !(*this == other); }

 private:
  char bytes_[sizeof AttributeRecord::name] = {};
  uint8_t length_ = 0;
};

inline std::ostream& operator<<(std::ostream& out, const StoredName& name) { return out << name.View(); }

}  // namespace standin
