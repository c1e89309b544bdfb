// Linux: the stand-in's brushes are counted ("brush") and can be made to fail
// (FaultOperation::kBrush) through the base library's accounting and fault controls, from
// the moment it is loaded.
#include "standin/base/StandinControl.h"
#include "standin/win32/PixelDC.h"

namespace {
bool BrushRefused() { return standin::ShouldFail(standin::FaultOperation::kBrush); }

const bool kHooksSet = [] {
  win32standin::SetObjectHooks({&standin::CountCreated, &standin::CountReleased, &BrushRefused});
  return true;
}();
}  // namespace
