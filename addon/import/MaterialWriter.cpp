// The material writer: fills one material record per chosen colour and creates it or
// writes it over the stored material of the same name, with the module-wide index of the
// type-4 attribute every material refers to.
#include "addon/import/MaterialWriter.h"
#include "addon/host/HostMemory.h"
#include "addon/host/HostText.h"
#include "addon/import/MaterialWriterState.h"
#include "addon/state/HostEntries.h"

namespace {

// -1: the type-4 search has not run since the module was loaded.
int16_t cachedType4Index = -1;

// 1/255 written as its bit pattern 0x3F70101010101010. Channels are multiplied by it; a
// division by 255 differs in the last bit for 24 of the values 0 to 255.
constexpr double kChannelScale = 0x1.0101010101010p-8;
static_assert(kChannelScale == 1.0 / 255.0, "the constant is the double nearest to 1/255");

// Material ambient, diffuse and specular percentages and shininess the host expects.
constexpr int32_t kMaterialMode = 1;
constexpr int16_t kLightPercent = 50;
constexpr int16_t kShininess = 300;

enum class MaterialLookup {
  kNew,          // the search found no material of that name
  kFetched,      // found and fetched: the record holds the stored material
  kFetchFailed,  // found, but the fetch failed: the record does not hold the stored material
};

double ScaledChannel(int32_t channel) { return static_cast<double>(channel) * kChannelScale; }

void SearchType4Index() {
  cachedType4Index = 0;  // before any host call, so that a failed search is never repeated
  int16_t count = 0;     // a count that fails delivers nothing: then nothing is searched
  HostAttributeCount(kAttributeTypeFill, &count);
  AttributeRecord fill;
  for (int16_t i = 0; i < count; ++i) {
    ClearMemory(&fill, sizeof fill);
    fill.type = kAttributeTypeFill;
    fill.index = i;
    if (HostAttributeGet(&fill) == 0 && fill.kind == kFillKindSolid) {
      cachedType4Index = i;
      return;
    }
  }
}

MaterialLookup FillAndLookUp(AttributeRecord* record, const RalData& colour) {
  record->type = kAttributeTypeMaterial;
  CopyText(colour.name, record->name);

  MaterialLookup lookup = MaterialLookup::kNew;
  if (HostAttributeSearch(record) == 0) {
    lookup = HostAttributeGet(record) == 0 ? MaterialLookup::kFetched : MaterialLookup::kFetchFailed;
  } else {
    record->textureScaleY = 1.0;
    record->textureScaleX = 1.0;
  }

  record->materialMode = kMaterialMode;
  record->surfaceRgb[0] = ScaledChannel(colour.r);
  record->surfaceRgb[1] = ScaledChannel(colour.g);
  record->surfaceRgb[2] = ScaledChannel(colour.b);
  record->ambientPercent = kLightPercent;
  record->diffusePercent = kLightPercent;
  record->specularPercent = kLightPercent;
  record->shininess = kShininess;
  CopyMemory(record->specularRgb, record->surfaceRgb, sizeof record->surfaceRgb);
  record->transparencyPercent = 0;
  record->transparencyAttenuation = 0;
  record->emissionAttenuation = 0;

  if (cachedType4Index < 0) SearchType4Index();
  record->fillIndex = cachedType4Index;
  return lookup;
}

// The record's holder owns what the host's fetch attached.
void DeleteAttachedObject(AttributeRecord* record) {
  if (record->object == nullptr) return;
  delete record->object;
  record->object = nullptr;
}

}  // namespace

bool FillMaterialRecord(AttributeRecord* record, const RalData& colour) {
  return FillAndLookUp(record, colour) != MaterialLookup::kNew;
}

void WriteMaterials(VAArray<RalData>* colours, VAArray<short>* selection) {
  AttributeRecord record;
  for (uint32_t i = 1; i <= selection->GetCount(); ++i) {
    const int32_t position = *(*selection)[i];
    const RalData colour = *(*colours)[static_cast<uint32_t>(position)];
    ClearMemory(&record, sizeof record);
    switch (FillAndLookUp(&record, colour)) {
      case MaterialLookup::kFetched:
        HostAttributeModify(&record, 0);
        DeleteAttachedObject(&record);
        break;
      case MaterialLookup::kNew:
        HostAttributeCreate(&record, 0);
        break;
      case MaterialLookup::kFetchFailed:
        // Modify would write a record that never held the stored material over it.
        DeleteAttachedObject(&record);
        break;
    }
  }
}

int16_t CachedType4Index() { return cachedType4Index; }

void ForgetType4IndexSearch() { cachedType4Index = -1; }
