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
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "addon/host/CaseFold.h"
#include "addon/import/Scrambling.h"
#include "common/Cp1251.h"
#include "tools/palette/convert/IndexSet.h"
#include "tools/palette/convert/Transliteration.h"
#include "tools/palette/convert/Unicode.h"

namespace palette {

namespace {

using standin::Cp1251ToUtf8;

// The UTF-8 of a code page 1251 text after `text`.
void AppendAsUtf8(const std::string& cp1251, std::string* text) {
  const size_t at = text->size();
  text->resize(at + cp1251.size() * standin::kUtf8BytesPerCp1251Byte);
  text->resize(static_cast<size_t>(standin::WriteCp1251AsUtf8(cp1251, &(*text)[at]) - text->data()));
}

// A TAB and the channel's decimal digits after `text`.
void AppendChannel(int channel, std::string* text) {
  char digits[16] = {'\t'};
  const char* end = std::to_chars(digits + 1, digits + sizeof digits, channel).ptr;
  text->append(digits, static_cast<size_t>(end - digits));
}

// A name in quotes as a message shows it. Names are short: most are converted straight
// into the message's text.
void AppendQuoted(const std::string& cp1251, std::string* text) {
  if (cp1251.size() > kShownCharacters) {
    *text += "\"" + Shown(Cp1251ToUtf8(cp1251)) + "\"";
    return;
  }
  const size_t at = text->size();
  text->resize(at + cp1251.size() * standin::kUtf8BytesPerCp1251Byte + 2, '"');
  char* end = standin::WriteCp1251AsUtf8(cp1251, &(*text)[at + 1]);
  *end++ = '"';
  text->resize(static_cast<size_t>(end - text->data()));
}

std::string Quoted(const std::string& cp1251) {
  std::string quoted;
  AppendQuoted(cp1251, &quoted);
  return quoted;
}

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
std::string Composed(std::string_view utf8) {
  utf8proc_uint8_t* composed = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()), static_cast<utf8proc_ssize_t>(utf8.size()),
                   &composed, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  std::string out = length < 0 ? std::string(utf8) : std::string(reinterpret_cast<const char*>(composed), static_cast<size_t>(length));
  std::free(composed);
  return out;
}

bool IsPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// Into `out`, whose room is kept from one name to the next.
void ToCp1251(std::string_view utf8, Spelled* spelledOut) {
  Spelled& out = *spelledOut;
  out.text.clear();
  out.respelled.clear();
  out.controls = false;
  if (IsPlainAscii(utf8)) {  // most names: composed already, and code page 1251 holds them as they are
    out.text = utf8.substr(0, kSpelledBytes);
    out.length = utf8.size();
    return;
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
}

bool IsBlank(char c) { return c == ' ' || c == '\xA0'; }  // space and no-break space

// A name that every rule up to the cut leaves as it is: printable ASCII, nothing around it,
// beginning a colour line, short enough.
bool IsWrittenAsRead(std::string_view name) {
  return !name.empty() && name.size() <= kMaxColourName && IsPlainAscii(name) && !IsBlank(name.front()) &&
         !IsBlank(name.back()) && StartsColourLine(name[0]);
}

std::string_view TrimmedView(std::string_view text) {
  size_t start = 0, end = text.size();
  while (start < end && IsBlank(text[start])) ++start;
  while (end > start && IsBlank(text[end - 1])) --end;
  return text.substr(start, end - start);
}

std::string Trimmed(std::string_view text) { return std::string(TrimmedView(text)); }

// Changes `line` until its stored form holds no NUL or CR, either of which would end it early:
// a space goes between the two characters whose bits make the byte (which always breaks the
// pattern), or, where the line may not grow, an underscore replaces the first of them.
// Where the stored form of `line` holds its first NUL or CR; npos when it holds neither.
size_t FirstEndingByte(const std::string& line) {
  if (!MayStoreLineEnd(line.data(), static_cast<int32_t>(line.size()))) return std::string::npos;
  thread_local std::string stored;  // kept between calls: one name after another is checked
  stored.assign(line);
  ScrambleLine(stored.data(), static_cast<int32_t>(stored.size()));
  for (size_t i = 0; i < stored.size(); ++i)
    if (stored[i] == '\0' || stored[i] == '\r') return i;
  return std::string::npos;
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

// Names as the host compares them: upper and lower case as one, folded as its text
// comparison folds them.
size_t FoldedHash(std::string_view name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (const char ch : name) hash = (hash ^ FoldCase(static_cast<unsigned char>(ch))) * 16777619u;
  // Its low bits, which pick the slot, mixed with the high ones (MurmurHash3's finaliser).
  hash ^= hash >> 16;
  hash *= 0x85EBCA6Bu;
  hash ^= hash >> 13;
  hash *= 0xC2B2AE35u;
  return hash ^ (hash >> 16);
}

bool FoldedEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The names given so far. Most names are written as the file has them, and those are known
// by their colour's place in the list; the others are kept here, each with the colour that
// took it: [4 bytes: colour][1 byte: length][the name].
class GivenNames {
 public:
  static constexpr uint32_t kKept = 0x80000000u;  // a reference into the kept names

  explicit GivenNames(const RgbColours& colours) : colours_(colours) {}

  // A reference for the name of colour `i`: its own when `name` is its name as read.
  uint32_t Reference(size_t i, const std::string& name) {
    if (colours_.Name(i) == name) return static_cast<uint32_t>(i);
    constexpr size_t kBlock = 64 << 10;
    if (blocks_.empty() || used_ + 5 + name.size() > kBlock) {
      blocks_.push_back(std::make_unique<char[]>(kBlock));
      used_ = 0;
    }
    char* at = blocks_.back().get() + used_;
    const uint32_t colour = static_cast<uint32_t>(i);
    std::memcpy(at, &colour, 4);
    at[4] = static_cast<char>(name.size());
    std::memcpy(at + 5, name.data(), name.size());
    const uint32_t ref = kKept | static_cast<uint32_t>((blocks_.size() - 1) << 16 | used_);
    used_ += 5 + name.size();
    last_ = 5 + name.size();
    return ref;
  }
  // Gives back the reference Reference made last, whose name was found taken.
  void Drop(uint32_t ref) {
    if (ref & kKept) used_ -= last_;
  }

  std::string_view Name(uint32_t ref) const {
    if (!(ref & kKept)) return colours_.Name(ref);
    const char* at = Entry(ref);
    return {at + 5, static_cast<unsigned char>(at[4])};
  }
  size_t Colour(uint32_t ref) const {
    if (!(ref & kKept)) return ref;
    uint32_t colour;
    std::memcpy(&colour, Entry(ref), 4);
    return colour;
  }
  size_t Hash(uint32_t ref) const { return FoldedHash(Name(ref)); }
  bool Equal(uint32_t a, uint32_t b) const { return FoldedEqual(Name(a), Name(b)); }

 private:
  const char* Entry(uint32_t ref) const { return blocks_[(ref & ~kKept) >> 16].get() + (ref & 0xFFFF); }

  const RgbColours& colours_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  size_t used_ = 0, last_ = 0;
};

// A colour of the very same name, group and value as an earlier one would only write the same
// material twice: the first is kept. Colours are known by their place in the list. Only
// colours whose name another has taken, and those named by their place, can repeat one, so
// only they are held here.
class RepeatFilter {
 public:
  explicit RepeatFilter(const RgbColours& colours) : colours_(colours), seen_(*this, 0) {}

  // The earlier colour that colour i repeats, or kAbsent once colour i is held.
  uint32_t Earlier(size_t i) { return seen_.Insert(static_cast<uint32_t>(i)); }

  size_t Hash(uint32_t i) const {
    const Channels c = colours_.ChannelsOf(i);
    const std::string& group = colours_.Group(i);
    size_t hash = std::hash<std::string_view>()(colours_.Name(i));
    if (!group.empty()) hash ^= std::hash<std::string>()(group);
    return hash * 31 + static_cast<size_t>(c.r << 16 | c.g << 8 | c.b);
  }
  bool Equal(uint32_t a, uint32_t b) const {
    const Channels x = colours_.ChannelsOf(a), y = colours_.ChannelsOf(b);
    return x.r == y.r && x.g == y.g && x.b == y.b && colours_.Name(a) == colours_.Name(b) &&
           colours_.Group(a) == colours_.Group(b);
  }

 private:
  const RgbColours& colours_;
  IndexSet<RepeatFilter> seen_;
};

class ColourNamer {
 public:
  ColourNamer(const RgbColours& colours, std::vector<Warning>* warnings)
      : colours_(colours), warnings_(warnings), given_(colours), used_(given_, colours.size()), repeats_(colours) {}

  // Colour i's name as written, into `written`; false, with nothing written, for a colour
  // that repeats an earlier one exactly.
  bool Name(size_t i, std::string* written) {
    const size_t warned = warnings_->size();
    const Where where = colours_.Place(i);
    const std::string_view read = colours_.Name(i);
    std::string& name = *written;
    size_t length = read.size();
    const bool asRead = IsWrittenAsRead(read) && colours_.Group(i).empty();
    bool byPlace = false;
    if (asRead)
      name.assign(read.data(), read.size());
    else
      length = Respelled(i, read, where, &name, &byPlace);
    if (length > kMaxColourName) name = CutName(name, length, where, warnings_);
    if (!asRead && FirstEndingByte(name) != std::string::npos) {  // ASCII never ends a line
      const std::string before = name;
      MakeStorable(&name, kMaxColourName);
      Warn(where, "name " + Quoted(before) + " cannot be stored as it is (its scrambled form would end the line "
                  "early): written as " + Quoted(name));
    }
    // A colour named by its place has a name of its own; another repeats an earlier one
    // only where their names meet.
    if (byPlace && Repeats(i, warned)) return false;
    size_t first = 0;
    if (Take(name, i, &first)) return true;
    if (!byPlace) {
      repeats_.Earlier(first);  // the colour that has the name, to be found by those that repeat it
      if (Repeats(i, warned)) return false;
    }
    Distinct(&name, i, where, first);
    return true;
  }

 private:
  // Whether colour i repeats an earlier one; if so, what was said of its name is taken back
  // (the warnings after the first `warned`) and the repeat is told instead.
  bool Repeats(size_t i, size_t warned) {
    const uint32_t earlier = repeats_.Earlier(i);
    if (earlier == IndexSet<RepeatFilter>::kAbsent) return false;
    warnings_->resize(warned);
    const Channels c = colours_.ChannelsOf(i);
    Warn(colours_.Place(i), "colour \"" + Shown(colours_.Name(i)) + "\" " + std::to_string(c.r) + " " +
                                std::to_string(c.g) + " " + std::to_string(c.b) + " repeats the one at " +
                                Place(colours_.Place(earlier)) + " exactly: written once");
    return true;
  }

  // The name by the rules up to its length: spelled in code page 1251, trimmed, made for a
  // colour without one, its group before it, the prefix; its length in characters, the part
  // not spelled counted as is.
  size_t Respelled(size_t i, std::string_view read, const Where& where, std::string* written, bool* byPlace) {
    Spelled& spelled = spelled_;
    ToCp1251(read, &spelled);
    std::string& name = *written;
    name.assign(spelled.text);
    size_t length = spelled.length;
    if (spelled.controls) Warn(where, "control characters in the name are written as spaces");
    if (!spelled.respelled.empty())
      Warn(where, "name \"" + Shown(read) + "\" has characters without a code page 1251 form, written as " +
                      spelled.respelled);
    const std::string_view trimmed = TrimmedView(name);
    if (trimmed.empty()) {
      const Channels c = colours_.ChannelsOf(i);
      char hex[8];
      std::snprintf(hex, sizeof hex, "#%02X%02X%02X", c.r & 0xFF, c.g & 0xFF, c.b & 0xFF);
      name = "Colour " + std::to_string(i + 1) + " " + hex;
      length = name.size();
      *byPlace = true;
      Warn(where, "colour without a name is named " + Quoted(name));
    } else {
      if (trimmed.size() != name.size()) {
        Warn(where, "white space around the name " + Quoted(std::string(trimmed)) + " is left out");
        length -= name.size() - trimmed.size();
        name = std::string(trimmed);
      }
      const std::string& path = colours_.Group(i);
      std::string group;
      if (!path.empty()) {
        Spelled spelledGroup;
        ToCp1251(path, &spelledGroup);
        group = Trimmed(spelledGroup.text);
      }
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
    return length;
  }

  // Takes `name` for colour `i` unless another colour has it; false, taking nothing, when
  // one has, with `first` the colour that has.
  bool Take(const std::string& name, size_t i, size_t* first) {
    const uint32_t ref = given_.Reference(i, name);
    const uint32_t held = used_.Insert(ref);
    if (held == IndexSet<GivenNames>::kAbsent) return true;
    given_.Drop(ref);
    *first = given_.Colour(held);
    return false;
  }

  // A number for a name already taken: "Red (2)", "Red (3)". The next number to try is kept
  // for each stem (the name as cut to leave room for its number) and width of number, so
  // that every number tried and found taken is never tried again: the work over a whole
  // palette grows with its colours, however many share a name.
  // `first` is the colour that has the name.
  void Distinct(std::string* taken, size_t i, const Where& where, size_t first) {
    const std::string& name = *taken;
    size_t ignored = 0;
    std::string stem, foldedStem;
    std::string& key = key_;
    std::string& candidate = candidate_;
    for (int width = 1, lowest = 2, limit = 10;; ++width, lowest = limit, limit *= 10) {
      const size_t room = kMaxColourName - (width + 3);  // " (" digits ")"
      // A wider number cuts the stem only once the name no longer fits beside it.
      if (width == 1 || name.size() > room) {
        stem = Trimmed(std::string_view(name).substr(0, room));
        foldedStem = Folded(stem);
      }
      key.assign(foldedStem).push_back(static_cast<char>(width));
      int& next = NextNumber(key, width);
      for (next = std::max(next, lowest); next < limit; ++next) {
        char digits[16];
        const char* end = std::to_chars(digits, digits + sizeof digits, next).ptr;
        candidate.assign(stem).append(" (").append(digits, static_cast<size_t>(end - digits)).append(1, ')');
        MakeStorable(&candidate, kMaxColourName);
        if (!Take(candidate, i, &ignored)) continue;
        ++next;
        std::string message = "name ";
        message.reserve(160);
        AppendQuoted(name, &message);
        message += " is already that of the colour at ";
        message += Place(colours_.Place(first));
        message += ", and each name makes one material: written as ";
        AppendQuoted(candidate, &message);
        Warn(where, std::move(message));
        taken->assign(candidate);
        return;
      }
    }
  }

  // The next number to try for a stem and width; the last one asked for at each width is
  // kept at hand, as the colours of one name tend to come together.
  int& NextNumber(const std::string& key, int width) {
    Recent& recent = recent_[static_cast<size_t>(width) % kRecentWidths];
    if (recent.next == nullptr || key != recent.key) {
      recent.key = key;
      recent.next = &next_[key];  // an unordered_map's elements stay where they are
    }
    return *recent.next;
  }



  void Warn(const Where& where, std::string message) { warnings_->push_back({where, std::move(message)}); }

  const RgbColours& colours_;
  std::vector<Warning>* warnings_;
  Spelled spelled_;  // of the name at hand
  GivenNames given_;
  IndexSet<GivenNames> used_;
  RepeatFilter repeats_;
  std::unordered_map<std::string, int> next_;  // by the folded stem and the width of its number
  struct Recent {
    std::string key;
    int* next = nullptr;
  };
  static constexpr size_t kRecentWidths = 12;  // more than an int has digits
  Recent recent_[kRecentWidths];
  std::string key_;        // the folded stem and width whose next number is looked up
  std::string candidate_;  // the name with a number being tried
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
    Spelled spelled;
    ToCp1251(texts[i], &spelled);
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
        lines.push_back(line);
      }
      warnings->push_back({Where{}, "the information text holds " + std::to_string(kMaxInfoText) +
                                        " characters: the title and comments are cut after " +
                                        std::to_string(lines.size()) + " of their " + std::to_string(texts.size()) +
                                        " lines"});
      break;
    }
    used += cost;
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void AddonLinesInCp1251(const RgbPalette& palette, std::vector<Warning>* warnings,
                        const std::function<void(const std::string&)>& line) {
  for (const std::string& text : TextLines(palette, warnings)) line(text);
  ColourNamer namer(palette.colours, warnings);
  size_t written = 0;
  std::string text;
  for (size_t i = 0; i < palette.colours.size(); ++i) {
    if (!namer.Name(i, &text)) continue;
    ++written;
    const Channels c = palette.colours.ChannelsOf(i);
    for (const int channel : {c.r, c.g, c.b}) AppendChannel(channel, &text);
    line(text);
  }
  if (written > kDialogColours)
    warnings->push_back({Where{}, std::to_string(written) + " colours: the add-on's dialog shows the first " +
                                      std::to_string(kDialogColours)});
}

void AddonLines(const RgbPalette& palette, std::vector<Warning>* warnings,
                const std::function<void(const std::string&)>& line) {
  std::string utf8;
  AddonLinesInCp1251(palette, warnings, [&](const std::string& cp1251) {
    utf8.clear();
    AppendAsUtf8(cp1251, &utf8);
    line(utf8);
  });
}

std::vector<std::string> AddonLines(const RgbPalette& palette, std::vector<Warning>* warnings) {
  std::vector<std::string> lines;
  AddonLines(palette, warnings, [&lines](const std::string& text) { lines.push_back(text); });
  return lines;
}

}  // namespace palette
