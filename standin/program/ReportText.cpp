// The host program's report for a person.
#include <sstream>
#include <vector>
#include "standin/base/Cp1251.h"
#include "standin/program/HostReport.h"

namespace standin::host {
namespace {

std::string Swatch(uint32_t colour, bool terminalColour) {
  if (!terminalColour) return SwatchHex(colour);
  std::ostringstream out;
  out << "\x1b[48;2;" << (colour & 0xFF) << ';' << ((colour >> 8) & 0xFF) << ';'
      << ((colour >> 16) & 0xFF) << "m      \x1b[0m " << SwatchHex(colour);
  return out.str();
}

void WriteDialog(const DialogOutcome& dialog, bool colour, std::ostream& out) {
  out << "Selection dialog (" << (dialog.accepted ? "OK" : "Cancel") << ")\n";
  if (!dialog.info.empty()) out << "  info:\n    " << Cp1251ToUtf8(dialog.info) << "\n";
  std::vector<bool> selected(dialog.rows.size() + 1, false);
  for (int16_t row : dialog.selected) {
    if (row >= 1 && static_cast<size_t>(row) <= dialog.rows.size()) selected[row] = true;
  }
  for (size_t i = 0; i < dialog.rows.size(); ++i) {
    const DialogRow& row = dialog.rows[i];
    out << (selected[i + 1] ? "  * " : "    ") << i + 1 << "  "
        << (row.swatch ? Swatch(*row.swatch, colour) : std::string("(no swatch)")) << "  "
        << Cp1251ToUtf8(row.name);
    out << "\n";
  }
}

}  // namespace

std::string ReportText(const HostReport& report, bool colour) {
  std::ostringstream out;
  out << "Add-on: " << Cp1251ToUtf8(report.addonName) << " - "
      << Cp1251ToUtf8(report.addonDescription) << "\n";
  for (const ShownAlert& alert : report.import.alerts)
    out << "Alert " << alert.id << ": " << Cp1251ToUtf8(alert.text) << "  [button " << alert.button << "]\n";
  if (report.import.dialog) WriteDialog(*report.import.dialog, colour, out);
  out << "Materials written: " << report.import.materials.size() << "\n";
  for (const WrittenMaterial& m : report.import.materials) {
    out << "  " << (m.created ? "created " : "modified") << "  #" << m.index << "  "
        << Cp1251ToUtf8(m.name) << "  (" << m.surfaceRgb[0] << ", " << m.surfaceRgb[1] << ", "
        << m.surfaceRgb[2] << ")  fill " << m.fillIndex << "\n";
  }
  for (const std::string& notice : report.import.notices) out << "Note: " << notice << "\n";
  for (const LeftError& e : report.errors)
    out << "Error left " << e.call << ": " << e.className << " " << Cp1251ToUtf8(e.message) << "\n";
  for (const std::string& line : report.debug) out << "Debug: " << Cp1251ToUtf8(line) << "\n";
  return out.str();
}

}  // namespace standin::host
