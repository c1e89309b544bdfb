// What the POSIX and the Windows forms of whole-file reading and saving share: the wording
// of failures, so that a user reads the same reason on both builds, the names of the lock
// file and of the temporary files beside a saved file, and the buffer a save streams through.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <streambuf>
#include <string>
#include "common/WholeFile.h"

namespace standin::wholefile {

// The lock file is ".NAME.lock" and a temporary file ".NAME.XXXXXXXX.tmp" (eight hexadecimal
// digits) beside the file; NAME is cut to this many characters so that any name a file can
// have leaves room for the rest. Names cut alike share a lock, and so their temporaries too.
constexpr size_t kTemporaryStemLength = 200;
constexpr size_t kTemporarySuffixDigits = 8;

template <typename Char>
std::basic_string<Char> Widened(const char* ascii) {
  std::basic_string<Char> text;
  for (; *ascii != '\0'; ++ascii) text += static_cast<Char>(*ascii);
  return text;
}

template <typename Char>
std::basic_string<Char> Stem(const std::basic_string<Char>& name) {
  return Widened<Char>(".") + name.substr(0, kTemporaryStemLength) + Widened<Char>(".");
}

template <typename Char>
std::basic_string<Char> LockName(const std::basic_string<Char>& name) {
  return Stem(name) + Widened<Char>("lock");
}

template <typename Char>
std::basic_string<Char> TemporaryName(const std::basic_string<Char>& name, uint32_t suffix) {
  static const char kDigits[] = "0123456789abcdef";
  std::basic_string<Char> digits(kTemporarySuffixDigits, Char('0'));
  for (size_t i = kTemporarySuffixDigits; i-- > 0; suffix >>= 4) digits[i] = static_cast<Char>(kDigits[suffix & 0xF]);
  return Stem(name) + digits + Widened<Char>(".tmp");
}

// Whether `candidate` is a name TemporaryName gives for `name`.
template <typename Char>
bool IsTemporaryOf(const std::basic_string<Char>& candidate, const std::basic_string<Char>& name) {
  const std::basic_string<Char> stem = Stem(name);
  const std::basic_string<Char> end = Widened<Char>(".tmp");
  if (candidate.size() != stem.size() + kTemporarySuffixDigits + end.size()) return false;
  if (candidate.compare(0, stem.size(), stem) != 0 || candidate.compare(candidate.size() - end.size(), end.size(), end) != 0)
    return false;
  for (size_t i = stem.size(); i < stem.size() + kTemporarySuffixDigits; ++i) {
    const Char c = candidate[i];
    if (!((c >= Char('0') && c <= Char('9')) || (c >= Char('a') && c <= Char('f')))) return false;
  }
  return true;
}

// "removed N temporary files ..." for a save that cleaned up after saves that never ended.
std::string RemovedNotice(const std::filesystem::path& path, int removed);

enum class Action { kRead, kSave, kWrite };

// "cannot read PATH: REASON", "cannot save PATH: REASON" or "cannot write PATH: REASON". The reason is the fault's own
// wording; `systemText` gives it for kOther, kBusy and kChanged, and `detail`, when given, follows in brackets.
FileOutcome Failure(Action action, const std::filesystem::path& path, FileFault fault,
                    const std::string& systemText = std::string(), const std::string& detail = std::string());

// The stream buffer of a save: full buffers go out through `write`, which returns 0 or the
// system's error; after the first error nothing more is written and the stream goes bad.
class SaveBuffer : public std::streambuf {
 public:
  using Write = std::function<uint32_t(const char* data, size_t size)>;
  explicit SaveBuffer(Write write);
  // Sends what is buffered; 0 or the first error.
  uint32_t Finish();

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

 private:
  bool Drain();

  Write write_;
  uint32_t error_ = 0;
  std::string buffer_;
};

// Runs `write` over a stream into `buffer`; 0 or the first error of a write.
uint32_t StreamInto(SaveBuffer* buffer, const ContentWriter& write);

// The platform's two ways of saving, between which SaveFile chooses: a device or a pipe
// written where it is (only while it still is one as opened), and the file of an exclusive
// lock replaced by a synced temporary file renamed over it.
FileOutcome WriteInPlace(const std::filesystem::path& path, const ContentWriter& write);
FileOutcome Replace(FileLock::State* state, const ContentWriter& write);

}  // namespace standin::wholefile
