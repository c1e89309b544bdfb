// GIMP palettes (.gpl), which GIMP, Inkscape and Krita write: "GIMP Palette", then optional
// "Name:" and "Columns:" lines, "#" comments, and one "R G B name" line per colour.
#include <cstdio>

#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/formats/Formats.h"
#include "tools/palette/LineCodec.h"

namespace palette {

namespace {
std::string AfterBlank(const std::string& text) {
  const size_t start = text.find_first_not_of(" \t");
  return start == std::string::npos ? "" : text.substr(start);
}
std::string TrimmedRight(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.pop_back();
  return text;
}
}  // namespace

SourcePalette ReadGpl(const std::string& bytes, TextEncoding encoding) {
  SourcePalette palette;
  const std::vector<std::string> lines = SplitPlainText(DecodeText(bytes, encoding, &palette.warnings));
  if (lines.empty() || TrimmedRight(lines[0]) != "GIMP Palette")
    throw FormatError(AtLine(1), "not a GIMP palette: the first line is not \"GIMP Palette\"");
  for (size_t i = 1; i < lines.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    const std::string line = TrimmedRight(lines[i]);
    if (line.empty()) continue;
    if (line[0] == '#') {
      const std::string text = line.substr(1);
      palette.comments.push_back(!text.empty() && text[0] == ' ' ? text.substr(1) : text);
      continue;
    }
    if (line.compare(0, 5, "Name:") == 0) {
      palette.title = AfterBlank(line.substr(5));
      continue;
    }
    if (line.compare(0, 8, "Columns:") == 0) continue;
    // Three numbers, then the name: everything after the white space that follows them.
    size_t at = 0;
    double rgb[3];
    for (double& channel : rgb) {
      const size_t start = line.find_first_not_of(" \t", at);
      const size_t end = start == std::string::npos ? std::string::npos : line.find_first_of(" \t", start);
      if (start == std::string::npos || !ParseNumber(line.substr(start, end - start), &channel))
        throw FormatError(AtLine(number), "colour line without three numbers R G B: \"" + line + "\"");
      at = end == std::string::npos ? line.size() : end;
    }
    SourceColour colour;
    colour.name = AfterBlank(line.substr(at));
    colour.value = Rgb255(rgb[0], rgb[1], rgb[2]);
    colour.where = AtLine(number);
    palette.colours.push_back(colour);
  }
  return palette;
}

std::string WriteGpl(const RgbPalette& palette, std::vector<Warning>*) {
  auto oneLine = [](std::string text) {
    for (char& c : text)
      if (c == '\n' || c == '\r') c = ' ';
    return text;
  };
  std::string text = "GIMP Palette\n";
  if (!palette.title.empty()) text += "Name: " + oneLine(palette.title) + "\n";
  for (const std::string& comment : palette.comments) text += comment.empty() ? "#\n" : "# " + oneLine(comment) + "\n";
  for (const RgbColour& colour : palette.colours) {
    char channels[40];
    std::snprintf(channels, sizeof channels, "%3d %3d %3d", colour.r, colour.g, colour.b);
    text += channels + std::string(colour.name.empty() ? "" : "\t" + oneLine(colour.name)) + "\n";
  }
  return text;
}

}  // namespace palette
