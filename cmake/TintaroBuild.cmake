# Compiler flags of both builds and the helpers that every folder's CMakeLists uses.

if(WIN32)
  # The GCC runtime is linked as DLLs: with a static runtime in each module, an exception
  # thrown in one module and caught in another terminates the process.
  set(TINTARO_WINDOWS ON)
  add_compile_options(-Wall -Wextra)
  set(TINTARO_RUNTIME_DLLS
      /usr/lib/gcc/i686-w64-mingw32/12-posix/libgcc_s_dw2-1.dll
      /usr/lib/gcc/i686-w64-mingw32/12-posix/libstdc++-6.dll
      /usr/i686-w64-mingw32/lib/libwinpthread-1.dll)
  file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  file(COPY ${TINTARO_RUNTIME_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
else()
  set(TINTARO_LINUX ON)
  add_compile_options(-m32 -Wall -Wextra)
  add_link_options(-m32)
  if(TINTARO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
  endif()
endif()

# One CTest test per GoogleTest executable: under Wine every start costs about half a second.
function(tintaro_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} gtest gmock gtest_main)
  target_compile_definitions(${name} PRIVATE
      TINTARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      TINTARO_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT 1200)
endfunction()

# Header-only libraries from Debian (JSON, command line) for the stand-in host and the
# tools. Only their own folders are put on the include path, so that the Windows build
# does not see the Linux system headers.
set(TINTARO_THIRDPARTY_DIR ${CMAKE_BINARY_DIR}/thirdparty/include)
file(MAKE_DIRECTORY ${TINTARO_THIRDPARTY_DIR})
foreach(dir nlohmann CLI)
  if(NOT EXISTS ${TINTARO_THIRDPARTY_DIR}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${TINTARO_THIRDPARTY_DIR}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(thirdparty_headers INTERFACE)
target_include_directories(thirdparty_headers SYSTEM INTERFACE ${TINTARO_THIRDPARTY_DIR})
