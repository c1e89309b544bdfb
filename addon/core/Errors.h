// The errors the record lists raise, under the host's HostException as a virtual base, so
// that a handler can catch a raised error as any of its bases. Only BMOutOfMemoryException
// and VAIllegalIndexException are ever raised; the others are their bases.
#pragma once
#include <cstdint>
#include "addon/host/HostException.h"

// Declares the constructors, copy, destructor and clone that every error class has.
#define TINTARO_ERROR_CLASS_BODY(Class)                                                   \
 public:                                                                                  \
  Class(const void* source, const char* message, const char* fileName, uint32_t line);   \
  Class(const Class& other);                                                              \
  ~Class() override;                                                                      \
  HostException* Clone() const override;                                                  \
                                                                                          \
 protected:                                                                               \
  Class();  /* as a base: the most-derived class builds the HostException part */

class RootException : public virtual HostException {
  TINTARO_ERROR_CLASS_BODY(RootException)
};
class GeneralException : public virtual HostException {
  TINTARO_ERROR_CLASS_BODY(GeneralException)
};
class LogicErrorException : public GeneralException {
  TINTARO_ERROR_CLASS_BODY(LogicErrorException)
};
class PreconditionException : public LogicErrorException {
  TINTARO_ERROR_CLASS_BODY(PreconditionException)
};
class IllegalArgumentException : public PreconditionException {
  TINTARO_ERROR_CLASS_BODY(IllegalArgumentException)
};
class RunTimeErrorException : public GeneralException {
  TINTARO_ERROR_CLASS_BODY(RunTimeErrorException)
};
class BMException : public RootException {
  TINTARO_ERROR_CLASS_BODY(BMException)
};
class BMOutOfMemoryException : public BMException, public RunTimeErrorException {
  TINTARO_ERROR_CLASS_BODY(BMOutOfMemoryException)
};
class ContainerException : public RootException {
  TINTARO_ERROR_CLASS_BODY(ContainerException)
};
class VAException : public ContainerException {
  TINTARO_ERROR_CLASS_BODY(VAException)
};
class VAIllegalIndexException : public VAException, public IllegalArgumentException {
  TINTARO_ERROR_CLASS_BODY(VAIllegalIndexException)
};

#undef TINTARO_ERROR_CLASS_BODY
