// What a fresh stand-in host's attribute database holds before anyone adds to it.
#pragma once
#include "standin/attributes/AttributeDatabase.h"

namespace standin {

// Four fills, the solid one (kind 3) at index 2, and two materials.
void AddHostDefaults(AttributeDatabase* database);

}  // namespace standin
