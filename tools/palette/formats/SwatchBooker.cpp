// SwatchBooker swatch books (.sbz), as Scribus ships them: a zip holding swatchbook.xml,
// whose <materials> define colours by identifier (<values model="..."> with the numbers) and
// whose <book> lists them in order. A colour's name is its dc:title, else its identifier.
// Lab values are L 0..100; RGB, CMYK, HSV and GRAY (an ink amount) are in 0..1.
#include <map>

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
      if (std::string(values.attribute("model").value()) != model.name) continue;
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

// The book's swatches in order, groups included.
void BookOrder(pugi::xml_node node, std::vector<pugi::xml_node>* swatches) {
  for (const pugi::xml_node item : node.children()) {
    if (std::string(item.name()) == "swatch") swatches->push_back(item);
    else if (std::string(item.name()) == "group") BookOrder(item, swatches);
  }
}

}  // namespace

bool IsSwatchBooker(const std::string& bytes) { return ZipHoldsMember(bytes, kMember); }

SourcePalette ReadSwatchBooker(const std::string& bytes) {
  const XmlDocument document(ReadZipMember(bytes, kMember), kMember);
  const pugi::xml_node book = document.RootNamed("SwatchBook");
  SourcePalette palette;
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
    materials[id] = {title.empty() ? id : title, Value(document, colour), document.At(colour)};
    order.push_back(id);
  }
  std::vector<pugi::xml_node> swatches;
  BookOrder(book.child("book"), &swatches);
  if (swatches.empty()) {
    for (const std::string& id : order) palette.colours.push_back(materials[id]);
    return palette;
  }
  for (const pugi::xml_node swatch : swatches) {
    const std::string id = swatch.attribute("material").value();
    const auto found = materials.find(id);
    if (found == materials.end()) throw FormatError(document.At(swatch), "the book names an unknown material \"" + id + "\"");
    palette.colours.push_back(found->second);
  }
  return palette;
}

}  // namespace palette
