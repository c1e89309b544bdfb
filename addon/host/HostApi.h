// Export and import of the host base library's symbols. The add-on links against the
// library as it would against the real host's; the stand-in's own sources define
// HOST_BUILDING_BASE.
#pragma once

#if defined(_WIN32)
#  if defined(HOST_BUILDING_BASE)
#    define HOST_API __declspec(dllexport)
#  else
#    define HOST_API __declspec(dllimport)
#  endif
#else
#  define HOST_API __attribute__((visibility("default")))
#endif
