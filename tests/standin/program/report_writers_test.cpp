// The report writers: the JSON report is laid out exactly as nlohmann's dump(2) lays out the
// whole object, with the published keys in order, for every shape its parts can take; the
// text report lists every row and material.
#include <sstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include "standin/program/HostReport.h"

namespace hosttest {
namespace {

using standin::host::DialogOutcome;
using standin::host::HostReport;

HostReport Full() {
  HostReport report;
  report.addonName = "Tintaro";
  report.addonDescription = "\xC8\xEC\xEF\xEE\xF0\xF2";  // "Импорт"
  report.import.alerts = {{32559, "More?", 1}, {32558, "\xC8", 1}};
  DialogOutcome dialog;
  dialog.info = "Info\r\n";
  dialog.rows = {{"RAL 1000", 0x7FBDBE}, {"\xC8 2", std::nullopt}, {"C", 0}};
  dialog.selected = {1, 3};
  dialog.accepted = true;
  report.import.dialog = dialog;
  report.import.materials = {{3, "RAL 1000", true, {0.5, 1.0 / 3, 0}, {0.5, 1.0 / 3, 0}, 2},
                             {4, "C", false, {0, 0, 0}, {1, 1, 1}, 0}};
  report.errors = {{"menu command", "HostException", -50, "Illegal", "Text"},
                   {"StopAddOn", "std::bad_alloc", std::nullopt, "", "bad_alloc"}};
  report.import.errors = report.errors;
  report.import.notices = {"1 colour was left out", "\xD0\x98"};
  report.debug = {"one", "\xC8"};
  report.results = {{"StartAddOn", 0}, {"menu command", std::nullopt}, {"StopAddOn", -1}};
  return report;
}

struct Shape {
  const char* name;
  HostReport report;
};

std::vector<Shape> Shapes() {
  std::vector<Shape> shapes = {{"every part filled", Full()}, {"nothing at all", HostReport()}};
  HostReport noRows = Full();
  noRows.import.dialog->rows.clear();
  noRows.import.dialog->selected.clear();
  noRows.import.dialog->accepted = false;
  shapes.push_back({"a dialog without rows", noRows});
  HostReport noDialog = Full();
  noDialog.import.dialog.reset();
  shapes.push_back({"no dialog", noDialog});
  return shapes;
}

TEST(ReportWriters, JsonIsTheWholeObjectAsDump2WritesIt) {
  for (const Shape& shape : Shapes()) {
    SCOPED_TRACE(shape.name);
    std::ostringstream out;
    standin::host::WriteReportJson(shape.report, out);
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(out.str());
    EXPECT_EQ(parsed.dump(2) + "\n", out.str());
    std::vector<std::string> keys;
    for (const auto& item : parsed.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"addon", "alerts", "dialog", "materials", "database", "notices", "errors", "debug", "results"}));
  }
}

TEST(ReportWriters, JsonRowsGiveTheSwatchAndItsChannels) {
  std::ostringstream out;
  standin::host::WriteReportJson(Full(), out);
  const nlohmann::json rows = nlohmann::json::parse(out.str())["dialog"]["rows"];
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (nlohmann::json{{"name", "RAL 1000"}, {"rgb", {190, 189, 127}}, {"swatch", "#BEBD7F"}}));
  EXPECT_EQ(rows[1], (nlohmann::json{{"name", "\xD0\x98 2"}, {"rgb", nullptr}, {"swatch", nullptr}}));
  EXPECT_EQ(rows[2]["swatch"], "#000000");
  EXPECT_EQ(nlohmann::json::parse(out.str())["results"][2]["hex"], "0xFFFFFFFF");
}

TEST(ReportWriters, TextListsEveryRowAndMaterial) {
  std::ostringstream out;
  standin::host::WriteReportText(Full(), false, out);
  EXPECT_EQ(out.str(),
            "Add-on: Tintaro - \xD0\x98\xD0\xBC\xD0\xBF\xD0\xBE\xD1\x80\xD1\x82\n"
            "Alert 32559: More?  [button 1]\n"
            "Alert 32558: \xD0\x98  [button 1]\n"
            "Selection dialog (OK)\n"
            "  info:\n    Info\r\n\n"
            "  * 1  #BEBD7F  RAL 1000\n"
            "    2  (no swatch)  \xD0\x98 2\n"
            "  * 3  #000000  C\n"
            "Materials written: 2\n"
            "  created   #3  RAL 1000  (0.5, 0.333333, 0)  fill 2\n"
            "  modified  #4  C  (0, 0, 0)  fill 0\n"
            "Note: 1 colour was left out\n"
            "Note: \xD0\x98\n"
            "Error left menu command: HostException Text\n"
            "Error left StopAddOn: std::bad_alloc bad_alloc\n"
            "Debug: one\n"
            "Debug: \xD0\x98\n");
  std::ostringstream coloured;
  standin::host::WriteReportText(Full(), true, coloured);
  EXPECT_NE(coloured.str().find("  * 1  \x1b[48;2;190;189;127m      \x1b[0m #BEBD7F  RAL 1000\n"), std::string::npos);
}

}  // namespace
}  // namespace hosttest
