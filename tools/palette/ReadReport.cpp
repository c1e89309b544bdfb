// The `read` command's work: the add-on's reader over the file, then its outcome in JSON or
// as text, one colour at a time.
#include "tools/palette/ReadReport.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <new>

#include "addon/core/Errors.h"
#include "addon/import/ColorFileReader.h"
#include "common/Cp1251.h"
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

}  // namespace

void ReadAsAddOn(const std::string& bytes, const std::function<void(const LineProblem&)>& warn,
                 const std::function<void(const ReadReport&)>& use) {
  std::optional<LineProblem> firstStop;
  ForEachSurprisingLine(bytes, [&](const LineProblem& problem) {
    warn(problem);
    if (problem.stops && !firstStop) firstStop = problem;
  });
  try {
    readerrun::RunReaderInPlace(bytes, [&](const readerrun::ReaderList& reading) {
      use(ReadReport{reading, reading.result == ParseOk ? std::nullopt : firstStop});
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
  WriteList(out, "alerts", reading.alerts.size(), [&](size_t i) {
    return ordered_json{{"id", reading.alerts[i].id}, {"text", Cp1251ToUtf8(reading.alerts[i].text)}};
  });
  out << ",\n";
  WriteList(out, "colours", reading.colours.GetCount(), [&](size_t i) {
    const RalData& colour = *reading.colours[static_cast<uint32_t>(i + 1)];
    return ordered_json{{"name", Cp1251ToUtf8(colour.name)}, {"rgb", ordered_json::array({colour.r, colour.g, colour.b})}};
  });
  out << ",\n  \"info\": " << ordered_json(Cp1251ToUtf8(reading.info)).dump() << "\n}\n";
}

void WriteReportText(const ReadReport& report, std::ostream& out) {
  const readerrun::ReaderList& reading = report.reading;
  out << "result: " << ResultName(reading.result) << ", " << reading.colours.GetCount() << " colours\n";
  if (report.stop) out << "stopped at line " << report.stop->line << ": " << report.stop->message << "\n";
  for (const standin::ShownAlert& alert : reading.alerts)
    out << "alert " << alert.id << ": " << Cp1251ToUtf8(alert.text) << "\n";
  for (uint32_t i = 1; i <= reading.colours.GetCount(); ++i) {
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
