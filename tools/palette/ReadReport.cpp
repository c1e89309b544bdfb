// The `read` command's work: the add-on's reader over the file and the import command's
// decision after it, then its outcome in JSON or as text.
#include "tools/palette/ReadReport.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <utility>

#include "addon/host/HostAlerts.h"
#include "addon/import/ColorFileReader.h"
#include "addon/state/ModuleState.h"
#include "standin/base/Cp1251.h"
#include "tools/palette/convert/Unicode.h"
#include "tools/palette/Warnings.h"
#include "tools/readerrun/ReaderRun.h"

namespace palette {

using standin::Cp1251ToUtf8;

namespace {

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

ReadReport ReadAsAddOn(const std::string& bytes, const std::string& fileName) {
  readerrun::ReaderOutcome outcome = readerrun::RunReader(bytes);
  ReadReport report{outcome.result, std::move(outcome.alerts), std::move(outcome.colours),
                    std::move(outcome.info), SurprisingLinesOf(bytes), std::nullopt, ""};
  if (report.result != ParseOk) {
    for (const LineProblem& problem : report.warnings) {
      if (!problem.stops) continue;
      report.stop = problem;
      break;
    }
  }
  standin::ClearShownAlerts();
  report.nothingWritten = ImportOutcome(report.result, report.colours.size(), fileName);
  const std::vector<standin::ShownAlert>& shown = standin::ShownAlerts();
  report.alerts.insert(report.alerts.end(), shown.begin(), shown.end());
  return report;
}

const char* ResultName(int32_t result) {
  switch (result) {
    case ParseOk: return "ok";
    case ParseAbort: return "abort";
    default: return "error";
  }
}

std::string ReportJson(const ReadReport& report) {
  nlohmann::ordered_json json;
  json["result"] = ResultName(report.result);
  json["stop"] = report.stop ? nlohmann::ordered_json{{"line", report.stop->line}, {"reason", report.stop->message}}
                             : nlohmann::ordered_json(nullptr);
  json["alerts"] = nlohmann::ordered_json::array();
  for (const standin::ShownAlert& alert : report.alerts)
    json["alerts"].push_back({{"id", alert.id}, {"text", Cp1251ToUtf8(alert.text)}});
  json["colours"] = nlohmann::ordered_json::array();
  for (const RalData& colour : report.colours)
    json["colours"].push_back({{"name", Cp1251ToUtf8(colour.name)}, {"rgb", nlohmann::ordered_json::array({colour.r, colour.g, colour.b})}});
  json["info"] = Cp1251ToUtf8(report.info);
  json["import"] = report.nothingWritten.empty()
                       ? nlohmann::ordered_json{{"writes", "materials"}}
                       : nlohmann::ordered_json{{"writes", "nothing"}, {"why", report.nothingWritten}};
  return json.dump(2) + "\n";
}

std::string ReportText(const ReadReport& report) {
  std::string text = std::string("result: ") + ResultName(report.result) + ", " +
                     std::to_string(report.colours.size()) + (report.colours.size() == 1 ? " colour\n" : " colours\n");
  if (report.stop) text += "stopped at line " + std::to_string(report.stop->line) + ": " + report.stop->message + "\n";
  for (const standin::ShownAlert& alert : report.alerts)
    text += "alert " + std::to_string(alert.id) + ": " + Cp1251ToUtf8(alert.text) + "\n";
  text += report.nothingWritten.empty() ? "the import shows these colours to choose from\n"
                                        : "the import writes nothing: " + report.nothingWritten + "\n";
  for (const RalData& colour : report.colours) {
    char channels[40];
    std::snprintf(channels, sizeof channels, "%5d %5d %5d", colour.r, colour.g, colour.b);
    text += "  " + Cp1251ToUtf8(colour.name) + std::string(32 - std::string(colour.name).size(), ' ') +
            channels + "\n";
  }
  if (!report.info.empty()) {
    text += "information text:\n";
    const std::string info = Cp1251ToUtf8(report.info);
    size_t start = 0;
    for (size_t end; (end = info.find("\r\n", start)) != std::string::npos; start = end + 2)
      text += "  " + info.substr(start, end - start) + "\n";
  }
  return text;
}

}  // namespace palette
