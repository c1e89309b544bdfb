// Errors on their way through the host library: one that an add-on's event handler raised,
// held while the stand-in's toolkit unwinds and raised again, the same object of the same
// class, where the toolkit returns to the add-on; and the class name of any error in flight.
#pragma once
#include <cstdint>

namespace hostlib {

// Inside a catch block: holds a copy of the error being handled. Only the first error held
// stays, until it is raised again: later ones were raised while the toolkit was already
// ending the work the first one failed.
void HoldCurrentError();
// Raises the held error again; the held error's copy is freed once whoever catches it is done.
[[noreturn]] void RaiseHeldError();
// Inside a catch block: the readable name of the error's class ("VAIllegalIndexException",
// "std::bad_alloc"), cut to `size` bytes with its NUL.
void CurrentErrorClassName(char* name, uint32_t size);
// Frees the copies of errors raised again, and drops a held one that never was: called when
// the host's call into the module has ended and every error of it has been handled.
void ReleaseErrorCopies();

}  // namespace hostlib
