// Fuzz target: the palette tool's encoder against the reader. Whatever plain text encode
// accepts must read back as the same colours and texts, apart from what the reader is
// documented to change (see ExpectedReading).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "addon/import/ColorFileReader.h"
#include "common/Cp1251.h"
#include "fuzz/ExpectedReading.h"
#include "fuzz/ReaderRun.h"
#include "tools/palette/LineCodec.h"

namespace {

void ReportColour(const char* side, size_t index, const RalData& colour) {
  std::fprintf(stderr, "%s colour %zu: \"%.31s\" %d %d %d\n", side, index + 1, colour.name,
               colour.r, colour.g, colour.b);
}

void CompareColours(const std::vector<RalData>& expected, const std::vector<RalData>& read) {
  for (size_t i = 0; i < std::min(expected.size(), read.size()); ++i) {
    if (std::memcmp(&expected[i], &read[i], sizeof(RalData)) == 0) continue;
    ReportColour("expected", i, expected[i]);
    ReportColour("read", i, read[i]);
    fuzzhost::Require(false, "a colour read back differs from the one written");
  }
  if (expected.size() != read.size())
    std::fprintf(stderr, "expected %zu colours, read %zu\n", expected.size(), read.size());
  fuzzhost::Require(expected.size() == read.size(), "the number of colours read back differs");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines =
      palette::SplitPlainText(std::string(reinterpret_cast<const char*>(data), size));
  std::string bytes;
  std::vector<palette::LineProblem> problems;
  if (!palette::EncodePalette(lines, &bytes, &problems)) return 0;  // only what encode accepts

  for (const std::string& line : lines) {
    std::string text;
    fuzzhost::Require(standin::Utf8ToCp1251(line, &text), "encode accepted a line with no code page 1251 form");
  }
  // What encode stored, a protective space after a text line's last letter included.
  std::vector<std::string> texts;
  for (const std::string& stored : palette::SplitStoredLines(bytes)) texts.push_back(palette::ReaderView(stored));
  const fuzzhost::ExpectedReading expected = fuzzhost::ExpectReading(texts);
  const readerrun::ReaderOutcome outcome =
      fuzzhost::RunReader(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());

  if (outcome.result != expected.result)
    std::fprintf(stderr, "expected result %d, read %d\n", expected.result, outcome.result);
  fuzzhost::Require(outcome.result == expected.result, "the result differs");
  CompareColours(expected.colours, outcome.colours);
  fuzzhost::Require(outcome.info == expected.infoText,
                    "infoText differs from the text lines written");
  if (expected.syntaxErrorLine == 0) {
    fuzzhost::Require(outcome.alerts.empty(), "an alert without a syntax error");
  } else {
    fuzzhost::Require(outcome.alerts.size() == 1 && outcome.alerts[0].id == 32555 &&
                          outcome.alerts[0].text == fuzzhost::SyntaxErrorText(expected.syntaxErrorLine),
                      "the syntax error alert is missing or names another line");
  }
  return 0;
}
