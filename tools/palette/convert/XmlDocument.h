// The XML formats' documents, parsed by pugixml: a document that does not parse is a
// FormatError at its line, and every element can say on which line it stands.
#pragma once
#include <pugixml.hpp>

#include <string>
#include <vector>

#include "tools/palette/convert/Palette.h"

namespace palette {

class XmlDocument {
 public:
  // `member` names the zip member the text came from, for the messages; empty for a file.
  XmlDocument(const std::string& text, const std::string& member);
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  pugi::xml_node root() const { return document_.document_element(); }
  Where At(pugi::xml_node node) const { return LineOf(static_cast<size_t>(node.offset_debug())); }
  Where LineOf(size_t offset) const;
  // The root element, or a FormatError unless it is named `name` (without namespace prefix).
  pugi::xml_node RootNamed(const char* name) const;

 private:
  pugi::xml_document document_;
  std::string member_;
  std::vector<size_t> lineStarts_;
};

// An element's name without its namespace prefix.
std::string LocalName(pugi::xml_node node);
// The attribute with this local name, whatever its namespace prefix; empty when there is none.
pugi::xml_attribute LocalAttribute(pugi::xml_node node, const char* localName);
// The text of the first child element with this local name, or "".
std::string ChildText(pugi::xml_node node, const char* localName);

}  // namespace palette
