// Accounting of live host objects by category: every service counts what it creates and
// releases, so that a test can prove that a path left nothing behind.
#include <string>
#include "standin/base/NamedTable.h"
#include "standin/base/StandinControl.h"

namespace standin {
namespace {
NamedTable<int32_t>& Live() {
  // Never destroyed: modules unloaded at process exit still call in after static destruction.
  static auto* const live = new NamedTable<int32_t>;
  return *live;
}
}  // namespace

void CountCreated(const char* category) { ++Live()[category]; }

void CountReleased(const char* category) { --Live()[category]; }

int32_t LiveCount(const char* category) {
  const int32_t* count = Live().Find(category);
  return count == nullptr ? 0 : *count;
}

std::vector<std::string> LiveObjects() {
  std::vector<std::string> alive;
  for (const auto& [name, count] : Live().All()) {
    if (count != 0) alive.push_back(name + "=" + std::to_string(count));
  }
  return alive;
}

}  // namespace standin
