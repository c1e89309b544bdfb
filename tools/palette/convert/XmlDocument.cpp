// Parsing with pugixml and turning its byte offsets into line numbers.
#include "tools/palette/convert/XmlDocument.h"

#include <algorithm>
#include <cstring>

#include "tools/palette/convert/FormatError.h"

namespace palette {

XmlDocument::XmlDocument(const std::string& text, const std::string& member) : member_(member) {
  lineStarts_.push_back(0);
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') lineStarts_.push_back(i + 1);
  const pugi::xml_parse_result result =
      document_.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
  if (!result) throw FormatError(LineOf(static_cast<size_t>(result.offset)), std::string("broken XML: ") + result.description());
}

Where XmlDocument::LineOf(size_t offset) const {
  const auto next = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
  return AtLine(static_cast<int>(next - lineStarts_.begin()), member_);
}

pugi::xml_node XmlDocument::RootNamed(const char* name) const {
  const pugi::xml_node node = root();
  if (node.empty()) throw FormatError(LineOf(0), "the XML holds no element");
  if (LocalName(node) != name)
    throw FormatError(At(node), "the root element is <" + std::string(node.name()) + ">, not <" + name + ">");
  return node;
}

std::string LocalName(pugi::xml_node node) {
  const char* name = node.name();
  const char* colon = std::strchr(name, ':');
  return colon == nullptr ? name : colon + 1;
}

pugi::xml_attribute LocalAttribute(pugi::xml_node node, const char* localName) {
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const char* name = attribute.name();
    const char* colon = std::strchr(name, ':');
    if (std::strcmp(colon == nullptr ? name : colon + 1, localName) == 0) return attribute;
  }
  return pugi::xml_attribute();
}

std::string ChildText(pugi::xml_node node, const char* localName) {
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element && LocalName(child) == localName) return child.text().get();
  return "";
}

}  // namespace palette
