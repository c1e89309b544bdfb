// The host program's report as one JSON object.
#include <cstdio>
#include <nlohmann/json.hpp>
#include "standin/base/Cp1251.h"
#include "standin/program/HostReport.h"

namespace standin::host {
namespace {

using json = nlohmann::ordered_json;

std::string Hex(uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

json Colour(const double (&channels)[3]) { return json::array({channels[0], channels[1], channels[2]}); }

json Errors(const std::vector<LeftError>& errors) {
  json out = json::array();
  for (const LeftError& e : errors) {
    out.push_back({{"call", e.call}, {"class", e.className},
                   {"id", e.id ? json(*e.id) : json(nullptr)},
                   {"description", Cp1251ToUtf8(e.description)}, {"message", Cp1251ToUtf8(e.message)}});
  }
  return out;
}

// A row's "rgb" is what the host can tell of its colour: the channels of the painted
// swatch, each the low byte of the colour's own channel.
json SwatchChannels(uint32_t colour) {
  return json::array({colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF});
}

json Dialog(const std::optional<DialogOutcome>& dialog) {
  if (!dialog) return nullptr;
  json rows = json::array();
  for (const DialogRow& row : dialog->rows) {
    rows.push_back({{"name", Cp1251ToUtf8(row.name)},
                    {"rgb", row.swatch ? SwatchChannels(*row.swatch) : json(nullptr)},
                    {"swatch", row.swatch ? json(SwatchHex(*row.swatch)) : json(nullptr)}});
  }
  return {{"info", Cp1251ToUtf8(dialog->info)}, {"rows", rows}, {"selected", dialog->selected},
          {"response", dialog->accepted ? "accept" : "cancel"}};
}

}  // namespace

std::string SwatchHex(uint32_t colour) {
  return "#" + Hex(((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF), 6);
}

std::string ReportJson(const HostReport& report) {
  json alerts = json::array();
  for (const ShownAlert& alert : report.import.alerts)
    alerts.push_back({{"id", alert.id}, {"text", Cp1251ToUtf8(alert.text)}, {"button", alert.button}});
  json materials = json::array();
  for (const WrittenMaterial& m : report.import.materials) {
    materials.push_back({{"index", m.index}, {"name", Cp1251ToUtf8(m.name)},
                         {"action", m.created ? "created" : "modified"},
                         {"color", Colour(m.surfaceRgb)}, {"color2", Colour(m.specularRgb)}, {"type4", m.fillIndex}});
  }
  json debug = json::array();
  for (const std::string& line : report.debug) debug.push_back(Cp1251ToUtf8(line));
  json results = json::array();
  for (const CallResult& r : report.results) {
    results.push_back({{"call", r.call},
                       {"result", r.result ? json(*r.result) : json(nullptr)},
                       {"hex", r.result ? json("0x" + Hex(static_cast<uint32_t>(*r.result), 8)) : json(nullptr)}});
  }
  const json out = {{"addon", {{"name", Cp1251ToUtf8(report.addonName)},
                               {"description", Cp1251ToUtf8(report.addonDescription)}}},
                    {"alerts", alerts},
                    {"dialog", Dialog(report.import.dialog)},
                    {"materials", materials},
                    {"notices", report.import.notices},
                    {"errors", Errors(report.errors)},
                    {"debug", debug},
                    {"results", results}};
  return out.dump(2) + "\n";
}

}  // namespace standin::host
