// Debug output: formatted and kept for tests and the host program, not printed.
#include <cstdarg>
#include <cstdio>
#include <string>
#include "addon/host/HostText.h"
#include "standin/base/StandinControl.h"

namespace standin {
namespace {
std::vector<std::string>& Outputs() {
  // Never destroyed: modules unloaded at process exit still call in after static destruction.
  static auto* const outputs = new std::vector<std::string>;
  return *outputs;
}
}  // namespace

const std::vector<std::string>& DebugOutputs() { return Outputs(); }
void ClearDebugOutputs() { Outputs().clear(); }
}  // namespace standin

void DebugPrint(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list measure;
  va_copy(measure, args);
  const int length = std::vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::string line;
  if (length > 0) {
    line.resize(static_cast<size_t>(length) + 1);
    std::vsnprintf(&line[0], line.size(), format, args);
    line.resize(static_cast<size_t>(length));
  }
  va_end(args);
  standin::Outputs().push_back(line);
}
