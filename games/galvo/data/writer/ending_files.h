// The ending's files on the test disc: the common file with the ending's
// text (scripts and pages), the twelve characters' object and picture
// files, the palette files, the closing picture, the credits' font, colours
// and stages, and the roll call's objects and packs.
#pragma once
#include <cstdint>
#include <vector>

#include "games/galvo/data/writer/disc_files.h"

namespace galvo::writer {

// The common file (ENDCMNG.BIN, or the file part given: the QZ3 edition's
// ENDCMNQ.BIN holds the same): its tag, then the text block the ending reads
// (engine/ending/ending_text.h).
DiscFile ending_text_file(const char* file_part = "ENDCMNG.BIN");
std::vector<DiscFile> ending_files();

// The pages of each character's scripts (0xFFFF ends a script).
std::vector<uint16_t> ending_script(int character, int script);

}  // namespace galvo::writer
