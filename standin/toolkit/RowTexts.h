// The texts of one list row's columns in one block: each column's text in column order, each
// ended by its NUL, so that every text is a C string inside the block. A list of tens of
// thousands of rows then holds one block a row, not one for the row and one for each text.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace standin::toolkit {

class RowTexts {
 public:
  // The text of `column` (from 1); "" when the row has none there. Valid until the row's
  // texts change.
  const char* Get(size_t column) const;
  // Sets the text of `column` (from 1); the columns before it that had none get empty ones.
  void Set(size_t column, std::string_view text);
  // Keeps the texts of the first `count` columns only.
  void Keep(size_t count);

 private:
  // Where the text of `column` starts, or the block's size when it holds none for it; with
  // `missing`, how many columns before it have no text yet.
  size_t Start(size_t column, size_t* missing = nullptr) const;

  std::string block_;
};

}  // namespace standin::toolkit
