// The palette tool's command line: `encode`, `decode` and `read` of colour files and `convert`
// from and to other tools' palettes, for the people who write the palettes the add-on imports.
#include <CLI/CLI.hpp>

#include <iostream>

#include "common/CommandLine.h"
#include "common/Console.h"
#include "common/ModuleLoader.h"
#include "common/OutOfMemory.h"
#include "common/WholeFile.h"
#include "tools/palette/Commands.h"
#include "tools/palette/Convert.h"
#include "tools/palette/Welcome.h"
#include "tools/palette/convert/TextEncoding.h"
#include "tools/readerrun/CompiledInResources.h"

#if defined(_WIN32)
#  include <fcntl.h>
#  include <io.h>
#endif

int main(int argc, char** argv) {
#if defined(_WIN32)
  // The same bytes on both builds: UTF-8 with LF line ends (a console gets UTF-16 instead).
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  standin::RouteConsoleOutput();
  standin::PrepareProcessFiles();  // failed writes are told and exit 2, never a signal's death
  CLI::App app{"Writes, reads back and checks RAL colour files (.pal) for the Tintaro add-on."};
  app.require_subcommand(1);
  app.set_version_flag("--version", "palette (Tintaro) " TINTARO_VERSION);
  app.allow_windows_style_options(false);  // "/x" is a path, not an option (subcommands copy this)
  std::string in, out;
  palette::ConvertOptions options;
  bool json = false;

  CLI::App* encode = app.add_subcommand("encode", "Plain UTF-8 text to a colour file");
  encode->add_option("IN", in, "plain text, one line per stored line")->required();
  encode->add_option("OUT", out, "colour file to write")->required();
  CLI::App* decode = app.add_subcommand("decode", "Colour file to plain UTF-8 text");
  decode->add_option("IN", in, "colour file")->required();
  decode->add_option("OUT", out, "plain text file to write (standard output when left out)");
  CLI::App* read = app.add_subcommand("read", "Read a colour file as the add-on does");
  read->add_option("IN", in, "colour file")->required();
  read->add_flag("--json", json, "one JSON object instead of a report");

  CLI::App* convert = app.add_subcommand(
      "convert", "A palette of another tool to a colour file or plain text, or a colour file to another tool's format");
  convert->add_option("IN", in, "palette to read: " + palette::FormatNames(true))->required();
  convert->add_option("OUT", out, "palette to write: " + palette::FormatNames(false))->required();
  convert->add_option("--from", options.from, "the format of IN, instead of its extension");
  convert->add_option("--to", options.to, "the format of OUT, instead of its extension");
  convert->add_option("--encoding", options.encoding,
                      std::string("the text encoding of IN when it has no byte order mark: ") + palette::TextEncodingNames() +
                          " (without it: UTF-8, or code page 1251 for text that is not UTF-8)");
  convert->add_option("--separator", options.separator,
                      "the column separator of a csv or tsv OUT: , (csv's own), ; (what a spreadsheet program in "
                      "Russian opens by a double-click) or tab (tsv's own); IN's separator is told from its header row");

  try {
    standin::Utf8Argv arguments(argc, argv);  // Windows: from the wide command line
    if (arguments.argc() == 1) {
      // A double-click: the window would close before anyone read it, unless it waits.
      palette::Welcome(app.help(), standin::ProgramPath().parent_path().parent_path(), std::cout);
      const bool delivered = standin::Delivered(std::cout, std::cerr, "palette");
      if (standin::OwnsConsoleWindow()) {
        std::cout << palette::kPressAnyKey << std::flush;
        standin::WaitForKeyPress();
      }
      return delivered ? palette::kExitOk : palette::kExitUsage;
    }
    app.parse(arguments.argc(), arguments.argv());
  } catch (const CLI::ParseError& e) {
    // Help and version are output too: one that did not arrive fails the command.
    return app.exit(e) == 0 && standin::Delivered(std::cout, std::cerr, "palette") ? palette::kExitOk
                                                                                 : palette::kExitUsage;
  } catch (const std::bad_alloc&) {
    std::cerr << "palette: out of memory while reading the command line\n";
    return palette::kExitUsage;
  }
  const std::string doing = encode->parsed()    ? "encoding " + in + " into " + out
                            : decode->parsed()  ? "decoding " + in + (out.empty() ? "" : " into " + out)
                            : convert->parsed() ? "converting " + in + " into " + out
                                                : "reading " + in + " as the add-on does";
  return standin::ReportingOutOfMemory(standin::OutOfMemoryMessage("palette", doing), palette::kExitUsage, std::cerr, [&] {
    if (encode->parsed()) return palette::RunEncode(in, out, std::cerr);
    if (decode->parsed()) return palette::RunDecode(in, out, std::cout, std::cerr);
    if (convert->parsed()) return palette::RunConvert(in, out, options, std::cerr);

    const readerrun::CompiledInResources resources;  // the alert texts
    return palette::RunRead(in, json, std::cout, std::cerr);
  });
}
