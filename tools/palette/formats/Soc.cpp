// LibreOffice colour tables (.soc): an <office:color-table> of <draw:color draw:name=""
// draw:color="#rrggbb"/> elements.
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/convert/XmlDocument.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

SourcePalette ReadSoc(const std::string& bytes) {
  const XmlDocument document(bytes, "");
  const pugi::xml_node table = document.RootNamed("color-table");
  SourcePalette palette;
  for (const pugi::xml_node entry : table.children()) {
    if (entry.type() != pugi::node_element || LocalName(entry) != "color") continue;
    int rgb[3];
    const std::string hex = entry.attribute("draw:color").value();
    if (!ParseHexRgb(hex, rgb)) throw FormatError(document.At(entry), "colour \"" + hex + "\" is not #rrggbb");
    palette.colours.push_back({entry.attribute("draw:name").value(), Rgb255(rgb[0], rgb[1], rgb[2]), document.At(entry)});
  }
  return palette;
}

}  // namespace palette
