// Reading of the dialog layout, every field checked against the payload's end.
#include "standin/toolkit/DialogLayout.h"

namespace standin::toolkit {
namespace {

// How many 16-bit values follow an item's geometry, and whether a text comes after them.
struct KindPart {
  uint16_t kind;
  int valueCount;
  bool hasText;
};
constexpr KindPart kKindParts[] = {
    {kItemKindButton, 1, true},
    {kItemKindPushRadio, 2, true},
    {kItemKindMultiSelListBox, 2, false},
    {kItemKindStaticText, 2, true},
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}

  bool U16(uint16_t* value) {
    if (rest_.size() < 2) return false;
    *value = static_cast<uint16_t>(static_cast<uint8_t>(rest_[0]) |
                                   (static_cast<uint8_t>(rest_[1]) << 8));
    rest_.remove_prefix(2);
    return true;
  }
  bool S16(int16_t* value) {
    uint16_t raw = 0;
    if (!U16(&raw)) return false;
    *value = static_cast<int16_t>(raw);
    return true;
  }
  bool Text(std::string* text) {
    const size_t end = rest_.find('\0');
    if (end == std::string_view::npos) return false;
    text->assign(rest_.substr(0, end));
    rest_.remove_prefix(end + 1);
    return true;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

const KindPart* PartOf(uint16_t kind) {
  for (const KindPart& part : kKindParts) {
    if (part.kind == kind) return &part;
  }
  return nullptr;
}

bool ReadItem(Reader* reader, ItemLayout* item) {
  if (!reader->S16(&item->number) || !reader->U16(&item->kind) || !reader->U16(&item->hostValue) ||
      !reader->S16(&item->x) || !reader->S16(&item->y) || !reader->S16(&item->width) ||
      !reader->S16(&item->height)) {
    return false;
  }
  const KindPart* part = PartOf(item->kind);
  if (part == nullptr) return false;
  for (int i = 0; i < part->valueCount; ++i) {
    if (!reader->U16(&item->after[i])) return false;
  }
  return !part->hasText || reader->Text(&item->text);
}

}  // namespace

const ItemLayout* DialogLayout::Item(int16_t number) const {
  for (const ItemLayout& item : items) {
    if (item.number == number) return &item;
  }
  return nullptr;
}

bool ParseDialogLayout(std::string_view payload, DialogLayout* layout) {
  Reader reader(payload);
  for (uint16_t& value : layout->hostValues) {
    if (!reader.U16(&value)) return false;
  }
  uint16_t count = 0;
  if (!reader.S16(&layout->width) || !reader.S16(&layout->height) ||
      !reader.Text(&layout->title) || !reader.U16(&count)) {
    return false;
  }
  layout->items.assign(count, ItemLayout());
  for (ItemLayout& item : layout->items) {
    if (!ReadItem(&reader, &item)) return false;
  }
  return reader.AtEnd();
}

}  // namespace standin::toolkit
