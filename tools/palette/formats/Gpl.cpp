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
  ForEachSignedLine(bytes, encoding, kSignature, "GIMP palette", &palette.warnings,
                    [&palette](int number, std::string_view line) { ReadChannelLine(number, line, &palette); });
  return palette;
}

void ReadChannelLine(int number, std::string_view read, SourcePalette* palette) {
  const std::string_view line = TrimmedEnd(read);
  if (line.empty()) return;
  if (line[0] == '#') {
    const std::string_view text = line.substr(1);
    palette->comments.emplace_back(!text.empty() && text[0] == ' ' ? text.substr(1) : text);
    return;
  }
  if (line.substr(0, 5) == "Name:") {
    palette->title = AfterBlank(std::string(line.substr(5)));
    return;
  }
  if (line.substr(0, 8) == "Columns:") return;
  // Three numbers, then the name: everything after the white space that follows them.
  ChannelLine channels;
  if (!ParseChannelLine(line, &channels))
    throw FormatError(AtLine(number), "colour line without three numbers R G B: \"" + std::string(line) + "\"");
  const int* c = channels.channels;
  if (channels.whole)
    palette->colours.AddRgb255(channels.rest, c[0], c[1], c[2], AtLine(number), {});
  else
    palette->colours.AddRgb255(channels.rest, channels.rgb[0], channels.rgb[1], channels.rgb[2], AtLine(number), {});
}

void WriteGpl(const RgbPalette& palette, std::vector<Warning>*, std::ostream& out) {
  auto oneLine = [](std::string text) {
    for (char& c : text)
      if (c == '\n' || c == '\r') c = ' ';
    return text;
  };
  out << kSignature << "\n";
  if (!palette.title.empty()) out << "Name: " << oneLine(palette.title) << "\n";
  for (const std::string& comment : palette.comments) out << (comment.empty() ? "#\n" : "# " + oneLine(comment) + "\n");
  for (size_t i = 0; i < palette.colours.size(); ++i) {
    const Channels c = palette.colours.ChannelsOf(i);
    char channels[40];
    std::snprintf(channels, sizeof channels, "%3d %3d %3d", c.r, c.g, c.b);
    out << channels;
    const std::string_view name = palette.colours.Name(i);
    if (!name.empty()) out << '\t' << oneLine(std::string(name));
    out << '\n';
  }
}

}  // namespace palette
