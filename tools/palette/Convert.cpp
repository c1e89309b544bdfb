// Reading, turning every colour into sRGB, writing: the warnings of each step go to standard
// error with the input's line or entry, and nothing is written unless the whole input was read.
#include "tools/palette/Convert.h"

#include "tools/palette/Commands.h"
#include "tools/palette/convert/ColourModels.h"
#include "tools/palette/convert/FormatError.h"
#include "tools/palette/formats/Formats.h"
#include "tools/palette/formats/Sniffing.h"

namespace palette {

namespace {

const PaletteFormat* Choose(const std::string& path, const std::string& name, bool reading, std::ostream& err) {
  const PaletteFormat* format = name.empty() ? FormatOfPath(path) : FormatNamed(name);
  const char* option = reading ? "--from" : "--to";
  if (format == nullptr) {
    if (name.empty())
      err << "palette: cannot tell the format of " << path << " from its extension; name it with " << option << "\n";
    else
      err << "palette: unknown format \"" << name << "\" (" << option << " takes " << FormatNames(reading) << ")\n";
    return nullptr;
  }
  if (reading ? format->read == nullptr : format->write == nullptr) {
    err << "palette: " << format->name << " files can only be " << (reading ? "written" : "read") << " (" << option
        << " takes " << FormatNames(reading) << ")\n";
    return nullptr;
  }
  return format;
}

}  // namespace

std::string FormatNames(bool readable) {
  std::string names;
  for (const PaletteFormat& format : PaletteFormats()) {
    if (readable ? format.read == nullptr : format.write == nullptr) continue;
    names += (names.empty() ? "" : ", ") + std::string(format.name);
  }
  return names;
}

int RunConvert(const std::string& inPath, const std::string& outPath, const std::string& from,
               const std::string& to, const std::string& encodingName, std::ostream& err) {
  const PaletteFormat* named = from.empty() ? nullptr : Choose(inPath, from, true, err);
  const PaletteFormat* output = Choose(outPath, to, false, err);
  if ((!from.empty() && named == nullptr) || output == nullptr) return kExitUsage;
  TextEncoding encoding = TextEncoding::Automatic;
  if (!encodingName.empty() && !TextEncodingNamed(encodingName, &encoding)) {
    err << "palette: unknown encoding \"" << encodingName << "\" (--encoding takes " << TextEncodingNames() << ")\n";
    return kExitUsage;
  }
  std::string bytes;
  if (!Load(inPath, &bytes, err)) return kExitUsage;
  std::vector<Warning> warnings;
  const auto printWarnings = [&]() {
    for (const Warning& warning : warnings) err << Printable(Describe(inPath, warning.where) + ": warning: " + warning.message) << "\n";
  };
  const auto refuse = [&](const FormatError& e) {
    printWarnings();
    err << Describe(inPath, e.where()) << ": error: " << e.what() << "\n";
    err << "palette: " << outPath << " not written\n";
    return kExitRefused;
  };
  try {
    DecodeUtf16Input(named != nullptr ? named : FormatOfPath(inPath), &bytes, &encoding);
  } catch (const FormatError& e) {
    return refuse(e);
  }
  // Without --from, the content tells the format as much as the extension does.
  const Recognition recognised = named != nullptr ? Recognition{named, ""} : RecogniseInput(inPath, bytes);
  const PaletteFormat* input = recognised.format;
  if (input == nullptr && recognised.message.empty()) {
    err << "palette: cannot tell the format of " << inPath << " from its extension or its content; name it with --from\n";
    return kExitUsage;
  }
  if (input == nullptr) {
    err << inPath << ": error: " << recognised.message << "\npalette: " << outPath << " not written\n";
    return kExitRefused;
  }
  if (!recognised.message.empty()) err << inPath << ": warning: " << recognised.message << "\n";
  std::string written;
  try {
    SourcePalette source = input->read(bytes, encoding);
    std::string().swap(bytes);  // the file's bytes are not needed once read
    warnings.insert(warnings.end(), source.warnings.begin(), source.warnings.end());
    if (source.colours.empty()) throw FormatError(Where{}, "the file holds no colour: there is nothing to convert");
    written = output->write(ToRgbPalette(std::move(source), &warnings), &warnings);
  } catch (const FormatError& e) {
    return refuse(e);
  }
  printWarnings();
  return Write(outPath, written, err);
}

}  // namespace palette
