// A scratch folder of one test run alone, removed with everything in it when the object goes.
// Builds of other trees run the same tests on this machine at the same time, so no fixed name
// under the temporary folder is safe to use.
#pragma once
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace testsupport {

class ScratchFolder {
 public:
  // TEMP/tintaro-WHAT-NUMBER: made with create_directory, which refuses a name that exists,
  // so two runs never share one.
  explicit ScratchFolder(const std::string& what) {
    std::random_device random;
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    do {
      path_ = temp / ("tintaro-" + what + "-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testsupport
