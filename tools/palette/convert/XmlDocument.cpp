// Parsing with pugixml and turning its byte offsets into line numbers.
#include "tools/palette/convert/XmlDocument.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "tools/palette/convert/FormatError.h"

namespace palette {

namespace {

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ':' ||
         static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

XmlDocument::XmlDocument(const std::string& bytes, const std::string& member, TextEncoding encoding,
                         std::vector<Warning>* warnings)
    : text_(DecodeXmlText(bytes, encoding, warnings, member)), member_(member) {
  lineStarts_.push_back(0);
  for (size_t i = 0; i < text_.size(); ++i)
    if (text_[i] == '\n') lineStarts_.push_back(i + 1);
  RefuseDeclarations();
  const pugi::xml_parse_result result =
      document_.load_buffer_inplace(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw FormatError(LineOf(static_cast<size_t>(result.offset)), std::string("broken XML: ") + result.description());
}

// Markup is looked at outside comments, CDATA sections and processing instructions, where a
// "<!DOCTYPE" or an "&" is only text.
void XmlDocument::RefuseDeclarations() const {
  static const char* const kSkipped[][2] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};
  // Without a document type, an entity other than XML's own five is undefined; pugixml would
  // keep it as text.
  static const char* const kEntities[] = {"amp;", "lt;", "gt;", "quot;", "apos;"};
  for (size_t at = text_.find_first_of("<&"); at != std::string::npos; at = text_.find_first_of("<&", at + 1)) {
    if (text_[at] == '<') {
      for (const auto& skipped : kSkipped) {
        if (text_.compare(at, std::strlen(skipped[0]), skipped[0]) != 0) continue;
        const size_t end = text_.find(skipped[1], at + std::strlen(skipped[0]));
        at = end == std::string::npos ? text_.size() - 1 : end;
        break;
      }
      if (text_.compare(at, 9, "<!DOCTYPE") == 0)
        throw FormatError(LineOf(at), "the XML has a document type declaration (<!DOCTYPE), which palette does "
                                      "not read: its entities could stand for any text");
      continue;
    }
    if (at + 1 < text_.size() && text_[at + 1] == '#') continue;
    bool known = false;
    for (const char* entity : kEntities) known = known || text_.compare(at + 1, std::strlen(entity), entity) == 0;
    if (known) continue;
    size_t end = at + 1;
    while (end < text_.size() && IsNameCharacter(text_[end]) && end - at < 40) ++end;
    throw FormatError(LineOf(at), "undefined entity \"" + text_.substr(at, end - at + (end < text_.size() && text_[end] == ';')) +
                                      "\" (XML without a document type knows only &amp; &lt; &gt; &quot; &apos;)");
  }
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

void XmlDocument::WalkGroups(pugi::xml_node parent, const char* groupElement,
                             const std::function<std::string(pugi::xml_node)>& groupName,
                             const std::function<void(pugi::xml_node, const std::string&)>& visit) const {
  struct Open {
    pugi::xml_node next;  // the next child to visit
    std::string path;
  };
  std::vector<Open> open{{parent.first_child(), ""}};
  while (!open.empty()) {
    const pugi::xml_node node = open.back().next;
    if (!node) {
      open.pop_back();
      continue;
    }
    open.back().next = node.next_sibling();
    if (node.type() != pugi::node_element) continue;
    if (LocalName(node) != groupElement) {
      visit(node, open.back().path);
      continue;
    }
    if (open.size() > kMaxGroupDepth)
      throw FormatError(At(node), "groups nested more than " + std::to_string(kMaxGroupDepth) + " deep");
    std::string path = GroupPath(open.back().path, groupName(node));
    open.push_back({node.first_child(), std::move(path)});
  }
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
