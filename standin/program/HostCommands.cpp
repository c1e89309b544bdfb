// The import and materials commands over the host program, with the database file of --db.
#include "standin/program/HostCommands.h"
#include <algorithm>
#include <filesystem>
#include <new>
#include <nlohmann/json.hpp>
#include "common/Cp1251.h"
#include "standin/attributes/AttributeFile.h"
#include "standin/attributes/HostDefaults.h"
#include "standin/base/StandinControl.h"
#if defined(_WIN32)
#  include "standin/window/RealWindows.h"
#endif

namespace standin::host {
namespace {

constexpr const char* kNotSavedOutOfMemory = "the import ran out of memory";

// The database of --db, read under its lock (`kind`, waiting as `waitSeconds` says), or the
// host's defaults for an import when there is no file yet. A file that is there but cannot be
// read, or that holds no usable database, is an error, and so is one that could not be looked
// up: running against the defaults would report materials that are never saved. An import's
// lock is refused, before any work is done, for a file that could not be saved; `materials`
// of a file that is not there is an error.
bool OpenDatabase(const std::optional<std::string>& path, LockKind kind, double waitSeconds, FileLock* lock,
                  AttributeDatabase* database, std::ostream& err) {
  if (!path) {
    AddHostDefaults(database);
    return true;
  }
  const std::filesystem::path file = std::filesystem::u8path(*path);
  const LockWait wait{waitSeconds, [&err](const std::string& text) { err << "standin-host: " << text << std::endl; }};
  if (const FileOutcome locked = LockFile(file, kind, wait, lock); !locked) {
    // A file that cannot be read is told as such rather than as one that cannot be saved.
    if (locked.fault != FileFault::kBusy) {
      try {
        LoadAttributeDatabase(file);
      } catch (const AttributeFileError& e) {
        if (e.fault() != FileFault::kNotFound && e.fault() != FileFault::kNone) {
          err << "standin-host: " << e.what() << "\n";
          return false;
        }
      }
    }
    err << "standin-host: " << locked.message << "\n";
    return false;
  }
  try {
    *database = LoadAttributeDatabase(file);
  } catch (const AttributeFileError& e) {
    if (e.fault() == FileFault::kNotFound && kind == LockKind::kExclusive) {
      AddHostDefaults(database);
      return true;
    }
    if (e.fault() == FileFault::kNotFound)
      err << "standin-host: " << *path << ": no such database\n";
    else
      err << "standin-host: " << e.what() << "\n";
    return false;
  }
  return true;
}

// Saves the database of --db under the import's lock; what became of it goes into the
// report, and the save's notices to `err`.
void SaveDatabase(const AttributeDatabase& database, const std::string& path, const FileLock& lock,
                  HostProgram* host, std::ostream& err) {
  DatabaseSave save;
  save.file = path;
  try {
    for (const std::string& notice : SaveAttributeDatabase(database, lock)) err << "standin-host: " << notice << "\n";
    save.saved = true;
  } catch (const AttributeFileError& e) {
    err << "standin-host: " << e.what() << "\n";
    save.error = e.what();
  }
  host->RecordSave(std::move(save));
}

// Whether memory ran out under the add-on: the host's memory manager refused a block for
// want of memory (`refusals` counted before the session), or an error for it left the
// add-on, the host's own or the C++ runtime's.
bool RanOutOfMemory(int32_t refusals, const std::vector<LeftError>& errors) {
  return MemoryRefusals() > refusals || std::any_of(errors.begin(), errors.end(), [](const LeftError& e) {
           return e.className == "BMOutOfMemoryException" || e.className == "std::bad_alloc";
         });
}

// Output that did not reach standard output fails the command.
bool Delivered(std::ostream& out, std::ostream& err) { return standin::Delivered(out, err, "standin-host"); }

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
  const int32_t refusals = MemoryRefusals();
  AttributeDatabase database;
  FileLock lock;  // held from the load to the save: no other program saves in between
  if (!OpenDatabase(options.databasePath, LockKind::kExclusive, options.waitSeconds, &lock, &database, err))
    return kExitUsage;
  HostProgram host(&database);
  std::string error;
  if (!host.Load(options.modulePath, &error)) {
    err << "standin-host: " << error << "\n";
    return kExitUsage;
  }
  host.StartUp();
  host.Import(options.script);
  host.ShutDown(options.stop);
  // An import that ran out of memory stopped part way, or was told by the add-on as
  // something else (a file it cannot read): the file keeps what it held.
  const bool outOfMemory = RanOutOfMemory(refusals, host.Session().Errors());
  // Saved before the report is written, so that the report says whether it was.
  if (options.databasePath) {
    if (outOfMemory)
      host.RecordSave({*options.databasePath, false, kNotSavedOutOfMemory});
    else
      SaveDatabase(database, *options.databasePath, lock, &host, err);
  }
  const HostReport& report = host.Report();
  if (options.json) {
    WriteReportJson(report, out);
  } else {
    WriteReportText(report, options.terminalColour, out);
  }
  const bool delivered = Delivered(out, err);
  // Told where every other shortage of memory is: in main, which names the file and the database.
  if (delivered && outOfMemory) throw std::bad_alloc();
  if (!delivered || (report.database && !report.database->saved)) return kExitUsage;
  return report.errors.empty() ? kExitOk : kExitAddOnError;
}

int RunMaterialsCommand(const std::optional<std::string>& databasePath, bool json, double waitSeconds,
                        std::ostream& out, std::ostream& err) {
  AttributeDatabase database;
  FileLock lock;
  if (!OpenDatabase(databasePath, LockKind::kShared, waitSeconds, &lock, &database, err)) return kExitUsage;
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
