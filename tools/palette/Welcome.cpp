// The palette tool's help with the guide's place, for a user who started it without a command.
#include "tools/palette/Welcome.h"

#include <system_error>

namespace palette {

namespace {

bool IsFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

const char* const kPressAnyKey = "Press any key to close this window.\nНажмите любую клавишу, чтобы закрыть окно.\n";

void Welcome(const std::string& help, const std::filesystem::path& releaseFolder, std::ostream& out) {
  out << help << "\n";
  const std::filesystem::path english = releaseFolder / "guide-en.txt";
  const std::filesystem::path russian = releaseFolder / "guide-ru.txt";
  if (IsFile(english) && IsFile(russian)) {
    out << "The guide: " << english.u8string() << "\n"
        << "Руководство: " << russian.u8string() << "\n";
  } else {
    out << "The guide, guide-en.txt (and guide-ru.txt in Russian), is in the top folder of the release zip,"
           " Tintaro-" TINTARO_VERSION "-win32.zip.\n";
  }
}

}  // namespace palette
