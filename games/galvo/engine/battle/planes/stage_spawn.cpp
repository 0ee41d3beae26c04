/*
 * Turns lists of 12-byte descriptors into pool objects and runs the routine the current stage
 * number selects. A descriptor's pool byte picks the allocator, the fields common to the pools are
 * then filled in one place, and the last mark ends the walk. The two lists of objects that patch
 * layer tiles are emptied here too.
 */
#include "games/galvo/engine/battle/planes/stage_spawn.h"

#include "games/galvo/engine/anim/tile_patch.h"
#include "games/galvo/engine/core/cell_layers.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"

namespace galvo {

namespace {

constexpr uint8_t kLastDescriptor = 0x80;

// Little-endian and signed: bytes F0 FF give -16.
int16_t read16(const uint8_t* p) { return int16_t(p[0] | p[1] << 8); }

void fill(ObjectHead& o, const uint8_t* d) {
    o.in_use = 1;
    // Bit 7 is the list's last mark, not part of the sub-type: 0x83 stores 3.
    o.sub_type = d[1] & 0x7F;
    o.type = d[2];
    o.index = d[3];
    o.scroll_layer = d[4];
    o.row = read16(d + 6);
    o.set_x_px(read16(d + 8));
    o.set_y_px(read16(d + 10));
}

}  // namespace

ObjectHead* effect_spawn_list_pools_sized(const uint8_t* list, size_t bytes) {
    ObjectHead* last = nullptr;
    if (list == nullptr) return nullptr;
    // Only whole descriptors are read: with 30 bytes, those at 0 and 12 are taken and the 6 bytes
    // left over are ignored.
    for (size_t at = 0; at + kStageSpawnBytes <= bytes; at += kStageSpawnBytes) {
        const uint8_t* d = list + at;
        ObjectHead* o = nullptr;
        switch (d[0]) {
        case kSpawnPool128:
            if (Record128* r = obj_alloc128()) o = r;
            break;
        case kSpawnPoolEffect:
        case kSpawnPool16: {
            EffectObject* e = d[0] == kSpawnPoolEffect ? obj_alloc() : obj_alloc16();
            if (e != nullptr) effect_fields(e).variant = int8_t(d[5]);
            o = e;
            break;
        }
        default:
            // A pool this spawner does not know spawns nothing.
            if (d[1] & kLastDescriptor) return last;
            // This skips the last-mark test at the loop's end, so the mark is tested above as
            // well.
            continue;
        }
        if (o == nullptr) return nullptr;
        fill(*o, d);
        last = o;
        if (d[1] & kLastDescriptor) break;
    }
    return last;
}

// No bound applies here, so the list must carry its last mark.
ObjectHead* effect_spawn_list_pools(const uint8_t* list) { return effect_spawn_list_pools_sized(list, SIZE_MAX); }

void tile_patch_list_clear() {
    for (TilePatchEntry& e : tile_patch_list) {
        e.in_use = 0;
        e.object = nullptr;
    }
    for (LayerObjectEntry& e : layer_objects) {
        e.active = 0;
        e.object = nullptr;
    }
}

void stage_props_setup() {
    const int32_t stage = run_state.stage;
    if (stage < 0 || stage >= kStagePropRoutines) return;
    if (StagePropRoutine r = stage_prop_routines[stage]) r();
}

void stage_start_routine() { stage_props_setup(); }

}  // namespace galvo
