// The table that gives a character without a code page 1251 form an ASCII spelling: German
// umlauts and ß as ae, oe, ue, ss; other accented Latin letters without their accents; Greek
// letters by their usual Latin spelling; unusual spaces, dashes and signs by their plain
// forms. Everything else that code page 1251 lacks becomes "?".
#include "tools/palette/convert/Transliteration.h"

#include <algorithm>
#include <iterator>

namespace palette {

namespace {

struct Spelling {
  uint32_t codePoint;
  const char* ascii;
};

// Sorted by code point. Characters that code page 1251 holds (Cyrillic, «», §, ©, the
// typographic quotes and dashes, ...) are not here: they are kept as they are.
const Spelling kSpellings[] = {
    {0x00A1, "!"},  // inverted exclamation mark
    {0x00A2, "c"},  // cent sign
    {0x00A3, "GBP"},  // pound sign
    {0x00A5, "JPY"},  // yen sign
    {0x00A8, "\""},  // diaeresis
    {0x00AA, "a"},  // feminine ordinal indicator
    {0x00AF, "-"},  // macron
    {0x00B2, "2"},  // superscript two
    {0x00B3, "3"},  // superscript three
    {0x00B4, "'"},  // acute accent
    {0x00B8, ","},  // cedilla
    {0x00B9, "1"},  // superscript one
    {0x00BA, "o"},  // masculine ordinal indicator
    {0x00BC, "1/4"},  // vulgar fraction one quarter
    {0x00BD, "1/2"},  // vulgar fraction one half
    {0x00BE, "3/4"},  // vulgar fraction three quarters
    {0x00BF, "?"},  // inverted question mark
    {0x00C0, "A"},  // latin capital letter a with grave
    {0x00C1, "A"},  // latin capital letter a with acute
    {0x00C2, "A"},  // latin capital letter a with circumflex
    {0x00C3, "A"},  // latin capital letter a with tilde
    {0x00C4, "Ae"},  // latin capital letter a with diaeresis
    {0x00C5, "A"},  // latin capital letter a with ring above
    {0x00C6, "AE"},  // latin capital letter ae
    {0x00C7, "C"},  // latin capital letter c with cedilla
    {0x00C8, "E"},  // latin capital letter e with grave
    {0x00C9, "E"},  // latin capital letter e with acute
    {0x00CA, "E"},  // latin capital letter e with circumflex
    {0x00CB, "E"},  // latin capital letter e with diaeresis
    {0x00CC, "I"},  // latin capital letter i with grave
    {0x00CD, "I"},  // latin capital letter i with acute
    {0x00CE, "I"},  // latin capital letter i with circumflex
    {0x00CF, "I"},  // latin capital letter i with diaeresis
    {0x00D0, "D"},  // latin capital letter eth
    {0x00D1, "N"},  // latin capital letter n with tilde
    {0x00D2, "O"},  // latin capital letter o with grave
    {0x00D3, "O"},  // latin capital letter o with acute
    {0x00D4, "O"},  // latin capital letter o with circumflex
    {0x00D5, "O"},  // latin capital letter o with tilde
    {0x00D6, "Oe"},  // latin capital letter o with diaeresis
    {0x00D7, "x"},  // multiplication sign
    {0x00D8, "O"},  // latin capital letter o with stroke
    {0x00D9, "U"},  // latin capital letter u with grave
    {0x00DA, "U"},  // latin capital letter u with acute
    {0x00DB, "U"},  // latin capital letter u with circumflex
    {0x00DC, "Ue"},  // latin capital letter u with diaeresis
    {0x00DD, "Y"},  // latin capital letter y with acute
    {0x00DE, "Th"},  // latin capital letter thorn
    {0x00DF, "ss"},  // latin small letter sharp s
    {0x00E0, "a"},  // latin small letter a with grave
    {0x00E1, "a"},  // latin small letter a with acute
    {0x00E2, "a"},  // latin small letter a with circumflex
    {0x00E3, "a"},  // latin small letter a with tilde
    {0x00E4, "ae"},  // latin small letter a with diaeresis
    {0x00E5, "a"},  // latin small letter a with ring above
    {0x00E6, "ae"},  // latin small letter ae
    {0x00E7, "c"},  // latin small letter c with cedilla
    {0x00E8, "e"},  // latin small letter e with grave
    {0x00E9, "e"},  // latin small letter e with acute
    {0x00EA, "e"},  // latin small letter e with circumflex
    {0x00EB, "e"},  // latin small letter e with diaeresis
    {0x00EC, "i"},  // latin small letter i with grave
    {0x00ED, "i"},  // latin small letter i with acute
    {0x00EE, "i"},  // latin small letter i with circumflex
    {0x00EF, "i"},  // latin small letter i with diaeresis
    {0x00F0, "d"},  // latin small letter eth
    {0x00F1, "n"},  // latin small letter n with tilde
    {0x00F2, "o"},  // latin small letter o with grave
    {0x00F3, "o"},  // latin small letter o with acute
    {0x00F4, "o"},  // latin small letter o with circumflex
    {0x00F5, "o"},  // latin small letter o with tilde
    {0x00F6, "oe"},  // latin small letter o with diaeresis
    {0x00F7, "/"},  // division sign
    {0x00F8, "o"},  // latin small letter o with stroke
    {0x00F9, "u"},  // latin small letter u with grave
    {0x00FA, "u"},  // latin small letter u with acute
    {0x00FB, "u"},  // latin small letter u with circumflex
    {0x00FC, "ue"},  // latin small letter u with diaeresis
    {0x00FD, "y"},  // latin small letter y with acute
    {0x00FE, "th"},  // latin small letter thorn
    {0x00FF, "y"},  // latin small letter y with diaeresis
    {0x0100, "A"},  // latin capital letter a with macron
    {0x0101, "a"},  // latin small letter a with macron
    {0x0102, "A"},  // latin capital letter a with breve
    {0x0103, "a"},  // latin small letter a with breve
    {0x0104, "A"},  // latin capital letter a with ogonek
    {0x0105, "a"},  // latin small letter a with ogonek
    {0x0106, "C"},  // latin capital letter c with acute
    {0x0107, "c"},  // latin small letter c with acute
    {0x0108, "C"},  // latin capital letter c with circumflex
    {0x0109, "c"},  // latin small letter c with circumflex
    {0x010A, "C"},  // latin capital letter c with dot above
    {0x010B, "c"},  // latin small letter c with dot above
    {0x010C, "C"},  // latin capital letter c with caron
    {0x010D, "c"},  // latin small letter c with caron
    {0x010E, "D"},  // latin capital letter d with caron
    {0x010F, "d"},  // latin small letter d with caron
    {0x0110, "D"},  // latin capital letter d with stroke
    {0x0111, "d"},  // latin small letter d with stroke
    {0x0112, "E"},  // latin capital letter e with macron
    {0x0113, "e"},  // latin small letter e with macron
    {0x0114, "E"},  // latin capital letter e with breve
    {0x0115, "e"},  // latin small letter e with breve
    {0x0116, "E"},  // latin capital letter e with dot above
    {0x0117, "e"},  // latin small letter e with dot above
    {0x0118, "E"},  // latin capital letter e with ogonek
    {0x0119, "e"},  // latin small letter e with ogonek
    {0x011A, "E"},  // latin capital letter e with caron
    {0x011B, "e"},  // latin small letter e with caron
    {0x011C, "G"},  // latin capital letter g with circumflex
    {0x011D, "g"},  // latin small letter g with circumflex
    {0x011E, "G"},  // latin capital letter g with breve
    {0x011F, "g"},  // latin small letter g with breve
    {0x0120, "G"},  // latin capital letter g with dot above
    {0x0121, "g"},  // latin small letter g with dot above
    {0x0122, "G"},  // latin capital letter g with cedilla
    {0x0123, "g"},  // latin small letter g with cedilla
    {0x0124, "H"},  // latin capital letter h with circumflex
    {0x0125, "h"},  // latin small letter h with circumflex
    {0x0126, "H"},  // latin capital letter h with stroke
    {0x0127, "h"},  // latin small letter h with stroke
    {0x0128, "I"},  // latin capital letter i with tilde
    {0x0129, "i"},  // latin small letter i with tilde
    {0x012A, "I"},  // latin capital letter i with macron
    {0x012B, "i"},  // latin small letter i with macron
    {0x012C, "I"},  // latin capital letter i with breve
    {0x012D, "i"},  // latin small letter i with breve
    {0x012E, "I"},  // latin capital letter i with ogonek
    {0x012F, "i"},  // latin small letter i with ogonek
    {0x0130, "I"},  // latin capital letter i with dot above
    {0x0131, "i"},  // latin small letter dotless i
    {0x0132, "IJ"},  // latin capital ligature ij
    {0x0133, "ij"},  // latin small ligature ij
    {0x0134, "J"},  // latin capital letter j with circumflex
    {0x0135, "j"},  // latin small letter j with circumflex
    {0x0136, "K"},  // latin capital letter k with cedilla
    {0x0137, "k"},  // latin small letter k with cedilla
    {0x0138, "q"},  // latin small letter kra
    {0x0139, "L"},  // latin capital letter l with acute
    {0x013A, "l"},  // latin small letter l with acute
    {0x013B, "L"},  // latin capital letter l with cedilla
    {0x013C, "l"},  // latin small letter l with cedilla
    {0x013D, "L"},  // latin capital letter l with caron
    {0x013E, "l"},  // latin small letter l with caron
    {0x013F, "L"},  // latin capital letter l with middle dot
    {0x0140, "l"},  // latin small letter l with middle dot
    {0x0141, "L"},  // latin capital letter l with stroke
    {0x0142, "l"},  // latin small letter l with stroke
    {0x0143, "N"},  // latin capital letter n with acute
    {0x0144, "n"},  // latin small letter n with acute
    {0x0145, "N"},  // latin capital letter n with cedilla
    {0x0146, "n"},  // latin small letter n with cedilla
    {0x0147, "N"},  // latin capital letter n with caron
    {0x0148, "n"},  // latin small letter n with caron
    {0x0149, "'n"},  // latin small letter n preceded by apostrophe
    {0x014A, "Ng"},  // latin capital letter eng
    {0x014B, "ng"},  // latin small letter eng
    {0x014C, "O"},  // latin capital letter o with macron
    {0x014D, "o"},  // latin small letter o with macron
    {0x014E, "O"},  // latin capital letter o with breve
    {0x014F, "o"},  // latin small letter o with breve
    {0x0150, "O"},  // latin capital letter o with double acute
    {0x0151, "o"},  // latin small letter o with double acute
    {0x0152, "OE"},  // latin capital ligature oe
    {0x0153, "oe"},  // latin small ligature oe
    {0x0154, "R"},  // latin capital letter r with acute
    {0x0155, "r"},  // latin small letter r with acute
    {0x0156, "R"},  // latin capital letter r with cedilla
    {0x0157, "r"},  // latin small letter r with cedilla
    {0x0158, "R"},  // latin capital letter r with caron
    {0x0159, "r"},  // latin small letter r with caron
    {0x015A, "S"},  // latin capital letter s with acute
    {0x015B, "s"},  // latin small letter s with acute
    {0x015C, "S"},  // latin capital letter s with circumflex
    {0x015D, "s"},  // latin small letter s with circumflex
    {0x015E, "S"},  // latin capital letter s with cedilla
    {0x015F, "s"},  // latin small letter s with cedilla
    {0x0160, "S"},  // latin capital letter s with caron
    {0x0161, "s"},  // latin small letter s with caron
    {0x0162, "T"},  // latin capital letter t with cedilla
    {0x0163, "t"},  // latin small letter t with cedilla
    {0x0164, "T"},  // latin capital letter t with caron
    {0x0165, "t"},  // latin small letter t with caron
    {0x0166, "T"},  // latin capital letter t with stroke
    {0x0167, "t"},  // latin small letter t with stroke
    {0x0168, "U"},  // latin capital letter u with tilde
    {0x0169, "u"},  // latin small letter u with tilde
    {0x016A, "U"},  // latin capital letter u with macron
    {0x016B, "u"},  // latin small letter u with macron
    {0x016C, "U"},  // latin capital letter u with breve
    {0x016D, "u"},  // latin small letter u with breve
    {0x016E, "U"},  // latin capital letter u with ring above
    {0x016F, "u"},  // latin small letter u with ring above
    {0x0170, "U"},  // latin capital letter u with double acute
    {0x0171, "u"},  // latin small letter u with double acute
    {0x0172, "U"},  // latin capital letter u with ogonek
    {0x0173, "u"},  // latin small letter u with ogonek
    {0x0174, "W"},  // latin capital letter w with circumflex
    {0x0175, "w"},  // latin small letter w with circumflex
    {0x0176, "Y"},  // latin capital letter y with circumflex
    {0x0177, "y"},  // latin small letter y with circumflex
    {0x0178, "Y"},  // latin capital letter y with diaeresis
    {0x0179, "Z"},  // latin capital letter z with acute
    {0x017A, "z"},  // latin small letter z with acute
    {0x017B, "Z"},  // latin capital letter z with dot above
    {0x017C, "z"},  // latin small letter z with dot above
    {0x017D, "Z"},  // latin capital letter z with caron
    {0x017E, "z"},  // latin small letter z with caron
    {0x017F, "s"},  // latin small letter long s
    {0x0192, "f"},  // latin small letter f with hook
    {0x01A0, "O"},  // latin capital letter o with horn
    {0x01A1, "o"},  // latin small letter o with horn
    {0x01AF, "U"},  // latin capital letter u with horn
    {0x01B0, "u"},  // latin small letter u with horn
    {0x01C4, "DZ"},  // latin capital letter dz with caron
    {0x01C5, "Dz"},  // latin capital letter d with small letter z with caron
    {0x01C6, "dz"},  // latin small letter dz with caron
    {0x01C7, "LJ"},  // latin capital letter lj
    {0x01C8, "Lj"},  // latin capital letter l with small letter j
    {0x01C9, "lj"},  // latin small letter lj
    {0x01CA, "NJ"},  // latin capital letter nj
    {0x01CB, "Nj"},  // latin capital letter n with small letter j
    {0x01CC, "nj"},  // latin small letter nj
    {0x01CD, "A"},  // latin capital letter a with caron
    {0x01CE, "a"},  // latin small letter a with caron
    {0x01CF, "I"},  // latin capital letter i with caron
    {0x01D0, "i"},  // latin small letter i with caron
    {0x01D1, "O"},  // latin capital letter o with caron
    {0x01D2, "o"},  // latin small letter o with caron
    {0x01D3, "U"},  // latin capital letter u with caron
    {0x01D4, "u"},  // latin small letter u with caron
    {0x01D5, "U"},  // latin capital letter u with diaeresis and macron
    {0x01D6, "u"},  // latin small letter u with diaeresis and macron
    {0x01D7, "U"},  // latin capital letter u with diaeresis and acute
    {0x01D8, "u"},  // latin small letter u with diaeresis and acute
    {0x01D9, "U"},  // latin capital letter u with diaeresis and caron
    {0x01DA, "u"},  // latin small letter u with diaeresis and caron
    {0x01DB, "U"},  // latin capital letter u with diaeresis and grave
    {0x01DC, "u"},  // latin small letter u with diaeresis and grave
    {0x01DE, "A"},  // latin capital letter a with diaeresis and macron
    {0x01DF, "a"},  // latin small letter a with diaeresis and macron
    {0x01E0, "A"},  // latin capital letter a with dot above and macron
    {0x01E1, "a"},  // latin small letter a with dot above and macron
    {0x01E2, "AE"},  // latin capital letter ae with macron
    {0x01E3, "ae"},  // latin small letter ae with macron
    {0x01E6, "G"},  // latin capital letter g with caron
    {0x01E7, "g"},  // latin small letter g with caron
    {0x01E8, "K"},  // latin capital letter k with caron
    {0x01E9, "k"},  // latin small letter k with caron
    {0x01EA, "O"},  // latin capital letter o with ogonek
    {0x01EB, "o"},  // latin small letter o with ogonek
    {0x01EC, "O"},  // latin capital letter o with ogonek and macron
    {0x01ED, "o"},  // latin small letter o with ogonek and macron
    {0x01F0, "j"},  // latin small letter j with caron
    {0x01F4, "G"},  // latin capital letter g with acute
    {0x01F5, "g"},  // latin small letter g with acute
    {0x01F8, "N"},  // latin capital letter n with grave
    {0x01F9, "n"},  // latin small letter n with grave
    {0x01FA, "A"},  // latin capital letter a with ring above and acute
    {0x01FB, "a"},  // latin small letter a with ring above and acute
    {0x01FC, "AE"},  // latin capital letter ae with acute
    {0x01FD, "ae"},  // latin small letter ae with acute
    {0x01FE, "O"},  // latin capital letter o with stroke and acute
    {0x01FF, "o"},  // latin small letter o with stroke and acute
    {0x0200, "A"},  // latin capital letter a with double grave
    {0x0201, "a"},  // latin small letter a with double grave
    {0x0202, "A"},  // latin capital letter a with inverted breve
    {0x0203, "a"},  // latin small letter a with inverted breve
    {0x0204, "E"},  // latin capital letter e with double grave
    {0x0205, "e"},  // latin small letter e with double grave
    {0x0206, "E"},  // latin capital letter e with inverted breve
    {0x0207, "e"},  // latin small letter e with inverted breve
    {0x0208, "I"},  // latin capital letter i with double grave
    {0x0209, "i"},  // latin small letter i with double grave
    {0x020A, "I"},  // latin capital letter i with inverted breve
    {0x020B, "i"},  // latin small letter i with inverted breve
    {0x020C, "O"},  // latin capital letter o with double grave
    {0x020D, "o"},  // latin small letter o with double grave
    {0x020E, "O"},  // latin capital letter o with inverted breve
    {0x020F, "o"},  // latin small letter o with inverted breve
    {0x0210, "R"},  // latin capital letter r with double grave
    {0x0211, "r"},  // latin small letter r with double grave
    {0x0212, "R"},  // latin capital letter r with inverted breve
    {0x0213, "r"},  // latin small letter r with inverted breve
    {0x0214, "U"},  // latin capital letter u with double grave
    {0x0215, "u"},  // latin small letter u with double grave
    {0x0216, "U"},  // latin capital letter u with inverted breve
    {0x0217, "u"},  // latin small letter u with inverted breve
    {0x0218, "S"},  // latin capital letter s with comma below
    {0x0219, "s"},  // latin small letter s with comma below
    {0x021A, "T"},  // latin capital letter t with comma below
    {0x021B, "t"},  // latin small letter t with comma below
    {0x021E, "H"},  // latin capital letter h with caron
    {0x021F, "h"},  // latin small letter h with caron
    {0x0226, "A"},  // latin capital letter a with dot above
    {0x0227, "a"},  // latin small letter a with dot above
    {0x0228, "E"},  // latin capital letter e with cedilla
    {0x0229, "e"},  // latin small letter e with cedilla
    {0x022A, "O"},  // latin capital letter o with diaeresis and macron
    {0x022B, "o"},  // latin small letter o with diaeresis and macron
    {0x022C, "O"},  // latin capital letter o with tilde and macron
    {0x022D, "o"},  // latin small letter o with tilde and macron
    {0x022E, "O"},  // latin capital letter o with dot above
    {0x022F, "o"},  // latin small letter o with dot above
    {0x0230, "O"},  // latin capital letter o with dot above and macron
    {0x0231, "o"},  // latin small letter o with dot above and macron
    {0x0232, "Y"},  // latin capital letter y with macron
    {0x0233, "y"},  // latin small letter y with macron
    {0x0237, "j"},  // latin small letter dotless j
    {0x037E, ";"},  // greek question mark
    {0x0385, "\""},  // greek dialytika tonos
    {0x0386, "A"},  // greek capital letter alpha with tonos
    {0x0387, "."},  // greek ano teleia
    {0x0388, "E"},  // greek capital letter epsilon with tonos
    {0x0389, "I"},  // greek capital letter eta with tonos
    {0x038A, "I"},  // greek capital letter iota with tonos
    {0x038C, "O"},  // greek capital letter omicron with tonos
    {0x038E, "Y"},  // greek capital letter upsilon with tonos
    {0x038F, "O"},  // greek capital letter omega with tonos
    {0x0390, "i"},  // greek small letter iota with dialytika and tonos
    {0x0391, "A"},  // greek capital letter alpha
    {0x0392, "B"},  // greek capital letter beta
    {0x0393, "G"},  // greek capital letter gamma
    {0x0394, "D"},  // greek capital letter delta
    {0x0395, "E"},  // greek capital letter epsilon
    {0x0396, "Z"},  // greek capital letter zeta
    {0x0397, "I"},  // greek capital letter eta
    {0x0398, "Th"},  // greek capital letter theta
    {0x0399, "I"},  // greek capital letter iota
    {0x039A, "K"},  // greek capital letter kappa
    {0x039B, "L"},  // greek capital letter lamda
    {0x039C, "M"},  // greek capital letter mu
    {0x039D, "N"},  // greek capital letter nu
    {0x039E, "X"},  // greek capital letter xi
    {0x039F, "O"},  // greek capital letter omicron
    {0x03A0, "P"},  // greek capital letter pi
    {0x03A1, "R"},  // greek capital letter rho
    {0x03A3, "S"},  // greek capital letter sigma
    {0x03A4, "T"},  // greek capital letter tau
    {0x03A5, "Y"},  // greek capital letter upsilon
    {0x03A6, "F"},  // greek capital letter phi
    {0x03A7, "Ch"},  // greek capital letter chi
    {0x03A8, "Ps"},  // greek capital letter psi
    {0x03A9, "O"},  // greek capital letter omega
    {0x03AA, "I"},  // greek capital letter iota with dialytika
    {0x03AB, "Y"},  // greek capital letter upsilon with dialytika
    {0x03AC, "a"},  // greek small letter alpha with tonos
    {0x03AD, "e"},  // greek small letter epsilon with tonos
    {0x03AE, "i"},  // greek small letter eta with tonos
    {0x03AF, "i"},  // greek small letter iota with tonos
    {0x03B0, "y"},  // greek small letter upsilon with dialytika and tonos
    {0x03B1, "a"},  // greek small letter alpha
    {0x03B2, "b"},  // greek small letter beta
    {0x03B3, "g"},  // greek small letter gamma
    {0x03B4, "d"},  // greek small letter delta
    {0x03B5, "e"},  // greek small letter epsilon
    {0x03B6, "z"},  // greek small letter zeta
    {0x03B7, "i"},  // greek small letter eta
    {0x03B8, "th"},  // greek small letter theta
    {0x03B9, "i"},  // greek small letter iota
    {0x03BA, "k"},  // greek small letter kappa
    {0x03BB, "l"},  // greek small letter lamda
    {0x03BC, "m"},  // greek small letter mu
    {0x03BD, "n"},  // greek small letter nu
    {0x03BE, "x"},  // greek small letter xi
    {0x03BF, "o"},  // greek small letter omicron
    {0x03C0, "p"},  // greek small letter pi
    {0x03C1, "r"},  // greek small letter rho
    {0x03C2, "s"},  // greek small letter final sigma
    {0x03C3, "s"},  // greek small letter sigma
    {0x03C4, "t"},  // greek small letter tau
    {0x03C5, "y"},  // greek small letter upsilon
    {0x03C6, "f"},  // greek small letter phi
    {0x03C7, "ch"},  // greek small letter chi
    {0x03C8, "ps"},  // greek small letter psi
    {0x03C9, "o"},  // greek small letter omega
    {0x03CA, "i"},  // greek small letter iota with dialytika
    {0x03CB, "y"},  // greek small letter upsilon with dialytika
    {0x03CC, "o"},  // greek small letter omicron with tonos
    {0x03CD, "y"},  // greek small letter upsilon with tonos
    {0x03CE, "o"},  // greek small letter omega with tonos
    {0x1E00, "A"},  // latin capital letter a with ring below
    {0x1E01, "a"},  // latin small letter a with ring below
    {0x1E02, "B"},  // latin capital letter b with dot above
    {0x1E03, "b"},  // latin small letter b with dot above
    {0x1E04, "B"},  // latin capital letter b with dot below
    {0x1E05, "b"},  // latin small letter b with dot below
    {0x1E06, "B"},  // latin capital letter b with line below
    {0x1E07, "b"},  // latin small letter b with line below
    {0x1E08, "C"},  // latin capital letter c with cedilla and acute
    {0x1E09, "c"},  // latin small letter c with cedilla and acute
    {0x1E0A, "D"},  // latin capital letter d with dot above
    {0x1E0B, "d"},  // latin small letter d with dot above
    {0x1E0C, "D"},  // latin capital letter d with dot below
    {0x1E0D, "d"},  // latin small letter d with dot below
    {0x1E0E, "D"},  // latin capital letter d with line below
    {0x1E0F, "d"},  // latin small letter d with line below
    {0x1E10, "D"},  // latin capital letter d with cedilla
    {0x1E11, "d"},  // latin small letter d with cedilla
    {0x1E12, "D"},  // latin capital letter d with circumflex below
    {0x1E13, "d"},  // latin small letter d with circumflex below
    {0x1E14, "E"},  // latin capital letter e with macron and grave
    {0x1E15, "e"},  // latin small letter e with macron and grave
    {0x1E16, "E"},  // latin capital letter e with macron and acute
    {0x1E17, "e"},  // latin small letter e with macron and acute
    {0x1E18, "E"},  // latin capital letter e with circumflex below
    {0x1E19, "e"},  // latin small letter e with circumflex below
    {0x1E1A, "E"},  // latin capital letter e with tilde below
    {0x1E1B, "e"},  // latin small letter e with tilde below
    {0x1E1C, "E"},  // latin capital letter e with cedilla and breve
    {0x1E1D, "e"},  // latin small letter e with cedilla and breve
    {0x1E1E, "F"},  // latin capital letter f with dot above
    {0x1E1F, "f"},  // latin small letter f with dot above
    {0x1E20, "G"},  // latin capital letter g with macron
    {0x1E21, "g"},  // latin small letter g with macron
    {0x1E22, "H"},  // latin capital letter h with dot above
    {0x1E23, "h"},  // latin small letter h with dot above
    {0x1E24, "H"},  // latin capital letter h with dot below
    {0x1E25, "h"},  // latin small letter h with dot below
    {0x1E26, "H"},  // latin capital letter h with diaeresis
    {0x1E27, "h"},  // latin small letter h with diaeresis
    {0x1E28, "H"},  // latin capital letter h with cedilla
    {0x1E29, "h"},  // latin small letter h with cedilla
    {0x1E2A, "H"},  // latin capital letter h with breve below
    {0x1E2B, "h"},  // latin small letter h with breve below
    {0x1E2C, "I"},  // latin capital letter i with tilde below
    {0x1E2D, "i"},  // latin small letter i with tilde below
    {0x1E2E, "I"},  // latin capital letter i with diaeresis and acute
    {0x1E2F, "i"},  // latin small letter i with diaeresis and acute
    {0x1E30, "K"},  // latin capital letter k with acute
    {0x1E31, "k"},  // latin small letter k with acute
    {0x1E32, "K"},  // latin capital letter k with dot below
    {0x1E33, "k"},  // latin small letter k with dot below
    {0x1E34, "K"},  // latin capital letter k with line below
    {0x1E35, "k"},  // latin small letter k with line below
    {0x1E36, "L"},  // latin capital letter l with dot below
    {0x1E37, "l"},  // latin small letter l with dot below
    {0x1E38, "L"},  // latin capital letter l with dot below and macron
    {0x1E39, "l"},  // latin small letter l with dot below and macron
    {0x1E3A, "L"},  // latin capital letter l with line below
    {0x1E3B, "l"},  // latin small letter l with line below
    {0x1E3C, "L"},  // latin capital letter l with circumflex below
    {0x1E3D, "l"},  // latin small letter l with circumflex below
    {0x1E3E, "M"},  // latin capital letter m with acute
    {0x1E3F, "m"},  // latin small letter m with acute
    {0x1E40, "M"},  // latin capital letter m with dot above
    {0x1E41, "m"},  // latin small letter m with dot above
    {0x1E42, "M"},  // latin capital letter m with dot below
    {0x1E43, "m"},  // latin small letter m with dot below
    {0x1E44, "N"},  // latin capital letter n with dot above
    {0x1E45, "n"},  // latin small letter n with dot above
    {0x1E46, "N"},  // latin capital letter n with dot below
    {0x1E47, "n"},  // latin small letter n with dot below
    {0x1E48, "N"},  // latin capital letter n with line below
    {0x1E49, "n"},  // latin small letter n with line below
    {0x1E4A, "N"},  // latin capital letter n with circumflex below
    {0x1E4B, "n"},  // latin small letter n with circumflex below
    {0x1E4C, "O"},  // latin capital letter o with tilde and acute
    {0x1E4D, "o"},  // latin small letter o with tilde and acute
    {0x1E4E, "O"},  // latin capital letter o with tilde and diaeresis
    {0x1E4F, "o"},  // latin small letter o with tilde and diaeresis
    {0x1E50, "O"},  // latin capital letter o with macron and grave
    {0x1E51, "o"},  // latin small letter o with macron and grave
    {0x1E52, "O"},  // latin capital letter o with macron and acute
    {0x1E53, "o"},  // latin small letter o with macron and acute
    {0x1E54, "P"},  // latin capital letter p with acute
    {0x1E55, "p"},  // latin small letter p with acute
    {0x1E56, "P"},  // latin capital letter p with dot above
    {0x1E57, "p"},  // latin small letter p with dot above
    {0x1E58, "R"},  // latin capital letter r with dot above
    {0x1E59, "r"},  // latin small letter r with dot above
    {0x1E5A, "R"},  // latin capital letter r with dot below
    {0x1E5B, "r"},  // latin small letter r with dot below
    {0x1E5C, "R"},  // latin capital letter r with dot below and macron
    {0x1E5D, "r"},  // latin small letter r with dot below and macron
    {0x1E5E, "R"},  // latin capital letter r with line below
    {0x1E5F, "r"},  // latin small letter r with line below
    {0x1E60, "S"},  // latin capital letter s with dot above
    {0x1E61, "s"},  // latin small letter s with dot above
    {0x1E62, "S"},  // latin capital letter s with dot below
    {0x1E63, "s"},  // latin small letter s with dot below
    {0x1E64, "S"},  // latin capital letter s with acute and dot above
    {0x1E65, "s"},  // latin small letter s with acute and dot above
    {0x1E66, "S"},  // latin capital letter s with caron and dot above
    {0x1E67, "s"},  // latin small letter s with caron and dot above
    {0x1E68, "S"},  // latin capital letter s with dot below and dot above
    {0x1E69, "s"},  // latin small letter s with dot below and dot above
    {0x1E6A, "T"},  // latin capital letter t with dot above
    {0x1E6B, "t"},  // latin small letter t with dot above
    {0x1E6C, "T"},  // latin capital letter t with dot below
    {0x1E6D, "t"},  // latin small letter t with dot below
    {0x1E6E, "T"},  // latin capital letter t with line below
    {0x1E6F, "t"},  // latin small letter t with line below
    {0x1E70, "T"},  // latin capital letter t with circumflex below
    {0x1E71, "t"},  // latin small letter t with circumflex below
    {0x1E72, "U"},  // latin capital letter u with diaeresis below
    {0x1E73, "u"},  // latin small letter u with diaeresis below
    {0x1E74, "U"},  // latin capital letter u with tilde below
    {0x1E75, "u"},  // latin small letter u with tilde below
    {0x1E76, "U"},  // latin capital letter u with circumflex below
    {0x1E77, "u"},  // latin small letter u with circumflex below
    {0x1E78, "U"},  // latin capital letter u with tilde and acute
    {0x1E79, "u"},  // latin small letter u with tilde and acute
    {0x1E7A, "U"},  // latin capital letter u with macron and diaeresis
    {0x1E7B, "u"},  // latin small letter u with macron and diaeresis
    {0x1E7C, "V"},  // latin capital letter v with tilde
    {0x1E7D, "v"},  // latin small letter v with tilde
    {0x1E7E, "V"},  // latin capital letter v with dot below
    {0x1E7F, "v"},  // latin small letter v with dot below
    {0x1E80, "W"},  // latin capital letter w with grave
    {0x1E81, "w"},  // latin small letter w with grave
    {0x1E82, "W"},  // latin capital letter w with acute
    {0x1E83, "w"},  // latin small letter w with acute
    {0x1E84, "W"},  // latin capital letter w with diaeresis
    {0x1E85, "w"},  // latin small letter w with diaeresis
    {0x1E86, "W"},  // latin capital letter w with dot above
    {0x1E87, "w"},  // latin small letter w with dot above
    {0x1E88, "W"},  // latin capital letter w with dot below
    {0x1E89, "w"},  // latin small letter w with dot below
    {0x1E8A, "X"},  // latin capital letter x with dot above
    {0x1E8B, "x"},  // latin small letter x with dot above
    {0x1E8C, "X"},  // latin capital letter x with diaeresis
    {0x1E8D, "x"},  // latin small letter x with diaeresis
    {0x1E8E, "Y"},  // latin capital letter y with dot above
    {0x1E8F, "y"},  // latin small letter y with dot above
    {0x1E90, "Z"},  // latin capital letter z with circumflex
    {0x1E91, "z"},  // latin small letter z with circumflex
    {0x1E92, "Z"},  // latin capital letter z with dot below
    {0x1E93, "z"},  // latin small letter z with dot below
    {0x1E94, "Z"},  // latin capital letter z with line below
    {0x1E95, "z"},  // latin small letter z with line below
    {0x1E96, "h"},  // latin small letter h with line below
    {0x1E97, "t"},  // latin small letter t with diaeresis
    {0x1E98, "w"},  // latin small letter w with ring above
    {0x1E99, "y"},  // latin small letter y with ring above
    {0x1E9B, "s"},  // latin small letter long s with dot above
    {0x1E9E, "SS"},  // latin capital letter sharp s
    {0x1EA0, "A"},  // latin capital letter a with dot below
    {0x1EA1, "a"},  // latin small letter a with dot below
    {0x1EA2, "A"},  // latin capital letter a with hook above
    {0x1EA3, "a"},  // latin small letter a with hook above
    {0x1EA4, "A"},  // latin capital letter a with circumflex and acute
    {0x1EA5, "a"},  // latin small letter a with circumflex and acute
    {0x1EA6, "A"},  // latin capital letter a with circumflex and grave
    {0x1EA7, "a"},  // latin small letter a with circumflex and grave
    {0x1EA8, "A"},  // latin capital letter a with circumflex and hook above
    {0x1EA9, "a"},  // latin small letter a with circumflex and hook above
    {0x1EAA, "A"},  // latin capital letter a with circumflex and tilde
    {0x1EAB, "a"},  // latin small letter a with circumflex and tilde
    {0x1EAC, "A"},  // latin capital letter a with circumflex and dot below
    {0x1EAD, "a"},  // latin small letter a with circumflex and dot below
    {0x1EAE, "A"},  // latin capital letter a with breve and acute
    {0x1EAF, "a"},  // latin small letter a with breve and acute
    {0x1EB0, "A"},  // latin capital letter a with breve and grave
    {0x1EB1, "a"},  // latin small letter a with breve and grave
    {0x1EB2, "A"},  // latin capital letter a with breve and hook above
    {0x1EB3, "a"},  // latin small letter a with breve and hook above
    {0x1EB4, "A"},  // latin capital letter a with breve and tilde
    {0x1EB5, "a"},  // latin small letter a with breve and tilde
    {0x1EB6, "A"},  // latin capital letter a with breve and dot below
    {0x1EB7, "a"},  // latin small letter a with breve and dot below
    {0x1EB8, "E"},  // latin capital letter e with dot below
    {0x1EB9, "e"},  // latin small letter e with dot below
    {0x1EBA, "E"},  // latin capital letter e with hook above
    {0x1EBB, "e"},  // latin small letter e with hook above
    {0x1EBC, "E"},  // latin capital letter e with tilde
    {0x1EBD, "e"},  // latin small letter e with tilde
    {0x1EBE, "E"},  // latin capital letter e with circumflex and acute
    {0x1EBF, "e"},  // latin small letter e with circumflex and acute
    {0x1EC0, "E"},  // latin capital letter e with circumflex and grave
    {0x1EC1, "e"},  // latin small letter e with circumflex and grave
    {0x1EC2, "E"},  // latin capital letter e with circumflex and hook above
    {0x1EC3, "e"},  // latin small letter e with circumflex and hook above
    {0x1EC4, "E"},  // latin capital letter e with circumflex and tilde
    {0x1EC5, "e"},  // latin small letter e with circumflex and tilde
    {0x1EC6, "E"},  // latin capital letter e with circumflex and dot below
    {0x1EC7, "e"},  // latin small letter e with circumflex and dot below
    {0x1EC8, "I"},  // latin capital letter i with hook above
    {0x1EC9, "i"},  // latin small letter i with hook above
    {0x1ECA, "I"},  // latin capital letter i with dot below
    {0x1ECB, "i"},  // latin small letter i with dot below
    {0x1ECC, "O"},  // latin capital letter o with dot below
    {0x1ECD, "o"},  // latin small letter o with dot below
    {0x1ECE, "O"},  // latin capital letter o with hook above
    {0x1ECF, "o"},  // latin small letter o with hook above
    {0x1ED0, "O"},  // latin capital letter o with circumflex and acute
    {0x1ED1, "o"},  // latin small letter o with circumflex and acute
    {0x1ED2, "O"},  // latin capital letter o with circumflex and grave
    {0x1ED3, "o"},  // latin small letter o with circumflex and grave
    {0x1ED4, "O"},  // latin capital letter o with circumflex and hook above
    {0x1ED5, "o"},  // latin small letter o with circumflex and hook above
    {0x1ED6, "O"},  // latin capital letter o with circumflex and tilde
    {0x1ED7, "o"},  // latin small letter o with circumflex and tilde
    {0x1ED8, "O"},  // latin capital letter o with circumflex and dot below
    {0x1ED9, "o"},  // latin small letter o with circumflex and dot below
    {0x1EDA, "O"},  // latin capital letter o with horn and acute
    {0x1EDB, "o"},  // latin small letter o with horn and acute
    {0x1EDC, "O"},  // latin capital letter o with horn and grave
    {0x1EDD, "o"},  // latin small letter o with horn and grave
    {0x1EDE, "O"},  // latin capital letter o with horn and hook above
    {0x1EDF, "o"},  // latin small letter o with horn and hook above
    {0x1EE0, "O"},  // latin capital letter o with horn and tilde
    {0x1EE1, "o"},  // latin small letter o with horn and tilde
    {0x1EE2, "O"},  // latin capital letter o with horn and dot below
    {0x1EE3, "o"},  // latin small letter o with horn and dot below
    {0x1EE4, "U"},  // latin capital letter u with dot below
    {0x1EE5, "u"},  // latin small letter u with dot below
    {0x1EE6, "U"},  // latin capital letter u with hook above
    {0x1EE7, "u"},  // latin small letter u with hook above
    {0x1EE8, "U"},  // latin capital letter u with horn and acute
    {0x1EE9, "u"},  // latin small letter u with horn and acute
    {0x1EEA, "U"},  // latin capital letter u with horn and grave
    {0x1EEB, "u"},  // latin small letter u with horn and grave
    {0x1EEC, "U"},  // latin capital letter u with horn and hook above
    {0x1EED, "u"},  // latin small letter u with horn and hook above
    {0x1EEE, "U"},  // latin capital letter u with horn and tilde
    {0x1EEF, "u"},  // latin small letter u with horn and tilde
    {0x1EF0, "U"},  // latin capital letter u with horn and dot below
    {0x1EF1, "u"},  // latin small letter u with horn and dot below
    {0x1EF2, "Y"},  // latin capital letter y with grave
    {0x1EF3, "y"},  // latin small letter y with grave
    {0x1EF4, "Y"},  // latin capital letter y with dot below
    {0x1EF5, "y"},  // latin small letter y with dot below
    {0x1EF6, "Y"},  // latin capital letter y with hook above
    {0x1EF7, "y"},  // latin small letter y with hook above
    {0x1EF8, "Y"},  // latin capital letter y with tilde
    {0x1EF9, "y"},  // latin small letter y with tilde
    {0x2000, " "},  // en quad
    {0x2001, " "},  // em quad
    {0x2002, " "},  // en space
    {0x2003, " "},  // em space
    {0x2004, " "},  // three-per-em space
    {0x2005, " "},  // four-per-em space
    {0x2006, " "},  // six-per-em space
    {0x2007, " "},  // figure space
    {0x2008, " "},  // punctuation space
    {0x2009, " "},  // thin space
    {0x200A, " "},  // hair space
    {0x2010, "-"},  // hyphen
    {0x2011, "-"},  // non-breaking hyphen
    {0x2012, "-"},  // figure dash
    {0x2015, "-"},  // horizontal bar
    {0x201B, "'"},  // single high-reversed-9 quotation mark
    {0x201F, "\""},  // double high-reversed-9 quotation mark
    {0x2027, "."},  // hyphenation point
    {0x2028, " "},  // line separator
    {0x2029, " "},  // paragraph separator
    {0x202F, " "},  // narrow no-break space
    {0x2032, "'"},  // prime
    {0x2033, "\""},  // double prime
    {0x2044, "/"},  // fraction slash
    {0x205F, " "},  // medium mathematical space
    {0x2070, "0"},  // superscript zero
    {0x2074, "4"},  // superscript four
    {0x2075, "5"},  // superscript five
    {0x2076, "6"},  // superscript six
    {0x2077, "7"},  // superscript seven
    {0x2078, "8"},  // superscript eight
    {0x2079, "9"},  // superscript nine
    {0x2212, "-"},  // minus sign
};

}  // namespace

const char* AsciiSpelling(uint32_t codePoint) {
  const auto found = std::lower_bound(std::begin(kSpellings), std::end(kSpellings), codePoint,
                                      [](const Spelling& s, uint32_t c) { return s.codePoint < c; });
  return found != std::end(kSpellings) && found->codePoint == codePoint ? found->ascii : kNoSpelling;
}

}  // namespace palette
