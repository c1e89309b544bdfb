// File names and their wide and 8-bit texts.
#include <algorithm>
#include <cstring>
#include <string>
#include "addon/host/HostFiles.h"
#include "standin/base/StandinControl.h"
#include "standin/files/PathCodec.h"

HostFileName::HostFileName() : name_(standin::files::CopyToNew("")) {
  standin::CountCreated("file name");
}

HostFileName::~HostFileName() {
  delete[] name_;
  standin::CountReleased("file name");
}

HostWideText::HostWideText(const HostFileName& name) {
  const std::u16string wide = standin::files::NativeToUtf16(name.name_);
  length_ = static_cast<uint32_t>(wide.size());
  text_ = new char16_t[wide.size() + 1];
  std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, text_);
  standin::CountCreated("wide text");
}

HostWideText::~HostWideText() {
  delete[] text_;
  standin::CountReleased("wide text");
}

uint32_t HostWideText::GetLength() const { return length_; }

const char16_t* HostWideText::Get() const { return text_; }

// Only the default character code exists here, and only the replacing error mode.
HostEightBitText::HostEightBitText(const HostWideText& wide, uint32_t start, uint32_t length,
                                   int32_t /*charCode*/, int32_t /*errorMode*/) {
  const uint32_t from = std::min(start, wide.GetLength());
  const uint32_t count = std::min(length, wide.GetLength() - from);
  text_ = standin::files::CopyToNew(
      standin::files::Utf16ToCp1251(std::u16string(wide.Get() + from, count)));
  standin::CountCreated("8-bit text");
}

HostEightBitText::~HostEightBitText() {
  delete[] text_;
  standin::CountReleased("8-bit text");
}

const char* HostEightBitText::Get() const { return text_; }
