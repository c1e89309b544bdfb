// Standard output and standard error to a Windows console in UTF-16, and the program's own
// console window; nothing to do on other platforms, whose terminals take UTF-8.
#include "common/Console.h"

#if defined(_WIN32)
#  define WIN32_LEAN_AND_MEAN
#  include <windows.h>

#  include <cerrno>
#  include <iostream>
#  include <streambuf>
#  include <string>
#endif

namespace standin {

#if defined(_WIN32)
namespace {

// The length of the longest start of `text` that ends on a whole UTF-8 character; what
// follows is the start of a character whose other bytes are still to come.
size_t WholeCharacters(const std::string& text) {
  size_t end = text.size();
  size_t back = 0;
  while (back < 3 && back < end && (static_cast<unsigned char>(text[end - 1 - back]) & 0xC0) == 0x80) ++back;
  if (back == end) return end;
  const unsigned char lead = static_cast<unsigned char>(text[end - 1 - back]);
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return length > back + 1 ? end - 1 - back : end;
}

// A stream buffer that collects UTF-8 and writes it to the console as UTF-16 when flushed
// (and whenever it holds a few kilobytes). Bytes that are not UTF-8 are shown as U+FFFD.
class ConsoleBuffer : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return sync() == 0 ? traits_type::not_eof(c) : c;
    pending_.push_back(traits_type::to_char_type(c));
    if (pending_.size() >= kChunk && sync() != 0) return traits_type::eof();
    return c;
  }

  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<size_t>(count));
    if (pending_.size() >= kChunk && sync() != 0) return 0;
    return count;
  }

  int sync() override {
    const size_t whole = WholeCharacters(pending_);
    if (whole == 0) return 0;
    const int units = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), nullptr, 0);
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), &wide[0], units);
    pending_.erase(0, whole);
    for (size_t done = 0; done < wide.size();) {
      DWORD written = 0;
      const DWORD part = static_cast<DWORD>(wide.size() - done);
      if (!WriteConsoleW(console_, wide.data() + done, part, &written, nullptr) || written == 0) {
        errno = EIO;  // what the stream's failure is told with
        return -1;
      }
      done += written;
    }
    return 0;
  }

 private:
  static constexpr size_t kChunk = 4096;
  HANDLE console_;
  std::string pending_;
};

// The console behind `which`, or nullptr for a file, a pipe or none.
HANDLE ConsoleOf(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  DWORD mode = 0;
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

void Route(std::ostream& stream, DWORD which) {
  if (HANDLE console = ConsoleOf(which)) {
    // Never freed: the runtime flushes the standard streams after main, past every static's end.
    stream.rdbuf(new ConsoleBuffer(console));
  }
}

}  // namespace

void RouteConsoleOutput() {
  Route(std::cout, STD_OUTPUT_HANDLE);
  Route(std::cerr, STD_ERROR_HANDLE);
}

bool OwnsConsoleWindow() {
  DWORD processes[2] = {};
  return GetConsoleProcessList(processes, 2) == 1;
}

void WaitForKeyPress() {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (input == nullptr || input == INVALID_HANDLE_VALUE || !GetConsoleMode(input, &mode)) return;
  FlushConsoleInputBuffer(input);
  for (;;) {
    INPUT_RECORD record;
    DWORD read = 0;
    if (!ReadConsoleInputW(input, &record, 1, &read)) return;
    if (read == 1 && record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
  }
}
#else
void RouteConsoleOutput() {}
bool OwnsConsoleWindow() { return false; }
void WaitForKeyPress() {}
#endif

}  // namespace standin
