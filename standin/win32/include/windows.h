// Linux stand-in of the Windows API subset the add-on and the toolkit use. The device
// context is a pixel buffer, so drawing is checked pixel by pixel as on Windows.
#pragma once
#include <cstdint>

#if defined(_WIN32)
#  error "use the real <windows.h> on Windows"
#endif

#define WIN32_STANDIN_API __attribute__((visibility("default")))
#define WINAPI
#define CALLBACK

typedef int BOOL;
typedef unsigned int UINT;
typedef uint32_t DWORD;
typedef uint32_t COLORREF;
typedef void* HANDLE;
typedef void* HINSTANCE;
typedef HINSTANCE HMODULE;
typedef void* LPVOID;
typedef char* LPSTR;
typedef struct HDC__* HDC;
typedef void* HGDIOBJ;
typedef struct HBRUSH__* HBRUSH;

#ifndef TRUE
#  define TRUE 1
#  define FALSE 0
#endif

struct RECT {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};
typedef RECT* LPRECT;

#define RGB(r, g, b) ((COLORREF)(((uint8_t)(r)) | ((uint32_t)((uint8_t)(g)) << 8) | ((uint32_t)((uint8_t)(b)) << 16)))
#define GetRValue(c) ((uint8_t)(c))
#define GetGValue(c) ((uint8_t)((c) >> 8))
#define GetBValue(c) ((uint8_t)((c) >> 16))

#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_TOPLEFT (BF_TOP | BF_LEFT)
#define BF_TOPRIGHT (BF_TOP | BF_RIGHT)
#define BF_BOTTOMLEFT (BF_BOTTOM | BF_LEFT)
#define BF_BOTTOMRIGHT (BF_BOTTOM | BF_RIGHT)
#define BF_ADJUST 0x2000

#define CLR_INVALID 0xFFFFFFFFu

// System colour indexes: the window background and the classic 3-D frame.
#define COLOR_WINDOW 5
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_BTNSHADOW 16
#define COLOR_BTNHIGHLIGHT 20

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

extern "C" {
WIN32_STANDIN_API BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);
WIN32_STANDIN_API HBRUSH CreateSolidBrush(COLORREF color);
WIN32_STANDIN_API int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
WIN32_STANDIN_API BOOL DeleteObject(HGDIOBJ object);
WIN32_STANDIN_API DWORD GetSysColor(int index);
// The module file holding `address` when `module` is the address of a module's resource
// table (Linux module instances are that address); the program file for nullptr.
WIN32_STANDIN_API DWORD GetModuleFileNameA(HMODULE module, LPSTR buffer, DWORD size);
}
