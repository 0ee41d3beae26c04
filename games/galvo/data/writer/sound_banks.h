// Our bank files of the engine's game sounds (SND/*.S00 in QV2/PSX_DATA):
// the two sets' first and second common banks and their select banks, the
// extra set's bank and its sequence file, each
// laid out as the engine's bank loads take it (the two part lengths, a spare
// word, the entry table, then the program area with its bank header and tone
// records) and as its bank kind keys it.
#pragma once
#include <cstdint>
#include <vector>

#include "games/galvo/data/writer/disc_files.h"

namespace galvo::writer {

// The tones a bank of `kind` holds: one for each effect id from the kind's
// first id to the next kind's (the last kind to the end of the effect bank),
// at most the entries of its slot. Tone n (program block n / 16, tone record
// n % 16) has sample number n + 1, so that it plays effect id base + n: every
// tone of a bank sounds apart.
int32_t bank_tones(int32_t slot, int32_t kind);

// The bank file of a slot (0 or 1) and kind: entry e names tone e % tones
// by its block and tone record; block i's tone records carry program number
// i, or i + 2 in the kinds that key programs 0-2 two higher (the second
// slot's common banks), so that the entry's block and the keyed block agree.
std::vector<uint8_t> bank_file(int32_t slot, int32_t kind);

// The extra set's sequence file: part 0 a sequence table of 768 bytes (byte
// i holds i & 255), part 1 a program area laid out as a bank of this kind's
// tones (slot 1 keeps it for the sequence; nothing registers it).
constexpr int32_t kSequenceBankKind = 4;
std::vector<uint8_t> sequence_file();

// The eight bank files at their places in the disc's table (SND/), by the
// engine's file names and kinds: the six common and select banks, the extra
// set's bank of slot 0 (COL_1) and its sequence file (COL_2).
std::vector<DiscFile> sound_bank_files();

}  // namespace galvo::writer
