// The object the stand-in host attaches to every fetched material record. Each one is
// counted, so that a test can prove that whoever received it deleted it exactly once.
#pragma once
#include <cstdint>
#include "addon/host/HostRecords.h"

namespace standin {

constexpr const char* kAttributeObjectCategory = "attribute object";

class FetchedMaterialObject : public HostAttributeObject {
 public:
  FetchedMaterialObject(int32_t type, int16_t index);
  ~FetchedMaterialObject() override;
  FetchedMaterialObject(const FetchedMaterialObject&) = delete;
  FetchedMaterialObject& operator=(const FetchedMaterialObject&) = delete;

  int32_t type() const { return type_; }
  int16_t index() const { return index_; }

 private:
  int32_t type_;
  int16_t index_;
};

// Makes the object attached to a fetched material record: a FetchedMaterialObject, unless the
// host program, whose add-ons may be built in another C++ ABI, makes one they can delete
// (nullptr gives the FetchedMaterialObject back).
using AttributeObjectMaker = HostAttributeObject* (*)(int32_t type, int16_t index);
void SetAttributeObjectMaker(AttributeObjectMaker maker);
HostAttributeObject* MakeAttributeObject(int32_t type, int16_t index);

}  // namespace standin
