# The one version of everything built here is project(VERSION) in the top CMakeLists. This
# hands it on: to the programs' --version (tintaro_version), to the module's build metadata
# (addon/resources) and, on Windows, to a version resource in each binary a user gets.

# project(VERSION) leaves the parts it was not given empty; Windows wants all four.
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    set(TINTARO_VERSION_${part} 0)
  else()
    set(TINTARO_VERSION_${part} ${PROJECT_VERSION_${part}})
  endif()
endforeach()

add_library(tintaro_version INTERFACE)
target_compile_definitions(tintaro_version INTERFACE TINTARO_VERSION="${PROJECT_VERSION}")

# A VERSIONINFO resource (file and product version, product name, description) in TARGET,
# whose file a user sees as FILE_NAME; nothing on Linux.
function(tintaro_version_resource target file_name description)
  if(NOT TINTARO_WINDOWS)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    set(TINTARO_FILE_TYPE VFT_APP)
  else()
    set(TINTARO_FILE_TYPE VFT_DLL)
  endif()
  set(TINTARO_FILE_NAME ${file_name})
  set(TINTARO_FILE_DESCRIPTION ${description})
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionInfo.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
