// The notices of what an import left out.
#include "standin/program/LeftOut.h"
#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include "addon/host/HostDialogs.h"
#include "addon/import/ColorFileReader.h"
#include "addon/import/Scrambling.h"
#include "standin/base/Cp1251.h"
#include "standin/files/FileLibrary.h"

namespace standin::host {
namespace {

constexpr size_t kChunk = 1 << 16;

// Whether a stored line is a colour line, as the reader tells: its content ends at the first
// NUL, and it is descrambled (in `scratch`, which keeps its room from line to line) before
// its first character is looked at.
bool IsColourLine(const std::string& line, std::string* scratch) {
  scratch->assign(line, 0, std::min(line.find('\0'), line.size()));
  if (scratch->empty()) return false;
  DescrambleLine(&(*scratch)[0], static_cast<int32_t>(scratch->size()));
  const char first = (*scratch)[0];
  return (first >= '0' && first <= '9') || (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
}

// The colour lines of a file the reader read whole (so no line is too long), counted line by
// line: the host keeps no more of a large file than one line. A line ends at a CR, and an LF
// right after that CR belongs to no line.
std::optional<int64_t> CountColourLines(const std::string& nativePath) {
  std::ifstream in(HostFileLibrary::FileSystemPath(nativePath), std::ios::binary);
  if (!in) return std::nullopt;
  int64_t colours = 0;
  std::string line;
  std::string scratch;
  bool afterCr = false;
  char chunk[kChunk];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    const size_t size = static_cast<size_t>(in.gcount());
    size_t i = afterCr && chunk[0] == '\n' ? 1 : 0;
    afterCr = false;
    while (i < size) {
      const char* cr = static_cast<const char*>(std::memchr(chunk + i, '\r', size - i));
      const size_t end = cr == nullptr ? size : static_cast<size_t>(cr - chunk);
      if (line.size() + (end - i) > static_cast<size_t>(kMaxStoredLine)) {
        return std::nullopt;  // not the file the reader read
      }
      line.append(chunk + i, end - i);
      if (cr == nullptr) break;
      colours += IsColourLine(line, &scratch) ? 1 : 0;
      line.clear();
      i = end + 1;
      if (i == size) afterCr = true;
      else if (chunk[i] == '\n') ++i;
    }
  }
  return colours + (IsColourLine(line, &scratch) ? 1 : 0);
}

std::string Quoted(const std::string& cp1251) { return "\"" + Cp1251ToUtf8(cp1251) + "\""; }

void RowsBeyondTheList(const UserScript& script, const DialogOutcome& dialog, std::vector<std::string>* notices) {
  if (!script.selectRows) return;
  const size_t shown = dialog.rows.size();
  size_t beyond = 0;
  int16_t first = 0;
  for (const int16_t row : *script.selectRows) {
    if (static_cast<size_t>(row) <= shown) continue;
    if (beyond++ == 0) first = row;
  }
  if (beyond == 0) return;
  notices->push_back("--select: " + std::to_string(beyond) + " of the rows asked for lie beyond the " +
                     std::to_string(shown) + " rows of the list, from row " + std::to_string(first) + " on");
}

void ColoursBeyondTheList(const UserScript& script, const DialogOutcome& dialog, std::vector<std::string>* notices) {
  // Only a full list can have left colours out.
  if (!script.file || dialog.rows.size() < static_cast<size_t>(kListMaxItems)) return;
  const std::optional<int64_t> colours = CountColourLines(*script.file);
  if (!colours || *colours <= kListMaxItems) return;
  notices->push_back("the file holds " + std::to_string(*colours) + " colours; the list shows only the first " +
                     std::to_string(kListMaxItems));
}

void CreationsRefused(const std::map<int32_t, int32_t>& refusedFull, std::vector<std::string>* notices) {
  for (const auto& [type, count] : refusedFull) {
    notices->push_back(std::to_string(count) +
                       (type == kAttributeTypeMaterial ? std::string(" colours not created as materials")
                                                       : " attributes of type " + std::to_string(type) + " not created") +
                       ": the database holds the most of that type it can (" + std::to_string(kMaxAttributesPerType) + ")");
  }
}

}  // namespace

std::vector<std::string> LeftOutNotices(const UserScript& script, const ImportOutcome& outcome,
                                        const std::map<int32_t, int32_t>& refusedFull) {
  std::vector<std::string> notices;
  if (outcome.dialog) {
    ColoursBeyondTheList(script, *outcome.dialog, &notices);
    RowsBeyondTheList(script, *outcome.dialog, &notices);
    for (const std::string& name : outcome.dialog->unmatchedNames)
      notices.push_back("--select-name " + Quoted(name) + ": no row of the list has that name");
  }
  CreationsRefused(refusedFull, &notices);
  return notices;
}

}  // namespace standin::host
