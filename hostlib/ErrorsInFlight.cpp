// Errors in flight through the host library, from what Microsoft's runtime records of them
// (ThrownObjects.h): the add-on's error object is copied by its own copy constructor, kept,
// and raised again with its own throw description, so every handler above sees its class.
#include "hostlib/ErrorsInFlight.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "addon/host/HostException.h"
#include "addon/host/Win32.h"
#include "hostlib/ThrownObjects.h"

// The record of the error being handled in this thread, and the raise of a described object:
// the runtime's own, which every `throw` the compiler writes calls.
extern "C" void** __cdecl __current_exception();
extern "C" __declspec(noreturn) void __stdcall _CxxThrowException(void* object, const void* info);

namespace hostlib {
namespace {

using PlainCopy = void(__thiscall*)(void* target, const void* source);
using CopyWithVirtualBases = void(__thiscall*)(void* target, const void* source, int mostDerived);
using Destructor = void(__thiscall*)(void* object);

struct Held {
  void* object = nullptr;
  const ThrowInfo* info = nullptr;
};
Held held;

// Copies raised again; freed when the host's call ends, after the runtime destroyed them.
void** copies = nullptr;
uint32_t copyCount = 0;
uint32_t copyCapacity = 0;

const EXCEPTION_RECORD* CurrentRecord() {
  void** current = __current_exception();
  const auto* record = current != nullptr ? static_cast<const EXCEPTION_RECORD*>(*current) : nullptr;
  if (record == nullptr || record->ExceptionCode != kCppExceptionCode ||
      record->NumberParameters < 3)
    return nullptr;
  return record;
}

const CppExceptionParameters& Parameters(const EXCEPTION_RECORD& record) {
  return *reinterpret_cast<const CppExceptionParameters*>(record.ExceptionInformation);
}

// The thrown class itself: the first the object converts to.
const CatchableType* ThrownType(const EXCEPTION_RECORD& record) {
  const ThrowInfo* info = Parameters(record).throwInfo;
  if (info == nullptr || info->catchableTypes == nullptr || info->catchableTypes->count < 1)
    return nullptr;
  return info->catchableTypes->types[0];
}

// A copy made as the compiler would copy the object for a catch by value.
void* CopyObject(const CatchableType& type, const void* object) {
  void* copy = std::malloc(static_cast<size_t>(type.size));
  if (copy == nullptr) return nullptr;
  if (type.copyFunction == nullptr)
    std::memcpy(copy, object, static_cast<size_t>(type.size));
  else if ((type.properties & kCatchableHasVirtualBase) != 0)
    reinterpret_cast<CopyWithVirtualBases>(type.copyFunction)(copy, object, 1);
  else
    reinterpret_cast<PlainCopy>(type.copyFunction)(copy, object);
  return copy;
}

void KeepCopy(void* copy) {
  if (copyCount == copyCapacity) {
    const uint32_t capacity = copyCapacity == 0 ? 4 : copyCapacity * 2;
    void* grown = std::realloc(copies, capacity * sizeof(void*));
    if (grown == nullptr) return;  // the copy stays unfreed: less harm than losing the error
    copies = static_cast<void**>(grown);
    copyCapacity = capacity;
  }
  copies[copyCount++] = copy;
}

// An error whose object could not be copied becomes the host's own error of that name.
[[noreturn]] void RaiseUncopied() {
  throw HostException(nullptr, "an event handler failed, and its error could not be kept",
                      __FILE__, __LINE__, -108, "Out of memory");
}

}  // namespace

void HoldCurrentError() {
  if (held.object != nullptr) return;
  const EXCEPTION_RECORD* record = CurrentRecord();
  const CatchableType* type = record != nullptr ? ThrownType(*record) : nullptr;
  if (type == nullptr) return;
  held.object = CopyObject(*type, Parameters(*record).object);
  held.info = held.object != nullptr ? Parameters(*record).throwInfo : nullptr;
}

void RaiseHeldError() {
  const Held raised = held;
  held = Held{};
  if (raised.object == nullptr) RaiseUncopied();
  KeepCopy(raised.object);
  _CxxThrowException(raised.object, raised.info);
}

// ".?AVName@Inner@Outer@@" reads "Outer::Inner::Name".
void CurrentErrorClassName(char* name, uint32_t size) {
  if (size == 0) return;
  const EXCEPTION_RECORD* record = CurrentRecord();
  const CatchableType* type = record != nullptr ? ThrownType(*record) : nullptr;
  const char* decorated = type != nullptr && type->type != nullptr ? type->type->name : "";
  const bool aClass = std::strncmp(decorated, ".?AV", 4) == 0 || std::strncmp(decorated, ".?AU", 4) == 0;
  if (!aClass) {
    std::snprintf(name, size, "%s", *decorated != '\0' ? decorated : "unknown");
    return;
  }
  const char* parts = decorated + 4;
  const char* end = std::strstr(parts, "@@");
  if (end == nullptr) end = parts + std::strlen(parts);
  uint32_t used = 0;
  auto put = [&](const char* text, size_t length) {
    for (size_t i = 0; i < length && used + 1 < size; ++i) name[used++] = text[i];
  };
  // The innermost name comes first: the parts go from the last to the first.
  const char* partEnd = end;
  while (partEnd > parts) {
    const char* partBegin = partEnd;
    while (partBegin > parts && partBegin[-1] != '@') --partBegin;
    if (partEnd != end) put("::", 2);
    put(partBegin, static_cast<size_t>(partEnd - partBegin));
    partEnd = partBegin > parts ? partBegin - 1 : parts;
  }
  name[used] = '\0';
}

void ReleaseErrorCopies() {
  for (uint32_t i = 0; i < copyCount; ++i) std::free(copies[i]);
  copyCount = 0;
  // A held error that the toolkit never handed back: destroyed as the runtime would have.
  if (held.object != nullptr) {
    if (held.info->destructor != nullptr)
      reinterpret_cast<Destructor>(held.info->destructor)(held.object);
    std::free(held.object);
    held = Held{};
  }
}

}  // namespace hostlib
