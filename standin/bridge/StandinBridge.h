// The stand-in's C interface, through which the host library (built in Microsoft's C++ ABI,
// as every Windows host's library is) reaches the stand-in's implementation (built with GCC).
// Only C crosses: no exception, class or standard library type may pass between the ABIs,
// since an MSVC-ABI exception reaching GCC-built frames ends the process even inside
// catch (...). So every function catches whatever its work raises and returns a status; the
// error itself waits in one slot until the caller takes it.
//
// Objects of the file library and the host string live in the caller's memory with one
// layout in both ABIs (asserted in their headers): the caller hands their address and the
// stand-in constructs, uses and destroys its own object there. Dialogs and items are the
// stand-in's own, reached by handle; events go back through one handler the caller sets.
#pragma once
#include <cstdint>

#if defined(STANDIN_BUILDING_BRIDGE)
#  define BRIDGE_API extern "C" __declspec(dllexport)
#else
#  define BRIDGE_API extern "C" __declspec(dllimport)
#endif

// ---- Status and the waiting error ------------------------------------------------------

enum BridgeStatus : int32_t {
  kBridgeOk = 0,
  kBridgeRaised = 1,  // an error waits: BridgeTakeError tells what it was
};

enum BridgeErrorKind : int32_t {
  kBridgeErrorHost = 1,     // a HostException: every field below holds its value
  kBridgeErrorMemory = 2,   // out of memory
  kBridgeErrorForeign = 3,  // the caller's own event handler failed; the caller holds its error
  kBridgeErrorOther = 4,    // any other error: className and message say what it was
};

struct BridgeError {
  int32_t kind;
  int32_t id;
  uint32_t line;
  const void* source;
  char className[256];
  char message[256];
  char fileName[256];
  char description[256];
};
static_assert(sizeof(BridgeError) == 16 + 4 * 256);

// Takes the waiting error, leaving none.
BRIDGE_API void BridgeTakeError(BridgeError* error);

// ---- Events back to the caller ---------------------------------------------------------

enum BridgeObserverKind : int32_t {
  kBridgePanelObserver = 1,
  kBridgeButtonObserver = 2,
  kBridgeRadioItemObserver = 3,
  kBridgeListBoxObserver = 4,
};

enum BridgeEventKind : int32_t {
  kBridgePanelOpened = 1,
  kBridgePanelCloseRequested = 2,
  kBridgeButtonClicked = 3,
  kBridgeRadioItemChanged = 4,
  kBridgeListBoxSelectionChanged = 5,
  kBridgeListBoxDoubleClicked = 6,
  kBridgeListBoxItemUpdate = 7,
};

// One event for one observer: `observer` and `source` are the caller's own objects, as it
// gave them when it attached the observer.
struct BridgeEvent {
  int32_t kind;
  void* observer;
  void* source;
  int16_t listItem;
  int16_t column;
  int16_t width;
  int16_t height;
  int16_t response;
  uint8_t pad[2];
  void* drawContext;
};
static_assert(sizeof(BridgeEvent) == 28);

// kBridgeOk, or kBridgeRaised when the handler failed: the caller keeps that error and raises
// it again where the toolkit returns to it; the stand-in ends what the event was part of.
using BridgeEventHandler = BridgeStatus (*)(const BridgeEvent* event);
BRIDGE_API void BridgeSetEventHandler(BridgeEventHandler handler);

// ---- Base services ---------------------------------------------------------------------
// (The pure text and memory helpers keep no state: the host library has them itself.)

BRIDGE_API BridgeStatus BridgeAddResourceModule(void* instance, int32_t* id);
BRIDGE_API BridgeStatus BridgeRemoveResourceModule(int32_t id);
BRIDGE_API BridgeStatus BridgeGetActiveResourceModule(int32_t* id);
BRIDGE_API BridgeStatus BridgeSetActiveResourceModule(int32_t id, int32_t* previous);
BRIDGE_API BridgeStatus BridgeLoadIndexedString(char* buffer, int32_t listId, int32_t index,
                                                int16_t module, int16_t stringKind, bool* loaded);
BRIDGE_API BridgeStatus BridgeDebugPrint(const char* text);
BRIDGE_API BridgeStatus BridgeConvertPlatformChars(uint16_t fromPlatform, char* text,
                                                   int32_t length, uint16_t toPlatform,
                                                   int32_t charCode);
BRIDGE_API BridgeStatus BridgeAllocHandle(uint32_t size, uint32_t flags, int32_t reserved,
                                          void*** handle);
BRIDGE_API BridgeStatus BridgeFreeHandle(void*** handle);
BRIDGE_API BridgeStatus BridgeSetHandleSize(void** handle, uint32_t size, int32_t* result);
BRIDGE_API BridgeStatus BridgeGetHandleSize(void** handle, uint32_t* size);
BRIDGE_API BridgeStatus BridgeAllocPointer(uint32_t size, uint32_t flags, int32_t reserved,
                                           void** pointer);
