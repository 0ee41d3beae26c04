/*
 * Takes a shelter from placement to removal by swapping its handler ids and its script. While it
 * stands, the script lets soldiers out and the run handler may hold the scroll; a hit shows the
 * flash and arms the restore handler, which undoes it on its next run. Destruction replaces both
 * handlers and the script, and the object then lives on until it has scrolled off to the left.
 * Soldier exit and death effect take their place from the shared spawn point in game_state, so it
 * is set right before them.
 */
#include "games/mira2/objects/shelters/shelters.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/shelters/popup_soldiers.h"
#include "games/mira2/objects/shelters/shelter_scripts.h"

namespace mira2 {

namespace {

constexpr uint16_t kWhite = 0xFFFF;

constexpr ObjectDescriptor make_shelter_kind() {
    return ObjectKind(255, kObjFollowsMap | kObjNoContact, shelters_id(kShelterRun), shelters_id(kShelterHit),
                      shelter_scripts.shelter).class_b(1);
}

uint16_t* palette_slot(int slot) { return &palette_memory[kShelterPaletteBank][slot * 16]; }

void palette_flash() {
    std::memcpy(palette_slot(kShelterFlashSlot), shelter_flash_colours, sizeof shelter_flash_colours);
    for (int s = 0; s < 3; ++s)
        for (int c = 1; c <= 9; ++c) palette_slot(kShelterWhiteSlots19 + s)[c] = kWhite;
    for (int s = 0; s < 2; ++s) {
        palette_slot(kShelterWhiteSlots0_10 + s)[0] = kWhite;
        for (int c = 10; c <= 14; ++c) palette_slot(kShelterWhiteSlots0_10 + s)[c] = kWhite;
    }
    for (int c : {3, 10, 11}) palette_slot(kShelterWhiteSlot3)[c] = kWhite;
    palette_changed[kShelterPaletteBank] = 1;
}

// The stage's own colours of the seven flashed slots back.
void palette_back() {
    const int stage = game_state.flow.stage_number < kStages ? game_state.flow.stage_number : 0;
    const uint16_t* image = stage_palette_table[kStages + stage];  // the stage's bank-2 image
    // The seven slots are adjacent, 24 to 30, so one copy of 7 * 16 = 112 colours starting at
    // colour 384 undoes every write of palette_flash.
    std::memcpy(palette_slot(kShelterFlashSlot), image + kShelterFlashSlot * 16,
                kShelterPaletteSlots * 16 * sizeof(uint16_t));
    palette_changed[kShelterPaletteBank] = 1;
}

void stamp(const GameObject& o, const ShelterStamp& s) {
    if (s.block) map_stamp_masked_at_home(s.mask, s.offsets, o, *s.block);
}

void spawn_point_at(const GameObject& o, int dx, int dy) {
    game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(o.head.x) + dx);
    game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(o.head.y) + dy);
}


}  // namespace

const ObjectDescriptor shelter_kind = make_shelter_kind();

ShelterWork& shelter_work(GameObject& o) { return family_work<ShelterWork>(o); }

const ShelterVariant& shelter_variant_of(GameObject& o) {
    const uint8_t v = shelter_work(o).variant;
    return shelter_variants[v < kShelterVariants ? v : 0];
}

GameObject* shelter_spawn(uint8_t variant, const uint8_t* record) {
    // Cleared before the allocation, so the word is reset even when the pool is full and no
    // shelter appears.
    if (variant == 0) game_state.shelters.shelter_destroyed = 0;
    GameObject* o = obj_alloc();
    if (!o) return nullptr;
    const ShelterVariant& v = shelter_variants[variant];
    obj_init(*o, shelter_kind, kParamShelter);
    scenery_place(*o);
    scenery_home_from_record(*o, record);
    shelter_work(*o).variant = variant;
    o->hp = v.hp;
    o->score_kind = v.score_kind;
    // One pair of half sizes serves all three boxes: variant 3's 16 and 24 cover 32 by 48 pixels.
    o->touch_w = o->block_w = o->shot_w = v.box_w;
    o->touch_h = o->block_h = o->shot_h = v.box_h;
    return o;
}

