// The host string: a text stored in a buffer that its owner provides, moving to a host
// block of its own when the text does not fit.
#pragma once
#include <cstdint>
#include "addon/host/HostApi.h"

class HOST_API HostString {
 public:
  static constexpr uint32_t kBufferSize = 256;

  // `buffer` (kBufferSize bytes) belongs to the caller and outlives the string.
  explicit HostString(char* buffer);
  ~HostString();
  HostString(const HostString&) = delete;
  HostString& operator=(const HostString&) = delete;

  // Stores a copy of the whole text, however long.
  HostString& operator=(const char* text);
  // The stored text, NUL-terminated; valid until the next assignment.
  const char* ToCString() const;

 private:
  char* buffer_;
  char* block_;  // host block for a text longer than the buffer holds, or nullptr
};
// One layout in every ABI the host library is built in: its objects live in the caller's memory.
static_assert(sizeof(HostString) == 8);

// A host string together with its first buffer, for use as a member.
class HostBufferedString {
 public:
  HostBufferedString() : buffer_{}, string_(buffer_) {}
  HostBufferedString& operator=(const char* text) { string_ = text; return *this; }
  const char* ToCString() const { return string_.ToCString(); }

 private:
  char buffer_[HostString::kBufferSize];
  HostString string_;
};
