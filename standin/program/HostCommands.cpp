// The import and materials commands over the host program, with the database file of --db.
#include "standin/program/HostCommands.h"
#include <filesystem>
#include <nlohmann/json.hpp>
#include "common/Cp1251.h"
#include "standin/attributes/AttributeFile.h"
#include "standin/attributes/HostDefaults.h"
#if defined(_WIN32)
#  include "standin/window/RealWindows.h"
#endif

namespace standin::host {
namespace {

// The database of --db, or the host's defaults when there is no file yet. A file that is
// there but cannot be read, or that holds no usable database, is an error, and so is one
// that could not be looked up: running against the defaults would report materials that
// are never saved. With `forSaving`, a file that could not be saved is refused before any
// work is done.
bool OpenDatabase(const std::optional<std::string>& path, bool forSaving, AttributeDatabase* database,
                  std::ostream& err) {
  if (!path) {
    AddHostDefaults(database);
    return true;
  }
  try {
    *database = LoadAttributeDatabase(std::filesystem::u8path(*path));
  } catch (const AttributeFileError& e) {
    if (e.fault() != FileFault::kNotFound) {
      err << "standin-host: " << e.what() << "\n";
      return false;
    }
    AddHostDefaults(database);
  }
  if (!forSaving) return true;
  const FileOutcome savable = CheckSavable(std::filesystem::u8path(*path));
  if (!savable) err << "standin-host: " << savable.message << "\n";
  return static_cast<bool>(savable);
}

// Output that did not reach standard output fails the command.
bool Delivered(std::ostream& out, std::ostream& err) {
  const FileOutcome written = FlushOutput(out, "standard output");
  if (!written) err << "standin-host: " << written.message << "\n";
  return static_cast<bool>(written);
}

// From here on the toolkit's windows appear on the screen; false (with a message) when they
// cannot.
bool ShowRealWindows(const WindowRun& window, std::ostream& err) {
#if defined(_WIN32)
  if (UseRealWindows({window.screenshotDir, window.scripted})) return true;
  err << "standin-host: --window: no display to show the windows on\n";
#else
  (void)window;
  err << "standin-host: --window needs the Windows build; scripts/run --window runs it under Wine\n";
#endif
  return false;
}

}  // namespace

int RunImportCommand(const ImportOptions& options, std::ostream& out, std::ostream& err) {
  if (options.window && !ShowRealWindows(*options.window, err)) return kExitUsage;
  AttributeDatabase database;
  if (!OpenDatabase(options.databasePath, true, &database, err)) return kExitUsage;
  HostProgram host(&database);
  std::string error;
  if (!host.Load(options.modulePath, &error)) {
    err << "standin-host: " << error << "\n";
    return kExitUsage;
  }
  host.StartUp();
  host.Import(options.script);
  host.ShutDown(options.stop);
  const HostReport& report = host.Report();
  if (options.json) {
    WriteReportJson(report, out);
  } else {
    WriteReportText(report, options.terminalColour, out);
  }
  // The materials are saved whether or not the report reached its reader.
  const bool delivered = Delivered(out, err);
  if (options.databasePath) {
    try {
      SaveAttributeDatabase(database, std::filesystem::u8path(*options.databasePath));
    } catch (const AttributeFileError& e) {
      err << "standin-host: " << e.what() << "\n";
      return kExitUsage;
    }
  }
  if (!delivered) return kExitUsage;
  return report.errors.empty() ? kExitOk : kExitAddOnError;
}

int RunMaterialsCommand(const std::optional<std::string>& databasePath, bool json,
                        std::ostream& out, std::ostream& err) {
  AttributeDatabase database;
  if (!OpenDatabase(databasePath, false, &database, err)) return kExitUsage;
  nlohmann::ordered_json materials = nlohmann::ordered_json::array();
  for (const AttributeRecord& m : database.OfType(kAttributeTypeMaterial)) {
    const auto colour = [](const double (&c)[3]) { return nlohmann::ordered_json::array({c[0], c[1], c[2]}); };
    materials.push_back({{"index", m.index}, {"name", Cp1251ToUtf8(RecordName(m))},
                         {"color", colour(m.surfaceRgb)}, {"color2", colour(m.specularRgb)},
                         {"type4", m.fillIndex}});
    if (!json)
      out << m.index << "  " << Cp1251ToUtf8(RecordName(m)) << "  (" << m.surfaceRgb[0] << ", "
          << m.surfaceRgb[1] << ", " << m.surfaceRgb[2] << ")  fill " << m.fillIndex << "\n";
  }
  if (json) out << nlohmann::ordered_json{{"materials", materials}}.dump(2) << "\n";
  return Delivered(out, err) ? kExitOk : kExitUsage;
}

}  // namespace standin::host
