// Colour file bytes written the way any other writer of the format would: an independent
// scrambler (not the product's) over plain lines in code page 1251, joined by a chosen
// line break. Tests use it to produce files the reader must read as written.
#pragma once
#include <string>
#include <vector>

namespace testsupport {

// The stored form of one plain line (bytes in code page 1251, no line break).
std::string ScrambledLine(const std::string& plain);

// The stored forms of `lines`, joined by `lineBreak` ("\r\n", "\r", or anything else a test
// wants to put between lines); nothing follows the last line. A line whose stored form
// holds a NUL or a CR fails the current test, as it could not be read back as one line.
std::string ColourFileBytes(const std::vector<std::string>& lines,
                            const std::string& lineBreak = "\r\n");

// UTF-8 source text as code page 1251 bytes; fails the current test when it has no such form.
std::string Cp1251(const std::string& utf8);

}  // namespace testsupport
