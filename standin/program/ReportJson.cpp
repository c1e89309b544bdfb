// The host program's report as one JSON object, written as it is made: the object is laid
// out exactly as nlohmann's dump(2) lays out the whole, but only one element of its long
// arrays (the dialog's rows, the materials) is held as JSON at a time, so the report costs
// no memory beyond the rows themselves.
#include <nlohmann/json.hpp>
#include "common/Cp1251.h"
#include "standin/base/JsonLayout.h"
#include "standin/program/HostReport.h"

namespace standin::host {
namespace {

using json = nlohmann::ordered_json;

using ObjectWriter = jsonlayout::ObjectWriter<json>;
using jsonlayout::WriteArray;

constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string Hex(uint32_t value, int digits) {
  std::string text(static_cast<size_t>(digits), '0');
  for (int i = digits - 1; i >= 0 && value != 0; --i, value >>= 4) text[i] = kHexDigits[value & 0xF];
  return text;
}

json Colour(const double (&channels)[3]) { return json::array({channels[0], channels[1], channels[2]}); }

// A row's "rgb" is what the host can tell of its colour: the channels of the painted
// swatch, each the low byte of the colour's own channel.
json SwatchChannels(uint32_t colour) {
  return json::array({colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF});
}

json Row(const DialogRow& row) {
  return {{"name", Cp1251ToUtf8(row.text)},
          {"rgb", row.swatch ? SwatchChannels(*row.swatch) : json(nullptr)},
          {"swatch", row.swatch ? json(std::string(SwatchText(*row.swatch).View())) : json(nullptr)}};
}

json Material(const WrittenMaterial& m) {
  return {{"index", m.index}, {"name", Cp1251ToUtf8(m.name.View())}, {"action", m.created ? "created" : "modified"},
          {"color", Colour(m.surfaceRgb)}, {"color2", Colour(m.specularRgb)}, {"type4", m.fillIndex}};
}

json Database(const std::optional<DatabaseSave>& database) {
  if (!database) return nullptr;
  json saved = {{"file", database->file}, {"saved", database->saved}};
  if (!database->saved) saved["error"] = database->error;
  return saved;
}

json Error(const LeftError& e) {
  return {{"call", e.call}, {"class", e.className}, {"id", e.id ? json(*e.id) : json(nullptr)},
          {"description", Cp1251ToUtf8(e.description)}, {"message", Cp1251ToUtf8(e.message)}};
}

json Result(const CallResult& r) {
  return {{"call", r.call},
          {"result", r.result ? json(*r.result) : json(nullptr)},
          {"hex", r.result ? json("0x" + Hex(static_cast<uint32_t>(*r.result), 8)) : json(nullptr)}};
}

void WriteDialog(std::ostream& out, const std::optional<DialogOutcome>& dialog, int depth) {
  if (!dialog) {
    out << "null";
    return;
  }
  ObjectWriter object(out, depth);
  object.Member("info", Cp1251ToUtf8(dialog->info));
  WriteArray(object.Key("rows"), dialog->rows, depth + 1, Row);
  object.Member("selected", dialog->selected);
  object.Member("response", dialog->accepted ? "accept" : "cancel");
}

}  // namespace

SwatchText::SwatchText(uint32_t colour) {
  const uint8_t channels[3] = {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                               static_cast<uint8_t>(colour >> 16)};
  text_[0] = '#';
  for (int i = 0; i < 3; ++i) {
    text_[1 + 2 * i] = kHexDigits[channels[i] >> 4];
    text_[2 + 2 * i] = kHexDigits[channels[i] & 0xF];
  }
}

void WriteReportJson(const HostReport& report, std::ostream& out) {
  {
    ObjectWriter object(out, 0);
    object.Member("addon", {{"name", Cp1251ToUtf8(report.addonName)},
                            {"description", Cp1251ToUtf8(report.addonDescription)}});
    WriteArray(object.Key("alerts"), report.import.alerts, 1, [](const ShownAlert& alert) {
      return json{{"id", alert.id}, {"text", Cp1251ToUtf8(alert.text)}, {"button", alert.button}};
    });
    WriteDialog(object.Key("dialog"), report.import.dialog, 1);
    WriteArray(object.Key("materials"), report.import.materials, 1, Material);
    object.Member("database", Database(report.database));
    object.Member("notices", report.import.notices);
    WriteArray(object.Key("errors"), report.errors, 1, Error);
    WriteArray(object.Key("debug"), report.debug, 1,
               [](const std::string& line) { return json(Cp1251ToUtf8(line)); });
    WriteArray(object.Key("results"), report.results, 1, Result);
  }
  out << '\n';
}

}  // namespace standin::host
