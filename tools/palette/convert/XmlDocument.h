// The XML formats' documents, parsed by pugixml: a document that does not parse is a
// FormatError at its line, and every element can say on which line it stands. The text is
// decoded as its declaration says (TextEncoding.h); a document type declaration is refused
// before pugixml sees it, since its entities could stand for any text and its nested
// sections are parsed by recursion.
#pragma once
#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

#include "tools/palette/convert/Palette.h"
#include "tools/palette/convert/TextEncoding.h"

namespace palette {

class XmlDocument {
 public:
  // `member` names the zip member the bytes came from, for the messages; empty for a file.
  // The decoding's warning, if any, goes to `warnings`.
  XmlDocument(const std::string& bytes, const std::string& member, TextEncoding encoding,
              std::vector<Warning>* warnings);
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  pugi::xml_node root() const { return document_.document_element(); }
  Where At(pugi::xml_node node) const { return LineOf(static_cast<size_t>(node.offset_debug())); }
  Where LineOf(size_t offset) const;
  // The root element, or a FormatError unless it is named `name` (without namespace prefix).
  pugi::xml_node RootNamed(const char* name) const;
  // Every element below `parent` in document order, handed to `visit` with the path of the
  // groups it stands in (GroupPath). Elements named `groupElement` are groups, named by
  // `groupName` and entered to kMaxGroupDepth levels; deeper is a FormatError. Without
  // recursion, so that no nesting can exhaust the stack.
  void WalkGroups(pugi::xml_node parent, const char* groupElement,
                  const std::function<std::string(pugi::xml_node)>& groupName,
                  const std::function<void(pugi::xml_node, const std::string&)>& visit) const;

 private:
  // A FormatError for a document type declaration or an entity it would have defined.
  void RefuseDeclarations() const;

  std::string text_;  // UTF-8; pugixml parses it in place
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
