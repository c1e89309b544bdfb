// The one way a reader says that a file is not what it claims: what is wrong and where.
#pragma once
#include <stdexcept>
#include <string>

#include "tools/palette/convert/Palette.h"

namespace palette {

class FormatError : public std::runtime_error {
 public:
  // A NUL byte of the input quoted in `what` is kept as "\0": what() is a C string.
  FormatError(const Where& where, const std::string& what) : std::runtime_error(Printable(what)), where_(where) {}
  const Where& where() const { return where_; }

 private:
  Where where_;
};

// Shorthands for the readers.
inline Where AtLine(int line, const std::string& member = "") {
  Where w;
  w.member = member;
  w.line = line;
  return w;
}
inline Where AtEntry(int entry, long long offset) {
  Where w;
  w.entry = entry;
  w.offset = offset;
  return w;
}
inline Where AtOffset(long long offset, const std::string& member = "") {
  Where w;
  w.member = member;
  w.offset = offset;
  return w;
}

}  // namespace palette
