// The `convert` command: a palette in any format palette knows to a colour file, our plain
// text, or another tool's format.
#pragma once
#include <ostream>
#include <string>

namespace palette {

// `from` and `to` name formats and override the files' extensions; empty takes the
// extension. `encoding` names the text encoding of a text input without a byte order mark
// (TextEncodingNamed); empty tells it from the text. Exit codes as Commands.h: kExitRefused
// when the input is not what it claims or holds no colour (nothing is then written),
// kExitUsage for usage errors and files that cannot be opened.
int RunConvert(const std::string& inPath, const std::string& outPath, const std::string& from,
               const std::string& to, const std::string& encoding, std::ostream& err);

// "pal, text, gpl, ..." for the help text.
std::string FormatNames(bool readable);

}  // namespace palette
