// The host program's calls into an add-on, each caught whatever leaves it, and the objects
// of this ABI that the host attaches to fetched records.
#include "hostlib/HostLibraryCalls.h"

#include <cstdio>
#include <new>

#include "addon/host/HostException.h"
#include "addon/host/HostRecords.h"
#include "hostlib/ErrorsInFlight.h"

namespace {

void Copy(char (&field)[256], const char* text) { std::snprintf(field, sizeof field, "%s", text); }

// Only the call itself under the try: an error raised inside a catch block and caught by an
// enclosing try of the same function brings Wine down, so nothing here nests.
int32_t Call(HostLibraryFunction function, HostLibraryFunctionWithout without, void* argument,
             int32_t* result, HostLibraryError* error) {
  try {
    *result = function != nullptr ? function(argument) : without();
    return 1;
  } catch (const HostException& e) {
    hostlib::CurrentErrorClassName(error->className, sizeof error->className);
    error->isHostError = 1;
    error->id = e.GetID();
    Copy(error->description, e.GetDescription());
    Copy(error->message, e.GetMessage());
  } catch (...) {
    hostlib::CurrentErrorClassName(error->className, sizeof error->className);
  }
  return 0;
}

class ReleasedAttributeObject : public HostAttributeObject {
 public:
  ReleasedAttributeObject(void (*released)(void*), void* context) : released_(released), context_(context) {}
  ~ReleasedAttributeObject() override { released_(context_); }
  ReleasedAttributeObject(const ReleasedAttributeObject&) = delete;
  ReleasedAttributeObject& operator=(const ReleasedAttributeObject&) = delete;

 private:
  void (*released_)(void*);
  void* context_;
};

}  // namespace

int32_t HostLibraryCall(HostLibraryFunction function, HostLibraryFunctionWithout without,
                        void* argument, int32_t* result, HostLibraryError* error) {
  *error = HostLibraryError{};
  const int32_t returned = Call(function, without, argument, result, error);
  // Every error of the call has been handled now: the copies made on its way can go.
  hostlib::ReleaseErrorCopies();
  return returned;
}

void* HostLibraryNewAttributeObject(void (*released)(void* context), void* context) {
  HostAttributeObject* object = new (std::nothrow) ReleasedAttributeObject(released, context);
  return object;
}
