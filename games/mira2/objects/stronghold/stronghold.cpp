/*
 * Runs the stronghold as three linked blocks whose order of attack is kept in each block's
 * stages_open count. A block passes from stronghold_step to stronghold_shootable once it is near
 * enough, and a hit that leaves the stage standing sends it through one flash and back. The stage
 * handlers, held in handler_other, act when a stage falls: they stamp the damage, lower the count
 * or open other blocks, then install the next stage's handler or free the block.
 */
#include "games/mira2/objects/stronghold/stronghold.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/events/blink_marker.h"
#include "games/mira2/objects/segments/emplacements_ids.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/vehicles/ride_helpers.h"

namespace mira2 {

namespace {

constexpr uint16_t kStageHp = 15;

// kStampOffset and stronghold_stamps are both indexed by this order, so a stage added or moved
// must change all three.
enum StageIndex { k1s1, k1s2, k1s3, k2s1, k2s2, k2s3, k3s1 };
constexpr OffsetPair kStampOffset[7] = {{32, 16}, {64, 0}, {64, -56}, {32, 16}, {64, -16}, {64, -56}, {32, 16}};

// n counts from 1. The other blocks are reached by stepping from block 1, which works only while
// the three lie in consecutive slots.
GameObject* block_n(GameObject& block, int n) {
    GameObject* first = stronghold_work(block).first.get();
    return first ? first + (n - 1) : nullptr;
}

uint16_t* flash_slot() { return &palette_memory[kStrongholdPaletteBank][kStrongholdPalette * 16]; }

void block_end(GameObject& block) { obj_free(block); }

// A stage destroyed: the blasts and the stage's stamp. False for a hit that
// did not destroy (the stronghold flashes).
bool stage_destroyed(GameObject& block, StageIndex stage) {
    if (block.head.state != kObjDestroyed) {
        block.head.state = kObjActive;
        stronghold_flash_on(block);
        obj_anim_step(block);
        return false;
    }
    blast_pair_table_0(block);
    const OffsetPair& at = kStampOffset[stage];
    // y goes through uint16_t so that a negative one does not spread its sign bits over x: (64,
    // -56) packs to 0x0040FFC8.
    map_stamp_at_home(pack_xy(static_cast<uint32_t>(at.x) << 16 | static_cast<uint16_t>(at.y)), block,
                      stronghold_stamps[stage]);
    return true;
}

// The state has to leave kObjDestroyed here, or stage_destroyed would take its next call as the
// end of the new stage too.
void go_on(GameObject& block, EmplacementsHandler next) {
    block.hp = kStageHp;
    block.handler_other = emplacements_id(next);
    block.head.state = kObjActive;
    obj_anim_step(block);
}

}  // namespace

StrongholdWork& stronghold_work(GameObject& block) { return *reinterpret_cast<StrongholdWork*>(block.area); }

void stronghold_spawn_record(const uint8_t* record) { stronghold_spawn(record); }

// Makes nothing unless three slots are free. A record's first two halfwords replace the map
// position worked out from the spawn point and the scroll; the screen positions come from the
// spawn point either way.
GameObject* stronghold_spawn(const uint8_t* record) {
    GameObject* slots = vehicle_place_free3();
    if (!slots) return nullptr;
    const WorldWords& w = game_state.world;
    const int16_t sx = w.spawn_x, sy = w.spawn_y;
    int16_t map_x = static_cast<int16_t>(sx + whole_pixels(w.plane_a.x));
    int16_t map_y = static_cast<int16_t>(sy + whole_pixels(w.plane_a.y));
    if (record) {
        map_x = static_cast<int16_t>(list_u16(record));
        map_y = static_cast<int16_t>(list_u16(record + 2));
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& b = slots[i];
        obj_init(b, stronghold_kinds[i], static_cast<int16_t>(kParamStronghold1 + i));
        const OffsetPair& at = stronghold_block_offset[i];
        b.head.x = fixed_pixels(sx + at.x);
        b.head.y = fixed_pixels(sy + at.y);
        b.direction = 0;
        StrongholdWork& sw = stronghold_work(b);
        sw = StrongholdWork{};
        // Only block 1 starts with stages open; blocks 2 and 3 stay closed until block 1's
        // handlers raise their counts.
        sw.stages_open = i == 0 ? 3 : 0;
        sw.first = &slots[0];
        obj_home_set(b, static_cast<int16_t>(map_x + at.x), static_cast<int16_t>(map_y + at.y));
    }
    const OffsetPair& third = stronghold_block_offset[2];
    // The marker's place, 16 pixels left of the third block's and 96 below it, is handed over
    // through the world's spawn point, which is put back afterwards.
    game_state.world.spawn_x = static_cast<int16_t>(sx + third.x - 16);
    game_state.world.spawn_y = static_cast<int16_t>(sy + third.y + 96);
    GameObject* marker = spawn_blink_marker();
    game_state.world.spawn_x = sx;
    game_state.world.spawn_y = sy;
    stronghold_work(slots[0]).marker = marker;
    return marker;
}

int stronghold_step(GameObject& block) {
    if (whole_pixels(block.head.x) < 256) {
        // With all bits set, in_range AND stages_open is nonzero for any count but 0.
        stronghold_work(block).in_range = kStrongholdInRange;
        block.handler_active = emplacements_id(kShShootable);
    }
    obj_anim_step(block);
    return 1;
}

int stronghold_shootable(GameObject& block) {
    const StrongholdWork& w = stronghold_work(block);
    // Worked out again on each run, which is how a count changed by another block's handler takes
    // effect: 255 AND 3 opens the block, 255 AND 0 closes it.
    block.flags = (w.in_range & w.stages_open) != 0 ? kStrongholdShootable : kStrongholdClosed;
    if (whole_pixels(block.head.x) < 0) {
        block_end(block);
        return 1;
    }
    obj_anim_step(block);
    return 1;
}

void stronghold_flash_on(GameObject& block) {
    block.flags = kStrongholdClosed;
    block.handler_active = emplacements_id(kShFlashOff);
    palette_colours_put(stronghold_flash_colours, flash_slot());
    palette_changed[kStrongholdPaletteBank] = 1;
}

int stronghold_flash_off(GameObject& block) {
    // Set without a look at the count; stronghold_shootable, put back in charge here, works the
    // flags out again.
    block.flags = kStrongholdShootable;
    block.handler_active = emplacements_id(kShShootable);
    // A stage number past the last takes the first stage's palette.
    const int stage = game_state.flow.stage_number < kStages ? game_state.flow.stage_number : 0;
    palette_colours_put(stage_palette_table[7 + stage] + kStrongholdPalette * 16, flash_slot());
    palette_changed[kStrongholdPaletteBank] = 1;
    obj_anim_step(block);
    return 1;
}

int block1_stage1(GameObject& b) {
    if (!stage_destroyed(b, k1s1)) return 1;
    --stronghold_work(b).stages_open;
    go_on(b, kShBlock1Stage2);
    return 1;
}

int block1_stage2(GameObject& b) {
    if (!stage_destroyed(b, k1s2)) return 1;
    --stronghold_work(b).stages_open;
    // Opens block 2 for its first two stages only. Block 1 still has a count of 1, so both can be
    // shot from here on.
    if (GameObject* b2 = block_n(b, 2)) stronghold_work(*b2).stages_open = 2;
    // The target moves up 24 pixels, but the stamps do not move with it, as they anchor at the
    // home position.
    b.head.y -= fixed_pixels(24);
    b.touch_h = 24;
    b.shot_h = 48;
    go_on(b, kShBlock1Stage3);
    return 1;
}

int block1_stage3(GameObject& b) {
    if (!stage_destroyed(b, k1s3)) return 1;
    StrongholdWork& w = stronghold_work(b);
    if (GameObject* m = w.marker.get()) obj_free(*m);
    w.marker = nullptr;
    // Adding one keeps block 2's progress: 0 after two fallen stages becomes 1 and opens its
    // third, an untouched 2 becomes 3. This must precede block_end, since block_n reads b's work
    // area.
    if (GameObject* b2 = block_n(b, 2)) ++stronghold_work(*b2).stages_open;
    if (GameObject* b3 = block_n(b, 3)) stronghold_work(*b3).stages_open = 1;
    block_end(b);
    return 1;
}

int block2_stage1(GameObject& b) {
    if (!stage_destroyed(b, k2s1)) return 1;
    --stronghold_work(b).stages_open;
    go_on(b, kShBlock2Stage2);
    return 1;
}

int block2_stage2(GameObject& b) {
    if (!stage_destroyed(b, k2s2)) return 1;
    // If block 1 still stands, the count is now 0: the third stage's handler is installed, but the
    // block stays closed until block1_stage3 adds one.
    --stronghold_work(b).stages_open;
    b.head.y -= fixed_pixels(24);
    b.touch_h = b.shot_h = 24;
    go_on(b, kShBlock2Stage3);
    return 1;
}

int block2_stage3(GameObject& b) {
    if (stage_destroyed(b, k2s3)) block_end(b);
    return 1;
}

// Reached once block1_stage3 has set the count to 1; the block is freed with its only stage, so no
// count is lowered.
int block3_stage1(GameObject& b) {
    if (stage_destroyed(b, k3s1)) block_end(b);
    return 1;
}

}  // namespace mira2
