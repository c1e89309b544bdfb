// One member of a zip archive held in memory, through minizip over zlib. A damaged archive,
// a missing member, an encrypted one and a member larger than the limit are FormatErrors; the limit counts the
// bytes actually inflated, so that a member claiming a small size cannot inflate past it.
#pragma once
#include <string>

namespace palette {

// Far above any real palette (Scribus' largest swatch book inflates to about 1 MB).
constexpr size_t kMaxZipMember = 64u << 20;

// Whether the bytes are a zip archive whose directory lists `member`.
bool ZipHoldsMember(const std::string& archive, const std::string& member);

std::string ReadZipMember(const std::string& archive, const std::string& member,
                          size_t limit = kMaxZipMember);

}  // namespace palette
