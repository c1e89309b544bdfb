// The rules in the order they apply to a name: control characters to spaces, characters
// without a code page 1251 form spelled by the transliteration table, surrounding white space
// trimmed, a name for a colour without one, the prefix for a name that would begin a text
// line, the cut to 31 characters, a change for a line whose stored form would hold a NUL or
// CR, and a number for a name already taken. Names are compared without regard to case, as a
// host may look materials up that way.
#include "addon/import/ColorFileReader.h"
#include "tools/palette/convert/NameRules.h"

#include <cstdio>
#include <map>

#include "addon/host/CaseFold.h"
#include "addon/import/Scrambling.h"
#include "common/Cp1251.h"
#include "tools/palette/convert/Transliteration.h"
#include "tools/palette/convert/Unicode.h"

namespace palette {

namespace {

using standin::Cp1251ToUtf8;

std::string Quoted(const std::string& cp1251) { return "\"" + Cp1251ToUtf8(cp1251) + "\""; }

struct Spelled {
  std::string text;             // code page 1251
  std::string respelled;        // "ä → ae, ..." for the warning, UTF-8
  bool controls = false;
};

Spelled ToCp1251(const std::string& utf8) {
  Spelled out;
  for (const uint32_t point : DecodeUtf8(utf8)) {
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
    const char* ascii = AsciiSpelling(point);
    out.text += ascii;
    if (out.respelled.find(character + " → ") == std::string::npos)
      out.respelled += (out.respelled.empty() ? "" : ", ") + character + " → " + ascii;
  }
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
bool MakeStorable(std::string* line, size_t maxLength) {
  bool changed = false;
  for (;;) {
    std::string stored = *line;
    ScrambleLine(stored.data(), static_cast<int32_t>(stored.size()));
    const size_t bad = stored.find_first_of(std::string("\0\r", 2));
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

class ColourNamer {
 public:
  explicit ColourNamer(std::vector<Warning>* warnings) : warnings_(warnings) {}

  std::string Name(const RgbColour& colour, size_t position) {
    const Where& where = colour.where;
    const Spelled spelled = ToCp1251(colour.name);
    std::string name = spelled.text;
    if (spelled.controls) Warn(where, "control characters in the name are written as spaces");
    if (!spelled.respelled.empty())
      Warn(where, "name \"" + colour.name + "\" has characters without a code page 1251 form, written as " +
                      spelled.respelled);
    const std::string trimmed = Trimmed(name);
    if (trimmed.empty()) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "#%02X%02X%02X", colour.r & 0xFF, colour.g & 0xFF, colour.b & 0xFF);
      name = "Colour " + std::to_string(position) + " " + hex;
      Warn(where, "colour without a name is named " + Quoted(name));
    } else {
      if (trimmed != name) Warn(where, "white space around the name " + Quoted(trimmed) + " is left out");
      name = trimmed;
      if (!StartsColourLine(name[0])) {
        Warn(where, "name " + Quoted(name) + " does not begin with a Latin letter or a digit, which would make it "
                    "a text line: written as " + Quoted(kNamePrefix + name));
        name = kNamePrefix + name;
      }
    }
    if (name.size() > kMaxColourName) {
      const std::string cut = Trimmed(name.substr(0, kMaxColourName));
      Warn(where, "name " + Quoted(name) + " of " + std::to_string(name.size()) + " characters is cut to " +
                      Quoted(cut));
      name = cut;
    }
    const std::string before = name;
    if (MakeStorable(&name, kMaxColourName))
      Warn(where, "name " + Quoted(before) + " cannot be stored as it is (its scrambled form would end the line "
                  "early): written as " + Quoted(name));
    return Distinct(name, where);
  }

 private:
  std::string Distinct(const std::string& name, const Where& where) {
    auto taken = used_.find(Folded(name));
    if (taken == used_.end()) {
      used_.emplace(Folded(name), where);
      return name;
    }
    for (int number = 2;; ++number) {
      const std::string suffix = " (" + std::to_string(number) + ")";
      std::string candidate = Trimmed(name.substr(0, kMaxColourName - suffix.size())) + suffix;
      MakeStorable(&candidate, kMaxColourName);
      if (used_.count(Folded(candidate)) != 0) continue;
      Warn(where, "name " + Quoted(name) + " is already that of the colour at " + Place(taken->second) +
                      ", and each name makes one material: written as " + Quoted(candidate));
      used_.emplace(Folded(candidate), where);
      return candidate;
    }
  }

  static std::string Place(const Where& where) {
    if (where.line > 0) return "line " + std::to_string(where.line);
    if (where.entry > 0) return "entry " + std::to_string(where.entry);
    return "an earlier entry";
  }

  void Warn(const Where& where, const std::string& message) { warnings_->push_back({where, message}); }

  std::vector<Warning>* warnings_;
  std::map<std::string, Where> used_;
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
      warnings->push_back({Where{}, "information text \"" + texts[i] +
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

std::vector<std::string> AddonLines(const RgbPalette& palette, std::vector<Warning>* warnings) {
  std::vector<std::string> lines = TextLines(palette, warnings);
  ColourNamer namer(warnings);
  for (size_t i = 0; i < palette.colours.size(); ++i) {
    const RgbColour& colour = palette.colours[i];
    lines.push_back(Cp1251ToUtf8(namer.Name(colour, i + 1)) + "\t" + std::to_string(colour.r) + "\t" +
                    std::to_string(colour.g) + "\t" + std::to_string(colour.b));
  }
  if (palette.colours.size() > kDialogColours)
    warnings->push_back({Where{}, std::to_string(palette.colours.size()) + " colours: the add-on's dialog shows the first " +
                                      std::to_string(kDialogColours)});
  return lines;
}

}  // namespace palette
