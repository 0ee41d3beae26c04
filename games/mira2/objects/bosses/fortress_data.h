// The fortress's tables that only its own code reads (fortress_data.cpp):
// its palette slots and colours, the damage blocks of plane B, the
// explosion sets of the phases' falls, the beam's steps by bend direction.
#pragma once
#include <cstdint>

#include "games/mira2/objects/bosses/fortress.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

// Plane B's bank: the flash's palette, the cycled palette and its colours,
// and where the stage's images of the bank begin in stage_palette_table.
constexpr int kFortressPaletteBank = 3;
constexpr int kFortressFlashPalette = 14;
constexpr int kFortressStagePaletteImages = 14;
constexpr int kFortressCyclePalette = 13, kFortressCycleFirstColour = 1;
constexpr int kFortressCycleSteps = 4, kFortressCycleColours = 5;

extern const uint16_t fortress_flash_colours[16];
extern const uint16_t fortress_cycle_colours[kFortressCycleSteps][kFortressCycleColours];

// The damage blocks 1-3 and their offsets from the picture's map position.
extern const MapStampBlock fortress_damage_stamps[3];
extern const uint32_t fortress_damage_offsets[3];

// Explosion set 0-2 of a phase's fall: the falling fragments, and the pair of
// blast emitters (1 when both are placed).
void fortress_debris_fall(int set, GameObject& host);
int fortress_blast_pair(int set, GameObject& host);

// The offset of a beam segment from its parent by bend direction 0-8
// (12 to 20 of the 32 directions, 16 px a segment).
extern const OffsetPair beam_segment_steps[9];
constexpr int kBeamDirections = 9;

}  // namespace mira2
