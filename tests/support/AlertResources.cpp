// The alert texts in UTF-8 here, converted to code page 1251 once, laid out as the module's
// alert resources and published through the stand-in's in-memory resource modules.
#include "tests/support/AlertResources.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "addon/host/HostResourceTable.h"
#include "addon/host/HostResources.h"
#include "addon/state/ModuleState.h"
#include "standin/base/StandinControl.h"
#include "tests/support/ColourFileBytes.h"

namespace testsupport {

namespace {

constexpr int16_t kAlertMarker = -2;
constexpr size_t kAlertTextCount = 6;

struct AlertSource {
  int32_t number;
  const char* message;
  const char* button1;
  const char* button2;
};

const AlertSource kAlerts[] = {
    {32555, "Синтаксическая ошибка в строке %s.", "ОК", ""},
    {32556, "Не могу прочитать из файла \"%s\".", "ОК", ""},
    {32557, "Не были найдены цвета RAL.", "ОК", ""},
    {32558, "Ничего не выбрано.", "ОК", ""},
    {32559, "Вы уверены, что хотите импортировать %s цветов RAL в качестве покрытий?", "Да", "Нет"},
};
constexpr size_t kAlertCount = sizeof(kAlerts) / sizeof(kAlerts[0]);

void AppendLittleEndian(std::string* out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Built once and never freed: the stand-in keeps pointers into the table.
const HostResourceTable& Table() {
  static std::vector<std::string> blobs;
  static std::vector<HostResourceEntry> entries;
  static HostResourceTable table{};
  if (entries.empty()) {
    for (const AlertSource& alert : kAlerts) {
      blobs.push_back(AlertResourceBytes({Cp1251("Предостережение!"), Cp1251(alert.message), "",
                                          Cp1251(alert.button1), Cp1251(alert.button2), ""}));
    }
    for (size_t i = 0; i < kAlertCount; ++i) {
      entries.push_back({kResourceKindAlert, kAlerts[i].number, kResourceLanguage,
                         reinterpret_cast<const uint8_t*>(blobs[i].data()),
                         static_cast<uint32_t>(blobs[i].size())});
    }
    table = {static_cast<uint32_t>(entries.size()), entries.data()};
  }
  return table;
}

}  // namespace

std::string AlertResourceBytes(const std::vector<std::string>& texts) {
  EXPECT_EQ(texts.size(), kAlertTextCount) << "an alert has six texts";
  std::string layout;
  AppendLittleEndian(&layout, static_cast<uint16_t>(kAlertMarker), 2);
  for (const std::string& text : texts) layout.append(text).push_back('\0');
  std::string resource;
  AppendLittleEndian(&resource, static_cast<uint32_t>(layout.size()), 4);
  return resource + layout;
}

AlertResources::AlertResources()
    : id_(standin::AddTableResourceModule(&Table())), previousOwn_(Module().ownResourceModule) {
  Module().ownResourceModule = id_;
}

AlertResources::~AlertResources() {
  Module().ownResourceModule = previousOwn_;
  RemoveResourceModule(id_);
}

}  // namespace testsupport
