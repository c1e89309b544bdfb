// Failure messages of whole-file reading and saving, and the buffer a save streams through.
#include "common/WholeFileOutcome.h"
#include <cerrno>
#include <cstring>
#include <ostream>
#if defined(_WIN32)
#  include <windows.h>
#endif

namespace standin::wholefile {
namespace {

std::string Reason(FileFault fault, const std::string& systemText) {
  switch (fault) {
    case FileFault::kNotFound: return "No such file or directory";
    case FileFault::kPermissionDenied: return "Permission denied";
    case FileFault::kNoSpace: return "No space left on device";
    case FileFault::kIsFolder: return "Is a folder";
    case FileFault::kNotRegularFile: return "Not a regular file";
    case FileFault::kTooLarge: return "Larger than " + std::to_string(kMaxWholeFileBytes >> 20) + " MiB";
    case FileFault::kBusy:
    case FileFault::kChanged: return systemText;
    default: return systemText.empty() ? std::string("Input/output error") : systemText;
  }
}

}  // namespace

FileOutcome Failure(Action action, const std::filesystem::path& path, FileFault fault,
                    const std::string& systemText, const std::string& detail) {
  FileOutcome outcome;
  outcome.fault = fault;
  static const char* const kVerbs[] = {"cannot read ", "cannot save ", "cannot write "};
  outcome.message = std::string(kVerbs[static_cast<int>(action)]) + path.u8string() +
                    ": " + Reason(fault, systemText) + (detail.empty() ? "" : " (" + detail + ")");
  return outcome;
}

std::string RemovedNotice(const std::filesystem::path& path, int removed) {
  return "removed " + std::to_string(removed) + (removed == 1 ? " temporary file" : " temporary files") +
         " left beside " + path.u8string() + " by saves that did not finish";
}

// A save writes in pieces of this size: large enough for the system's write to cost little,
// small enough that a database of any size costs no more memory than this.
constexpr size_t kSaveBufferSize = 1 << 16;

SaveBuffer::SaveBuffer(Write write) : write_(std::move(write)) { buffer_.reserve(kSaveBufferSize); }

bool SaveBuffer::Drain() {
  if (error_ == 0 && !buffer_.empty()) error_ = write_(buffer_.data(), buffer_.size());
  buffer_.clear();
  return error_ == 0;
}

SaveBuffer::int_type SaveBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return Drain() ? traits_type::not_eof(c) : traits_type::eof();
  if (buffer_.size() >= kSaveBufferSize && !Drain()) return traits_type::eof();
  if (error_ != 0) return traits_type::eof();
  buffer_.push_back(traits_type::to_char_type(c));
  return c;
}

std::streamsize SaveBuffer::xsputn(const char* data, std::streamsize size) {
  if (error_ != 0) return 0;
  const size_t count = static_cast<size_t>(size);
  if (buffer_.size() + count > kSaveBufferSize && !Drain()) return 0;
  if (count >= kSaveBufferSize) {
    error_ = write_(data, count);
    return error_ == 0 ? size : 0;
  }
  buffer_.append(data, count);
  return size;
}

int SaveBuffer::sync() { return Drain() ? 0 : -1; }

uint32_t SaveBuffer::Finish() {
  Drain();
  return error_;
}

uint32_t StreamInto(SaveBuffer* buffer, const ContentWriter& write) {
  std::ostream out(buffer);
  write(out);
  return buffer->Finish();
}

}  // namespace standin::wholefile

namespace standin {

FileOutcome FlushOutput(std::ostream& out, const std::string& name) {
  if (out.flush()) return {};
  // The errno of the C library's failed write is the only reason the stream keeps.
  const int error = errno;
  const std::filesystem::path shown = std::filesystem::u8path(name);
#if defined(_WIN32)
  // The C library tells a pipe whose reader went away as EINVAL; the system's own error
  // says what happened.
  const DWORD system = GetLastError();
  if (system == ERROR_NO_DATA || system == ERROR_BROKEN_PIPE || system == ERROR_PIPE_NOT_CONNECTED)
    return wholefile::Failure(wholefile::Action::kWrite, shown, FileFault::kOther, std::strerror(EPIPE));
#endif
  return wholefile::Failure(wholefile::Action::kWrite, shown, error == ENOSPC ? FileFault::kNoSpace : FileFault::kOther,
                            error != 0 ? std::strerror(error) : "");
}

bool Delivered(std::ostream& out, std::ostream& err, const std::string& program) {
  const FileOutcome written = FlushOutput(out, "standard output");
  if (!written) err << program << ": " << written.message << "\n";
  return static_cast<bool>(written);
}

}  // namespace standin
