#include "standin/toolkit/RowTexts.h"
#include <utility>

namespace standin::toolkit {

// The block is empty or ends with the NUL of its last text, so every text's end is found.
size_t RowTexts::Start(size_t column, size_t* missing) const {
  size_t start = 0;
  size_t absent = 0;
  for (size_t c = 1; c < column; ++c) {
    if (start < block_.size()) {
      start = block_.find('\0', start) + 1;
    } else {
      ++absent;
    }
  }
  if (missing != nullptr) *missing = absent;
  return start;
}

const char* RowTexts::Get(size_t column) const {
  if (column < 1) return "";
  const size_t start = Start(column);
  return start < block_.size() ? block_.c_str() + start : "";
}

void RowTexts::Set(size_t column, std::string_view text) {
  if (column < 1) return;
  size_t missing = 0;
  const size_t start = Start(column, &missing);
  const size_t end = start < block_.size() ? block_.find('\0', start) : block_.size();
  // Made to its length at once: the block never takes room to grow.
  std::string block;
  block.reserve(block_.size() + missing + text.size() + 1);
  block.append(block_, 0, start).append(missing, '\0').append(text);
  if (end < block_.size()) {
    block.append(block_, end, std::string::npos);
  } else {
    block.push_back('\0');
  }
  block_ = std::move(block);
}

void RowTexts::Keep(size_t count) {
  if (count == 0) {
    block_.clear();
    return;
  }
  const size_t start = Start(count);
  if (start < block_.size()) block_.resize(block_.find('\0', start) + 1);
}

}  // namespace standin::toolkit
