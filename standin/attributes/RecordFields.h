// The named fields of an AttributeRecord, for the database file: one visitor over the
// members, so that the layout itself stays in addon/host/HostRecords.h.
#pragma once
#include "addon/host/HostRecords.h"

namespace standin {

// Calls visit(name, member) for every named field; `Record` may be const.
template <typename Record, typename Visit>
void VisitNamedFields(Record& record, Visit&& visit) {
  visit("type", record.type);
  visit("index", record.index);
  visit("name", record.name);
  visit("kind", record.kind);
  visit("materialMode", record.materialMode);
  visit("ambientPercent", record.ambientPercent);
  visit("diffusePercent", record.diffusePercent);
  visit("specularPercent", record.specularPercent);
  visit("transparencyPercent", record.transparencyPercent);
  visit("shininess", record.shininess);
  visit("transparencyAttenuation", record.transparencyAttenuation);
  visit("emissionAttenuation", record.emissionAttenuation);
  visit("surfaceRgb", record.surfaceRgb);
  visit("specularRgb", record.specularRgb);
  visit("fillIndex", record.fillIndex);
  visit("textureScaleX", record.textureScaleX);
  visit("textureScaleY", record.textureScaleY);
}

}  // namespace standin
