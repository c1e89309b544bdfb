# Compiler flags of both builds and the helpers that every folder's CMakeLists uses.

if(WIN32)
  # The GCC runtime is linked as DLLs: with a static runtime in each module, an exception
  # thrown in one module and caught in another terminates the process.
  set(TINTARO_WINDOWS ON)
  add_compile_options(-Wall -Wextra)
  # Reproducible binaries: the linker would stamp each with the time of the link, and the
  # compiler would keep the checkout's path in what a release records of its sources.
  add_link_options(-Wl,--no-insert-timestamp)
  add_compile_options($<$<CONFIG:Release>:-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=>)
  # The compiler says where its own runtime lies, whichever GCC version is installed.
  set(TINTARO_RUNTIME_DLLS)
  foreach(dll libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    # A name the compiler does not know comes back unchanged.
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
      message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where its ${dll} is")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND TINTARO_RUNTIME_DLLS "${path}")
  endforeach()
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

# Header-only libraries from Debian (JSON, command line, PNG writing) for the stand-in host and the
# tools. Only their own folders are put on the include path, so that the Windows build
# does not see the Linux system headers.
set(TINTARO_THIRDPARTY_DIR ${CMAKE_BINARY_DIR}/thirdparty/include)
file(MAKE_DIRECTORY ${TINTARO_THIRDPARTY_DIR})
foreach(dir nlohmann CLI stb)
  if(NOT EXISTS ${TINTARO_THIRDPARTY_DIR}/${dir})
    file(CREATE_LINK /usr/include/${dir} ${TINTARO_THIRDPARTY_DIR}/${dir} SYMBOLIC)
  endif()
endforeach()
add_library(thirdparty_headers INTERFACE)
target_include_directories(thirdparty_headers SYSTEM INTERFACE ${TINTARO_THIRDPARTY_DIR})

# A program that runs the add-on's reader outside the host (the palette tool, the fuzz
# targets) holds the host's services itself: the stand-in's static base and toolkit, which
# the add-on's code then links instead of the host base library (addon/CMakeLists.txt), and
# the module's resources compiled in; so it needs neither the host's library nor the module.
function(tintaro_link_reader_host target)
  set_target_properties(${target} PROPERTIES TINTARO_HOST_SERVICES "standin_toolkit;standin_base")
  target_link_libraries(${target} PRIVATE reader_resources)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/TintaroCheckHeaders.cmake)

# The palette tool's libraries: colour management (Little CMS 2), XML (pugixml) and zip
# (minizip over zlib) and Unicode normalisation (utf8proc). Linux takes Debian's i386 packages; Windows links the static builds
# that scripts/windows-libs makes from Debian's source packages in build/deps, so that
# palette.exe needs no DLLs beyond the GCC runtime.
add_library(palette_libraries INTERFACE)
if(TINTARO_WINDOWS)
  set(TINTARO_MINGW_LIBS ${CMAKE_BINARY_DIR}/../deps/mingw CACHE PATH "The static mingw libraries of scripts/windows-libs")
  if(NOT EXISTS ${TINTARO_MINGW_LIBS}/built)
    message(FATAL_ERROR "${TINTARO_MINGW_LIBS} holds no libraries: run scripts/windows-libs (scripts/build does)")
  endif()
  target_include_directories(palette_libraries SYSTEM INTERFACE ${TINTARO_MINGW_LIBS}/include)
  target_link_libraries(palette_libraries INTERFACE
      ${TINTARO_MINGW_LIBS}/lib/liblcms2.a ${TINTARO_MINGW_LIBS}/lib/libpugixml.a
      ${TINTARO_MINGW_LIBS}/lib/libminizip.a ${TINTARO_MINGW_LIBS}/lib/libutf8proc.a
      /usr/i686-w64-mingw32/lib/libz.a)
  target_compile_definitions(palette_libraries INTERFACE UTF8PROC_STATIC)
elseif(TINTARO_SANITIZE)
  target_link_libraries(palette_libraries INTERFACE lcms2 pugixml minizip utf8proc z)
else()
  # Linked in where Debian ships them so: a short run of the tool would otherwise spend much
  # of its time loading and relocating shared libraries. Little CMS comes shared only.
  # "-l:FILE" has the linker find that very file in its own (i386) search path.
  target_link_libraries(palette_libraries INTERFACE lcms2 -l:libpugixml.a -l:libminizip.a -l:libutf8proc.a -l:libz.a)
endif()
