// The `read` command's work: the add-on's reader over the file, then its outcome in JSON or
// as text.
#include "tools/palette/ReadReport.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <utility>

#include "addon/import/ColorFileReader.h"
#include "common/Cp1251.h"
#include "tools/palette/Warnings.h"
#include "tools/readerrun/ReaderRun.h"

namespace palette {

using standin::Cp1251ToUtf8;

ReadReport ReadAsAddOn(const std::string& bytes) {
  readerrun::ReaderOutcome outcome = readerrun::RunReader(bytes);
  ReadReport report{outcome.result, std::move(outcome.alerts), std::move(outcome.colours),
                    std::move(outcome.info), SurprisingLinesOf(bytes), std::nullopt};
  if (report.result != ParseOk) {
    for (const LineProblem& problem : report.warnings) {
      if (!problem.stops) continue;
      report.stop = problem;
      break;
    }
  }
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
  return json.dump(2) + "\n";
}

std::string ReportText(const ReadReport& report) {
  std::string text = std::string("result: ") + ResultName(report.result) + ", " +
                     std::to_string(report.colours.size()) + " colours\n";
  if (report.stop) text += "stopped at line " + std::to_string(report.stop->line) + ": " + report.stop->message + "\n";
  for (const standin::ShownAlert& alert : report.alerts)
    text += "alert " + std::to_string(alert.id) + ": " + Cp1251ToUtf8(alert.text) + "\n";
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
