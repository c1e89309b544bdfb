// The start-up that Microsoft's static runtime links into each module it builds, for the
// modules built here in the MSVC ABI: the entry, the static initialisers, the module's own
// exit table and the few C++ runtime pieces that neither ucrtbase.dll nor vcruntime140.dll
// export. vcruntime140.dll does export __std_terminate, so that one is not here.
#include "msvc/ModuleStartup.h"

#include <corecrt_startup.h>
#include <malloc.h>
#include <windows.h>

#include <cstddef>
#include <new>
#include <typeinfo>

// ---- Static initialisers -----------------------------------------------------------------
// The compiler puts a pointer to each dynamic initialiser of the module into a section
// .CRT$XCU (C initialisers, which may fail, into .CRT$XI*); the linker orders the .CRT$
// sections by the name after the $. These empty entries mark the ends of both runs, and the
// runtime's _initterm calls what lies between, skipping the null padding the linker may add.
#pragma section(".CRT$XIA", long, read)
#pragma section(".CRT$XIZ", long, read)
#pragma section(".CRT$XCA", long, read)
#pragma section(".CRT$XCZ", long, read)
__declspec(allocate(".CRT$XIA")) static _PIFV firstCInitialiser[] = {nullptr};
__declspec(allocate(".CRT$XIZ")) static _PIFV endOfCInitialisers[] = {nullptr};
__declspec(allocate(".CRT$XCA")) static _PVFV firstCxxInitialiser[] = {nullptr};
__declspec(allocate(".CRT$XCZ")) static _PVFV endOfCxxInitialisers[] = {nullptr};
// Microsoft's <corecrt_startup.h> declares these; Wine's does not.
extern "C" void __cdecl _initterm(_PVFV *first, _PVFV *end);
extern "C" int __cdecl _initterm_e(_PIFV *first, _PIFV *end);

// ---- The module's exit table -------------------------------------------------------------
// Destructors of the module's statics and the functions it gives atexit must run when the
// module is unloaded, not when the process ends: by then its code is gone. So the module keeps
// its own table, kept by the runtime's table functions (which lock it), as Microsoft's static
// runtime does. The compiler registers each static's destructor through atexit.
static _onexit_table_t moduleExitTable;

// Wine's <stdlib.h> declares atexit and _onexit as imports from the runtime DLL, which does
// not export them: they are defined here under their symbol names, beside the import pointer
// (__imp_) through which such a declaration calls.
extern "C" _onexit_t __cdecl moduleOnExit(_onexit_t function) __asm__("__onexit");
extern "C" _onexit_t __cdecl moduleOnExit(_onexit_t function) {
  return _register_onexit_function(&moduleExitTable, function) == 0 ? function : nullptr;
}
extern "C" int __cdecl moduleAtExit(_PVFV function) __asm__("_atexit");
extern "C" int __cdecl moduleAtExit(_PVFV function) {
  // The table calls each entry as an _onexit_t and ignores its result, as Microsoft's does.
  return moduleOnExit(reinterpret_cast<_onexit_t>(reinterpret_cast<void *>(function))) ? 0 : -1;
}
extern "C" const void *const moduleOnExitImport __asm__("__imp___onexit") =
    reinterpret_cast<const void *>(&moduleOnExit);
extern "C" const void *const moduleAtExitImport __asm__("__imp__atexit") =
    reinterpret_cast<const void *>(&moduleAtExit);

// ---- type_info -----------------------------------------------------------------------------
// Every type descriptor the compiler emits points at type_info's vftable, which Microsoft's
// static runtime defines and no runtime DLL exports. Its one entry is the deleting destructor;
// the descriptors are static data, never destroyed, so it only hands back its object.
static void *__thiscall typeInfoDeletingDestructor(void *self, unsigned) { return self; }
extern "C" const void *const typeInfoVftable[] __asm__("??_7type_info@@6B@") = {
    reinterpret_cast<const void *>(&typeInfoDeletingDestructor)};

// libc++ declares std::type_info with the same layout as Microsoft's and leaves its members to
// the runtime; vcruntime140 does the work. Undecorated names are cached in a list per module,
// freed when the module stops.
static SLIST_HEADER typeNames;
extern "C" {
struct __std_type_info_data;
const char *__cdecl __std_type_info_name(__std_type_info_data *, PSLIST_HEADER);
int __cdecl __std_type_info_compare(const __std_type_info_data *, const __std_type_info_data *);
size_t __cdecl __std_type_info_hash(const __std_type_info_data *);
void __cdecl __std_type_info_destroy_list(PSLIST_HEADER);
}
static const __std_type_info_data *typeInfoData(const std::type_info *type) {
  // The data follows the vftable pointer, as Microsoft's type_info lays it out.
  return reinterpret_cast<const __std_type_info_data *>(reinterpret_cast<const char *>(type) + sizeof(void *));
}
const char *std::type_info::name() const noexcept {
  return __std_type_info_name(const_cast<__std_type_info_data *>(typeInfoData(this)), &typeNames);
}
int std::type_info::__compare(const type_info &other) const noexcept {
  return __std_type_info_compare(typeInfoData(this), typeInfoData(&other));
}
size_t std::type_info::hash_code() const noexcept { return __std_type_info_hash(typeInfoData(this)); }

// ---- Out of memory -----------------------------------------------------------------------
// The standard exceptions that operator new raises, thrown as the MSVC ABI throws them: a
// catch of std::bad_alloc or std::exception in any module matches them by their type names.
std::exception::~exception() noexcept = default;
const char *std::exception::what() const noexcept { return "Unknown exception"; }
std::bad_alloc::bad_alloc() noexcept = default;
std::bad_alloc::~bad_alloc() noexcept = default;
const char *std::bad_alloc::what() const noexcept { return "bad allocation"; }
const std::nothrow_t std::nothrow{};

