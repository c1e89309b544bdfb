# Helpers of the MSVC-ABI build (cmake/msvc-i686.cmake): import libraries made from the .def
# files in the repository, and the start-up library that every module and program links.

# tintaro_msvc_import_library(NAME DEF): an INTERFACE target NAME that links the import
# library of the DLL that DEF lists (its LIBRARY line names the DLL). llvm-dlltool makes it at
# build time: short import members, which pass lld's /safeseh; -k drops the @N of stdcall
# names from the name asked of the DLL, so `GetModuleFileNameA@12` binds the caller's
# _GetModuleFileNameA@12 to the export GetModuleFileNameA. A plain C name (`malloc`) binds
# _malloc to the export malloc: the form a mingw-built DLL exports its cdecl functions in.
function(tintaro_msvc_import_library name def)
  get_filename_component(def ${def} ABSOLUTE)
  set(lib ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/imports/${name}.lib)
  add_custom_command(
    OUTPUT ${lib}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_ARCHIVE_OUTPUT_DIRECTORY}/imports
    COMMAND ${TINTARO_DLLTOOL} -m i386 -k -d ${def} -l ${lib}
    DEPENDS ${def}
    COMMENT "Making the import library ${name}.lib"
    VERBATIM)
  add_custom_target(${name}_library DEPENDS ${lib})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${lib})
  add_dependencies(${name} ${name}_library)
endfunction()

set(TINTARO_WINDOWS ON)
add_compile_options(-Wall -Wextra)
# A release records no path of the checkout it was built from (its __FILE__ texts included).
add_compile_options($<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=>)

include(${CMAKE_CURRENT_LIST_DIR}/TintaroCheckHeaders.cmake)
