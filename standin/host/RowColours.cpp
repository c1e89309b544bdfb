// Pairing rows with the colours read from the file.
#include "standin/host/RowColours.h"
#include <fstream>
#include <iterator>
#include "core/VAArray.h"
#include "import/ColorFileReader.h"
#include "standin/files/FileLibrary.h"

namespace standin::host {
namespace {

uint32_t SwatchOf(const RalData& colour) {
  return (colour.r & 0xFF) | ((colour.g & 0xFF) << 8) | ((colour.b & 0xFF) << 16);
}

}  // namespace

std::vector<RalData> ReadColours(const std::string& nativePath) {
  std::ifstream file(HostFileLibrary::FileSystemPath(nativePath), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  VAArray<RalData> list(50);
  char info[kInfoTextSize] = {};
  ParseColorFile(bytes.data(), static_cast<int32_t>(bytes.size()), &list, info);
  std::vector<RalData> colours;
  for (uint32_t i = 1; i <= list.GetCount(); ++i) colours.push_back(*list[i]);
  return colours;
}

void PairRowColours(const std::vector<RalData>& colours, std::vector<DialogRow>* rows) {
  std::vector<bool> used(colours.size(), false);
  for (DialogRow& row : *rows) {
    for (size_t i = 0; i < colours.size(); ++i) {
      if (used[i] || row.name != colours[i].name || !row.swatch || *row.swatch != SwatchOf(colours[i]))
        continue;
      used[i] = true;
      row.rgb = {colours[i].r, colours[i].g, colours[i].b};
      break;
    }
  }
}

}  // namespace standin::host
