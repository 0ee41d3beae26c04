// The three-part stronghold: drawn by the map itself, its three invisible
// target blocks (three consecutive pool-A slots) are broken down stage by
// stage, each stage's end setting off blasts and stamping damage into plane
// A's map. The blocks become shootable one after another; a hit that does
// not end a stage flashes the stronghold's palette for a frame. A blinking
// marker shows while the first block stands.
#pragma once
#include <cstdint>

#include "console/kernel/memory.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/game_object.h"
#include "games/mira2/objects/streaming/map_stamps.h"

namespace mira2 {

constexpr int16_t kParamStronghold1 = 580, kParamStronghold2 = 581, kParamStronghold3 = 582;
constexpr uint8_t kStrongholdInRange = 255;
constexpr uint8_t kStrongholdShootable = 0x07, kStrongholdClosed = 0x1F;
// The palette the flash swaps: bank 2 (plane A), palette 20.
constexpr int kStrongholdPaletteBank = 2, kStrongholdPalette = 20;

struct [[gnu::may_alias]] StrongholdWork {
    uint8_t in_range;
    uint8_t stages_open;
    uint8_t unused[2];
    console::Ref32<GameObject> marker;  // block 1's
    console::Ref32<GameObject> first;   // block 1 (blocks 2 and 3 follow it)
};
StrongholdWork& stronghold_work(GameObject& block);

extern const ObjectDescriptor stronghold_kinds[3];
extern const OffsetPair stronghold_block_offset[3];
extern const MapStampBlock stronghold_stamps[7];  // by stage handler, in the order below
extern const uint16_t stronghold_flash_colours[16];

// The spawn-list routine: the marker, or null.
GameObject* stronghold_spawn(const uint8_t* record);
void stronghold_spawn_record(const uint8_t* record);

int stronghold_step(GameObject& block);
int stronghold_shootable(GameObject& block);
void stronghold_flash_on(GameObject& block);
int stronghold_flash_off(GameObject& block);
int block1_stage1(GameObject& block);
int block1_stage2(GameObject& block);
int block1_stage3(GameObject& block);
int block2_stage1(GameObject& block);
int block2_stage2(GameObject& block);
int block2_stage3(GameObject& block);
int block3_stage1(GameObject& block);

}  // namespace mira2
