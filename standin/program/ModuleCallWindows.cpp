// Calls into the module on Windows, through the host library that the module loaded with:
// the module is built in the host library's ABI, Microsoft's, whose errors only that
// library's code may catch.
#include <stdexcept>

#include "addon/host/Win32.h"
#include "hostlib/HostLibraryCalls.h"
#include "standin/attributes/AttributeObject.h"
#include "standin/program/ModuleCall.h"

namespace standin::host {
namespace {

using CallFunction = decltype(&HostLibraryCall);
using NewObjectFunction = decltype(&HostLibraryNewAttributeObject);

// The host library's entry, from the copy the module loaded (the program loads none itself):
// unloading the module may unload the library with it. Null when no module loaded one.
template <typename Function>
Function HostLibraryEntry(const char* name) {
  HMODULE library = GetModuleHandleA(kHostLibraryName);
  if (library == nullptr) return nullptr;
  // FARPROC stands for any function: through a plain address to the one it is.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

void ReleaseCounted(void* object) { delete static_cast<FetchedMaterialObject*>(object); }

// The host library's maker of the objects the module deletes, from the copy the loaded
// module brought; null while no such module is loaded.
NewObjectFunction libraryMaker = nullptr;

// The object the module deletes is the host library's; the counted one of the stand-in's
// stands behind it and goes when the module deletes it.
HostAttributeObject* NewLibraryObject(int32_t type, int16_t index) {
  auto* counted = new FetchedMaterialObject(type, index);
  void* object = libraryMaker(&ReleaseCounted, counted);
  if (object == nullptr) {
    delete counted;
    throw std::bad_alloc();
  }
  return static_cast<HostAttributeObject*>(object);
}

}  // namespace

std::optional<HostResult> CallModule(ModuleFunction function, ModuleFunctionWithout without,
                                     void* argument, LeftError* error) {
  const CallFunction call = HostLibraryEntry<CallFunction>(kHostLibraryCallName);
  if (call == nullptr)
    throw std::runtime_error(std::string("the module did not load ") + kHostLibraryName);
  HostLibraryError left{};
  int32_t result = 0;
  if (call(function, without, argument, &result, &left) != 0) return result;
  *error = {"", left.className, std::nullopt, "", left.message};
  if (left.isHostError != 0) {
    error->id = left.id;
    error->description = left.description;
  }
  return std::nullopt;
}

// Looked up once per loaded module: a material write fetches a record for every colour.
void PrepareForModule() {
  libraryMaker = HostLibraryEntry<NewObjectFunction>(kHostLibraryNewAttributeObjectName);
  if (libraryMaker != nullptr) SetAttributeObjectMaker(&NewLibraryObject);
}

void ForgetModule() {
  libraryMaker = nullptr;
  SetAttributeObjectMaker(nullptr);
}

}  // namespace standin::host
