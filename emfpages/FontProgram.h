#pragma once

#include <hpdf.h>

#include <cstdint>
#include <vector>

namespace emfpages {

// The TrueType program embedded for a font, written from the font file held in memory.
//
// libharu writes the same program itself when the document is saved, but reads the font file
// four bytes at a time for it, once per font and document; that cost more than drawing the
// pages. The bytes written here are the ones libharu writes (the tables it keeps, the glyphs
// the document used, the subset tag in the names, its check sums), taken from what libharu
// parsed when it loaded the file. This reads libharu's font structures, laid out as in the
// version the library is built with; with any other version libharu keeps the work.

// Whether this libharu lays its font structures out as read here.
bool fontProgramsSupported();

// The program libharu would embed for the TrueType font definition, from its file's bytes.
// Empty when the file does not hold what libharu parsed from it (then libharu writes it).
std::vector<uint8_t> subsetFontProgram(HPDF_FontDef fontdef, const std::vector<uint8_t> &file);

// Gives an embedded TrueType font of the open document its descriptor and program now, so
// saving finds both in place.
enum class Attached { Done, LeftToLibharu, Failed };
Attached attachFontProgram(HPDF_Font font, const std::vector<uint8_t> &file);

} // namespace emfpages