// Every form of operator new and delete that the compiler may call. A failed allocation asks
// the handler of _set_new_handler (the runtime's _callnewh) and tries again while it succeeds,
// then raises std::bad_alloc, as Microsoft's operator new does.
extern "C" int __cdecl _callnewh(size_t size);  // Microsoft's <new.h>, which Wine lacks

template <typename Allocate> static void *allocateOrThrow(std::size_t size, Allocate allocate) {
  for (;;) {
    if (void *block = allocate(size == 0 ? 1 : size)) return block;
    if (_callnewh(size) == 0) throw std::bad_alloc();
  }
}
template <typename Allocate> static void *allocateOrNull(std::size_t size, Allocate allocate) noexcept {
  try {
    return allocateOrThrow(size, allocate);
  } catch (const std::bad_alloc &) {
    return nullptr;
  }
}
static void *plainBlock(std::size_t size) { return malloc(size); }
static auto alignedBlock(std::align_val_t alignment) {
  return [alignment](std::size_t size) { return _aligned_malloc(size, static_cast<std::size_t>(alignment)); };
}

void *operator new(std::size_t size) { return allocateOrThrow(size, plainBlock); }
void *operator new[](std::size_t size) { return allocateOrThrow(size, plainBlock); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept { return allocateOrNull(size, plainBlock); }
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept { return allocateOrNull(size, plainBlock); }
void *operator new(std::size_t size, std::align_val_t alignment) { return allocateOrThrow(size, alignedBlock(alignment)); }
void *operator new[](std::size_t size, std::align_val_t alignment) { return allocateOrThrow(size, alignedBlock(alignment)); }
void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept {
  return allocateOrNull(size, alignedBlock(alignment));
}
void *operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept {
  return allocateOrNull(size, alignedBlock(alignment));
}
void operator delete(void *block) noexcept { free(block); }
void operator delete[](void *block) noexcept { free(block); }
void operator delete(void *block, std::size_t) noexcept { free(block); }
void operator delete[](void *block, std::size_t) noexcept { free(block); }
void operator delete(void *block, const std::nothrow_t &) noexcept { free(block); }
void operator delete[](void *block, const std::nothrow_t &) noexcept { free(block); }
void operator delete(void *block, std::align_val_t) noexcept { _aligned_free(block); }
void operator delete[](void *block, std::align_val_t) noexcept { _aligned_free(block); }
void operator delete(void *block, std::size_t, std::align_val_t) noexcept { _aligned_free(block); }
void operator delete[](void *block, std::size_t, std::align_val_t) noexcept { _aligned_free(block); }
void operator delete(void *block, std::align_val_t, const std::nothrow_t &) noexcept { _aligned_free(block); }
void operator delete[](void *block, std::align_val_t, const std::nothrow_t &) noexcept { _aligned_free(block); }

// ---- Floating point ----------------------------------------------------------------------
// The compiler refers to _fltused from every object that uses floating point; Microsoft's
// runtime once linked its floating-point support by it. The value is the one it defines.
extern "C" int _fltused = 0x9875;

// ---- SafeSEH -----------------------------------------------------------------------------
// The load configuration points at the table of the module's exception handlers, which lld
// fills in. Without this record lld marks the image NO_SEH, and Windows would then refuse
// every handler of the module (Wine does not check). The record is the one Windows has read
// since it brought SafeSEH, ending at the handler count.
extern "C" const void *__safe_se_handler_table[];
extern "C" const char __safe_se_handler_count;  // its address is the count
extern "C" const IMAGE_LOAD_CONFIG_DIRECTORY32 _load_config_used = {
    sizeof(IMAGE_LOAD_CONFIG_DIRECTORY32), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    reinterpret_cast<DWORD>(__safe_se_handler_table), reinterpret_cast<DWORD>(&__safe_se_handler_count)};
static_assert(sizeof(IMAGE_LOAD_CONFIG_DIRECTORY32) == 0x48, "the load configuration ends at SEHandlerCount");
static_assert(offsetof(IMAGE_LOAD_CONFIG_DIRECTORY32, SEHandlerTable) == 0x40, "SEHandlerTable at 0x40");

// ---- Start and stop ----------------------------------------------------------------------
bool startModule() {
  if (_initialize_onexit_table(&moduleExitTable) != 0) return false;
  if (_initterm_e(firstCInitialiser, endOfCInitialisers) != 0) return false;
  _initterm(firstCxxInitialiser, endOfCxxInitialisers);
  return true;
}

void stopModule() {
  _execute_onexit_table(&moduleExitTable);
  __std_type_info_destroy_list(&typeNames);
}

// ---- The DLL entry -----------------------------------------------------------------------
// Windows calls this entry; it calls the module's DllMain between starting and stopping the
// module. A module without a DllMain gets one that agrees to everything, as with Microsoft's
// runtime; so does a program, which links this file for the pieces above.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
extern "C" BOOL WINAPI defaultDllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#pragma comment(linker, "/alternatename:_DllMain@12=_defaultDllMain@12")

extern "C" BOOL WINAPI _DllMainCRTStartup(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  switch (reason) {
  case DLL_PROCESS_ATTACH: {
    if (!startModule()) return FALSE;
    BOOL attached = DllMain(instance, reason, reserved);
    if (!attached) {
      // Windows unloads a module that refused to attach without telling it again.
      DllMain(instance, DLL_PROCESS_DETACH, reserved);
      stopModule();
    }
    return attached;
  }
  case DLL_PROCESS_DETACH: {
    BOOL detached = DllMain(instance, reason, reserved);
    stopModule();
    return detached;
  }
  default:
    return DllMain(instance, reason, reserved);
  }
}
