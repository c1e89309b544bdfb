// How the colour list is shown in the dialog's list box: the two orderings, the columns, the
// refill that re-sorts the list and rewrites the rows, and the swatch of one cell.
#pragma once
#include <cstdint>
#include "addon/core/RalData.h"
#include "addon/host/HostDialogs.h"
#include "addon/host/Win32.h"

class RALDialog;

// Comparisons handed to the colour list's sort: negative when `a` goes before `b`.
int32_t CompareByName(const void* a, const void* b);
// -1, 0 or +1 by the largest channel, each channel read as its low 16 bits unsigned.
int32_t CompareByBrightness(const void* a, const void* b);

// Column 1 the owner-drawn swatch, column 2 the name, searched by typing.
void SetUpColumns(HostMultiSelListBox& list);

// Sorts the dialog's colour list with `compare` and writes row i's name from record i,
// appending the rows first when `append` is set. The list box holds at most kListMaxItems
// rows, so a longer list shows its first kListMaxItems records in the new order.
void SortAndWriteRows(RALDialog& dialog, int32_t (*compare)(const void*, const void*), bool append);

// The Windows colour of a record: each channel's low byte.
COLORREF SwatchColour(const RalData& colour);

// Draws the swatch of one cell of the swatch column: a sunken frame 30 pixels wide, centred,
// and the record's colour inside it. Raises the colour list's index error for a row beyond
// the list, after the frame is drawn.
void DrawSwatch(const HostListBoxItemUpdateEvent& event);
