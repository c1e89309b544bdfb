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

// One stored line of a colour file: `stored` bytes from `start`, its line break not among
// them; the next line begins at `next`.
struct StoredLine {
  int32_t start;
  int32_t stored;
  int32_t next;
};
// The line that begins at `position` (below `length`): it ends at the first CR, which with an
// LF right after it is the line break, or at the end of the data. A lone LF breaks no line.
StoredLine NextStoredLine(const char* data, int32_t length, int32_t position);

// A line whose first character is an ASCII digit or letter is a colour line; any other
// non-empty line is a text line.
inline bool StartsColourLine(char first) {
  return (first >= '0' && first <= '9') || (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
}

// Appends one record per colour line to `colours` and every text line to `infoText`
// (kInfoTextSize bytes, NUL-terminated on entry). Reads nothing beyond `length` bytes.
int32_t ParseColorFile(const char* data, int32_t length, VAArray<RalData>* colours, char* infoText);
