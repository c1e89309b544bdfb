// A scratch folder for whole-program runs, owned by the user the programs run as (on Linux
// under root, the unprivileged user), with the file kinds a careless or hostile user leaves
// in a folder: links, pipes, read-only and unreadable files, folders without rights.
#pragma once
#include <filesystem>
#include <string>

namespace badinput {

class ProgramFolder {
 public:
  explicit ProgramFolder(const std::string& name);
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // A file (or folder) of the running user, with `bytes` in it.
  std::filesystem::path File(const std::string& name, const std::string& bytes) const;
  std::filesystem::path Folder(const std::string& name) const;
  // A name the running user may not write (Windows: the read-only attribute).
  void MakeReadOnly(const std::string& name) const;
  // POSIX permission bits, for the Linux cases only.
  void SetMode(const std::string& name, unsigned mode) const;

  static std::string Contents(const std::filesystem::path& file);

 private:
  void GiveToRunUser(const std::filesystem::path& path) const;

  std::filesystem::path path_;
};

}  // namespace badinput
