// Paint.NET palettes (.txt): ";" comment lines, the first of them ";paint.net Palette File",
// and one colour a line as AARRGGBB hex digits (RRGGBB also loads in Paint.NET). The alpha is
// not kept; a ";Palette Name:" comment, as palette sites write it, is the title. The colours
// have no names.
#include <cctype>

#include "tools/palette/LineCodec.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextLines.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

constexpr char kComment = ';';
const std::string kSignature = "paint.net";
const std::string kTitleKey = "Palette Name:";

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool IsPaintNet(const std::string& bytes) {
  const std::string first = FirstLine(bytes);
  return !first.empty() && first[0] == kComment && Lower(AfterBlank(first.substr(1))).compare(0, kSignature.size(), kSignature) == 0;
}

SourcePalette ReadPaintNet(const std::string& bytes, TextEncoding encoding) {
  SourcePalette palette;
  const std::vector<std::string> lines = DecodedLines(bytes, encoding, &palette.warnings);
  for (size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i + 1);
    const std::string line = AfterBlank(TrimmedRight(lines[i]));
    if (line.empty()) continue;
    if (line[0] == kComment) {
      const std::string text = AfterBlank(line.substr(1));
      if (i == 0 && IsPaintNet(lines[0])) continue;  // the signature says nothing about the colours
      if (text.compare(0, kTitleKey.size(), kTitleKey) == 0 && palette.title.empty())
        palette.title = AfterBlank(text.substr(kTitleKey.size()));
      else
        palette.comments.push_back(text);
      continue;
    }
    int argb[4];
    if (line.size() == 8 && ParseHexBytes("#" + line, 4, argb))
      palette.colours.push_back({"", Rgb255(argb[1], argb[2], argb[3]), AtLine(number), ""});
    else if (line.size() == 6 && ParseHexBytes("#" + line, 3, argb))
      palette.colours.push_back({"", Rgb255(argb[0], argb[1], argb[2]), AtLine(number), ""});
    else
      throw FormatError(AtLine(number), "\"" + line + "\" is not a colour AARRGGBB");
  }
  return palette;
}

}  // namespace palette
