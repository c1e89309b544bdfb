// The error classes of the MSVC-ABI probe DLL, msvc_probe_errors.dll: exported C++ classes
// with a virtual base, as the host library's error classes are.
#pragma once

#include <stddef.h>

#ifdef TINTARO_PROBE_ERRORS_BUILD
#define PROBE_API __declspec(dllexport)
#else
#define PROBE_API __declspec(dllimport)
#endif

class PROBE_API ProbeError {
public:
  explicit ProbeError(int id);
  ProbeError(const ProbeError &) = default;
  virtual ~ProbeError();
  virtual int Id() const;

private:
  int id_;
};

class PROBE_API ProbeFault : public virtual ProbeError {
public:
  explicit ProbeFault(int id);
  ProbeFault(const ProbeFault &) = default;
  virtual const char *Where() const;
};

// Throws ProbeFault(id) by value.
PROBE_API void RaiseFault(int id);
// A ProbeFault on the heap, seen as its base.
PROBE_API ProbeError *MakeFault(int id);
// The error's id when it is a ProbeFault (found by dynamic_cast in this DLL), else -1.
PROBE_API int FaultId(const ProbeError &error);
// The name this DLL's typeid gives the error's dynamic type.
PROBE_API const char *DynamicTypeName(const ProbeError &error);
// new of `size` bytes, and new (std::nothrow), which gives null when it failed. The blocks
// leave the DLL, so that the compiler cannot drop an allocation it would release at once.
PROBE_API char *Allocate(size_t size);
PROBE_API char *AllocateOrNull(size_t size);
PROBE_API void Release(char *block);
