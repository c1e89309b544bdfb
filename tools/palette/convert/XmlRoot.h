// What an XML document's first bytes say without parsing it: whether it declares itself XML
// and the local name of its root element. How the converter tells one XML format from
// another before choosing the reader that parses the whole document.
#pragma once
#include <string>

namespace palette {

struct XmlStart {
  bool declared = false;  // begins with an <?xml ...?> declaration
  std::string root;       // the root element's name without its prefix; empty when none is found
};

// Skips a byte order mark, white space, processing instructions, comments and a DOCTYPE at
// the start; looks no further than the first 64 KiB.
XmlStart PeekXmlStart(const std::string& bytes);

}  // namespace palette
