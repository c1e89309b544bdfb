// The scratch folder of whole-program runs.
#include "tests/badinput/ProgramFolder.h"
#include <fstream>
#include <iterator>
#include <system_error>
#include "tests/badinput/RunProgram.h"

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <sys/stat.h>
#  include <unistd.h>
#endif

namespace badinput {

ProgramFolder::ProgramFolder(const std::string& name)
    : path_(std::filesystem::temp_directory_path() /
            ("tintaro-programs-" + std::to_string(ProcessId()) + "-" + name)) {
  std::error_code ignored;
  std::filesystem::permissions(path_, std::filesystem::perms::all, ignored);
  std::filesystem::remove_all(path_, ignored);
  std::filesystem::create_directories(path_);
  GiveToRunUser(path_);
}

ProgramFolder::~ProgramFolder() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
    if (!entry.is_symlink()) std::filesystem::permissions(entry.path(), std::filesystem::perms::all, ignored);
#if defined(_WIN32)
    SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
#endif
  }
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ProgramFolder::File(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = path_ / name;
  std::ofstream(file, std::ios::binary) << bytes;
  GiveToRunUser(file);
  return file;
}

std::filesystem::path ProgramFolder::Folder(const std::string& name) const {
  const std::filesystem::path folder = path_ / name;
  std::filesystem::create_directories(folder);
  GiveToRunUser(folder);
  return folder;
}

void ProgramFolder::MakeReadOnly(const std::string& name) const {
#if defined(_WIN32)
  SetFileAttributesW((path_ / name).c_str(), FILE_ATTRIBUTE_READONLY);
#else
  SetMode(name, 0444);
#endif
}

void ProgramFolder::SetMode(const std::string& name, unsigned mode) const {
#if !defined(_WIN32)
  chmod((path_ / name).c_str(), static_cast<mode_t>(mode));
#else
  (void)name;
  (void)mode;
#endif
}

std::string ProgramFolder::Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ProgramFolder::GiveToRunUser(const std::filesystem::path& path) const {
#if !defined(_WIN32)
  if (geteuid() == 0 && lchown(path.c_str(), kUnprivilegedUser, kUnprivilegedUser) != 0) {
    // left to root; the cases that need the other user then fail and say so
  }
#else
  (void)path;
#endif
}

}  // namespace badinput
