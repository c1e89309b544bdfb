// Linux: the stand-in's brushes are counted ("brush") and can be made to fail ("brush")
// through the base library's accounting and fault controls, from the moment it is loaded.
#include "standin/base/StandinControl.h"
#include "standin/win32/PixelDC.h"

namespace {
const bool kHooksSet = [] {
  win32standin::SetObjectHooks({&standin::CountCreated, &standin::CountReleased, &standin::ShouldFail});
  return true;
}();
}  // namespace
