// What a person writing a colour file would not expect the add-on to do with a line.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/palette/LineCodec.h"

namespace palette {

// Why a text line that a person may have meant as a colour is not one (it begins with a
// letter that the add-on does not take for one, or with white space before a colour); empty
// when the line is not such. `line` in code page 1251, the message UTF-8.
std::string ColourLineReadAsText(const std::string& line);

// `lines` are lines as the reader sees them after descrambling, in code page 1251; the
// messages are UTF-8.
std::vector<LineProblem> SurprisingLines(const std::vector<std::string>& lines);
// The same over a colour file's bytes, with the lines too long for the reader.
std::vector<LineProblem> SurprisingLinesOf(const std::string& bytes);
// Each of those as it is found, for a file whose warnings would not fit in memory at once.
void ForEachSurprisingLine(const std::string& bytes, const std::function<void(const LineProblem&)>& take);

}  // namespace palette
