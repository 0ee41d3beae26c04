// Our sound files for the test disc (../sound_data.h): SE.DAT, BGM.DAT and
// the bank bodies STAY_SE.VB ... RV3_EDSE.VB in the module's folder, and the
// sound parts of the data file: part 13 the ending bank's body, part 28 the
// headers of bank files 1-10 (2 KB each, in order), part 30 the ending
// sequence, part 32 the extra bank's body.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace morevant::writer {

// Writes the sound files into the folder (the disc's MOREVANT/PSX_DATA/).
void write_sound_files(const std::string& folder);

// The bytes our sound data puts at the start of a sound part (13, 28, 30,
// 32), empty for another part; the part's writer fills the rest.
std::vector<uint8_t> sound_part_contents(int part);

}  // namespace morevant::writer
