// The rules in the order they apply to a name: the text composed (NFC), zero-width characters
// and variation selectors left out, full-width Latin folded, control characters to spaces,
// characters without a code page 1251 form spelled by the transliteration table, surrounding
// white space trimmed, a name for a colour without one, the group's name before it where both
// fit, the prefix for a name that would begin a text line, the cut to 31 characters, a change
// for a line whose stored form would hold a NUL or CR, and a number for a name already taken.
// Names are compared without regard to case, as a host may look materials up that way; a
// colour of the very same name and value as an earlier one is written once.
#include "addon/import/ColorFileReader.h"
#include "tools/palette/convert/NameRules.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "addon/host/CaseFold.h"
#include "addon/import/Scrambling.h"
#include "common/Cp1251.h"
#include "tools/palette/convert/Transliteration.h"
#include "tools/palette/convert/Unicode.h"

namespace palette {

namespace {

using standin::Cp1251ToUtf8;

std::string Quoted(const std::string& cp1251) { return "\"" + Shown(Cp1251ToUtf8(cp1251)) + "\""; }

// Only the start of a very long name or text is spelled: what the add-on keeps of it is far
// shorter, and the composition's buffers grow with what they are given.
constexpr size_t kSpelledBytes = 4096;

struct Spelled {
  std::string text;             // code page 1251
  std::string respelled;        // "ä → ae, ..." for the warning, UTF-8
  bool controls = false;
  size_t length = 0;            // of the whole text spelled, the part not spelled counted as is
};

// Characters that show nothing: zero-width spaces and joiners, the word joiner, the byte order
// mark, and the variation selectors that pick an emoji's or an ideograph's look.
bool IsInvisible(uint32_t point) {
  return (point >= 0x200B && point <= 0x200D) || point == 0x2060 || point == 0xFEFF ||
         (point >= 0xFE00 && point <= 0xFE0F) || (point >= 0xE0100 && point <= 0xE01EF);
}

// The composed form (NFC), so that "e" followed by a combining acute is "é" and spelled "e".
std::string Composed(const std::string& utf8) {
  utf8proc_uint8_t* composed = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()), static_cast<utf8proc_ssize_t>(utf8.size()),
                   &composed, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  std::string out = length < 0 ? utf8 : std::string(reinterpret_cast<const char*>(composed), static_cast<size_t>(length));
  std::free(composed);
  return out;
}

bool IsPlainAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

Spelled ToCp1251(const std::string& utf8) {
  Spelled out;
  if (IsPlainAscii(utf8)) {  // most names: composed already, and code page 1251 holds them as they are
    out.text = utf8;
    out.length = utf8.size();
    return out;
  }
  size_t spelled = std::min(utf8.size(), kSpelledBytes);
  while (spelled < utf8.size() && (static_cast<unsigned char>(utf8[spelled]) & 0xC0) == 0x80) --spelled;
  const std::string composed = Composed(utf8.substr(0, spelled));
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(composed.data());
  for (size_t i = 0; i < composed.size();) {
    utf8proc_int32_t decoded;
    const utf8proc_ssize_t length =
        utf8proc_iterate(bytes + i, static_cast<utf8proc_ssize_t>(composed.size() - i), &decoded);
    const uint32_t point = length > 0 ? static_cast<uint32_t>(decoded) : 0xFFFD;
    i += length > 0 ? static_cast<size_t>(length) : 1;
    if (IsInvisible(point)) continue;
    if (point < 0x20 || point == 0x7F) {
      out.text += ' ';
      out.controls = true;
      continue;
    }
    std::string character, single;
    AppendUtf8(point, &character);
    if (point != 0xFFFD && standin::Utf8ToCp1251(character, &single)) {
      out.text += single;
      continue;
    }
    // The full-width forms of ASCII are the ASCII characters; the table spells the rest.
    const std::string fullWidth = point >= 0xFF01 && point <= 0xFF5E ? std::string(1, static_cast<char>(point - 0xFEE0)) : "";
    const char* ascii = fullWidth.empty() ? AsciiSpelling(point) : fullWidth.c_str();
    out.text += ascii;
    if (out.respelled.find(character + " → ") == std::string::npos)
      out.respelled += (out.respelled.empty() ? "" : ", ") + character + " → " + ascii;
  }
  out.length = out.text.size() + static_cast<size_t>(std::count_if(utf8.begin() + static_cast<std::ptrdiff_t>(spelled),
                                                                   utf8.end(), [](char c) {
                                                                     return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
                                                                   }));
  return out;
}

bool IsBlank(char c) { return c == ' ' || c == '\xA0'; }  // space and no-break space

std::string Trimmed(const std::string& text) {
  size_t start = 0, end = text.size();
  while (start < end && IsBlank(text[start])) ++start;
  while (end > start && IsBlank(text[end - 1])) --end;
  return text.substr(start, end - start);
}

// Changes `line` until its stored form holds no NUL or CR, either of which would end it early:
// a space goes between the two characters whose bits make the byte (which always breaks the
// pattern), or, where the line may not grow, an underscore replaces the first of them.
// Where the stored form of `line` holds its first NUL or CR; npos when it holds neither.
size_t FirstEndingByte(const std::string& line) {
  thread_local std::string stored;  // kept between calls: one name after another is checked
  stored.assign(line);
  ScrambleLine(stored.data(), static_cast<int32_t>(stored.size()));
  return std::min(stored.find('\0'), stored.find('\r'));
}

bool MakeStorable(std::string* line, size_t maxLength) {
  bool changed = false;
  for (;;) {
    const size_t bad = FirstEndingByte(*line);
    if (bad == std::string::npos) return changed;
    changed = true;
    if (line->size() < maxLength)
      line->insert(bad + 1, 1, ' ');
    else
      (*line)[bad] = '_';
  }
}

// Upper and lower case as one, folded as the host's text comparison folds them.
std::string Folded(const std::string& name) {
  std::string folded = name;
  for (char& ch : folded) ch = static_cast<char>(FoldCase(static_cast<unsigned char>(ch)));
  return folded;
}

std::string Place(const Where& where) {
  if (where.line > 0) return "line " + std::to_string(where.line);
  if (where.entry > 0) return "entry " + std::to_string(where.entry);
  return "an earlier entry";
}

// The rule of 31 characters: what remains of a name longer than that, and the warning.
std::string CutName(const std::string& name, size_t length, const Where& where, std::vector<Warning>* warnings) {
  const std::string cut = Trimmed(name.substr(0, kMaxColourName));
  warnings->push_back({where, "name " + Quoted(name) + " of " + std::to_string(length) + " characters is cut to " +
                                  Quoted(cut)});
  return cut;
}

class ColourNamer {
 public:
  ColourNamer(size_t colours, std::vector<Warning>* warnings) : warnings_(warnings) { used_.reserve(colours); }