void shelter_v0(const uint8_t* record) { shelter_spawn(0, record); }
void shelter_v1(const uint8_t* record) { shelter_spawn(1, record); }
void shelter_v2(const uint8_t* record) { shelter_spawn(2, record); }
void shelter_v3(const uint8_t* record) { shelter_spawn(3, record); }
void shelter_v4(const uint8_t* record) { shelter_spawn(4, record); }

int shelter_run(GameObject& o) {
    // The lock is requested again on every run from x 992 on. The word is shared, so destroying
    // one holding shelter also keeps another from locking until a variant 0 shelter clears it.
    if (shelter_variant_of(o).holds_scroll && game_state.shelters.shelter_destroyed == 0 &&
        whole_pixels(game_state.world.plane_a.x) >= kShelterScrollHoldX)
        ev_scroll_lock_right();
    obj_anim_step(o);
    return 1;
}

// Undoes the flash, then ends in shelter_run so that the release countdown does not lose this
// frame.
int shelter_restore(GameObject& o) {
    const ShelterVariant& v = shelter_variant_of(o);
    if (v.palette_flash)
        palette_back();
    else
        stamp(o, v.restore);
    o.handler_active = shelters_id(kShelterRun);
    return shelter_run(o);
}

int shelter_hit(GameObject& o) {
    const ShelterVariant& v = shelter_variant_of(o);
    if (o.head.state != kObjDestroyed) {
        sound_request(kShelterHitSound);
        // Active again, so that the next run goes to the restore handler set below. The script
        // still steps, so hits do not delay the next soldier.
        o.head.state = kObjActive;
        if (v.palette_flash)
            palette_flash();
        else
            stamp(o, v.flash);
        o.handler_active = shelters_id(kShelterRestore);
        obj_anim_step(o);
        return 1;
    }
    // Both handlers now only step the script, which also drops a restore still pending from an
    // earlier hit.
    o.handler_active = o.handler_other = kHandlerAnimStep;
    o.touch_w = o.touch_h = 0;
    spawn_record_finish(o);
    if (v.holds_scroll) {
        game_state.shelters.shelter_destroyed = kGameTrue;
        ev_scroll_unlock_all();
    }
    // Destruction can come before the restore has run, so variant 0 must undo a flash that may
    // still show; the others cover theirs with the ruin.
    if (v.palette_flash)
        palette_back();
    else
        stamp(o, v.ruin);
    spawn_point_at(o, v.death_dx, v.death_dy);
    if (v.death_effect) v.death_effect(o);
    obj_script_exec(o, shelter_scripts.death);
    return 1;
}

void shelter_release(GameObject& o, ScriptPos pos) {
    const ShelterVariant& v = shelter_variant_of(o);
    spawn_point_at(o, v.exit_dx, v.exit_dy);
    // A refused soldier (null) is ignored: the script loops and tries again 60 frames later.
    popup_soldier_spawn(kShelterExitDirection);
    obj_script_after(o, pos);
}

void shelter_ruin_stamp(GameObject& o, ScriptPos pos) {
    stamp(o, shelter_variant_of(o).ruin);
    if (shelter_work(o).variant == 1 && shelter_ruin_b.block)
        map_b_stamp_at_home(shelter_ruin_b.offsets, o, *shelter_ruin_b.block);
    obj_script_after(o, pos);
}

void shelter_exit_check(GameObject& o, ScriptPos pos) {
    // Only the left edge counts: at x -64 the sum is 0 and the object stays, at -65 it is freed. A
    // freed object's script must not go on, hence the return.
    if (static_cast<int16_t>(whole_pixels(o.head.x) + 64) < 0) {
        obj_free(o);
        return;
    }
    obj_script_after(o, pos);
}

}  // namespace mira2
