// Text helpers of the host base library. Texts are 8-bit, code page 1251 on Windows.
#pragma once
#include <cstdint>
#include "addon/host/HostApi.h"
#include "addon/host/HostTypes.h"

// A length that takes a text whole: up to its terminating NUL, or to its end (as an unsigned
// length it reads 0xFFFFFFFF).
constexpr int32_t kWholeText = -1;
constexpr uint16_t kPlatformWindows = 0x5757;  // platform sign of Windows' character set
constexpr int32_t kDefaultCharCode = 0;        // code page 1251
constexpr int32_t kCaseInsensitive = 1;        // case mode of CompareTexts

// NUL-terminated copy without a bound.
HOST_API void CopyText(const char* source, char* target);
// First occurrence of `ch` within `length` bytes of `text`, or nullptr; a length of -1
// (kWholeText) searches up to the terminating NUL.
HOST_API char* FindChar(char ch, const char* text, int32_t length);
// Negative, zero or positive. A length of kWholeText takes the whole NUL-terminated text. Case mode
// kCaseInsensitive folds the Latin and the Cyrillic letters of code page 1251.
HOST_API int32_t CompareTexts(const char* a, int32_t lengthA, const char* b, int32_t lengthB,
                              int32_t caseMode, int32_t charCode);
// Converts `length` bytes of `text` in place between the character sets of two platforms.
HOST_API void ConvertPlatformChars(uint16_t fromPlatform, char* text, int32_t length,
                                   uint16_t toPlatform, int32_t charCode);
// printf-style debug output.
HOST_API void DebugPrint(const char* format, ...);
