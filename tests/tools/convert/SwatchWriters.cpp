// The fixtures' writers: ASE, ACO, RIFF and ACT byte by byte, zip archives through minizip's writer.
#include "tests/tools/convert/SwatchWriters.h"

#include <minizip/zip.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "common/WholeFile.h"
#include "tests/support/ScratchFolder.h"

namespace converttest {

Bytes& Bytes::U8(uint32_t value) {
  bytes_ += static_cast<char>(value & 0xFF);
  return *this;
}

Bytes& Bytes::U16le(uint32_t value) { return U8(value).U8(value >> 8); }
Bytes& Bytes::U32le(uint32_t value) { return U16le(value & 0xFFFF).U16le(value >> 16); }

Bytes& Bytes::U16(uint32_t value) {
  bytes_ += static_cast<char>(value >> 8 & 0xFF);
  bytes_ += static_cast<char>(value & 0xFF);
  return *this;
}

Bytes& Bytes::U32(uint32_t value) { return U16(value >> 16).U16(value & 0xFFFF); }

Bytes& Bytes::F32(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  return U32(bits);
}

Bytes& Bytes::Text(const std::string& text) {
  bytes_ += text;
  return *this;
}

Bytes& Bytes::Utf16(const std::string& utf8, bool terminated) {
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      U16(c);
    } else {
      U16((c & 0x1F) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F));
      ++i;
    }
  }
  if (terminated) U16(0);
  return *this;
}

namespace {
size_t Units(const std::string& utf8) {
  size_t units = 0;
  for (const char c : utf8) units += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return units + 1;
}
}  // namespace

std::string AseFile(const std::vector<AseEntry>& entries, const std::string& group) {
  Bytes file;
  file.Text("ASEF").U16(1).U16(0).U32(static_cast<uint32_t>(entries.size() + (group.empty() ? 0 : 2)));
  if (!group.empty()) {
    Bytes body;
    body.U16(static_cast<uint32_t>(Units(group))).Utf16(group);
    file.U16(0xC001).U32(static_cast<uint32_t>(body.str().size())).Text(body.str());
  }
  for (const AseEntry& entry : entries) {
    Bytes body;
    body.U16(static_cast<uint32_t>(Units(entry.name))).Utf16(entry.name).Text(entry.model);
    for (const float value : entry.values) body.F32(value);
    body.U16(2);
    file.U16(0x0001).U32(static_cast<uint32_t>(body.str().size())).Text(body.str());
  }
  if (!group.empty()) file.U16(0xC002).U32(0);
  return file.str();
}

std::string AcoFile(const std::vector<AcoEntry>& entries, bool withNames) {
  Bytes file;
  for (const int version : {1, 2}) {
    if (version == 2 && !withNames) break;
    file.U16(static_cast<uint32_t>(version)).U16(static_cast<uint32_t>(entries.size()));
    for (const AcoEntry& entry : entries) {
      file.U16(entry.space);
      for (const uint16_t w : entry.w) file.U16(w);
      if (version == 2) file.U32(static_cast<uint32_t>(Units(entry.name))).Utf16(entry.name);
    }
  }
  return file.str();
}

std::string RiffPalFile(const std::vector<Rgb>& colours, bool otherChunk) {
  Bytes data;
  data.U16le(0x0300).U16le(static_cast<uint32_t>(colours.size()));
  for (const Rgb& c : colours) data.U8(c.r).U8(c.g).U8(c.b).U8(0);
  Bytes chunks;
  if (otherChunk) chunks.Text("note").U32le(3).Text("abc").U8(0);  // padded to an even length
  chunks.Text("data").U32le(static_cast<uint32_t>(data.str().size())).Text(data.str());
  Bytes file;
  file.Text("RIFF").U32le(static_cast<uint32_t>(4 + chunks.str().size())).Text("PAL ").Text(chunks.str());
  return file.str();
}

std::string ActFile(const std::vector<Rgb>& colours, bool withTrailer, uint16_t transparent) {
  Bytes file;
  for (size_t i = 0; i < 256; ++i) {
    const Rgb c = i < colours.size() ? colours[i] : Rgb{0, 0, 0};
    file.U8(c.r).U8(c.g).U8(c.b);
  }
  if (withTrailer) file.U16(static_cast<uint32_t>(colours.size())).U16(transparent);
  return file.str();
}

std::string ZipFile(const std::vector<std::pair<std::string, std::string>>& members, const char* password) {
  const testsupport::ScratchFolder folder("zip-fixture");
  const std::string path = (folder.path() / "fixture.zip").string();
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (zip == nullptr) throw std::runtime_error("cannot create " + path);
  for (const auto& [name, contents] : members) {
    // Encryption seeds its header with the contents' checksum.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(contents.data()), static_cast<uInt>(contents.size()));
    if (zipOpenNewFileInZip3_64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, password, crc,
                                1) != ZIP_OK ||
        zipWriteInFileInZip(zip, contents.data(), static_cast<unsigned>(contents.size())) != ZIP_OK ||
        zipCloseFileInZip(zip) != ZIP_OK)
      throw std::runtime_error("cannot write " + name + " into " + path);
  }
  zipClose(zip, nullptr);
  std::string bytes;
  if (!standin::ReadWholeFile(path, &bytes)) throw std::runtime_error("cannot read " + path);
  return bytes;
}

}  // namespace converttest
