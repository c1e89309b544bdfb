// Debug output: formatted and kept for tests and the host program, not printed.
#include <cstdarg>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include "addon/host/HostText.h"
#include "hostlib/FormattedText.h"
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
  const std::unique_ptr<char, decltype(&std::free)> text(hostlib::FormattedText(format, args), &std::free);
  va_end(args);
  if (text == nullptr) throw std::bad_alloc();
  standin::Outputs().push_back(text.get());
}
