// The other module's side: an index check of a record list that fails.
#define CORE_THROWER_BUILDING
#include "tests/addon/core/CoreThrower.h"
#include "addon/core/VAArray.h"

extern "C" void ThrowFromOtherModule(uint32_t index) {
  VAArray<short> empty(4);
  (void)empty[index];
}
