// The stand-in host as the fuzz targets need it: the module's own resources, from the table
// the resource generator made for the module and linked into the fuzz programs.
#pragma once

namespace fuzzhost {

// Makes the module's resources the add-on's own, once per process.
void UseReaderResources();

}  // namespace fuzzhost
