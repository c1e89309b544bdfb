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

}  // namespace palette
