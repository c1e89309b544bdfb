// The stand-in host's starting attributes.
#include "standin/attributes/HostDefaults.h"
#include <cstring>

namespace standin {

namespace {

struct DefaultFill {
  const char* name;
  int32_t kind;
};
constexpr DefaultFill kFills[] = {{"Empty", 0}, {"Background", 1}, {"Solid", kFillKindSolid}, {"Hatch 45", 2}};

struct DefaultMaterial {
  const char* name;
  double rgb[3];
  int16_t transparencyPercent;
};
constexpr DefaultMaterial kMaterials[] = {{"Generic", {0.75, 0.75, 0.75}, 0}, {"Glass", {0.6, 0.8, 0.9}, 80}};

AttributeRecord NamedRecord(int32_t type, const char* name) {
  AttributeRecord record{};
  record.type = type;
  std::strncpy(record.name, name, sizeof record.name - 1);
  return record;
}

}  // namespace

void AddHostDefaults(AttributeDatabase* database) {
  int16_t solidFill = 0;
  for (const DefaultFill& fill : kFills) {
    AttributeRecord record = NamedRecord(kAttributeTypeFill, fill.name);
    record.kind = fill.kind;
    int16_t index = 0;
    if (database->Add(record, &index) == 0 && fill.kind == kFillKindSolid) solidFill = index;
  }
  for (const DefaultMaterial& material : kMaterials) {
    AttributeRecord record = NamedRecord(kAttributeTypeMaterial, material.name);
    record.materialMode = 1;
    record.ambientPercent = record.diffusePercent = record.specularPercent = 50;
    record.transparencyPercent = material.transparencyPercent;
    record.shininess = 300;
    for (int channel = 0; channel < 3; ++channel)
      record.surfaceRgb[channel] = record.specularRgb[channel] = material.rgb[channel];
    record.fillIndex = solidFill;
    record.textureScaleX = record.textureScaleY = 1.0;
    database->Add(record);
  }
}

}  // namespace standin
