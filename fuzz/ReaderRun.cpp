// Runs the reader harness over one fuzz input and checks what it left behind.
#include "fuzz/ReaderRun.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>
#include "addon/import/Scrambling.h"
#include "fuzz/FuzzHost.h"
#include "standin/base/StandinControl.h"

namespace fuzzhost {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

readerrun::ReaderOutcome RunReader(const uint8_t* data, size_t size) {
  UseReaderResources();
  const std::vector<std::string> liveBefore = standin::LiveObjects();
  readerrun::ReaderOutcome outcome =
      readerrun::RunReader(std::string(reinterpret_cast<const char*>(data), size));
  Require(standin::LiveObjects() == liveBefore,
          "the host objects live after the colour list is destroyed differ from before");
  return outcome;
}

namespace {

std::string Stored(std::string line) {
  ScrambleLine(line.data(), static_cast<int32_t>(line.size()));
  return line;
}

std::string OnlyAlertOf(const std::string& bytes) {
  const readerrun::ReaderOutcome outcome =
      RunReader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  Require(outcome.alerts.size() == 1, "a colour line without a TAB shows no alert, or more than one");
  return outcome.alerts[0].text;
}

}  // namespace

std::string SyntaxErrorText(int32_t line) {
  // Two texts that differ only in the line number, "1" and "2": the rest of each is the
  // text around the number.
  static const std::pair<std::string, std::string> around = [] {
    const std::string first = OnlyAlertOf(Stored("x"));  // "x" has no TAB: an error on line 1
    const std::string second = OnlyAlertOf("\r" + Stored("x"));
    size_t prefix = 0;
    while (prefix < first.size() && prefix < second.size() && first[prefix] == second[prefix]) ++prefix;
    Require(first.size() == second.size() && first.compare(prefix + 1, std::string::npos, second, prefix + 1) == 0 &&
                first[prefix] == '1' && second[prefix] == '2',
            "the syntax error texts of lines 1 and 2 differ in more than the number");
    return std::make_pair(first.substr(0, prefix), first.substr(prefix + 1));
  }();
  return around.first + std::to_string(line) + around.second;
}

}  // namespace fuzzhost