BRIDGE_API BridgeStatus BridgeFreePointer(void** pointer);

// The array manager, over the caller's HostArrayHeader.
using BridgeRecordCompare = int32_t (*)(const void* a, const void* b);
BRIDGE_API BridgeStatus BridgeInitArray(void* header, uint32_t capacity, uint32_t recordSize,
                                        int32_t* result);
BRIDGE_API BridgeStatus BridgeAppendArrayRecord(void* header, int32_t* index);
BRIDGE_API BridgeStatus BridgeSortArray(void* header, BridgeRecordCompare compare, int32_t* result);
BRIDGE_API BridgeStatus BridgeDeleteArrayRecords(void* header, uint32_t first, uint32_t count,
                                                 int32_t* result);
BRIDGE_API BridgeStatus BridgeFreeArray(void* header, int32_t* result);

// The host string, in the caller's HostString.
BRIDGE_API BridgeStatus BridgeStringConstruct(void* self, char* buffer);
BRIDGE_API BridgeStatus BridgeStringDestroy(void* self);
BRIDGE_API BridgeStatus BridgeStringAssign(void* self, const char* text);
BRIDGE_API BridgeStatus BridgeStringText(const void* self, const char** text);

// ---- File library, in the caller's objects ------------------------------------------------

BRIDGE_API BridgeStatus BridgePathTextConstruct(void* self);
BRIDGE_API BridgeStatus BridgePathTextDestroy(void* self);
BRIDGE_API BridgeStatus BridgePathTextGet(const void* self, const char** text);
BRIDGE_API BridgeStatus BridgeFileNameConstruct(void* self);
BRIDGE_API BridgeStatus BridgeFileNameDestroy(void* self);
BRIDGE_API BridgeStatus BridgeWideTextConstruct(void* self, const void* name);
BRIDGE_API BridgeStatus BridgeWideTextDestroy(void* self);
BRIDGE_API BridgeStatus BridgeWideTextLength(const void* self, uint32_t* length);
BRIDGE_API BridgeStatus BridgeWideTextGet(const void* self, const char16_t** text);
BRIDGE_API BridgeStatus BridgeEightBitTextConstruct(void* self, const void* wide, uint32_t start,
                                                    uint32_t length, int32_t charCode,
                                                    int32_t errorMode);
BRIDGE_API BridgeStatus BridgeEightBitTextDestroy(void* self);
BRIDGE_API BridgeStatus BridgeEightBitTextGet(const void* self, const char** text);
BRIDGE_API BridgeStatus BridgeLocationConstruct(void* self);
BRIDGE_API BridgeStatus BridgeLocationCopy(void* self, const void* other);
BRIDGE_API BridgeStatus BridgeLocationFromPath(void* self, const void* path);
BRIDGE_API BridgeStatus BridgeLocationAssign(void* self, const void* other);
BRIDGE_API BridgeStatus BridgeLocationDestroy(void* self);
BRIDGE_API BridgeStatus BridgeLocationIsEmpty(const void* self, bool* empty);
BRIDGE_API BridgeStatus BridgeLocationLastLocalName(const void* self, void* name, int32_t* result);
BRIDGE_API BridgeStatus BridgeLocationToPath(const void* self, void* path, int32_t* result);
BRIDGE_API BridgeStatus BridgeFileTypeConstruct(void* self, const char* description,
                                                const char* extension, uint32_t creatorCode,
                                                uint32_t typeCode, int32_t flags,
                                                int32_t (*proc)(void* typeData),
                                                const char* macTypes);
BRIDGE_API BridgeStatus BridgeFileTypeDestroy(void* self);
BRIDGE_API BridgeStatus BridgeTypeManagerConstruct(void* self, const char* name);
BRIDGE_API BridgeStatus BridgeTypeManagerDestroy(void* self);
BRIDGE_API BridgeStatus BridgeTypeManagerRootGroup(const void* self, int32_t* group);
BRIDGE_API BridgeStatus BridgeTypeManagerAddType(void* self, const void* type, int32_t group,
                                                 int32_t* id);
BRIDGE_API BridgeStatus BridgeFileConstruct(void* self, const void* location,
                                            int32_t notFoundOption, int32_t* status);
BRIDGE_API BridgeStatus BridgeFileDestroy(void* self);
BRIDGE_API BridgeStatus BridgeFileOpen(void* self, int32_t mode, int32_t* result);
BRIDGE_API BridgeStatus BridgeFileDataLength(void* self, uint32_t* length, int32_t* result);
BRIDGE_API BridgeStatus BridgeFileRead(void* self, void* block, uint32_t length,
                                       uint32_t* bytesRead, int32_t* result);
BRIDGE_API BridgeStatus BridgeFileClose(void* self, int32_t* result);

// ---- Dialog toolkit --------------------------------------------------------------------

BRIDGE_API BridgeStatus BridgeAlert(int16_t alertId, const char* text, const char* text2,
                                    const char* text3, const char* text4, int16_t* button);
