#include "standin/attributes/StoredName.h"
#include <algorithm>
#include <cstring>

namespace standin {

StoredName::StoredName(std::string_view text) {
  length_ = static_cast<uint8_t>(std::min(text.size(), sizeof bytes_));
  std::memcpy(bytes_, text.data(), length_);
}

}  // namespace standin
