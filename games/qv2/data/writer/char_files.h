// QV2's data files for the test disc: the QZ3 edition's twelve character
// files ZL00.CHR to ZL0B.CHR, which lie in the module's PSX_DATA folder beside
// the files GALVO's writer puts there (the two modules share the folder).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "games/galvo/data/writer/disc_files.h"

namespace qv2::writer {

// A file below PSX_DATA at its place in the disc's table, as GALVO's writer
// makes them.
using galvo::writer::DiscFile;

// Bytes past offset C in each file (the block at C).
constexpr uint32_t kBlockCBytes = 1024;
// A file begins with a 16-byte tag, its file part NUL-padded; at offsets A,
// B and C (in that order, so B's mark stands where A equals B) lies a 4-byte
// mark: the block's letter, '@', the id and 0x5A. The other bytes are
// (position + id) & 0xFF.
constexpr size_t kTagBytes = 16;

std::vector<DiscFile> char_files();

// Writes every file under folder (the PSX_DATA folder); false with a message
// on standard error when one cannot be written.
bool write_char_files(const std::string& folder);

}  // namespace qv2::writer