BRIDGE_API BridgeStatus BridgeRegisterHelpLocation(const void* identity, const void* location,
                                                   int32_t* result);
BRIDGE_API BridgeStatus BridgeUnregisterHelpLocation(const void* identity, int32_t* result);

BRIDGE_API BridgeStatus BridgeFileDialogConstruct(void* self, int32_t kind);
BRIDGE_API BridgeStatus BridgeFileDialogDestroy(void* self);
BRIDGE_API BridgeStatus BridgeFileDialogAddFilter(void* self, int32_t typeId,
                                                  int32_t extensionOption, int32_t* result);
BRIDGE_API BridgeStatus BridgeFileDialogInvoke(void* self, bool* chosen);
// The chosen file's location: an object in the stand-in's keeping, of the caller's layout.
BRIDGE_API BridgeStatus BridgeFileDialogSelected(const void* self, uint32_t index,
                                                 const void** location);

using BridgeDialog = struct BridgeDialogTag*;
using BridgeItem = struct BridgeItemTag*;

enum BridgeItemClass : int32_t {
  kBridgeButton = 1,
  kBridgeStaticText = 2,
  kBridgePushRadio = 3,
  kBridgeMultiSelListBox = 4,
};

BRIDGE_API BridgeStatus BridgeDialogCreate(int16_t resourceId, int16_t module, BridgeDialog* dialog);
BRIDGE_API BridgeStatus BridgeDialogDestroy(BridgeDialog dialog);
BRIDGE_API BridgeStatus BridgeDialogId(BridgeDialog dialog, int16_t* id);
BRIDGE_API BridgeStatus BridgeDialogPostClose(BridgeDialog dialog, int16_t response);
BRIDGE_API BridgeStatus BridgeDialogInvoke(BridgeDialog dialog, bool* accepted);

BRIDGE_API BridgeStatus BridgeItemCreate(BridgeDialog dialog, int16_t itemNumber,
                                         int32_t itemClass, BridgeItem* item);
BRIDGE_API BridgeStatus BridgeItemDestroy(BridgeItem item);
BRIDGE_API BridgeStatus BridgeStaticTextSet(BridgeItem item, const char* text);
BRIDGE_API BridgeStatus BridgeStaticTextGet(BridgeItem item, const char** text);
BRIDGE_API BridgeStatus BridgeRadioSelect(BridgeItem item);
BRIDGE_API BridgeStatus BridgeRadioIsSelected(BridgeItem item, bool* selected);

// The list box: every query of one 16-bit value, and every command with up to five 16-bit
// arguments, by their own codes, so that the interface does not grow a function for each.
enum BridgeListQuery : int32_t {
  kBridgeListColumnCount = 1,
  kBridgeListSearchColumn = 2,
  kBridgeListItemWidth = 3,
  kBridgeListItemHeight = 4,
  kBridgeListItemCount = 5,
  kBridgeListSelectedCount = 6,
  kBridgeListIsSeparator = 7,     // of row a
  kBridgeListIsItemSelected = 8,  // of row a
};
enum BridgeListCommand : int32_t {
  kBridgeListSetColumnCount = 1,      // a: count
  kBridgeListSetColumnGeometry = 2,   // a column, b begin, c end, d justification, e truncation
  kBridgeListSetColumnOwnerDrawn = 3, // a column, b owner-drawn (0 or 1)
  kBridgeListSetSearchColumn = 4,     // a column
  kBridgeListAppendItem = 5,          // answers 1 when a row was added
  kBridgeListAppendSeparator = 6,     // answers 1 when a row was added
  kBridgeListDisableDraw = 7,
  kBridgeListEnableDraw = 8,
  kBridgeListRedraw = 9,
  kBridgeListSelectItem = 10,         // a row
  kBridgeListDeselectItem = 11,       // a row
};
BRIDGE_API BridgeStatus BridgeListQueryValue(BridgeItem list, int32_t query, int16_t a,
                                             int16_t* value);
BRIDGE_API BridgeStatus BridgeListCommandRun(BridgeItem list, int32_t command, int16_t a,
                                             int16_t b, int16_t c, int16_t d, int16_t e,
                                             int16_t* answer);
BRIDGE_API BridgeStatus BridgeListSetItemText(BridgeItem list, int16_t item, int16_t column,
                                              const char* text);
BRIDGE_API BridgeStatus BridgeListGetItemText(BridgeItem list, int16_t item, int16_t column,
                                              const char** text);
BRIDGE_API BridgeStatus BridgeListSelectedItems(BridgeItem list, int16_t* items, int16_t maxCount,
                                                int16_t* written);

// Observers: `observer` and `source` are the caller's, handed back in every event. The
// caller attaches each observer once per kind and source; `dialog` or `item`, the other null.
BRIDGE_API BridgeStatus BridgeAttach(BridgeDialog dialog, BridgeItem item, int32_t kind,
                                     void* observer, void* source);
BRIDGE_API BridgeStatus BridgeDetach(BridgeDialog dialog, BridgeItem item, int32_t kind,
                                     void* observer);
