// What each command does with its files; messages name the file and the line, as a
// compiler's would, so that editors can jump to them.
#include "tools/palette/Commands.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <vector>

#include "addon/import/ColorFileReader.h"
#include "standin/base/WholeFile.h"
#include "tools/palette/LineCodec.h"
#include "tools/palette/ReadReport.h"
#include "tools/palette/Warnings.h"

namespace palette {

namespace {

static_assert(standin::kMaxWholeFileBytes <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()),
              "every file read whole fits the reader's 32-bit length");

void PrintProblems(std::ostream& err, const std::string& file, const std::vector<LineProblem>& problems,
                   const char* kind) {
  for (const LineProblem& p : problems) err << file << ":" << p.line << ": " << kind << ": " << p.message << "\n";
}

// Output that did not reach standard output fails the command.
int Finish(std::ostream& out, std::ostream& err, int status) {
  const standin::FileOutcome written = standin::FlushOutput(out, "standard output");
  if (written) return status;
  err << "palette: " << written.message << "\n";
  return kExitUsage;
}

}  // namespace

bool Load(const std::string& path, std::string* bytes, std::ostream& err) {
  const standin::FileOutcome read = standin::ReadWholeFile(std::filesystem::u8path(path), bytes);
  if (!read) err << "palette: " << read.message << "\n";
  return static_cast<bool>(read);
}

int Write(const std::string& outPath, const std::string& bytes, std::ostream& err) {
  const standin::FileOutcome saved = standin::WriteWholeFile(std::filesystem::u8path(outPath), bytes);
  if (saved) return kExitOk;
  err << "palette: " << saved.message << "\n";
  return kExitUsage;
}

int RunEncode(const std::string& inPath, const std::string& outPath, std::ostream& err) {
  std::string text, bytes;
  if (!Load(inPath, &text, err)) return kExitUsage;
  std::vector<LineProblem> refused;
  if (!EncodePalette(SplitPlainText(text), &bytes, &refused)) {
    PrintProblems(err, inPath, refused, "error");
    err << "palette: " << outPath << " not written\n";
    return kExitRefused;
  }
  PrintProblems(err, inPath, SurprisingLinesOf(bytes), "warning");
  return Write(outPath, bytes, err);
}

int RunDecode(const std::string& inPath, const std::string& outPath, std::ostream& out,
              std::ostream& err) {
  std::string bytes;
  if (!Load(inPath, &bytes, err)) return kExitUsage;
  std::vector<std::string> lines;
  std::vector<LineProblem> refused;
  if (!DecodePalette(bytes, &lines, &refused)) {
    PrintProblems(err, inPath, refused, "error");
    return kExitRefused;
  }
  const std::string text = JoinPlainText(lines);
  if (!outPath.empty()) return Write(outPath, text, err);
  out << text;
  return Finish(out, err, kExitOk);
}

int RunRead(const std::string& inPath, bool json, std::ostream& out, std::ostream& err) {
  std::string bytes;
  if (!Load(inPath, &bytes, err)) return kExitUsage;
  const ReadReport report = ReadAsAddOn(bytes, inPath);
  PrintProblems(err, inPath, report.warnings, "warning");
  out << (json ? ReportJson(report) : ReportText(report));
  return Finish(out, err, report.nothingWritten.empty() ? kExitOk : kExitRefused);
}

}  // namespace palette
