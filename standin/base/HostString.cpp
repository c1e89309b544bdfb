// The host string: short texts in the owner's buffer, longer ones whole in a host block.
#include "addon/host/HostString.h"

#include <cstring>
#include "addon/host/HostMemory.h"
#include "addon/host/HostTypes.h"

namespace {
constexpr size_t kBufferLength = HostString::kBufferSize - 1;

void ReleaseBlock(char* block) {
  void* pointer = block;
  FreePointer(&pointer);
}
}  // namespace

HostString::HostString(char* buffer) : buffer_(buffer), block_(nullptr) { buffer_[0] = '\0'; }

HostString::~HostString() { ReleaseBlock(block_); }

// The old block is released only after the new text is in place, so a text read from this
// string itself can be assigned back. When no block can be had, the text is kept cut to
// what the buffer holds.
HostString& HostString::operator=(const char* text) {
  const size_t length = std::strlen(text);
  char* block = nullptr;
  if (length > kBufferLength) {
    block = static_cast<char*>(AllocPointer(static_cast<uint32_t>(length + 1), kHostMemoryFlags, 0));
    if (block != nullptr) std::memcpy(block, text, length + 1);
  }
  if (block == nullptr) {
    const size_t kept = length < kBufferLength ? length : kBufferLength;
    std::memmove(buffer_, text, kept);
    buffer_[kept] = '\0';
  }
  ReleaseBlock(block_);
  block_ = block;
  return *this;
}

const char* HostString::ToCString() const { return block_ != nullptr ? block_ : buffer_; }
