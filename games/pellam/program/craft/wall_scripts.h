// The damage scripts of the walls (ground objects of type 2), chosen by the
// wall's script number (+2). Entries of 4 bytes {flags, step, pattern,
// duration}; an entry whose first byte has bit 7 set is a loop mark whose
// third byte is the distance back from its own address. Entries with flags 4
// are the broken phases: the wall can no longer be touched or hit.
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kWallScripts = 4;
constexpr int kWallScriptBytes = 40;  // 9 entries and the loop mark
constexpr uint8_t kWallBroken = 4;    // flags of a broken phase
extern const uint8_t* const wall_scripts[kWallScripts];

}  // namespace pellam
