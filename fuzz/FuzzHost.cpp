// The in-memory resource module of the fuzz targets: alert 32555 laid out as the module's
// resources lay it out (a byte count, the value -2, then six texts in code page 1251).
#include "fuzz/FuzzHost.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include "addon/host/HostResourceTable.h"
#include "addon/state/ModuleState.h"
#include "standin/base/Cp1251.h"
#include "standin/base/StandinControl.h"

namespace fuzzhost {
namespace {

constexpr int32_t kSyntaxErrorAlert = 32555;

std::string Cp1251(const char* utf8) {
  std::string out;
  if (!standin::Utf8ToCp1251(utf8, &out)) std::abort();
  return out;
}

std::string SyntaxErrorAlert() {
  const char* texts[] = {"Предостережение!", "Синтаксическая ошибка в строке %s.", "", "ОК", "",
                         ""};
  std::string layout = {'\xFE', '\xFF'};  // -2, little-endian
  for (const char* text : texts) {
    layout += Cp1251(text);
    layout += '\0';
  }
  const uint32_t count = static_cast<uint32_t>(layout.size());
  std::string resource(reinterpret_cast<const char*>(&count), sizeof count);
  return resource + layout;
}

}  // namespace

void UseReaderResources() {
  static const std::string alert = SyntaxErrorAlert();
  static const HostResourceEntry entries[] = {
      {kResourceKindAlert, kSyntaxErrorAlert, kResourceLanguage,
       reinterpret_cast<const uint8_t*>(alert.data()), static_cast<uint32_t>(alert.size())}};
  static const HostResourceTable table = {1, entries};
  static const int32_t module = standin::AddTableResourceModule(&table);
  Module().ownResourceModule = module;
}

}  // namespace fuzzhost
