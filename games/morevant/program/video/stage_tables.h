// The stage's parameter table and its graphics copies. The 256-byte table at
// work RAM $F000 (the collision attribute of each block number, read by the
// map probes and the object behaviours) starts from 56 defaults for stages 0
// and 1 (ROM 04:$9446) and takes the stage's change list of (index, value)
// pairs ended by 0xFF (04:$942E gives the list's offset from $9446); three
// stage words $0324, $0326, $0328 (the probes' two block ranges and a third)
// come from 04:$9406, $941A and $93F2. The graphics copies fill work RAM bank
// $7F from ROM banks 04, 05, 09, $14 or work RAM $8000-$FFFF, highest byte
// first.
//
// A change list without its end byte stops after 32768 pairs (a whole bank).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kStageParams = 0xF000;   // work RAM $7E, 256 bytes
constexpr uint32_t kStageRange1 = 0x0324;   // start, length
constexpr uint32_t kStageRange2 = 0x0326;
constexpr uint32_t kStageWord3 = 0x0328;
constexpr uint8_t kStageTablesBank = 0x04;
constexpr uint32_t kStageDefaults = 0x9446;  // 56 bytes
constexpr uint32_t kStageDefaultBytes = 56;
constexpr uint32_t kStageRange1Table = 0x9406;
constexpr uint32_t kStageRange2Table = 0x941A;
constexpr uint32_t kStageWord3Table = 0x93F2;
constexpr uint32_t kStageListOffsets = 0x942E;

// The table cleared, the defaults for stages 0 and 1, the three words, then
// xr_apply_stage_param_list with X = 2 x stage.
void xr_load_stage_params();
// X = 2 x stage: the stage's change list applied to the table.
void xr_apply_stage_param_list();
// The stage's graphics into bank $7F.
void xr_copy_stage_graphics();

}  // namespace morevant
