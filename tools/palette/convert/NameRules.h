// How a palette becomes the add-on's lines without losing a colour: the rules for colour
// names and for the information text, each change reported as a Warning. The README's
// "Converting palettes" section describes the same rules for users.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "addon/core/RalData.h"
#include "addon/host/HostDialogs.h"
#include "addon/import/ColorFileReader.h"
#include "tools/palette/convert/Palette.h"

namespace palette {

constexpr size_t kMaxColourName = RalData::kNameSize - 1;  // what the add-on keeps of a name
constexpr size_t kMaxInfoText = kInfoTextSize - 1;  // the add-on's information text, CR LF pairs included
constexpr size_t kDialogColours = kListMaxItems;    // what the dialog shows
// Put before a name whose first character would make its line a text line.
constexpr const char* kNamePrefix = "C ";

// The lines of a colour file for `palette` (UTF-8, each storable): the title and then the
// comments as text lines, then one colour line per colour, in order, each handed to `line`
// as it is made.
void AddonLines(const RgbPalette& palette, std::vector<Warning>* warnings,
                const std::function<void(const std::string&)>& line);
// The same lines in code page 1251, as the colour file stores them.
void AddonLinesInCp1251(const RgbPalette& palette, std::vector<Warning>* warnings,
                        const std::function<void(const std::string&)>& line);
// The lines gathered.
std::vector<std::string> AddonLines(const RgbPalette& palette, std::vector<Warning>* warnings);

}  // namespace palette
