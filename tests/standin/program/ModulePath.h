// Where the tests find the add-on module that the build put beside them.
#pragma once
#include <string>

namespace hosttest {

inline std::string ModulePath() {
#if defined(_WIN32)
  return TINTARO_BIN_DIR "/Tintaro.dll";
#else
  return TINTARO_BIN_DIR "/Tintaro.so";
#endif
}

}  // namespace hosttest
