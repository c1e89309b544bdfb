// The material writer: one host material per chosen colour, created or written over the
// material of the same name.
#pragma once
#include <cstdint>
#include "addon/core/RalData.h"
#include "addon/core/VAArray.h"
#include "addon/host/HostRecords.h"

// Fills `record` (232 zero bytes on entry) as the material for `colour`; true when a
// material of that name already exists and the record was fetched from it. When the
// search finds the material but the fetch fails it still returns true, with the record
// holding only what the search left and the values written here.
bool FillMaterialRecord(AttributeRecord* record, const RalData& colour);

// Creates or updates one material for each entry of `selection` (1-based positions in
// `colours`), in selection order. A material whose fetch failed after the search found it
// is left untouched: writing the record back would replace it with a mostly empty one.
void WriteMaterials(VAArray<RalData>* colours, VAArray<short>* selection);

// Index of the type-4 attribute every material refers to; -1 until the first
// FillMaterialRecord after loading searched for it.
int16_t CachedType4Index();
