// The `convert` command: a palette in any format palette knows to a colour file, our plain
// text, or another tool's format.
#pragma once
#include <ostream>
#include <string>

namespace palette {

struct ConvertOptions {
  // Formats by name, overriding the files' extensions; empty takes the extension.
  std::string from, to;
  // The text encoding of a text input without a byte order mark (TextEncodingNamed); empty
  // tells it from the text.
  std::string encoding;
  // The column separator of a csv or tsv output: ",", ";" or "tab"; empty takes the format's own.
  std::string separator;
};

// Exit codes as Commands.h: kExitRefused when the input is not what it claims or holds no
// colour (nothing is then written), kExitUsage for usage errors and files that cannot be opened.
int RunConvert(const std::string& inPath, const std::string& outPath, const ConvertOptions& options, std::ostream& err);

// "pal, text, gpl, ..." for the help text.
std::string FormatNames(bool readable);

}  // namespace palette
