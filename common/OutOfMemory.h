// How both programs end when memory runs out: one message saying what was being done, and
// their usage-error status, instead of the runtime's abort.
#pragma once
#include <new>
#include <ostream>
#include <string>

namespace standin {

// "PROGRAM: out of memory while DOING", made before the work starts so that telling it
// needs no memory when there is none left.
inline std::string OutOfMemoryMessage(const std::string& program, const std::string& doing) {
  return program + ": out of memory while " + doing + "\n";
}

// `work()`, or `status` with `message` on `err` when it ran out of memory. Whatever the work
// had made is released on the way out, and files are only ever replaced whole.
template <typename Work>
int ReportingOutOfMemory(const std::string& message, int status, std::ostream& err, Work&& work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    err << message.c_str() << std::flush;
    return status;
  }
}

}  // namespace standin
