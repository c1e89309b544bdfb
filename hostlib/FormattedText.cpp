// Formatting a printf-style text into a block of its own size: measured first, then written.
#include "hostlib/FormattedText.h"

#include <cstdio>
#include <cstdlib>

namespace hostlib {

char* FormattedText(const char* format, va_list args) {
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  const size_t size = length > 0 ? static_cast<size_t>(length) + 1 : 1;
  auto* text = static_cast<char*>(std::malloc(size));
  if (text == nullptr) return nullptr;
  text[0] = '\0';
  if (length > 0) std::vsnprintf(text, size, format, args);
  return text;
}

}  // namespace hostlib
