// The root element's name from the start of the document.
#include "tools/palette/convert/XmlRoot.h"

#include "tools/palette/convert/TextValues.h"

namespace palette {

namespace {

constexpr size_t kPeekLimit = 64u << 10;

bool IsNameChar(char c) {
  return c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '/' && c != '>' && c != '<' && c != '\0';
}

// The position after `end` from `at`, or npos.
size_t After(const std::string& text, size_t at, const char* end) {
  const size_t found = text.find(end, at);
  return found == std::string::npos ? found : found + std::char_traits<char>::length(end);
}

// The position after a DOCTYPE's closing '>', past an internal subset in brackets.
size_t AfterDoctype(const std::string& text, size_t at) {
  int depth = 0;
  for (size_t i = at; i < text.size(); ++i) {
    if (text[i] == '[') ++depth;
    else if (text[i] == ']' && depth > 0) --depth;
    else if (text[i] == '>' && depth == 0) return i + 1;
  }
  return std::string::npos;
}

}  // namespace

XmlStart PeekXmlStart(const std::string& bytes) {
  const std::string text = WithoutBom(bytes.substr(0, kPeekLimit));
  XmlStart start;
  size_t at = 0;
  while (at != std::string::npos && at < text.size()) {
    at = text.find_first_not_of(" \t\r\n", at);
    if (at == std::string::npos || text[at] != '<') break;
    if (text.compare(at, 5, "<?xml") == 0 && at == text.find_first_not_of(" \t\r\n")) start.declared = true;
    if (text.compare(at, 2, "<?") == 0) {
      at = After(text, at, "?>");
    } else if (text.compare(at, 4, "<!--") == 0) {
      at = After(text, at + 4, "-->");
    } else if (text.compare(at, 2, "<!") == 0) {
      at = AfterDoctype(text, at + 2);
    } else {
      size_t end = at + 1;
      while (end < text.size() && IsNameChar(text[end])) ++end;
      const std::string name = text.substr(at + 1, end - at - 1);
      start.root = name.substr(name.find(':') == std::string::npos ? 0 : name.find(':') + 1);
      break;
    }
  }
  return start;
}

}  // namespace palette
