// HostException, the host library's error base class, compiled into every form of that
// library: fixed-size copies of its texts, so that building or copying an error never
// allocates; texts longer than the fields are cut, always NUL-terminated.
#include "addon/host/HostException.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

namespace {
void CopyField(char (&field)[HostException::kTextSize], const char* text) {
  if (text == nullptr) text = "";
  std::strncpy(field, text, HostException::kTextSize - 1);
  field[HostException::kTextSize - 1] = '\0';
}
}  // namespace

HostException::HostException(const void* source, const char* message, const char* fileName,
                             uint32_t line, int32_t id, const char* description)
    : source_(source), line_(line), id_(id) {
  CopyField(message_, message);
  CopyField(fileName_, fileName);
  CopyField(description_, description);
}

HostException::HostException(const HostException& other)
    : source_(other.source_), line_(other.line_), id_(other.id_) {
  std::memcpy(message_, other.message_, kTextSize);
  std::memcpy(fileName_, other.fileName_, kTextSize);
  std::memcpy(description_, other.description_, kTextSize);
}

HostException::~HostException() = default;

const char* HostException::GetDescription() const { return description_; }
int32_t HostException::GetID() const { return id_; }
const void* HostException::GetSource() const { return source_; }
const char* HostException::GetMessage() const { return message_; }
const char* HostException::GetFileName() const { return fileName_; }
uint32_t HostException::GetLine() const { return line_; }

HostException* HostException::Clone() const { return new HostException(*this); }

void HostException::Print(char* text, uint32_t size) const {
  if (size == 0) return;
  std::snprintf(text, size, "Error %" PRId32 " (%s): %s [%s:%" PRIu32 "]\n", id_, description_,
                message_, fileName_, line_);
}

// The source as a fixed-width address, the same on every platform's printf.
void HostException::Dump(char* text, uint32_t size) const {
  if (size == 0) return;
  std::snprintf(text, size,
                "description: %s\nid: %" PRId32 "\nsource: 0x%08" PRIXPTR "\nmessage: %s\nfile: %s\nline: %" PRIu32 "\n",
                description_, id_, reinterpret_cast<uintptr_t>(source_), message_, fileName_, line_);
}
