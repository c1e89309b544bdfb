// The stand-in host's controls for tests and the host program: accounting of live host
// objects, fault injection, and what was shown.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "addon/host/HostApi.h"
#include "addon/host/HostResourceTable.h"

namespace standin {

// ---- Accounting: every live block, handle, pointer and host object, by category -------
// Categories are plain names ("handle", "pointer", "file location", ...); each service
// counts its own objects. Category names must live as long as the program (string
// literals): the counters remember them by address.
HOST_API void CountCreated(const char* category);
HOST_API void CountReleased(const char* category);
HOST_API int32_t LiveCount(const char* category);
// Categories with a non-zero live count, "name=count" each; empty when nothing is alive.
HOST_API std::vector<std::string> LiveObjects();
// FreePointer calls that had no block to free, since the program started: accepted, as the
// host accepts them, and counted, so that a test sees code freeing what it never had.
HOST_API int32_t EmptyPointerFrees();
// Blocks, handles and growths of handles that the system's allocator refused, since the
// program started (injected faults are not counted): memory ran out under the host's memory
// manager, which answers the add-on as out of memory.
HOST_API int32_t MemoryRefusals();
// FreeArray calls on an array that still held records, since the program started: a list is
// to delete its records before it frees its array.
HOST_API int32_t ArraysFreedHoldingRecords();
// The live handles when a file was last closed (-1: none closed yet), so that a test sees
// what a reader still held then.
HOST_API int32_t HandlesLiveAtLastFileClose();

// ---- Fault injection ------------------------------------------------------------------
// Every service asks ShouldFail(operation) once per operation it performs; the n-th ask
// after FailNth(operation, n) answers true (once). Calls counts every ask since the last
// ResetFaults.
enum class FaultOperation : int32_t {
  kAllocation,  // a memory block, handle or pointer, or a handle's growth
  kAppend,      // the array manager's growth of an array
  kFile,        // each step of the file library: status, open, length, read, close
  kEntry,       // each call of a host attribute entry
  kBrush,       // the making of a brush
};
constexpr FaultOperation kFaultOperations[] = {FaultOperation::kAllocation, FaultOperation::kAppend,
                                               FaultOperation::kFile, FaultOperation::kEntry,
                                               FaultOperation::kBrush};
// "allocation", "append", "file", "entry" or "brush", for reports and test messages.
HOST_API const char* FaultOperationName(FaultOperation operation);
HOST_API bool ShouldFail(FaultOperation operation);
HOST_API void FailNth(FaultOperation operation, int32_t n);
HOST_API int32_t Calls(FaultOperation operation);
HOST_API void ResetFaults();

// ---- Character set conversions ---------------------------------------------------------
// The ConvertPlatformChars calls since the last clear: their number and the last one. The
// stand-in's one character set needs no conversion, so without this nothing would show
// whether a caller asks for one. Only the last is kept: a large import makes millions.
struct PlatformConversion {
  uint16_t fromPlatform = 0;
  std::string text;  // the bytes handed over
  uint16_t toPlatform = 0;
  int32_t charCode = -1;
};
HOST_API int32_t PlatformConversionCount();
HOST_API PlatformConversion LastPlatformConversion();
HOST_API void ClearPlatformConversions();

// ---- Debug output ---------------------------------------------------------------------
// Every DebugPrint call, formatted, one entry per call.
HOST_API const std::vector<std::string>& DebugOutputs();
HOST_API void ClearDebugOutputs();

// ---- Resource modules built in memory (tests) ---------------------------------------
HOST_API int32_t AddTableResourceModule(const HostResourceTable* table);
// While set, adding a resource module also makes it the active one, as a host may do; so a
// test sees whether a caller puts the module it had active back. Off at start.
HOST_API void ActivateAddedResourceModules(bool activate);

// Finds a resource by kind and number in a resource module (kActiveResourceModule for the
// active one). The data starts with the resource's own 32-bit byte count where it has one.
HOST_API bool FindModuleResource(const char* kind, int32_t number, int32_t module,
                                 const uint8_t** data, uint32_t* size);

}  // namespace standin
