// Fuzz target: the colour file reader on arbitrary bytes. Checks what every outcome must
// keep to, whatever the bytes: the result, the bounds of infoText and of every name, and
// no more colours than the data has lines.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include "fuzz/ReaderRun.h"
#include "addon/import/ColorFileReader.h"

namespace {

// Lines as the format counts them: each CR, or CR LF, ends one; bytes after the last line
// break make one more.
size_t LineCount(const uint8_t* data, size_t size) {
  size_t lines = 0;
  size_t lineStart = 0;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] != '\r') continue;
    ++lines;
    if (i + 1 < size && data[i + 1] == '\n') ++i;
    lineStart = i + 1;
  }
  return lines + (lineStart < size ? 1 : 0);
}

void CheckName(const RalData& colour) {
  const void* end = std::memchr(colour.name, '\0', RalData::kNameSize);
  fuzzhost::Require(end != nullptr, "a name is not NUL-terminated within 31 characters");
  for (const char* p = static_cast<const char*>(end); p < colour.name + RalData::kNameSize; ++p)
    fuzzhost::Require(*p == '\0', "a name field holds bytes after the name's terminator");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > static_cast<size_t>(INT32_MAX)) return 0;
  const readerrun::ReaderOutcome outcome = fuzzhost::RunReader(data, size);

  fuzzhost::Require(outcome.result == ParseOk || outcome.result == ParseAbort ||
                        outcome.result == ParseError,
                    "the result is none of ParseOk, ParseAbort and ParseError");
  fuzzhost::Require(outcome.info.size() < static_cast<size_t>(kInfoTextSize),
                    "infoText holds more than 1023 characters or no terminator");
  fuzzhost::Require(outcome.colours.size() <= LineCount(data, size),
                    "more colours than lines");
  for (const RalData& colour : outcome.colours) CheckName(colour);

  // The reader's one alert is the syntax error, and it ends the reading with ParseError.
  fuzzhost::Require(outcome.alerts.size() <= 1, "more than one alert");
  if (!outcome.alerts.empty())
    fuzzhost::Require(outcome.alerts[0].id == 32555 && outcome.result == ParseError,
                      "an alert other than the syntax error, or one without ParseError");
  return 0;
}
