// Pairing rows with the colours read from the file.
#include "standin/program/RowColours.h"
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include "addon/core/VAArray.h"
#include "addon/import/ColorFileReader.h"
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
  try {
    ParseColorFile(bytes.data(), static_cast<int32_t>(bytes.size()), &list, info);
  } catch (const HostException&) {
    // The host's own reading may meet an armed fault too; the rows it did not read are
    // reported without their colours, and the host carries on.
  }
  std::vector<RalData> colours;
  for (uint32_t i = 1; i <= list.GetCount(); ++i) colours.push_back(*list[i]);
  return colours;
}

// Colours of the same name and swatch are taken in file order, each once; looked up by
// name and swatch so that a list of 32767 colours pairs in linear time.
void PairRowColours(const std::vector<RalData>& colours, std::vector<DialogRow>* rows) {
  std::unordered_map<std::string, std::deque<size_t>> unused;
  const auto key = [](const std::string& name, uint32_t swatch) {
    return name + '\0' + std::to_string(swatch);
  };
  for (size_t i = 0; i < colours.size(); ++i)
    unused[key(colours[i].name, SwatchOf(colours[i]))].push_back(i);
  for (DialogRow& row : *rows) {
    if (!row.swatch) continue;
    const auto found = unused.find(key(row.name, *row.swatch));
    if (found == unused.end() || found->second.empty()) continue;
    const RalData& colour = colours[found->second.front()];
    found->second.pop_front();
    row.rgb = {colour.r, colour.g, colour.b};
  }
}

}  // namespace standin::host
