// Writing of dialog layouts and their in-memory resource module.
#include "tests/standin/toolkit/DialogResourceBytes.h"

#include <deque>

#include "addon/host/HostResourceTable.h"
#include "standin/base/StandinControl.h"

namespace testdialogs {
namespace {

constexpr uint16_t kRowHeight = 20;

void Put16(std::string* out, uint16_t value) {
  out->push_back(static_cast<char>(value & 0xFF));
  out->push_back(static_cast<char>(value >> 8));
}

void PutText(std::string* out, const char* text) { out->append(text).push_back('\0'); }

}  // namespace

std::string DialogBytes(const std::string& title, const std::vector<ItemSpec>& items) {
  std::string layout;
  for (uint16_t value : {4, 0, 0, 0, 295, 448}) Put16(&layout, value);
  PutText(&layout, title.c_str());
  Put16(&layout, static_cast<uint16_t>(items.size()));
  for (const ItemSpec& item : items) {
    Put16(&layout, static_cast<uint16_t>(item.number));
    Put16(&layout, item.kind);
    const uint16_t hostValue = item.kind == kButton ? 1 : item.kind == kPushRadio ? 3 : item.kind == kListBox ? 6 : 0;
    Put16(&layout, hostValue);
    for (int16_t value : {item.x, item.y, item.width, item.height}) Put16(&layout, static_cast<uint16_t>(value));
    switch (item.kind) {
      case kButton: Put16(&layout, 0); PutText(&layout, item.text); break;
      case kPushRadio: Put16(&layout, 1); Put16(&layout, 4); PutText(&layout, item.text); break;
      case kListBox: Put16(&layout, 0); Put16(&layout, kRowHeight); break;
      default: Put16(&layout, 0); Put16(&layout, 0); PutText(&layout, item.text); break;
    }
  }
  std::string resource;
  const auto size = static_cast<uint32_t>(layout.size());
  Put16(&resource, static_cast<uint16_t>(size & 0xFFFF));
  Put16(&resource, static_cast<uint16_t>(size >> 16));
  return resource + layout;
}

std::vector<ItemSpec> SelectionDialogItems(const char* placeholder) {
  return {{1, kButton, 195, 417, 85, 24, "OK"},
          {2, kButton, 100, 417, 85, 24, "Cancel"},
          {3, kStaticText, 20, 6, 270, 16, "Heading"},
          {4, kPushRadio, 20, 26, 50, 15, "Colour"},
          {5, kPushRadio, 71, 26, 192, 15, "Code"},
          {6, kListBox, 20, 49, 260, 284, nullptr},
          {7, kStaticText, 20, 341, 260, 69, placeholder}};
}

HostResModuleId DialogModule(const std::vector<std::pair<int32_t, std::string>>& dialogs) {
  // The stand-in keeps pointers into the table, so nothing here is ever freed.
  static std::deque<std::string> blobs;
  static std::deque<std::vector<HostResourceEntry>> entryLists;
  static std::deque<HostResourceTable> tables;
  std::vector<HostResourceEntry> entries;
  for (const auto& dialog : dialogs) {
    blobs.push_back(dialog.second);
    entries.push_back({kResourceKindDialog, dialog.first, kResourceLanguage,
                       reinterpret_cast<const uint8_t*>(blobs.back().data()),
                       static_cast<uint32_t>(blobs.back().size())});
  }
  entryLists.push_back(std::move(entries));
  tables.push_back({static_cast<uint32_t>(entryLists.back().size()), entryLists.back().data()});
  return standin::AddTableResourceModule(&tables.back());
}

}  // namespace testdialogs
