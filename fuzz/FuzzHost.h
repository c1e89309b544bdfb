// The stand-in host as the fuzz targets need it: the add-on's own resource module, held in
// memory, with the one alert the reader raises.
#pragma once

namespace fuzzhost {

// Registers the resource module once per process and makes it the add-on's own.
void UseReaderResources();

}  // namespace fuzzhost
