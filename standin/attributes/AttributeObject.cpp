// The objects attached to fetched material records, counted, and who makes them.
#include "standin/attributes/AttributeObject.h"
#include "standin/base/StandinControl.h"

namespace standin {

FetchedMaterialObject::FetchedMaterialObject(int32_t type, int16_t index) : type_(type), index_(index) {
  CountCreated(kAttributeObjectCategory);
}

FetchedMaterialObject::~FetchedMaterialObject() { CountReleased(kAttributeObjectCategory); }

namespace {
HostAttributeObject* MakeCounted(int32_t type, int16_t index) { return new FetchedMaterialObject(type, index); }
AttributeObjectMaker maker = &MakeCounted;
}  // namespace

void SetAttributeObjectMaker(AttributeObjectMaker made) { maker = made != nullptr ? made : &MakeCounted; }
HostAttributeObject* MakeAttributeObject(int32_t type, int16_t index) { return maker(type, index); }

}  // namespace standin
