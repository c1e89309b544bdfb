# Compiles every header under `dir` on its own, each from a source that includes only it,
# so that a header leaning on what its includers happened to include first fails the build.
# The headers are found rather than listed: a new header is checked from the moment it exists.
function(tintaro_check_headers target dir)
  cmake_parse_arguments(C "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  set(sources)
  foreach(header ${headers})
    string(MAKE_C_IDENTIFIER ${header} name)
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(${target} OBJECT ${sources})
  target_link_libraries(${target} PRIVATE ${C_LIBS})
endfunction()
