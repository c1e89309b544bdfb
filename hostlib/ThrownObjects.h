// What Microsoft's 32-bit C++ runtime records of an error in flight: the exception record's
// fields and the compiler's description of the thrown type. The host library copies an error
// that an add-on's event handler raised from these, keeps it while the stand-in's GCC-built
// toolkit unwinds, and raises the same object of the same class again where the toolkit
// returns to the add-on. The layouts are the compiler's (x86: plain 32-bit pointers).
#pragma once
#include <cstddef>
#include <cstdint>

namespace hostlib {

constexpr uint32_t kCppExceptionCode = 0xE06D7363;  // 'msc' | 0xE0000000
constexpr uint32_t kCppExceptionMagic = 0x19930520;

// The parameters of a C++ exception's record.
struct CppExceptionParameters {
  uintptr_t magic;          // kCppExceptionMagic (or a later version of it)
  void* object;             // the thrown object itself
  const struct ThrowInfo* throwInfo;
};
static_assert(sizeof(CppExceptionParameters) == 12);

struct TypeDescriptor {
  const void* typeInfoVftable;
  void* spare;
  char name[1];  // decorated: ".?AVName@Space@@"; as long as it is
};
static_assert(offsetof(TypeDescriptor, name) == 8);

constexpr uint32_t kCatchableSimpleType = 0x1;
constexpr uint32_t kCatchableHasVirtualBase = 0x4;

struct CatchableType {
  uint32_t properties;
  const TypeDescriptor* type;
  int32_t memberDisplacement;
  int32_t vbtableDisplacement;
  int32_t vbaseDisplacement;
  int32_t size;
  void* copyFunction;  // the copy constructor, or null where bytes copy the object
};
static_assert(sizeof(CatchableType) == 28);
static_assert(offsetof(CatchableType, size) == 20);
static_assert(offsetof(CatchableType, copyFunction) == 24);

struct CatchableTypeArray {
  int32_t count;
  const CatchableType* types[1];  // the thrown class first, then each class it converts to
};
static_assert(offsetof(CatchableTypeArray, types) == 4);

struct ThrowInfo {
  uint32_t attributes;
  void* destructor;
  void* forwardCompat;
  const CatchableTypeArray* catchableTypes;
};
static_assert(sizeof(ThrowInfo) == 16);
static_assert(offsetof(ThrowInfo, catchableTypes) == 12);

}  // namespace hostlib
