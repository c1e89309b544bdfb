// Knowing an input palette by its content: which reader takes a file, whether its content
// contradicts its extension, and the files people take for palettes that are none.
#pragma once
#include <string>

#include "tools/palette/formats/Formats.h"

namespace palette {

struct Recognition {
  // The reader to use; null when the file is refused (`message` says what it looks like) or
  // when neither its extension nor its content tells (`message` empty).
  const PaletteFormat* format = nullptr;
  // With a format: a warning that the content is not what the extension says.
  std::string message;
};

Recognition RecogniseInput(const std::string& path, const std::string& bytes);

// UTF-16 text becomes UTF-8 before its content is looked at: the text formats' signatures are
// ASCII, and their readers then take UTF-8. When `bytes` are UTF-16 (IsUtf16Text) and the
// format `hinted` (by --from or the extension; null for none) is not a binary one, they are
// decoded where they are and `encoding` becomes UTF-8. A FormatError when they are not UTF-16
// that decodes.
void DecodeUtf16Input(const PaletteFormat* hinted, std::string* bytes, TextEncoding* encoding);

}  // namespace palette
