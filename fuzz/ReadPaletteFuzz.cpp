// Fuzz target, built once per palette reader of the converter (PALETTE_READER names it): any bytes
// either read as a palette or give a FormatError, never a crash, a hang or another error;
// and whatever reads then converts and passes the name rules into lines a colour file can
// store (the colour file writer refuses anything else loudly).
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "fuzz/StorablePalette.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/formats/Formats.h"

#ifndef PALETTE_READER
#  error "PALETTE_READER names the reader under test"
#endif

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  palette::SourcePalette read;
  try {
    read = palette::PALETTE_READER(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const palette::FormatError&) {
    return 0;
  }
  fuzzhost::RequireStorable(std::move(read));
  return 0;
}
