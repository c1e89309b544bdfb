// The reader harness as the fuzz targets call it: the module's resources in place, and every
// host object the call and its colour list made released again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include "tools/readerrun/ReaderRun.h"

namespace fuzzhost {

// Stops the process, and so the fuzzer, with `what` when `condition` does not hold.
void Require(bool condition, const char* what);

// Parses `size` bytes. Requires that every host object the call and the colour list made is
// released once the list is destroyed.
readerrun::ReaderOutcome RunReader(const uint8_t* data, size_t size);

// The text of the reader's syntax error alert for `line`, as the module's own resources make
// it: learnt once from two readings whose errors are on lines 1 and 2.
std::string SyntaxErrorText(int32_t line);

}  // namespace fuzzhost
