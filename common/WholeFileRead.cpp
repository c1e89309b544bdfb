// Reading a file whole, over the platform's FileReader: the size bound is checked before the
// first byte is read and again as the bytes come, for a file that grows while it is read.
#include "common/WholeFile.h"
#include "common/WholeFileOutcome.h"
#include <vector>

namespace standin {

namespace {
constexpr size_t kReadChunk = 1 << 16;
}  // namespace

FileOutcome ReadWholeFile(const std::filesystem::path& path, std::string* bytes) {
  using wholefile::Action;
  using wholefile::Failure;
  FileReader reader;
  if (FileOutcome opened = reader.Open(path); !opened) return opened;
  if (reader.size() > kMaxWholeFileBytes) return Failure(Action::kRead, path, FileFault::kTooLarge);
  std::string read;
  read.reserve(static_cast<size_t>(reader.size()));
  // Through a buffer of its own, so that the string grows past the size reserved only for a
  // file that grew.
  std::vector<char> chunk(kReadChunk);
  for (;;) {
    size_t got = 0;
    if (FileOutcome piece = reader.Read(chunk.data(), chunk.size(), &got); !piece) return piece;
    if (got == 0) break;
    read.append(chunk.data(), got);
    if (read.size() > kMaxWholeFileBytes) return Failure(Action::kRead, path, FileFault::kTooLarge);
  }
  *bytes = std::move(read);
  return {};
}

}  // namespace standin
