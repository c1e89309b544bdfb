# Cross toolchain for modules in the host's own C++ ABI, Microsoft's: 32-bit Windows with
# Debian's clang and lld, Wine's C runtime and Windows headers, and the header-only parts of
# libc++ that need no C++ runtime library (no Microsoft headers or libraries exist here).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(TINTARO_MSVC_ABI ON)

set(triple i686-pc-windows-msvc)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET ${triple})
set(CMAKE_CXX_COMPILER_TARGET ${triple})
# llvm-rc compiles the generated resource scripts unchanged; its .res goes straight to lld-link.
set(CMAKE_RC_COMPILER llvm-rc)
set(CMAKE_LINKER lld-link)
set(CMAKE_AR llvm-ar)
set(CMAKE_RANLIB llvm-ranlib)
set(TINTARO_DLLTOOL llvm-dlltool)

set(wine_include /usr/include/wine/wine)
if(NOT EXISTS ${wine_include}/msvcrt/math.h)
  message(FATAL_ERROR "${wine_include} lacks Wine's C runtime headers: install libwine-dev:i386 (scripts/build does)")
endif()
set(libcxx_include /usr/lib/llvm-14/include/c++/v1)
if(NOT EXISTS ${libcxx_include}/cstdint)
  message(FATAL_ERROR "${libcxx_include} lacks libc++'s headers: install libc++-14-dev (scripts/build does)")
endif()

# The C runtime is ucrtbase.dll with vcruntime140.dll, which every host built with a current
# Microsoft compiler already loads and every Windows since 10 carries (msvcrt.dll is the
# system's own private copy). Wine's headers describe it by default (_MSVCR_VER 140).
#
# Wine's <windows.h> defines these Interlocked functions inline, and clang has them as
# builtins: Wine's own go under other names.
set(defines)
foreach(name And64 CompareExchangePointer ExchangeAdd64 ExchangePointer Increment64 Decrement64 Or64 Xor64)
  string(APPEND defines " -D_Interlocked${name}=__wine_Interlocked${name}")
endforeach()
# WINE_UNICODE_NATIVE: WCHAR is wchar_t, as on Windows (Wine's headers make it char16_t in
# C++, so that L"..." would not pass to a W call).
string(APPEND defines " -DWINE_UNICODE_NATIVE")
# The C99 maths that Wine's <math.h> lacks come from msvc/include, between libc++ (which needs
# them) and Wine's headers.
set(c_includes "-isystem ${CMAKE_CURRENT_LIST_DIR}/../msvc/include -isystem ${wine_include}/msvcrt -isystem ${wine_include}/windows")
# -fno-stack-protector: no security cookie (/GS-), whose helpers live in the static runtime.
set(common "${c_includes}${defines} -fno-stack-protector")
set(CMAKE_C_FLAGS_INIT "${common}")
# /EHsc: C++ exceptions, extern "C" functions never throw. libc++ as headers only: no
# vcruntime headers, no library to link, no threads, no exported templates.
# -fno-threadsafe-statics: the thread-safe static guards need the static runtime's helpers.
set(CMAKE_CXX_FLAGS_INIT "-nostdinc++ -isystem ${libcxx_include} ${common} -fexceptions -fcxx-exceptions \
-Xclang -fexternc-nounwind -fno-threadsafe-statics -D_LIBCPP_NO_VCRUNTIME -D_LIBCPP_NO_AUTO_LINK \
-D_LIBCPP_HAS_NO_THREADS -D_LIBCPP_DISABLE_VISIBILITY_ANNOTATIONS -D_LIBCPP_DISABLE_EXTERN_TEMPLATE")
set(CMAKE_RC_FLAGS_INIT "-I ${wine_include}/windows")
# lld-link through clang: no default libraries (none exist), and no link timestamp so that
# the same sources give the same binary. Builds with debug information keep it as DWARF in
# the image, which winedbg reads (it names no function from CodeView); a release has none,
# since the build folder's paths in it would make each build folder's binary another.
# CMake hands the compile flags to the link too, where clang finds -nostdinc++ unused.
set(link "-fuse-ld=lld -nostdlib -Wl,/nodefaultlib -Wl,/Brepro -Wno-unused-command-line-argument")
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT "${link}")
  set(CMAKE_${kind}_LINKER_FLAGS_DEBUG_INIT "-Wl,/debug:dwarf")
  set(CMAKE_${kind}_LINKER_FLAGS_RELWITHDEBINFO_INIT "-Wl,/debug:dwarf")
endforeach()

# What CMake's platform files would add for Microsoft's own tools: no libraries beyond the
# ones a target names (the start-up library brings the runtime's), no debug runtime (there
# is none, so Debug links the same DLLs as Release) and DWARF instead of CodeView. The DLL
# runtime defines _DLL, by which libc++ imports the runtime's functions; the msvcrt.lib its
# objects ask for is left out by /nodefaultlib.
set(CMAKE_MSVC_RUNTIME_LIBRARY MultiThreadedDLL)
foreach(lang C CXX)
  set(CMAKE_${lang}_STANDARD_LIBRARIES "" CACHE STRING "Libraries every ${lang} target links")
  set(CMAKE_${lang}_FLAGS_DEBUG "-O0 -gdwarf" CACHE STRING "${lang} flags of Debug builds")
  set(CMAKE_${lang}_FLAGS_RELWITHDEBINFO "-O2 -gdwarf -DNDEBUG" CACHE STRING "${lang} flags of RelWithDebInfo builds")
endforeach()
# A test program needs the start-up library to link, which the compiler checks lack.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run")
