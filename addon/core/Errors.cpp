// Ids and descriptions of the error classes. Each class builds the HostException part with
// its own id and description when it is the class raised; as a base it leaves that to the
// most-derived class.
#include "addon/core/Errors.h"

// The trailing arguments copy the direct bases other than HostException.
#define TINTARO_DEFINE_ERROR(Class, id, description, ...)                                   \
  Class::Class(const void* source, const char* message, const char* fileName, uint32_t line) \
      : HostException(source, message, fileName, line, id, description) {}                   \
  Class::Class(const Class& other) : HostException(other), ##__VA_ARGS__ {}                  \
  Class::Class() : HostException(nullptr, "", "", 0, id, description) {}                     \
  Class::~Class() = default;                                                                 \
  HostException* Class::Clone() const { return new Class(*this); }

// RootException and GeneralException are only ever bases; made on their own they carry the
// general id.
TINTARO_DEFINE_ERROR(RootException, -7003, "Root error")
TINTARO_DEFINE_ERROR(GeneralException, -7003, "General error")
TINTARO_DEFINE_ERROR(LogicErrorException, -7003, "Logic error", GeneralException(other))
TINTARO_DEFINE_ERROR(PreconditionException, -50, "Precondition violation", LogicErrorException(other))
TINTARO_DEFINE_ERROR(IllegalArgumentException, -50, "Illegal argument", PreconditionException(other))
TINTARO_DEFINE_ERROR(RunTimeErrorException, -7003, "Runtime error", GeneralException(other))
TINTARO_DEFINE_ERROR(BMException, -7003, "Error in Korvenal memory manager.", RootException(other))
TINTARO_DEFINE_ERROR(BMOutOfMemoryException, -108, "Korvenal memory manager out of memory.",
                     BMException(other), RunTimeErrorException(other))
TINTARO_DEFINE_ERROR(ContainerException, -7003, "Error in a Korvenal Container.", RootException(other))
TINTARO_DEFINE_ERROR(VAException, -7003, "Error in Korvenal Virtual Array.", ContainerException(other))
TINTARO_DEFINE_ERROR(VAIllegalIndexException, -50, "Illegal index in Korvenal Virtual Array.",
                     VAException(other), IllegalArgumentException(other))
