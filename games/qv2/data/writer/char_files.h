// QV2's data files for the test disc: the QZ3 edition's twelve character
// files ZL00.CHR to ZL0B.CHR and its credits' files, which lie in the module's PSX_DATA folder beside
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

// The credits' files of the QZ3 edition: Z_ESRCOL.PSC (2048 bytes of colours
// a stage, four stages) and Z_STAGE5.DAT to Z_STAGE8.DAT (a stage's cells,
// layer-1 map and layer-2 map: 768 + 4096 + 1024 bytes), tagged; the
// objects' files Z_END11.PSC (the ending's colours, 4 KB), QURAOBJ.PAT and
// QURAOBJ.PSR (32 KB each), tagged.
constexpr uint32_t kCreditsStageBytes = 768 + 4096 + 1024;
constexpr uint32_t kEndingColourFileBytes = 0x1000, kEndingObjectFileBytes = 0x8000;
std::vector<DiscFile> credits_disc_files();

// The ending's files of the QZ3 edition, screen files 5 and 6: ENDCMNQ.BIN
// (the ending's text block, as GALVO's common file holds it) and ZLE8.CHR
// (tagged, as large as GALVO's screen files).
constexpr uint32_t kEndingFighterBytes = 0x4000;
std::vector<DiscFile> ending_disc_files();

// Writes every file (the character files, the credits' and the ending's) under
// folder (the PSX_DATA folder); false with a message on standard error when
// one cannot be written.
bool write_char_files(const std::string& folder);

}  // namespace qv2::writer
