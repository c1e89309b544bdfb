# What scripts/package needs to know of a Windows build: the version, the binaries it ships
# with their link maps (what each library gave them, for the notices), the host's own
# libraries (which a host installation has, so the release leaves them out of what goes
# beside the host) and the folders where the DLLs they import are found.
if(NOT TINTARO_WINDOWS)
  return()
endif()
set(dll_dirs ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
foreach(dll ${TINTARO_RUNTIME_DLLS})
  get_filename_component(dir ${dll} DIRECTORY)
  list(APPEND dll_dirs ${dir})
endforeach()
foreach(root ${CMAKE_FIND_ROOT_PATH})
  list(APPEND dll_dirs ${root}/bin ${root}/lib)
endforeach()
list(REMOVE_DUPLICATES dll_dirs)
list(JOIN dll_dirs "\", \"" dll_dirs_json)
# Variables first (@...@), then the targets' files when the build is generated ($<...>).
string(CONFIGURE [[{
  "version": "@PROJECT_VERSION@",
  "objdump": "@CMAKE_OBJDUMP@",
  "strip": "@CMAKE_STRIP@",
  "module": "@TINTARO_MODULE_FILE@",
  "paletteTool": "$<TARGET_FILE:palette>",
  "linkMaps": [
    {"binary": "addon/Tintaro.dll", "map": "@TINTARO_MODULE_FILE@.map", "directory": "@CMAKE_BINARY_DIR@/msvc/addon"},
    {"binary": "palette/palette.exe", "map": "$<TARGET_FILE:palette>.map", "directory": "$<TARGET_PROPERTY:palette,BINARY_DIR>"}
  ],
  "buildFolder": "@CMAKE_BINARY_DIR@",
  "hostProgram": "$<TARGET_FILE:standin-host>",
  "hostLibraries": ["$<TARGET_FILE_NAME:hostbase>", "hostlib.dll"],
  "dllFolders": ["@dll_dirs_json@"]
}
]] inputs @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/package-inputs.json CONTENT "${inputs}")
