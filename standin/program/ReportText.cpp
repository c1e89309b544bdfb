// The host program's report for a person, written as it is made. A dialog of 32767 rows and
// as many materials make most of it, so lines are gathered in one buffer of a few kilobytes,
// texts are converted straight into it, and numbers are formatted with to_chars, as an
// ostream prints them by default.
#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>
#include "common/Cp1251.h"
#include "standin/program/HostReport.h"

namespace standin::host {
namespace {

// A code page 1251 text, written as UTF-8.
struct Cp1251Text {
  std::string_view cp1251;
};

// Lines are gathered in one buffer, into which every piece is written straight, and go out
// once they fill the most of it; a piece too long for the buffer goes out on its own.
class Line {
 public:
  explicit Line(std::ostream& out) : out_(out) {}
  ~Line() { Flush(); }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;
  Line& operator<<(std::string_view text) {
    if (text.size() > kCapacity) {
      Flush();
      out_.write(text.data(), static_cast<std::streamsize>(text.size()));
      return *this;
    }
    std::memcpy(Room(text.size()), text.data(), text.size());
    used_ += text.size();
    return *this;
  }
  Line& operator<<(char c) {
    *Room(1) = c;
    ++used_;
    return *this;
  }
  Line& operator<<(int64_t value) {
    char* at = Room(kNumberRoom);
    used_ += static_cast<size_t>(std::to_chars(at, at + kNumberRoom, value).ptr - at);
    return *this;
  }
  // Six significant digits, as an ostream's default.
  Line& operator<<(double value) { return *this << Formatted(value); }
  Line& operator<<(Cp1251Text text) {
    const size_t most = text.cp1251.size() * kUtf8BytesPerCp1251Byte;
    if (most > kCapacity) return *this << Cp1251ToUtf8(text.cp1251);
    char* at = Room(most);
    used_ += static_cast<size_t>(WriteCp1251AsUtf8(text.cp1251, at) - at);
    return *this;
  }
  // Ends the line with its break and starts the next; the lines gathered go out once they
  // fill the buffer.
  void End() {
    *this << '\n';
    if (used_ >= kFlushSize) Flush();
  }

 private:
  struct FormattedText {
    bool used = false;
    uint64_t bits = 0;
    uint8_t size = 0;
    char text[24];  // "%.6g" of a double takes at most 13
  };
  static constexpr size_t kFlushSize = 1 << 14;
  static constexpr size_t kCapacity = 2 * kFlushSize;
  static constexpr size_t kNumberRoom = 24;  // an int64_t in decimal takes at most 20
  static constexpr int kSlotBits = 10;
  static constexpr size_t kProbes = 8;

  static void Format(double value, FormattedText* slot) {
    slot->size = static_cast<uint8_t>(
        std::to_chars(slot->text, slot->text + sizeof slot->text, value, std::chars_format::general, 6).ptr -
        slot->text);
  }
  // Materials repeat a few hundred channel values, so each value's text is kept, found again
  // by the value's bits: Fibonacci hashing, then a few slots further on. A value finding them
  // all taken by others is formatted afresh each time.
  std::string_view Formatted(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const size_t home = static_cast<size_t>((bits * 0x9E3779B97F4A7C15u) >> (64 - kSlotBits));
    for (size_t probe = 0; probe < kProbes; ++probe) {
      FormattedText& slot = formatted_[(home + probe) & (formatted_.size() - 1)];
      if (!slot.used) {
        slot.used = true;
        slot.bits = bits;
        Format(value, &slot);
      }
      if (slot.bits == bits) return {slot.text, slot.size};
    }
    Format(value, &uncached_);
    return {uncached_.text, uncached_.size};
  }

  // Where `size` bytes (at most kCapacity) go, after what is gathered goes out if they would
  // not fit behind it.
  char* Room(size_t size) {
    if (size > kCapacity - used_) Flush();
    return buffer_.data() + used_;
  }
  void Flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(used_));
    used_ = 0;
  }

  std::ostream& out_;
  std::vector<char> buffer_ = std::vector<char>(kCapacity);
  size_t used_ = 0;
  std::vector<FormattedText> formatted_ = std::vector<FormattedText>(size_t{1} << kSlotBits);
  FormattedText uncached_;
};

void Swatch(uint32_t colour, bool terminalColour, Line& line) {
  if (terminalColour) {
    line << "\x1b[48;2;" << int64_t{colour & 0xFF} << ';' << int64_t{(colour >> 8) & 0xFF} << ';'
         << int64_t{(colour >> 16) & 0xFF} << "m      \x1b[0m ";
  }
  line << SwatchText(colour).View();
}

void WriteDialog(const DialogOutcome& dialog, bool colour, Line& line) {
  line << "Selection dialog (" << (dialog.accepted ? "OK" : "Cancel") << ")";
  line.End();
  if (!dialog.info.empty()) {
    line << "  info:\n    " << Cp1251Text{dialog.info};
    line.End();
  }
  std::vector<bool> selected(dialog.rows.size() + 1, false);
  for (int16_t row : dialog.selected) {
    if (row >= 1 && static_cast<size_t>(row) <= dialog.rows.size()) selected[row] = true;
  }
  for (size_t i = 0; i < dialog.rows.size(); ++i) {
    const DialogRow& row = dialog.rows[i];
    line << (selected[i + 1] ? "  * " : "    ") << static_cast<int64_t>(i + 1) << "  ";
    if (row.swatch) {
      Swatch(*row.swatch, colour, line);
    } else {
      line << "(no swatch)";
    }
    line << "  " << Cp1251Text{row.text};
    line.End();
  }
}

}  // namespace

void WriteReportText(const HostReport& report, bool colour, std::ostream& out) {
  Line line(out);
  line << "Add-on: " << Cp1251Text{report.addonName} << " - " << Cp1251Text{report.addonDescription};
  line.End();
  for (const ShownAlert& alert : report.import.alerts) {
    line << "Alert " << int64_t{alert.id} << ": " << Cp1251Text{alert.text} << "  [button "
         << int64_t{alert.button} << "]";
    line.End();
  }
  if (report.import.dialog) WriteDialog(*report.import.dialog, colour, line);
  line << "Materials written: " << static_cast<int64_t>(report.import.materials.size());
  line.End();
  for (const WrittenMaterial& m : report.import.materials) {
    line << "  " << (m.created ? "created " : "modified") << "  #" << int64_t{m.index} << "  "
         << Cp1251Text{m.name.View()} << "  (" << m.surfaceRgb[0] << ", " << m.surfaceRgb[1] << ", "
         << m.surfaceRgb[2] << ")  fill " << int64_t{m.fillIndex};
    line.End();
  }
  if (report.database) {
    if (report.database->saved)
      line << "Database: saved " << report.database->file;
    else
      line << "Database: not saved: " << report.database->error;
    line.End();
  }
  for (const std::string& notice : report.import.notices) {
    line << "Note: " << notice;
    line.End();
  }
  for (const LeftError& e : report.errors) {
    line << "Error left " << e.call << ": " << e.className << " " << Cp1251Text{e.message};
    line.End();
  }
  for (const std::string& debug : report.debug) {
    line << "Debug: " << Cp1251Text{debug};
    line.End();
  }
}

}  // namespace standin::host
