// The module's resources as the rest of the module and its tests reach them: the kind names
// of the standard Windows types, and the table of the module's resources.
#pragma once
#include "addon/host/HostResourceTable.h"

// Bitmap, icon image and icon group under their standard Windows types, named in the "#number"
// form that FindResourceExA reads as the type number: the same names find them in the Linux
// table and, on Windows, among the resources windres compiled in as BITMAP and ICON.
constexpr const char* kResourceKindBitmap = "#2";      // RT_BITMAP: the DIB, no file header
constexpr const char* kResourceKindIcon = "#3";        // RT_ICON: one image, numbered from 1
constexpr const char* kResourceKindIconGroup = "#14";  // RT_GROUP_ICON: directory of its images

// The table of the module's resources: the Linux module's instance (its address goes to
// AddResourceModule on process attach), and on both builds what programs outside the host
// compile in for the module's texts.
#if defined(_WIN32)
extern "C" const HostResourceTable HostModuleResources;
#else
extern "C" __attribute__((visibility("default"))) const HostResourceTable HostModuleResources;
#endif
