// The colours behind the dialog's rows. The host only sees the list box, so it reads the
// chosen file with the add-on's own reader and pairs each row with the first unused colour
// whose name and low channel bytes match the row's text and painted swatch.
#pragma once
#include <string>
#include <vector>
#include "addon/core/RalData.h"
#include "standin/program/HostReport.h"

namespace standin::host {

// The colours of the file (a path in the platform's path encoding) as the add-on's reader
// reads them; none when it cannot be read.
std::vector<RalData> ReadColours(const std::string& nativePath);

void PairRowColours(const std::vector<RalData>& colours, std::vector<DialogRow>* rows);

}  // namespace standin::host
