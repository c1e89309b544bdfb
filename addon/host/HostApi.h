// Export and import of the host base library's symbols. The add-on links against the
// library as it would against the real host's; the stand-in's own sources define
// HOST_BUILDING_BASE.
#pragma once

#if defined(_WIN32)
#  if defined(HOST_BUILDING_BASE)
#    define HOST_API __declspec(dllexport)
#  elif defined(_MSC_VER)
#    define HOST_API __declspec(dllimport)
#  else
// GCC reaches a DLL's functions through its import library and its data through the
// runtime's auto-import, so undecorated declarations serve both ways of linking the same
// objects: against the host base library, or with the stand-in's static libraries in one
// program (the palette tool, which must run without the host's DLL).
#    define HOST_API
#  endif
#else
#  define HOST_API __attribute__((visibility("default")))
#endif
