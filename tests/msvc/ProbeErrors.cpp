// The MSVC-ABI probe DLL of the error classes (ProbeErrors.h), tested by msvc_startup_test.
#include "tests/msvc/ProbeErrors.h"

#include <new>
#include <typeinfo>

ProbeError::ProbeError(int id) : id_(id) {}
ProbeError::~ProbeError() = default;
int ProbeError::Id() const { return id_; }

ProbeFault::ProbeFault(int id) : ProbeError(id) {}
const char *ProbeFault::Where() const { return "msvc_probe_errors"; }

void RaiseFault(int id) { throw ProbeFault(id); }
ProbeError *MakeFault(int id) { return new ProbeFault(id); }

int FaultId(const ProbeError &error) {
  const ProbeFault *fault = dynamic_cast<const ProbeFault *>(&error);
  return fault ? fault->Id() : -1;
}

const char *DynamicTypeName(const ProbeError &error) { return typeid(error).name(); }

char *Allocate(size_t size) { return new char[size]; }
char *AllocateOrNull(size_t size) { return new (std::nothrow) char[size]; }
void Release(char *block) { delete[] block; }
