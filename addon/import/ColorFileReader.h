// The colour file reader: the only part that knows the colour file format.
#pragma once
#include <cstdint>
#include "addon/core/RalData.h"
#include "addon/core/VAArray.h"

constexpr int32_t ParseOk = 0;
constexpr int32_t ParseAbort = 1;  // a colour line without three numbers
constexpr int32_t ParseError = 2;  // a line too long, or a colour line without a TAB

constexpr int32_t kInfoTextSize = 1024;
constexpr int32_t kMaxStoredLine = 1023;

// Appends one record per colour line to `colours` and every text line to `infoText`
// (kInfoTextSize bytes, NUL-terminated on entry). Reads nothing beyond `length` bytes.
int32_t ParseColorFile(const char* data, int32_t length, VAArray<RalData>* colours, char* infoText);
