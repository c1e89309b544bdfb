// File objects over the real file system: a file at a location, opened and read whole.
// Every operation asks the fault injection once ("file"), so that a sweep can fail each one.
#include <fstream>
#include <limits>
#include <string>
#include <system_error>
#include "standin/base/StandinControl.h"
#include "standin/files/FileLibrary.h"
#include "standin/files/PathCodec.h"

struct HostFile::Data {
  std::string path;
  HostResult status;
  std::ifstream stream;
};

namespace {

int32_t handlesAtLastClose = -1;
bool Injected() { return standin::ShouldFail(standin::FaultOperation::kFile); }

HostResult StatusOf(const std::string& path, int32_t notFoundOption) {
  if (Injected()) return kHostFileIOError;
  if (path.empty()) return kHostFileEmptyLocation;
  std::error_code error;
  const bool found = std::filesystem::is_regular_file(standin::files::ToFileSystemPath(path), error);
  return found || notFoundOption != kFileNotFoundFails ? 0 : kHostFileNotFound;
}

}  // namespace

HostFile::HostFile(const HostFileLocation& location, int32_t notFoundOption, HostResult* status)
    : data_(new Data{HostFileLibrary::PathOf(location), 0, {}}) {
  standin::CountCreated("file");
  data_->status = StatusOf(data_->path, notFoundOption);
  *status = data_->status;
}

HostFile::~HostFile() {
  delete data_;
  standin::CountReleased("file");
}

HostResult HostFile::Open(int32_t mode) {
  if (Injected()) return kHostFileIOError;
  if (mode != kFileOpenRead) return kHostFileBadMode;
  if (data_->status != 0) return data_->status;
  data_->stream.close();
  data_->stream.clear();
  data_->stream.open(standin::files::ToFileSystemPath(data_->path), std::ios::binary);
  return data_->stream.is_open() ? 0 : kHostFileIOError;
}

HostResult HostFile::GetDataLength(uint32_t* length) {
  if (Injected()) return kHostFileIOError;
  std::ifstream& stream = data_->stream;
  if (!stream.is_open()) return kHostFileNotOpen;
  const std::streampos here = stream.tellg();
  stream.seekg(0, std::ios::end);
  const std::streamoff size = stream.tellg();
  stream.seekg(here);
  if (!stream || size < 0 || size > std::streamoff{std::numeric_limits<uint32_t>::max()}) {
    stream.clear();
    return kHostFileIOError;
  }
  *length = static_cast<uint32_t>(size);
  return 0;
}

HostResult HostFile::Read(void* block, uint32_t length, uint32_t* bytesRead) {
  *bytesRead = 0;
  if (Injected()) return kHostFileIOError;
  std::ifstream& stream = data_->stream;
  if (!stream.is_open()) return kHostFileNotOpen;
  stream.read(static_cast<char*>(block), static_cast<std::streamsize>(length));
  *bytesRead = static_cast<uint32_t>(stream.gcount());
  if (stream.bad()) return kHostFileIOError;
  stream.clear();
  return *bytesRead == length ? 0 : kHostFileEndOfData;
}

HostResult HostFile::Close() {
  if (Injected()) return kHostFileIOError;
  if (!data_->stream.is_open()) return kHostFileNotOpen;
  data_->stream.close();
  handlesAtLastClose = standin::LiveCount("handle");
  return 0;
}

int32_t standin::HandlesLiveAtLastFileClose() { return handlesAtLastClose; }
