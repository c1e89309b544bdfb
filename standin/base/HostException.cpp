// HostException: fixed-size copies of its texts, so that building or copying an error never
// allocates; texts longer than the fields are cut, always NUL-terminated.
#include "addon/host/HostException.h"

#include <cstring>
#include <ostream>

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

void HostException::Print(std::ostream& out) const {
  out << "Error " << id_ << " (" << description_ << "): " << message_ << " [" << fileName_
      << ":" << line_ << "]\n";
}

void HostException::Dump(std::ostream& out) const {
  out << "description: " << description_ << '\n'
      << "id: " << id_ << '\n'
      << "source: " << source_ << '\n'
      << "message: " << message_ << '\n'
      << "file: " << fileName_ << '\n'
      << "line: " << line_ << '\n';
}
