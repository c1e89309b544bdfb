// The ways to read a resource back, and the byte cursor the layout tests walk with.
#include "ResourceBytes.h"
#include <gtest/gtest.h>
#include "addon/host/HostTypes.h"
#include "standin/base/StandinControl.h"
#include "LoadedModule.h"

#if defined(_WIN32)
#  include "addon/host/Win32.h"
#endif

namespace {

std::optional<std::vector<uint8_t>> FromStandin(const Kind& kind, int32_t number) {
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  if (!standin::FindModuleResource(kind.name, number, kActiveResourceModule, &data, &size)) {
    return std::nullopt;
  }
  return std::vector<uint8_t>(data, data + size);
}

#if defined(_WIN32)
std::optional<std::vector<uint8_t>> FromWin32(const Kind& kind, int32_t number) {
  const HMODULE module = static_cast<HMODULE>(TintaroInstance());
  const LPCSTR type = kind.standardType != 0 ? MAKEINTRESOURCEA(kind.standardType) : kind.name;
  const HRSRC found = FindResourceExA(module, type, MAKEINTRESOURCEA(number),
                                      MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  if (found == nullptr) return std::nullopt;
  const HGLOBAL loaded = LoadResource(module, found);
  const auto* data = static_cast<const uint8_t*>(LockResource(loaded));
  if (data == nullptr) return std::nullopt;
  return std::vector<uint8_t>(data, data + SizeofResource(module, found));
}
#endif

}  // namespace

std::vector<ResourceSource> ResourceSources() {
  std::vector<ResourceSource> sources{{"stand-in FindModuleResource", FromStandin}};
#if defined(_WIN32)
  sources.push_back({"Win32 FindResourceExA", FromWin32});
#endif
  return sources;
}

uint8_t ByteReader::U8() {
  if (Remaining() < 1) {
    ADD_FAILURE() << "read past the end at byte " << position_;
    return 0;
  }
  return bytes_[position_++];
}

uint16_t ByteReader::U16() {
  const uint16_t low = U8();
  return static_cast<uint16_t>(low | (U8() << 8));
}

uint32_t ByteReader::U32() {
  const uint32_t low = U16();
  return low | (static_cast<uint32_t>(U16()) << 16);
}

std::string ByteReader::Text() {
  std::string text;
  for (uint8_t c = U8(); c != 0; c = U8()) text.push_back(static_cast<char>(c));
  return text;
}

uint32_t ByteReader::CountOfRest() {
  const uint32_t count = U32();
  EXPECT_EQ(count, Remaining()) << "the byte count does not match the bytes after it";
  return count;
}
