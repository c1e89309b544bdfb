// The add-on's colour files (.pal): decoded into the plain lines and read as plain text is;
// written through the name rules, which leave no line that cannot be stored.
#include <stdexcept>

#include "tools/palette/LineCodec.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/NameRules.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

SourcePalette ReadColourFile(const std::string& bytes, TextEncoding) {
  std::vector<std::string> lines;
  std::vector<LineProblem> problems;
  if (!DecodePalette(bytes, &lines, &problems)) throw FormatError(AtLine(problems[0].line), problems[0].message);
  return ReadAddonLines(lines);
}

std::string WriteColourFile(const RgbPalette& palette, std::vector<Warning>* warnings) {
  PaletteEncoder encoder;
  AddonLines(palette, warnings, [&encoder](const std::string& line) {
    std::string problem;
    if (!encoder.Add(line, &problem))
      throw std::logic_error("the name rules let through a line that cannot be stored: " + problem);
  });
  return std::move(encoder.bytes());
}

}  // namespace palette
