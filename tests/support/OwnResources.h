// For tests that run the add-on's code without the host: while an OwnResources object
// lives, the built module's own resources (its alerts among them) are the add-on's own
// resource module, as they are once the host has loaded the module.
#pragma once
#include "addon/state/ModuleState.h"

namespace testsupport {

class OwnResources {
 public:
  OwnResources();  // fails the current test when the module's resources cannot be had

 private:
  OwnResourceScope own_;
};

}  // namespace testsupport
