// The host's exception base class. Its state is fixed-size, so that copying an error, even
// when memory has run out, never allocates.
#pragma once
#include <cstdint>
#include "addon/host/HostApi.h"

class HOST_API HostException {
 public:
  static constexpr uint32_t kTextSize = 256;

  HostException(const void* source, const char* message, const char* fileName, uint32_t line,
                int32_t id, const char* description);
  HostException(const HostException& other);
  HostException& operator=(const HostException&) = delete;
  virtual ~HostException();

  virtual const char* GetDescription() const;
  virtual int32_t GetID() const;
  virtual const void* GetSource() const;
  virtual const char* GetMessage() const;
  virtual const char* GetFileName() const;
  virtual uint32_t GetLine() const;
  // A free-store copy of the same class; the caller deletes it.
  virtual HostException* Clone() const;
  // The error as one line ending in a line feed, and every field a line each, written into
  // `text` (`size` bytes, cut to fit, always NUL-terminated). Plain text rather than a
  // stream: no standard library type crosses between the host's library and its add-ons,
  // which may be built against other standard libraries.
  virtual void Print(char* text, uint32_t size) const;
  virtual void Dump(char* text, uint32_t size) const;

 private:
  const void* source_;
  char message_[kTextSize];
  char fileName_[kTextSize];
  uint32_t line_;
  int32_t id_;
  char description_[kTextSize];
};
