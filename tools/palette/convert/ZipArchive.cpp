// minizip reads the archive through file functions over the bytes in memory.
#include "tools/palette/convert/ZipArchive.h"

#include <minizip/unzip.h>

#include <cstring>

#include "tools/palette/convert/FormatError.h"

namespace palette {

namespace {

struct MemoryFile {
  const std::string* bytes;
  ZPOS64_T position;
};

voidpf ZCALLBACK Open(voidpf opaque, const void*, int mode) {
  if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ) return nullptr;
  static_cast<MemoryFile*>(opaque)->position = 0;
  return opaque;
}

uLong ZCALLBACK Read(voidpf, voidpf stream, void* buffer, uLong size) {
  auto* file = static_cast<MemoryFile*>(stream);
  const ZPOS64_T total = file->bytes->size();
  const ZPOS64_T left = file->position < total ? total - file->position : 0;
  const uLong count = static_cast<uLong>(left < size ? left : size);
  std::memcpy(buffer, file->bytes->data() + file->position, count);
  file->position += count;
  return count;
}

uLong ZCALLBACK Write(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK Tell(voidpf, voidpf stream) { return static_cast<MemoryFile*>(stream)->position; }

long ZCALLBACK Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* file = static_cast<MemoryFile*>(stream);
  const ZPOS64_T total = file->bytes->size();
  ZPOS64_T base = 0;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = file->position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = total; break;
    default: return -1;
  }
  if (offset > total || base > total - offset) return -1;
  file->position = base + offset;
  return 0;
}

int ZCALLBACK Close(voidpf, voidpf) { return 0; }
int ZCALLBACK Error(voidpf, voidpf) { return 0; }

// The archive over the bytes in memory (a null handle when it is none), closed on every way out.
struct OpenArchive {
  explicit OpenArchive(const std::string& bytes)
      : file{&bytes, 0}, functions{Open, Read, Write, Tell, Seek, Close, Error, &file}, handle(unzOpen2_64("", &functions)) {}
  OpenArchive(const OpenArchive&) = delete;
  OpenArchive& operator=(const OpenArchive&) = delete;
  ~OpenArchive() {
    if (handle != nullptr) unzClose(handle);
  }
  MemoryFile file;
  zlib_filefunc64_def functions;
  unzFile handle;
};

}  // namespace

bool ZipHoldsMember(const std::string& archive, const std::string& member) {
  const OpenArchive zip(archive);
  return zip.handle != nullptr && unzLocateFile(zip.handle, member.c_str(), 1) == UNZ_OK;
}

std::string ReadZipMember(const std::string& archive, const std::string& member, size_t limit) {
  const Where whole;
  Where inMember;
  inMember.member = member;
  OpenArchive zip(archive);
  if (zip.handle == nullptr) throw FormatError(whole, "not a zip archive, or a damaged one");
  if (unzLocateFile(zip.handle, member.c_str(), 1) != UNZ_OK)
    throw FormatError(whole, "the zip archive holds no " + member);
  unz_file_info64 info;
  if (unzGetCurrentFileInfo64(zip.handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    throw FormatError(inMember, "damaged zip member");
  // Bit 0 of the general purpose flags: without the password the member inflates to noise.
  if ((info.flag & 1) != 0) throw FormatError(inMember, "the zip member is encrypted: palette reads archives without a password only");
  if (unzOpenCurrentFile(zip.handle) != UNZ_OK) throw FormatError(inMember, "damaged zip member");
  std::string bytes;
  char chunk[16384];
  for (;;) {
    const int count = unzReadCurrentFile(zip.handle, chunk, sizeof chunk);
    if (count < 0) {
      unzCloseCurrentFile(zip.handle);
      throw FormatError(inMember, "damaged zip member (error " + std::to_string(count) + ")");
    }
    if (count == 0) break;
    if (bytes.size() + static_cast<size_t>(count) > limit) {
      unzCloseCurrentFile(zip.handle);
      throw FormatError(inMember, "zip member inflates to more than " + std::to_string(limit) + " bytes");
    }
    bytes.append(chunk, static_cast<size_t>(count));
  }
  // minizip checks the checksum only when the member inflated to its full size.
  if (bytes.size() != info.uncompressed_size) {
    unzCloseCurrentFile(zip.handle);
    throw FormatError(inMember, "damaged zip member (it inflates to " + std::to_string(bytes.size()) +
                                    " bytes, its header says " + std::to_string(info.uncompressed_size) + ")");
  }
  if (unzCloseCurrentFile(zip.handle) != UNZ_OK) throw FormatError(inMember, "damaged zip member (its checksum differs)");
  return bytes;
}

}  // namespace palette
