// The notices of what an import left out.
#include "standin/program/LeftOut.h"
#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>
#include "addon/host/HostDialogs.h"
#include "addon/import/ColorFileReader.h"
#include "addon/import/Scrambling.h"
#include "common/Cp1251.h"
#include "standin/files/FileLibrary.h"

namespace standin::host {
namespace {

constexpr size_t kChunk = 1 << 16;

// What telling a colour line needs of a stored line: its content ends at the first NUL, and
// once descrambled its first character is a letter or digit. A descrambled character takes
// masked bits of its predecessor only, the first those of the last: so the first character
// is the first of the two-character line of the content's first and last bytes, descrambled.
class StoredLine {
 public:
  void Take(const char* bytes, size_t size) {
    length_ += size;
    if (ended_) return;
    const char* nul = static_cast<const char*>(std::memchr(bytes, '\0', size));
    const size_t content = nul == nullptr ? size : static_cast<size_t>(nul - bytes);
    if (content > 0) {
      if (!started_) ends_[0] = bytes[0];
      ends_[1] = bytes[content - 1];
      started_ = true;
    }
    ended_ = nul != nullptr;
  }
  size_t Length() const { return length_; }
  bool IsColourLine() const {
    if (!started_) return false;
    char ends[2] = {ends_[0], ends_[1]};
    DescrambleLine(ends, 2);
    const char first = ends[0];
    return (first >= '0' && first <= '9') || (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  }

 private:
  size_t length_ = 0;
  bool started_ = false;  // content seen
  bool ended_ = false;    // its NUL seen
  char ends_[2] = {};     // the content's first and last bytes
};

// The colour lines of a file the reader read whole (so no line is too long), counted line by
// line: the host keeps no more of a large file than a chunk. A line ends at a CR, and an LF
// right after that CR belongs to no line.
std::optional<int64_t> CountColourLines(const std::string& nativePath) {
  std::ifstream in(HostFileLibrary::FileSystemPath(nativePath), std::ios::binary);
  if (!in) return std::nullopt;
  int64_t colours = 0;
  StoredLine line;
  bool afterCr = false;
  std::vector<char> chunk(kChunk);
  while (in.read(chunk.data(), kChunk) || in.gcount() > 0) {
    const size_t size = static_cast<size_t>(in.gcount());
    const char* bytes = chunk.data();
    size_t i = afterCr && bytes[0] == '\n' ? 1 : 0;
    afterCr = false;
    while (i < size) {
      const char* cr = static_cast<const char*>(std::memchr(bytes + i, '\r', size - i));
      const size_t end = cr == nullptr ? size : static_cast<size_t>(cr - bytes);
      line.Take(bytes + i, end - i);
      if (line.Length() > static_cast<size_t>(kMaxStoredLine)) return std::nullopt;  // not the file the reader read
      if (cr == nullptr) break;
      colours += line.IsColourLine() ? 1 : 0;
      line = StoredLine();
      i = end + 1;
      if (i == size) afterCr = true;
      else if (bytes[i] == '\n') ++i;
    }
  }
  return colours + (line.IsColourLine() ? 1 : 0);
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
