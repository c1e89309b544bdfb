// The palette tool's three commands, each from its arguments to its exit code, with the
// output and the messages going to the given streams. Paths are UTF-8 on every platform.
#pragma once
#include <functional>
#include <ostream>
#include <string>

namespace palette {

constexpr int kExitOk = 0;
constexpr int kExitRefused = 1;  // lines refused, the add-on would not read the file whole, or it would write nothing
constexpr int kExitUsage = 2;    // a usage error, or a file that cannot be opened or written

// The input's bytes, or false with the reason on `err`.
bool Load(const std::string& path, std::string* bytes, std::ostream& err);
// Saves what `write` writes whole or not at all: kExitOk, or kExitUsage with the reason on
// `err`, after `before` (which says what came up while writing).
int Write(const std::string& outPath, const std::function<void(std::ostream&)>& write, std::ostream& err,
          const std::function<void()>& before = [] {});
// The same for `bytes`.
int Write(const std::string& outPath, const std::string& bytes, std::ostream& err);

int RunEncode(const std::string& inPath, const std::string& outPath, std::ostream& err);
// An empty `outPath` means `out`.
int RunDecode(const std::string& inPath, const std::string& outPath, std::ostream& out,
              std::ostream& err);
// Needs the add-on's resources in place (readerrun::CompiledInResources) for the alert texts.
int RunRead(const std::string& inPath, bool json, std::ostream& out, std::ostream& err);

}  // namespace palette
