// SwatchBooker swatch books (.sbz), as Scribus ships them: a zip holding swatchbook.xml,
// whose <materials> define colours by identifier (<values model="..."> with the numbers) and
// whose <book> lists them in order, in groups named by their dc:title; colours the book leaves
// out follow the book's. A colour's name is its dc:title, else its identifier.
// Lab values are L 0..100; RGB, CMYK, HSV and GRAY (an ink amount) are in 0..1.
#include <map>
#include <set>

#include "tools/palette/convert/FormatError.h"
#include "tools/palette/convert/TextValues.h"
#include "tools/palette/convert/XmlDocument.h"
#include "tools/palette/convert/ZipArchive.h"
#include "tools/palette/formats/Formats.h"

namespace palette {

namespace {

constexpr const char* kMember = "swatchbook.xml";

struct Model {
  const char* name;
  ColourModel model;
  size_t count;
};
// In the order of preference when a colour gives several: the device-independent one first.
const Model kModels[] = {{"Lab", ColourModel::Lab, 3},  {"RGB", ColourModel::Rgb, 3}, {"CMYK", ColourModel::Cmyk, 4},
                         {"HSV", ColourModel::Hsv, 3},  {"GRAY", ColourModel::Grey, 1}};

ColourValue Value(const XmlDocument& document, pugi::xml_node colour) {
  for (const Model& model : kModels) {
    for (const pugi::xml_node values : colour.children("values")) {
      if (!SameWord(values.attribute("model").value(), model.name)) continue;
      const std::vector<std::string> numbers = SplitBlank(values.text().get());
      if (numbers.size() != model.count)
        throw FormatError(document.At(values), std::string(model.name) + " values need " +
                                                   std::to_string(model.count) + " numbers");
      ColourValue value;
      value.model = model.model;
      for (size_t i = 0; i < model.count; ++i)
        if (!ParseNumber(numbers[i], &value.c[i]))
          throw FormatError(document.At(values), "\"" + numbers[i] + "\" is not a number");
      if (value.model == ColourModel::Grey) value.c[0] = 1 - value.c[0];
      return value;
    }
  }
  throw FormatError(document.At(colour), "colour without Lab, RGB, CMYK, HSV or GRAY values");
}

}  // namespace

bool IsSwatchBooker(const std::string& bytes) { return ZipHoldsMember(bytes, kMember); }

SourcePalette ReadSwatchBooker(const std::string& bytes, TextEncoding encoding) {
  SourcePalette palette;
  const XmlDocument document(ReadZipMember(bytes, kMember), kMember, encoding, &palette.warnings);
  const pugi::xml_node book = document.RootNamed("SwatchBook");
  const pugi::xml_node metadata = book.child("metadata");
  palette.title = ChildText(metadata, "title");
  const std::string description = ChildText(metadata, "description");
  if (!description.empty()) palette.comments.push_back(description);

  std::map<std::string, SourceColour> materials;
  std::vector<std::string> order;
  for (const pugi::xml_node colour : book.child("materials").children("color")) {
    const pugi::xml_node meta = colour.child("metadata");
    const std::string id = ChildText(meta, "identifier");
    if (id.empty()) throw FormatError(document.At(colour), "colour without an identifier");
    const std::string title = ChildText(meta, "title");
    const auto defined = materials.find(id);
    if (defined != materials.end())
      throw FormatError(document.At(colour), "a second colour of the identifier \"" + Shown(id) + "\" (the first is at line " +
                                                 std::to_string(defined->second.where.line) + ")");
    materials[id] = {title.empty() ? id : title, Value(document, colour), document.At(colour), ""};
    order.push_back(id);
  }
  // The book's swatches in order, groups included.
  std::set<std::string> used;
  bool anySwatch = false;
  document.WalkGroups(
      book.child("book"), "group", [](pugi::xml_node group) { return ChildText(group.child("metadata"), "title"); },
      [&](pugi::xml_node swatch, const std::string& group) {
        if (LocalName(swatch) != "swatch") return;
        anySwatch = true;
        const std::string id = swatch.attribute("material").value();
        const auto found = materials.find(id);
        if (found == materials.end())
          throw FormatError(document.At(swatch), "the book names an unknown material \"" + id + "\"");
        used.insert(id);
        SourceColour colour = found->second;
        colour.group = group;
        palette.colours.push_back(colour);
      });
  for (const std::string& id : order) {
    if (used.count(id) != 0) continue;
    if (anySwatch)
      palette.warnings.push_back({materials[id].where, "colour \"" + Shown(materials[id].name) +
                                                           "\" is in no swatch of the book: written after the book's colours"});
    palette.colours.push_back(materials[id]);
  }
  return palette;
}

}  // namespace palette
