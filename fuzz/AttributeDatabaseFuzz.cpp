// Fuzz target: the attribute database file. Any bytes either load as a database or are
// refused with an AttributeFileError, never a crash or another error; and what loads, saved
// and loaded again, is the same database record for record and byte for byte.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/ReaderRun.h"
#include "standin/attributes/AttributeFile.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own in memory, gone with the process: a save is synced, which
// on a disk would be the whole cost of every run.
struct ScratchFolder {
  fs::path path;
  ScratchFolder() {
    const fs::path shm = "/dev/shm";
    path = (fs::is_directory(shm) ? shm : fs::temp_directory_path()) / ("tintaro-fuzz-db-" + std::to_string(getpid()));
    fs::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

const fs::path& Folder() {
  static const ScratchFolder folder;
  return folder.path;
}

void RequireSame(const standin::AttributeDatabase& loaded, const standin::AttributeDatabase& again) {
  fuzzhost::Require(loaded.Types() == again.Types(), "the types of the database differ after a save and a load");
  for (const int32_t type : loaded.Types()) {
    const auto& before = loaded.OfType(type);
    const auto& after = again.OfType(type);
    fuzzhost::Require(before.size() == after.size(), "a type holds another number of records after a save and a load");
    for (size_t i = 0; i < before.size(); ++i) {
      const AttributeRecord one = before.Get(i), other = after.Get(i);
      if (std::memcmp(&one, &other, sizeof one) == 0) continue;
      std::fprintf(stderr, "type %d, record %zu\n", type, i);
      fuzzhost::Require(false, "a record differs after a save and a load");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path input = Folder() / "input.json";
  const fs::path saved = Folder() / "saved.json";
  {
    std::ofstream file(input, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    fuzzhost::Require(static_cast<bool>(file.flush()), "the input could not be written");
  }
  standin::AttributeDatabase loaded;
  try {
    loaded = standin::LoadAttributeDatabase(input);
  } catch (const standin::AttributeFileError& e) {
    fuzzhost::Require(e.fault() == standin::FileFault::kNone, "a file that was read whole is not refused as a database");
    return 0;
  }
  standin::SaveAttributeDatabase(loaded, saved);
  RequireSame(loaded, standin::LoadAttributeDatabase(saved));
  return 0;
}
