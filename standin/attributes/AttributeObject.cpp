// Accounting of the objects attached to fetched material records.
#include "standin/attributes/AttributeObject.h"
#include "standin/base/StandinControl.h"

namespace standin {

FetchedMaterialObject::FetchedMaterialObject(int32_t type, int16_t index) : type_(type), index_(index) {
  CountCreated(kAttributeObjectCategory);
}

FetchedMaterialObject::~FetchedMaterialObject() { CountReleased(kAttributeObjectCategory); }

}  // namespace standin
