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

// The separator --separator names for an output of `format`; 0 with the message when it names none.
char ChosenSeparator(const std::string& name, const PaletteFormat& format, std::ostream& err) {
  if (format.write != WriteCsv && format.write != WriteTsv) {
    err << "palette: --separator is for csv and tsv output, not " << format.name << "\n";
    return 0;
  }
  if (name == "," || name == ";") return name[0];
  if (name == "tab" || name == "\t") return '\t';
  err << "palette: unknown separator \"" << name << "\" (--separator takes , ; or tab)\n";
  return 0;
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

int RunConvert(const std::string& inPath, const std::string& outPath, const ConvertOptions& options, std::ostream& err) {
  const std::string& from = options.from;
  const PaletteFormat* named = from.empty() ? nullptr : Choose(inPath, from, true, err);
  const PaletteFormat* output = Choose(outPath, options.to, false, err);
  if ((!from.empty() && named == nullptr) || output == nullptr) return kExitUsage;
  TextEncoding encoding = TextEncoding::Automatic;
  if (!options.encoding.empty() && !TextEncodingNamed(options.encoding, &encoding)) {
    err << "palette: unknown encoding \"" << options.encoding << "\" (--encoding takes " << TextEncodingNames() << ")\n";
    return kExitUsage;
  }
  const char separator = options.separator.empty() ? 0 : ChosenSeparator(options.separator, *output, err);
  if (!options.separator.empty() && separator == 0) return kExitUsage;
  std::string bytes;
  if (!Load(inPath, &bytes, err)) return kExitUsage;
  std::vector<Warning> warnings;
  // Gathered into few writes: standard error writes each insertion at once, and a palette
  // of many colours may have a warning for each.
  const auto printWarnings = [&]() {
    constexpr size_t kWritten = 64 << 10;
    std::string text;
    for (const Warning& warning : warnings) {
      AppendPrintable(Describe(inPath, warning.where), &text);
      text += ": warning: ";
      AppendPrintable(warning.message, &text);
      text += '\n';
      if (text.size() >= kWritten) err << text, text.clear();
    }
    err << text;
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
  RgbPalette rgb;
  try {
    SourcePalette source = input->read(bytes, encoding);
    std::string().swap(bytes);  // the file's bytes are not needed once read
    warnings.insert(warnings.end(), source.warnings.begin(), source.warnings.end());
    if (source.colours.empty()) throw FormatError(Where{}, "the file holds no colour: there is nothing to convert");
    rgb = ToRgbPalette(std::move(source), &warnings);
  } catch (const FormatError& e) {
    return refuse(e);
  }
  // Written as the name rules give each colour: the warnings they raise are told after.
  return Write(
      outPath,
      [&](std::ostream& out) {
        if (separator != 0)
          WriteTable(rgb, separator, out);
        else
          output->write(rgb, &warnings, out);
      },
      err, printWarnings);
}

}  // namespace palette
