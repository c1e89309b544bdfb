// Saving the attribute database to a JSON file and loading it back, for the host program's
// --db option. Each record is written as its named fields and as its 232 raw bytes, so that
// a round trip keeps every byte; on loading, the named fields present win over the bytes,
// so that a person can edit a field by hand.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>
#include "common/WholeFile.h"
#include "standin/attributes/AttributeDatabase.h"

namespace standin {

// A file that cannot be read or written, or that does not hold a database; the message
// names the file and what is wrong with it. `fault` tells why a file could not be read or
// written, and is kNone for a file read whole that holds no usable database.
class AttributeFileError : public std::runtime_error {
 public:
  AttributeFileError(const std::string& message, FileFault fault) : std::runtime_error(message), fault_(fault) {}
  FileFault fault() const { return fault_; }

 private:
  FileFault fault_;
};

// Saves into the file `lock` (exclusive) holds, or under a lock of its own; the notices of the
// save (FileOutcome::notices) come back.
std::vector<std::string> SaveAttributeDatabase(const AttributeDatabase& database, const FileLock& lock);
std::vector<std::string> SaveAttributeDatabase(const AttributeDatabase& database, const std::filesystem::path& path);
// A damaged file leaves nothing behind; an object that repeats a key is damaged.
AttributeDatabase LoadAttributeDatabase(const std::filesystem::path& path);

}  // namespace standin
