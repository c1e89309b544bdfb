// standin-host: the stand-in host program's command line.
#include <cstdio>
#include <iostream>
#include <CLI/CLI.hpp>
#include "common/CommandLine.h"
#include "common/Console.h"
#include "common/Cp1251.h"
#include "common/ModuleLoader.h"
#include "common/OutOfMemory.h"
#include "common/WholeFile.h"
#include "standin/program/HostCommands.h"
#include "standin/attributes/AttributeTrace.h"
#include "standin/files/FileLibrary.h"
#include "standin/program/HostCommands.h"
#if defined(_WIN32)
#  include <io.h>
#  define isatty _isatty
#  define fileno _fileno
#else
#  include <unistd.h>
#endif

using namespace standin::host;

namespace {

// --select and --select-name into the script; false (with a message) for a name that code
// page 1251 cannot hold.
bool ApplySelection(const std::string& select, const std::vector<std::string>& names,
                    UserScript* script, std::string* error) {
  if (!select.empty()) {
    std::vector<int16_t> rows;
    bool all = false;
    ParseRowSelection(select, &rows, &all);
    script->selectAll = all;
    script->selectRows = rows;
  }
  for (const std::string& name : names) {
    std::string converted;
    if (!standin::Utf8ToCp1251(name, &converted)) {
      *error = "--select-name " + name + ": not a code page 1251 text";
      return false;
    }
    script->selectNames.push_back(converted);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  standin::RouteConsoleOutput();  // Cyrillic names and messages reach a console as UTF-16
  standin::PrepareProcessFiles();  // failed writes are told and exit 2, never a signal's death
  CLI::App app{"The stand-in host: loads the Tintaro add-on and runs its import"};
  app.require_subcommand(1);
  app.allow_windows_style_options(false);  // "/x" is a path, not an option (subcommands copy this)
  app.set_version_flag("--version", "standin-host (Tintaro) " TINTARO_VERSION);

  ImportOptions options;
  options.modulePath = standin::DefaultModulePath();
  std::string file;
  std::string order;
  std::string select;
  std::vector<std::string> names;
  std::string confirm = "yes";
  bool cancelFile = false;
  bool noStop = false;
  std::string databasePath;

  CLI::App* import = app.add_subcommand("import", "Run the add-on's import command on FILE");
  import->add_option("FILE", file, "The colour file the user chooses; with --window and without it, the Open dialog asks");
  import->add_option("--module", options.modulePath, "The add-on module to load");
  // An empty name would quietly mean no file at all.
  const CLI::Validator fileName(
      [](std::string& text) { return text.empty() ? std::string("an empty file name") : std::string(); }, "FILE");
  import->add_option("--db", databasePath, "Attribute database file, loaded before and saved after")->check(fileName);
  import->add_option("--order", order, "Order the dialog's rows")->check(CLI::IsMember({"name", "brightness"}));
  import->add_option("--select", select, "Rows to select: all, none or like 1,3,7-9")
      ->check(CLI::Validator(
          [](std::string& text) {
            std::vector<int16_t> rows;
            bool all = false;
            return ParseRowSelection(text, &rows, &all) ? std::string() : "not all, none or rows like 1,3,7-9";
          },
          "ROWS"));
  // One name each time, so that the colour file after it stays the file.
  import->add_option("--select-name", names, "Select the rows of this colour name (repeatable)")
      ->allow_extra_args(false);
  import->add_option("--confirm", confirm, "Answer to the question for more than 50 colours")
      ->check(CLI::IsMember({"yes", "no"}));
  import->add_flag("--cancel", options.script.cancelDialog, "Press Cancel in the selection dialog");
  import->add_flag("--cancel-file", cancelFile, "Cancel the file dialog");
  import->add_flag("--no-stop", noStop, "Unload the add-on without stopping it");
  import->add_flag("--json", options.json, "Print the report as JSON");
  bool window = false;
  std::string screenshotDir;
  CLI::Option* windowFlag = import->add_flag("--window", window, "Show the dialogs in real windows (Windows build)");
  import->add_option("--screenshot", screenshotDir, "With --window: save a PNG of each window as it is shown into this folder")
      ->needs(windowFlag);

  double waitSeconds = standin::kDefaultLockWaitSeconds;
  const std::string waitHelp = "Seconds to wait while another program uses the database (default " +
                               std::to_string(static_cast<int>(standin::kDefaultLockWaitSeconds)) + ")";
  import->add_option("--wait", waitSeconds, waitHelp)->check(CLI::NonNegativeNumber);

  CLI::App* materials = app.add_subcommand("materials", "List the materials of the database");
  materials->add_option("--db", databasePath, "Attribute database file")->check(fileName);
  materials->add_option("--wait", waitSeconds, waitHelp)->check(CLI::NonNegativeNumber);
  bool materialsJson = false;
  materials->add_flag("--json", materialsJson, "Print JSON");

  try {
    standin::Utf8Argv arguments(argc, argv);  // Windows: from the wide command line
    app.parse(arguments.argc(), arguments.argv());
  } catch (const CLI::ParseError& e) {
    // Help and version are output too: one that did not arrive fails the command.
    return app.exit(e) == 0 && standin::Delivered(std::cout, std::cerr, "standin-host") ? kExitOk : kExitUsage;
  } catch (const std::bad_alloc&) {
    std::cerr << "standin-host: out of memory while reading the command line\n";
    return kExitUsage;
  }

  const std::optional<std::string> db = databasePath.empty() ? std::nullopt : std::optional(databasePath);
  const std::string dbText = db ? "the database " + *db : std::string("the host's default database");
  if (*materials)
    return standin::ReportingOutOfMemory(
        standin::OutOfMemoryMessage("standin-host", "listing the materials of " + dbText), kExitUsage, std::cerr,
        [&] { return RunMaterialsCommand(db, materialsJson, waitSeconds, std::cout, std::cerr); });

  if (file.empty() && !window && !cancelFile) {
    std::cerr << "standin-host: import needs FILE, or --window to choose it in the Open dialog\n";
    return kExitUsage;
  }
  if (window) {
    // With any of the user's answers given in advance, the scripted user plays every window.
    const bool scripted = !order.empty() || !select.empty() || !names.empty() ||
                          import->count("--confirm") > 0 || options.script.cancelDialog || cancelFile;
    options.window = WindowRun{screenshotDir, scripted};
  }
  options.databasePath = db;
  options.waitSeconds = waitSeconds;
  if (!cancelFile && !file.empty()) {
    // The file library takes the platform's path encoding: code page 1251 on Windows.
    options.script.file = HostFileLibrary::NativePath(file);
    if (!options.script.file) {
      std::cerr << "standin-host: " << file << ": a name that code page 1251 cannot hold\n";
      return kExitUsage;
    }
  }
  options.script.order = order;
  options.script.confirm = confirm == "yes";
  options.stop = !noStop;
  options.terminalColour = isatty(fileno(stdout)) != 0;
  std::string error;
  if (!ApplySelection(select, names, &options.script, &error)) {
    std::cerr << "standin-host: " << error << "\n";
    return kExitUsage;
  }
  standin::TraceAttributeCalls(false);  // the program reports no trace of the calls
  const std::string doing = "importing " + (file.empty() ? std::string("the file chosen in the Open dialog") : file) +
                            " into " + dbText;
  return standin::ReportingOutOfMemory(standin::OutOfMemoryMessage("standin-host", doing), kExitUsage, std::cerr,
                                       [&] { return RunImportCommand(options, std::cout, std::cerr); });
}
