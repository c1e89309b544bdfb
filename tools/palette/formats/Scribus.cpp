// Scribus swatches (.xml): a <SCRIBUSCOLORS Name=""> of <COLOR NAME=""> elements. Older files
// give RGB="#rrggbb" or CMYK="#ccmmyykk"; newer ones add SPACE="RGB|CMYK|Lab" with the exact
// components R G B (0..255), C M Y K (percent) or L A B, which are preferred when present; a
// component left out is 0.
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/convert/XmlDocument.h"
#include "tools/palette/convert/XmlRoot.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

constexpr const char* kRoot = "SCRIBUSCOLORS";

ColourValue Components(const XmlDocument& document, pugi::xml_node entry, const char* names, ColourModel model,
                       double scale) {
  ColourValue value;
  value.model = model;
  for (int i = 0; names[i] != '\0'; ++i) {
    const char name[2] = {names[i], '\0'};
    const pugi::xml_attribute attribute = entry.attribute(name);
    if (!attribute) continue;  // Scribus writes only the components that are not 0
    const std::string text = attribute.value();
    if (!ParseNumber(text, &value.c[i]))
      throw FormatError(document.At(entry), std::string("component ") + name + " = \"" + text + "\" is not a number");
    value.c[i] /= scale;
  }
  return value;
}

ColourValue Value(const XmlDocument& document, pugi::xml_node entry) {
  const std::string space = entry.attribute("SPACE").value();
  if (SameWord(space, "RGB")) return Components(document, entry, "RGB", ColourModel::Rgb, 255);
  if (SameWord(space, "CMYK")) return Components(document, entry, "CMYK", ColourModel::Cmyk, 100);
  if (SameWord(space, "Lab")) return Components(document, entry, "LAB", ColourModel::Lab, 1);
  if (!space.empty()) throw FormatError(document.At(entry), "unknown colour space \"" + space + "\"");
  int c[4];
  if (const pugi::xml_attribute rgb = entry.attribute("RGB")) {
    if (!ParseHexBytes(rgb.value(), 3, c))
      throw FormatError(document.At(entry), "RGB=\"" + std::string(rgb.value()) + "\" is not #rrggbb");
    return Rgb255(c[0], c[1], c[2]);
  }
  if (const pugi::xml_attribute cmyk = entry.attribute("CMYK")) {
    if (!ParseHexBytes(cmyk.value(), 4, c))
      throw FormatError(document.At(entry), "CMYK=\"" + std::string(cmyk.value()) + "\" is not #ccmmyykk");
    return {ColourModel::Cmyk, {c[0] / 255.0, c[1] / 255.0, c[2] / 255.0, c[3] / 255.0}};
  }
  throw FormatError(document.At(entry), "colour without RGB, CMYK or SPACE");
}

}  // namespace

bool IsScribus(const std::string& bytes) { return PeekXmlStart(bytes).root == kRoot; }

SourcePalette ReadScribus(const std::string& bytes, TextEncoding encoding) {
  SourcePalette palette;
  const XmlDocument document(bytes, "", encoding, &palette.warnings);
  const pugi::xml_node root = document.RootNamed(kRoot);
  palette.title = root.attribute("Name").value();
  for (const pugi::xml_node entry : root.children("COLOR"))
    palette.colours.Add(entry.attribute("NAME").value(), Value(document, entry), document.At(entry), {});
  return palette;
}

}  // namespace palette
