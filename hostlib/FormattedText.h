// A printf-style text formatted into a block of exactly its size, as the host's debug output
// keeps it, in every form of the host library.
#pragma once
#include <cstdarg>

namespace hostlib {

// The text in a block of std::malloc, which the caller frees; nullptr when no memory is left.
char* FormattedText(const char* format, va_list args);

}  // namespace hostlib