  std::string Name(const RgbColour& colour, size_t position) {
    const Where& where = colour.where;
    Spelled spelled = ToCp1251(colour.name);
    std::string name = std::move(spelled.text);
    size_t length = spelled.length;
    if (spelled.controls) Warn(where, "control characters in the name are written as spaces");
    if (!spelled.respelled.empty())
      Warn(where, "name \"" + Shown(colour.name) + "\" has characters without a code page 1251 form, written as " +
                      spelled.respelled);
    std::string trimmed = Trimmed(name);
    if (trimmed.empty()) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "#%02X%02X%02X", colour.r & 0xFF, colour.g & 0xFF, colour.b & 0xFF);
      name = "Colour " + std::to_string(position) + " " + hex;
      length = name.size();
      Warn(where, "colour without a name is named " + Quoted(name));
    } else {
      if (trimmed != name) Warn(where, "white space around the name " + Quoted(trimmed) + " is left out");
      length -= name.size() - trimmed.size();
      name = std::move(trimmed);
      const std::string group = colour.group.empty() ? std::string() : Trimmed(ToCp1251(colour.group).text);
      if (!group.empty() && group.size() + 1 + length <= kMaxColourName) {
        name = group + "/" + name;
        length = name.size();
      }
      if (!StartsColourLine(name[0])) {
        Warn(where, "name " + Quoted(name) + " does not begin with a Latin letter or a digit, which would make it "
                    "a text line: written as " + Quoted(kNamePrefix + name));
        name = kNamePrefix + name;
        length += std::char_traits<char>::length(kNamePrefix);
      }
    }
    if (length > kMaxColourName) name = CutName(name, length, where, warnings_);
    if (FirstEndingByte(name) != std::string::npos) {
      const std::string before = name;
      MakeStorable(&name, kMaxColourName);
      Warn(where, "name " + Quoted(before) + " cannot be stored as it is (its scrambled form would end the line "
                  "early): written as " + Quoted(name));
    }
    return Distinct(name, where);
  }

 private:
  // A number for a name already taken: "Red (2)", "Red (3)". The next number to try is kept
  // for each stem (the name as cut to leave room for its number) and width of number, so
  // that every number tried and found taken is never tried again: the work over a whole
  // palette grows with its colours, however many share a name.
  std::string Distinct(const std::string& name, const Where& where) {
    const auto taken = used_.emplace(Folded(name), &where);
    if (taken.second) return name;
    const Where& first = *taken.first->second;
    std::string stem, foldedStem;
    for (int width = 1, lowest = 2, limit = 10;; ++width, lowest = limit, limit *= 10) {
      const size_t room = kMaxColourName - (width + 3);  // " (" digits ")"
      // A wider number cuts the stem only once the name no longer fits beside it.
      if (width == 1 || name.size() > room) {
        stem = Trimmed(name.substr(0, room));
        foldedStem = Folded(stem);
      }
      int& next = next_[foldedStem + static_cast<char>(width)];
      for (next = std::max(next, lowest); next < limit; ++next) {
        std::string candidate = stem + " (" + std::to_string(next) + ")";
        MakeStorable(&candidate, kMaxColourName);
        if (!used_.emplace(Folded(candidate), &where).second) continue;
        ++next;
        Warn(where, "name " + Quoted(name) + " is already that of the colour at " + Place(first) +
                        ", and each name makes one material: written as " + Quoted(candidate));
        return candidate;
      }
    }
  }

  void Warn(const Where& where, const std::string& message) { warnings_->push_back({where, message}); }

  std::vector<Warning>* warnings_;
  std::unordered_map<std::string, const Where*> used_;  // by the folded name; the places are the palette's
  std::unordered_map<std::string, int> next_;    // by the folded stem and the width of its number
};

