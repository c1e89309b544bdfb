// What each command does with its files; messages name the file and the line, as a
// compiler's would, so that editors can jump to them.
#include "tools/palette/Commands.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <string_view>

#include "addon/import/ColorFileReader.h"
#include "common/WholeFile.h"
#include "tools/palette/LineCodec.h"
#include "tools/palette/ReadReport.h"
#include "tools/palette/Warnings.h"

namespace palette {

namespace {

static_assert(standin::kMaxWholeFileBytes <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()),
              "every file read whole fits the reader's 32-bit length");

// Each problem as it is found, so that a file refused on every line needs no list of them.
std::function<void(const LineProblem&)> Printer(std::ostream& err, const std::string& file, const char* kind) {
  return [&err, &file, kind](const LineProblem& p) { err << file << ":" << p.line << ": " << kind << ": " << p.message << "\n"; };
}

// Output that did not reach standard output fails the command.
int Finish(std::ostream& out, std::ostream& err, int status) {
  return standin::Delivered(out, err, "palette") ? status : kExitUsage;
}

}  // namespace

bool Load(const std::string& path, std::string* bytes, std::ostream& err) {
  const standin::FileOutcome read = standin::ReadWholeFile(std::filesystem::u8path(path), bytes);
  if (!read) err << "palette: " << read.message << "\n";
  return static_cast<bool>(read);
}

int Write(const std::string& outPath, const std::function<void(std::ostream&)>& write, std::ostream& err,
          const std::function<void()>& before) {
  const standin::LockWait wait{standin::kDefaultLockWaitSeconds,
                               [&err](const std::string& text) { err << "palette: " << text << std::endl; }};
  const standin::FileOutcome saved = standin::SaveFile(std::filesystem::u8path(outPath), write, wait);
  before();
  for (const std::string& notice : saved.notices) err << "palette: " << notice << "\n";
  if (saved) return kExitOk;
  err << "palette: " << saved.message << "\n";
  return kExitUsage;
}

int Write(const std::string& outPath, const std::string& bytes, std::ostream& err) {
  return Write(outPath, [&bytes](std::ostream& out) { out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())); },
               err);
}

int RunEncode(const std::string& inPath, const std::string& outPath, std::ostream& err) {
  std::string text, bytes;
  if (!Load(inPath, &text, err)) return kExitUsage;
  if (!EncodePlainText(text, &bytes, Printer(err, inPath, "error"))) {
    err << "palette: " << outPath << " not written\n";
    return kExitRefused;
  }
  ForEachSurprisingLine(bytes, Printer(err, inPath, "warning"));
  return Write(outPath, bytes, err);
}

// Every line is checked before any is written, so that a refused file writes nothing.
int RunDecode(const std::string& inPath, const std::string& outPath, std::ostream& out,
              std::ostream& err) {
  std::string bytes;
  if (!Load(inPath, &bytes, err)) return kExitUsage;
  const auto refuse = Printer(err, inPath, "error");
  bool refused = false;
  size_t textSize = 0;
  ForEachStoredLine(bytes, [&](int number, std::string_view stored) {
    std::string utf8, problem;
    if (DecodeLine(stored, &utf8, &problem)) {
      textSize += utf8.size() + 1;
      return;
    }
    refuse({number, problem});
    refused = true;
  });
  if (refused) return kExitRefused;
  // A file gets the text whole or not at all; standard output takes it line by line.
  std::string text;
  if (!outPath.empty()) text.reserve(textSize);
  ForEachStoredLine(bytes, [&](int, std::string_view stored) {
    std::string utf8, problem;
    DecodeLine(stored, &utf8, &problem);
    if (outPath.empty())
      out << utf8 << '\n';
    else
      text.append(utf8).push_back('\n');
  });
  if (!outPath.empty()) return Write(outPath, text, err);
  return Finish(out, err, kExitOk);
}

int RunRead(const std::string& inPath, bool json, std::ostream& out, std::ostream& err) {
  std::string bytes;
  if (!Load(inPath, &bytes, err)) return kExitUsage;
  int status = kExitOk;
  ReadAsAddOn(bytes, inPath, Printer(err, inPath, "warning"), [&](const ReadReport& report) {
    if (json)
      WriteReportJson(report, out);
    else
      WriteReportText(report, out);
    status = report.nothingWritten.empty() ? kExitOk : kExitRefused;
  });
  return Finish(out, err, status);
}

}  // namespace palette
