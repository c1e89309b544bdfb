// LibreOffice colour tables (.soc): a <color-table> of <draw:color draw:name=""
// draw:color="#rrggbb"/> elements. The prefixes vary (office: or ooo:, and the namespaces
// of OpenOffice.org or OpenDocument), so elements and attributes go by their local names.
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/convert/XmlDocument.h"
#include "tools/palette/convert/XmlRoot.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {
constexpr const char* kRoot = "color-table";
}  // namespace

bool IsSoc(const std::string& bytes) { return PeekXmlStart(bytes).root == kRoot; }

SourcePalette ReadSoc(const std::string& bytes, TextEncoding encoding) {
  SourcePalette palette;
  const XmlDocument document(bytes, "", encoding, &palette.warnings);
  const pugi::xml_node table = document.RootNamed(kRoot);
  for (const pugi::xml_node entry : table.children()) {
    if (entry.type() != pugi::node_element || LocalName(entry) != "color") continue;
    int rgb[3];
    const std::string hex = LocalAttribute(entry, "color").value();
    if (!ParseHexRgb(hex, rgb)) throw FormatError(document.At(entry), "colour \"" + hex + "\" is not #rrggbb");
    palette.colours.AddRgb255(LocalAttribute(entry, "name").value(), rgb[0], rgb[1], rgb[2], document.At(entry), {});
  }
  return palette;
}

}  // namespace palette
