// Small writers of Adobe swatch files and zip archives for the converter's tests, written
// from the formats' descriptions and independent of the tool's readers, so that a reader and
// its fixture cannot share a mistake.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace converttest {

// Big-endian fields appended one after the other (little-endian ones for the RIFF files).
class Bytes {
 public:
  Bytes& U8(uint32_t value);
  Bytes& U16(uint32_t value);
  Bytes& U32(uint32_t value);
  Bytes& U16le(uint32_t value);
  Bytes& U32le(uint32_t value);
  Bytes& F32(float value);
  Bytes& Text(const std::string& text);
  // UTF-16BE units of an ASCII or two-byte UTF-8 text.
  Bytes& Utf16(const std::string& utf8, bool terminated = true);
  const std::string& str() const { return bytes_; }

 private:
  std::string bytes_;
};

struct AseEntry {
  std::string name;
  std::string model;            // "RGB ", "CMYK", "LAB ", "Gray"
  std::vector<float> values;    // as stored: LAB's L in 0..1
};
// "ASEF" 1.0; every entry a colour block, wrapped in a group when `group` is not empty.
std::string AseFile(const std::vector<AseEntry>& entries, const std::string& group = "");

struct AcoEntry {
  std::string name;
  uint16_t space;
  uint16_t w[4];
};
// A version 1 section, followed by the named version 2 section when `withNames`.
std::string AcoFile(const std::vector<AcoEntry>& entries, bool withNames = true);

struct Rgb {
  uint8_t r, g, b;
};
// A Microsoft RIFF palette ("RIFF", size, "PAL ", a "data" chunk of version 0x0300, a count and
// R G B flags entries), with an odd-sized chunk of another kind before the data when `otherChunk`.
std::string RiffPalFile(const std::vector<Rgb>& colours, bool otherChunk = false);
// An Adobe colour table: 256 R G B entries (the colours, then black), followed by the count
// and the transparent index when `withTrailer`.
std::string ActFile(const std::vector<Rgb>& colours, bool withTrailer, uint16_t transparent = 0xFFFF);

// A zip archive of these members (name, contents), deflated, as bytes; encrypted with
// `password` when one is given.
std::string ZipFile(const std::vector<std::pair<std::string, std::string>>& members, const char* password = nullptr);

}  // namespace converttest
