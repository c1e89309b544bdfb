// The program's arguments as UTF-8 texts on every platform. Windows hands a narrow main its
// arguments in the ANSI code page, where a Cyrillic file name arrives as "????"; there they
// are taken from the wide command line instead.
#pragma once
#include <string>
#include <vector>

namespace standin {

// The program's name first, as in argv; `argc` and `argv` are used where the platform has
// nothing better.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The same as argc and argv, for a parser that takes them; valid while this object lives.
class Utf8Argv {
 public:
  Utf8Argv(int argc, char** argv) : texts_(Utf8Arguments(argc, argv)) {
    for (std::string& text : texts_) values_.push_back(text.data());
    values_.push_back(nullptr);
  }
  Utf8Argv(const Utf8Argv&) = delete;
  Utf8Argv& operator=(const Utf8Argv&) = delete;

  int argc() const { return static_cast<int>(texts_.size()); }
  char** argv() { return values_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<char*> values_;
};

}  // namespace standin
