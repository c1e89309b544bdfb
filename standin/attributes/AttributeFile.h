// Saving the attribute database to a JSON file and loading it back, for the host program's
// --db option. Each record is written as its named fields and as its 232 raw bytes, so that
// a round trip keeps every byte; on loading, the named fields present win over the bytes,
// so that a person can edit a field by hand.
#pragma once
#include <stdexcept>
#include <string>
#include "standin/attributes/AttributeDatabase.h"

namespace standin {

// A file that cannot be read or written, or that does not hold a database; the message
// names the file and what is wrong with it.
class AttributeFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void SaveAttributeDatabase(const AttributeDatabase& database, const std::string& path);
// Reads the whole file before it builds anything; a damaged file leaves nothing behind.
AttributeDatabase LoadAttributeDatabase(const std::string& path);

}  // namespace standin