// A colour of the very same name and value as an earlier one would only write the same
// material twice: the first is kept.
class RepeatFilter {
 public:
  RepeatFilter(size_t colours, std::vector<Warning>* warnings) : warnings_(warnings) { seen_.reserve(colours); }

  bool Repeated(const RgbColour& colour) {
    std::string key;
    key.reserve(colour.group.size() + colour.name.size() + 2 + 3 * sizeof(int));
    key.append(colour.group).append(1, '\0').append(colour.name).append(1, '\0');
    for (const int channel : {colour.r, colour.g, colour.b}) key.append(reinterpret_cast<const char*>(&channel), sizeof channel);
    const auto seen = seen_.emplace(std::move(key), &colour.where);
    if (seen.second) return false;
    warnings_->push_back({colour.where, "colour \"" + Shown(colour.name) + "\" " + std::to_string(colour.r) + " " +
                                            std::to_string(colour.g) + " " + std::to_string(colour.b) +
                                            " repeats the one at " + Place(*seen.first->second) +
                                            " exactly: written once"});
    return true;
  }

 private:
  std::vector<Warning>* warnings_;
  std::unordered_map<std::string, const Where*> seen_;  // the places are the palette's
};

// The title and comments as text lines, within what the information text holds.
std::vector<std::string> TextLines(const RgbPalette& palette, std::vector<Warning>* warnings) {
  std::vector<std::string> texts;
  auto add = [&texts](const std::string& text) {
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      texts.push_back(text.substr(start, end - start));
    texts.push_back(text.substr(start));
  };
  if (!palette.title.empty()) add(palette.title);
  for (const std::string& comment : palette.comments) add(comment);

  std::vector<std::string> lines;
  size_t used = 0;
  for (size_t i = 0; i < texts.size(); ++i) {
    const Spelled spelled = ToCp1251(texts[i]);
    if (!spelled.respelled.empty())
      warnings->push_back({Where{}, "information text \"" + Shown(texts[i]) +
                                        "\" has characters without a code page 1251 form, written as " +
                                        spelled.respelled});
    std::string text = spelled.text;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // The add-on drops a text line's last character when it is not ASCII; a space keeps it.
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0x80) text += ' ';
    std::string line = "#" + text;
    MakeStorable(&line, kMaxInfoText);
    const size_t cost = line.size() - 1 + 2;  // without its marker, with CR LF
    if (used + cost > kMaxInfoText) {
      const size_t room = kMaxInfoText - used;
      if (room > 2) {
        line = Trimmed(line.substr(0, room - 2 + 1));  // the marker stays: it is not blank
        MakeStorable(&line, room - 2 + 1);
        lines.push_back(Cp1251ToUtf8(line));
      }
      warnings->push_back({Where{}, "the information text holds " + std::to_string(kMaxInfoText) +
                                        " characters: the title and comments are cut after " +
                                        std::to_string(lines.size()) + " of their " + std::to_string(texts.size()) +
                                        " lines"});
      break;
    }
    used += cost;
    lines.push_back(Cp1251ToUtf8(line));
  }
  return lines;
}

}  // namespace

void AddonLines(const RgbPalette& palette, std::vector<Warning>* warnings,
                const std::function<void(const std::string&)>& line) {
  for (const std::string& text : TextLines(palette, warnings)) line(text);
  ColourNamer namer(palette.colours.size(), warnings);
  RepeatFilter repeats(palette.colours.size(), warnings);
  size_t written = 0;
  for (size_t i = 0; i < palette.colours.size(); ++i) {
    const RgbColour& colour = palette.colours[i];
    if (repeats.Repeated(colour)) continue;
    ++written;
    std::string text = Cp1251ToUtf8(namer.Name(colour, i + 1));
    for (const int channel : {colour.r, colour.g, colour.b}) text.append(1, '\t').append(std::to_string(channel));
    line(text);
  }
  if (written > kDialogColours)
    warnings->push_back({Where{}, std::to_string(written) + " colours: the add-on's dialog shows the first " +
                                      std::to_string(kDialogColours)});
}

std::vector<std::string> AddonLines(const RgbPalette& palette, std::vector<Warning>* warnings) {
  std::vector<std::string> lines;
  AddonLines(palette, warnings, [&lines](const std::string& text) { lines.push_back(text); });
  return lines;
}

}  // namespace palette
