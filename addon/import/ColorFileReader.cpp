// Reading a colour file: splitting it into lines, descrambling each in one fixed line
// buffer, and turning colour lines into records and text lines into the information text.
#include "addon/import/ColorFileReader.h"

#include <cstdio>
#include <cstring>

#include "addon/host/HostAlerts.h"
#include "addon/host/HostMemory.h"
#include "addon/host/HostText.h"
#include "addon/host/HostTypes.h"
#include "addon/import/Scrambling.h"
#include "addon/state/ModuleState.h"

namespace {

constexpr int16_t kSyntaxErrorAlert = 32555;
constexpr int32_t kLineBufferSize = kMaxStoredLine + 1;  // room for the terminating NUL
constexpr int32_t kMaxNameLength = RalData::kNameSize - 1;
static_assert(kLineBufferSize == 1024);

int32_t ShowSyntaxError(int32_t lineNumber) {
  ResourceBracket bracket;
  char number[12];  // "-2147483648" and its NUL
  std::sprintf(number, "%d", lineNumber);
  HostAlertWithText(kSyntaxErrorAlert, number);
  return ParseError;
}

int32_t ReadColourLine(char* line, int32_t lineNumber, VAArray<RalData>* colours) {
  char* tab = FindChar('\t', line, kWholeText);
  if (tab == nullptr) return ShowSyntaxError(lineNumber);
  char* const numbers = tab + 1;
  if (tab - line > kMaxNameLength) tab = line + kMaxNameLength;
  *tab = '\0';

  RalData record;
  std::strncpy(record.name, line, kMaxNameLength);
  record.name[kMaxNameLength] = '\0';
  if (std::sscanf(numbers, "%d\t%d\t%d", &record.r, &record.g, &record.b) != 3) return ParseAbort;
  colours->Push(record);
  return ParseOk;
}

// `infoLength` is the length of the text already in `infoText`, kept by the caller so that
// the text is not measured again for every line.
void AppendTextLine(char* line, int32_t length, char* infoText, int32_t* infoLength) {
  if (static_cast<unsigned char>(line[length - 1]) >= 0x80) line[length - 1] = '\0';
  const char* text = line + 1;  // the marker is not shown
  const int32_t textLength = static_cast<int32_t>(std::strlen(text));
  if (*infoLength + textLength + 2 >= kInfoTextSize) return;
  char* end = infoText + *infoLength;
  std::memcpy(end, text, textLength);
  std::memcpy(end + textLength, "\r\n", 3);
  *infoLength += textLength + 2;
}

int32_t InfoTextLength(const char* infoText) {
  // A buffer without a NUL counts as full, so nothing is ever appended beyond it.
  const void* nul = std::memchr(infoText, '\0', kInfoTextSize);
  return nul ? static_cast<int32_t>(static_cast<const char*>(nul) - infoText) : kInfoTextSize;
}

}  // namespace

StoredLine NextStoredLine(const char* data, int32_t length, int32_t position) {
  const char* start = data + position;
  const char* cr = FindChar('\r', start, length - position);
  StoredLine line{position, cr ? static_cast<int32_t>(cr - start) : length - position, 0};
  line.next = position + line.stored;
  if (cr != nullptr) {
    ++line.next;
    if (line.next < length && data[line.next] == '\n') ++line.next;
  }
  return line;
}

int32_t ParseColorFile(const char* data, int32_t length, VAArray<RalData>* colours, char* infoText) {
  if (length <= 0) return ParseOk;
  char line[kLineBufferSize];
  // Reading a line writes only within its own stored bytes, so clearing what the previous
  // line wrote leaves the buffer exactly as clearing all of it would, at a fraction of the
  // cost for the short lines colour files are made of.
  int32_t written = kLineBufferSize;
  int32_t infoLength = InfoTextLength(infoText);
  int32_t position = 0;
  for (int32_t lineNumber = 1; position < length; ++lineNumber) {
    const StoredLine stored = NextStoredLine(data, length, position);
    ClearMemory(line, static_cast<uint32_t>(written));
    if (stored.stored >= kLineBufferSize) return ParseError;
    CopyMemory(line, data + stored.start, static_cast<uint32_t>(stored.stored));
    written = stored.stored;
    position = stored.next;

    const int32_t contentLength = static_cast<int32_t>(std::strlen(line));
    if (contentLength == 0) continue;
    DescrambleLine(line, contentLength);
    ConvertPlatformChars(kPlatformWindows, line, contentLength, kPlatformWindows, kDefaultCharCode);
    if (StartsColourLine(line[0])) {
      const int32_t result = ReadColourLine(line, lineNumber, colours);
      if (result != ParseOk) return result;
    } else {
      AppendTextLine(line, contentLength, infoText, &infoLength);
    }
  }
  return ParseOk;
}
