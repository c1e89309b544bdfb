// GIMP palettes (.gpl), which GIMP, Inkscape and Krita write: "GIMP Palette", then optional
// "Name:" and "Columns:" lines, "#" comments, and one "R G B name" line per colour; the lines
// after the signature are read the same way for KDE palettes.
#include <cstdio>

#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextLines.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/formats/Formats.h"
#include "tools/palette/LineCodec.h"

namespace palette {

namespace {
constexpr const char* kSignature = "GIMP Palette";
}  // namespace

bool IsGpl(const std::string& bytes) { return FirstLine(bytes) == kSignature; }

SourcePalette ReadGpl(const std::string& bytes, TextEncoding encoding) {
  SourcePalette palette;
  std::vector<std::string> lines = SignedLines(bytes, encoding, kSignature, "GIMP palette", &palette.warnings);
  ReadChannelLines(std::move(lines), &palette);
  return palette;
}

void ReadChannelLines(std::vector<std::string> lines, SourcePalette* palette) {
  for (size_t i = 1; i < lines.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    const std::string line = TrimmedRight(std::move(lines[i]));
    if (line.empty()) continue;
    if (line[0] == '#') {
      const std::string text = line.substr(1);
      palette->comments.push_back(!text.empty() && text[0] == ' ' ? text.substr(1) : text);
      continue;
    }
    if (line.compare(0, 5, "Name:") == 0) {
      palette->title = AfterBlank(line.substr(5));
      continue;
    }
    if (line.compare(0, 8, "Columns:") == 0) continue;
    // Three numbers, then the name: everything after the white space that follows them.
    ChannelLine channels;
    if (!ParseChannelLine(line, &channels))
      throw FormatError(AtLine(number), "colour line without three numbers R G B: \"" + line + "\"");
    SourceColour colour;
    colour.name = std::move(channels.rest);
    colour.value = Rgb255(channels.rgb[0], channels.rgb[1], channels.rgb[2]);
    colour.where = AtLine(number);
    palette->colours.push_back(std::move(colour));
  }
}

std::string WriteGpl(const RgbPalette& palette, std::vector<Warning>*) {
  auto oneLine = [](std::string text) {
    for (char& c : text)
      if (c == '\n' || c == '\r') c = ' ';
    return text;
  };
  std::string text = std::string(kSignature) + "\n";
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
