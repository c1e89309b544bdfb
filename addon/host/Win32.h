// The few Windows calls the add-on makes: the real API on Windows, the stand-in's on Linux.
#pragma once
#if defined(_WIN32)
#  ifndef WIN32_LEAN_AND_MEAN
#    define WIN32_LEAN_AND_MEAN
#  endif
#  ifndef NOMINMAX
#    define NOMINMAX
#  endif
#  include <windows.h>
// Windows defines CopyMemory as a macro; the host's CopyMemory is meant wherever it appears.
#  undef CopyMemory
#else
#  include "standin/win32/include/windows.h"
#endif
