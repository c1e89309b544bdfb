// The `read` command's work: the add-on's reader over the file and the import command's
// decision after it, then its outcome in JSON or as text, one colour at a time.
#include "tools/palette/ReadReport.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <new>

#include "addon/core/Errors.h"
#include "addon/host/HostAlerts.h"
#include "addon/import/ColorFileReader.h"
#include "addon/state/ModuleState.h"
#include "common/Cp1251.h"
#include "tools/palette/convert/Unicode.h"
#include "tools/palette/Warnings.h"

namespace palette {

namespace {

using nlohmann::ordered_json;
using standin::Cp1251ToUtf8;

// `value` as dump(2) writes it `level` levels deep, where each of its lines after the first
// starts two spaces further in per level. JSON texts hold no raw line break.
std::string Nested(const ordered_json& value, int level) {
  const std::string flat = value.dump(2);
  std::string nested;
  nested.reserve(flat.size());
  for (const char c : flat) {
    nested += c;
    if (c == '\n') nested.append(static_cast<size_t>(2 * level), ' ');
  }
  return nested;
}

// `"key": [ ... ]` one level deep, as dump(2) writes a list, its items made one at a time.
void WriteList(std::ostream& out, const char* key, size_t count, const std::function<ordered_json(size_t)>& item) {
  out << "  " << ordered_json(key).dump() << ": [";
  for (size_t i = 0; i < count; ++i) out << (i == 0 ? "\n    " : ",\n    ") << Nested(item(i), 2);
  out << (count == 0 ? "]" : "\n  ]");
}

// The import command's alerts after the reader.
constexpr int16_t kAlertCannotRead = 32556;
constexpr int16_t kAlertNoColours = 32557;

// The file's own name in code page 1251, a character without a form there as "?", as the
// host's conversion with replacement gives it.
std::string AlertFileName(const std::string& fileName) {
  const size_t slash = fileName.find_last_of("/\\");
  std::string name;
  for (const uint32_t point : palette::DecodeUtf8(slash == std::string::npos ? fileName : fileName.substr(slash + 1))) {
    std::string character, single;
    palette::AppendUtf8(point, &character);
    name += standin::Utf8ToCp1251(character, &single) ? single : "?";
  }
  return name;
}

// What ImportCommand does once ParseColorFile has returned.
std::string ImportOutcome(int32_t result, size_t colours, const std::string& fileName) {
  const ResourceBracket bracket;
  if (result == ParseError) {
    HostAlertWithText(kAlertCannotRead, AlertFileName(fileName).c_str());
    return "the add-on could not read the file";
  }
  if (result == ParseAbort) return "the add-on stopped at a colour line it could not read, without a word";
  if (colours == 0) {
    HostAlert(kAlertNoColours);
    return "the file holds no colour line";
  }
  return "";
}

}  // namespace

void ReadAsAddOn(const std::string& bytes, const std::string& fileName,
                 const std::function<void(const LineProblem&)>& warn, const std::function<void(const ReadReport&)>& use) {
  std::optional<LineProblem> firstStop;
  ForEachSurprisingLine(bytes, [&](const LineProblem& problem) {
    warn(problem);
    if (problem.stops && !firstStop) firstStop = problem;
  });
  try {
    readerrun::RunReaderInPlace(bytes, [&](const readerrun::ReaderList& reading) {
      ReadReport report{reading, reading.result == ParseOk ? std::nullopt : firstStop, {}, ""};
      standin::ClearShownAlerts();
      report.nothingWritten = ImportOutcome(reading.result, reading.colours.GetCount(), fileName);
      report.importAlerts = standin::ShownAlerts();
      use(report);
    });
  } catch (const BMOutOfMemoryException&) {
    throw std::bad_alloc();
  }
}

const char* ResultName(int32_t result) {
  switch (result) {
    case ParseOk: return "ok";
    case ParseAbort: return "abort";
    default: return "error";
  }
}

void WriteReportJson(const ReadReport& report, std::ostream& out) {
  const readerrun::ReaderList& reading = report.reading;
  const ordered_json stop = report.stop ? ordered_json{{"line", report.stop->line}, {"reason", report.stop->message}}
                                        : ordered_json(nullptr);
  out << "{\n  \"result\": " << ordered_json(ResultName(reading.result)).dump() << ",\n  \"stop\": " << Nested(stop, 1)
      << ",\n";
  const size_t readerAlerts = reading.alerts.size();
  WriteList(out, "alerts", readerAlerts + report.importAlerts.size(), [&](size_t i) {
    const standin::ShownAlert& alert = i < readerAlerts ? reading.alerts[i] : report.importAlerts[i - readerAlerts];
    return ordered_json{{"id", alert.id}, {"text", Cp1251ToUtf8(alert.text)}};
  });
  out << ",\n";
  WriteList(out, "colours", reading.colours.GetCount(), [&](size_t i) {
    const RalData& colour = *reading.colours[static_cast<uint32_t>(i + 1)];
    return ordered_json{{"name", Cp1251ToUtf8(colour.name)}, {"rgb", ordered_json::array({colour.r, colour.g, colour.b})}};
  });
  out << ",\n  \"info\": " << ordered_json(Cp1251ToUtf8(reading.info)).dump() << ",\n  \"import\": "
      << Nested(report.nothingWritten.empty() ? ordered_json{{"writes", "materials"}}
                                              : ordered_json{{"writes", "nothing"}, {"why", report.nothingWritten}},
                1)
      << "\n}\n";
}

void WriteReportText(const ReadReport& report, std::ostream& out) {
  const readerrun::ReaderList& reading = report.reading;
  const uint32_t count = reading.colours.GetCount();
  out << "result: " << ResultName(reading.result) << ", " << count << (count == 1 ? " colour\n" : " colours\n");
  if (report.stop) out << "stopped at line " << report.stop->line << ": " << report.stop->message << "\n";
  for (const auto* alerts : {&reading.alerts, &report.importAlerts})
    for (const standin::ShownAlert& alert : *alerts) out << "alert " << alert.id << ": " << Cp1251ToUtf8(alert.text) << "\n";
  out << (report.nothingWritten.empty() ? "the import shows these colours to choose from\n"
                                        : "the import writes nothing: " + report.nothingWritten + "\n");
  for (uint32_t i = 1; i <= count; ++i) {
    const RalData& colour = *reading.colours[i];
    char channels[40];
    std::snprintf(channels, sizeof channels, "%5d %5d %5d", colour.r, colour.g, colour.b);
    out << "  " << Cp1251ToUtf8(colour.name) << std::string(32 - std::string(colour.name).size(), ' ') << channels
        << "\n";
  }
  if (!reading.info.empty()) {
    out << "information text:\n";
    const std::string info = Cp1251ToUtf8(reading.info);
    size_t start = 0;
    for (size_t end; (end = info.find("\r\n", start)) != std::string::npos; start = end + 2)
      out << "  " << info.substr(start, end - start) << "\n";
  }
}

}  // namespace palette
