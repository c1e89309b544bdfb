// Krita palettes (.kpl): a zip holding colorset.xml, a <Colorset name="" comment=""> of
// <ColorSetEntry name=""> elements, directly or inside named <Group>s, each with one colour element:
// sRGB or RGB (r g b in 0..1), Lab (L in 0..100, a, b), CMYK (c m y k in 0..1) or Gray (g in
// 0..1, 0 black). RGB in another profile than sRGB is taken as sRGB.
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/convert/XmlDocument.h"
#include "tools/palette/convert/ZipArchive.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

constexpr const char* kMember = "colorset.xml";

struct Model {
  const char* element;
  ColourModel model;
  const char* attributes[4];
};
const Model kModels[] = {{"sRGB", ColourModel::Rgb, {"r", "g", "b", nullptr}},
                         {"RGB", ColourModel::Rgb, {"r", "g", "b", nullptr}},
                         {"Lab", ColourModel::Lab, {"L", "a", "b", nullptr}},
                         {"CMYK", ColourModel::Cmyk, {"c", "m", "y", "k"}},
                         {"Gray", ColourModel::Grey, {"g", nullptr, nullptr, nullptr}}};

ColourValue Value(const XmlDocument& document, pugi::xml_node entry) {
  for (const Model& model : kModels) {
    pugi::xml_node element;
    for (const pugi::xml_node child : entry.children())
      if (element.empty() && child.type() == pugi::node_element && SameWord(child.name(), model.element)) element = child;
    if (element.empty()) continue;
    ColourValue value;
    value.model = model.model;
    for (int i = 0; i < 4 && model.attributes[i] != nullptr; ++i) {
      const std::string text = element.attribute(model.attributes[i]).value();
      if (!ParseNumber(text, &value.c[i]))
        throw FormatError(document.At(element), std::string(model.element) + " " + model.attributes[i] + "=\"" +
                                                    text + "\" is not a number");
    }
    return value;
  }
  throw FormatError(document.At(entry), "entry without an sRGB, RGB, Lab, CMYK or Gray colour");
}

}  // namespace

bool IsKpl(const std::string& bytes) { return ZipHoldsMember(bytes, kMember); }

SourcePalette ReadKpl(const std::string& bytes, TextEncoding encoding) {
  SourcePalette palette;
  const XmlDocument document(ReadZipMember(bytes, kMember), kMember, encoding, &palette.warnings);
  const pugi::xml_node set = document.RootNamed("Colorset");
  palette.title = set.attribute("name").value();
  const std::string comment = set.attribute("comment").value();
  if (!comment.empty()) palette.comments.push_back(comment);
  document.WalkGroups(
      set, "Group", [](pugi::xml_node group) { return std::string(group.attribute("name").value()); },
      [&document, &palette](pugi::xml_node node, const std::string& group) {
        if (LocalName(node) == "ColorSetEntry")
          palette.colours.Add(node.attribute("name").value(), Value(document, node), document.At(node), group);
      });
  return palette;
}

}  // namespace palette
