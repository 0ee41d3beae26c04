// The engine's hot-state block: 768 bytes at 0x12000 of the console's
// scratchpad, shared by all engine code. Fixed offsets, because the code of the
// other edition program finds `boot_state` and the fighter tables by address.
// Every address in it is stored in 32 bits.
#pragma once
#include <cstddef>
#include <cstdint>

#include "console/kernel/memory.h"

namespace galvo {

struct EffectObject;
struct FighterRecord;

// Per side, the 36 words a character module fills at its start: routine and
// table addresses, named in ../characters/fighter_table.h (word 1 the standing
// attack check, 5 the input recognisers, 9 throw boxes, 10 hold points, 11
// animation sets, 15 body boxes, 17 the projectile animations).
struct FighterTable {
    uint32_t words[36];
};
static_assert(sizeof(FighterTable) == 144);

constexpr uint32_t kHotStateAddress = 0x00012000;
constexpr uint32_t kHotStateSize = 768;

struct HotState {
    console::Ref32<FighterRecord> current_fighter;    // the fighter being run
    console::Ref32<EffectObject> cur_projectile;  // the projectile being run
    console::Ref32<EffectObject> current_effect;      // the effect object being run
    uint8_t drawing[0x44];                        // the drawing fields of the draw lists
    FighterTable fighter_table[2];                // side 0 at 0x12050, side 1 at 0x120E0
    console::Ref32<const uint32_t> projectile_routines;
    uint8_t reserved_a[0x23C - 0x174];
    int32_t boot_state;        // 0 before the first boot screen, bit 0 after it, -1 in a full restart
    uint32_t restart_request;  // non-zero ends the frame loop into a full restart
    uint8_t reserved_b[kHotStateSize - 0x244];
};
static_assert(sizeof(HotState) == kHotStateSize);
static_assert(offsetof(HotState, current_fighter) == 0x000);
static_assert(offsetof(HotState, cur_projectile) == 0x004);
static_assert(offsetof(HotState, current_effect) == 0x008);
static_assert(offsetof(HotState, fighter_table) == 0x050);
static_assert(offsetof(HotState, fighter_table) + sizeof(FighterTable) == 0x0E0);
static_assert(offsetof(HotState, boot_state) == 0x23C);
static_assert(kHotStateAddress >= console::kScratchpadBase &&
              kHotStateAddress + kHotStateSize <= console::kScratchpadBase + console::kScratchpadSize);

// The block at its console address (the scratchpad is mapped on first use).
HotState& hot_state();

}  // namespace galvo
