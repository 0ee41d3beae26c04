/*
 * Runs a bunker drawn as map stamps, with a main object, its parts in the slots after it and a
 * marker held by reference. The active handler advances with x from bunker4_run through the armed
 * check to the exit check, while the other handler holds the hit routine of the current stage. A
 * hit that leaves the main object standing only flashes parts; one that destroys it changes the
 * stamps and sets up the next stage, until the fourth ends the bunker. Lookups of parts and marker
 * can give null, and their users skip what is missing.
 */
#include "games/mira2/objects/bunker4/bunker4.h"

#include <cstring>

#include "console/kernel/memory.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/bunker4/bunker4_scripts.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/events/blink_marker.h"
#include "games/mira2/objects/segments/bunker_ride_ids.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"

namespace mira2 {

namespace {

constexpr int kMarkerWord = 0;  // the main object's first work word
constexpr OffsetPair kMarkerFromLastPart = {32, 0};
// The main object's x thresholds (whole pixels, unsigned).
constexpr uint16_t kStampFrom = 432, kWatchFrom = 336, kArmedBelow = 288, kTurretShownBelow = 448;

// x as the bunker compares it: a negative x counts as far right.
uint16_t unsigned_x(const GameObject& o) { return static_cast<uint16_t>(whole_pixels(o.head.x)); }

void marker_set(GameObject& main, GameObject* marker) {
    const uint32_t raw = console::Ref32<GameObject>(marker).raw();
    std::memcpy(main.work + kMarkerWord, &raw, 4);
}

// Stamps are laid from the main object's home, so a stage that shifts the bunker has to call
// main_move before this.
void stamp(GameObject& main, Bunker4Stamp s) {
    const OffsetPair& at = bunker4_stamp_offsets[s];
    const uint32_t offsets = stamp_offsets(at.x, at.y);
    const MapStampBlock& block = bunker4_stamps[s];
    switch (s) {
        case kB4StampIntact:
        case kB4StampDamage1:
        case kB4StampDamage2:
        case kB4StampRuin3: map_stamp_attr_at_home(offsets, main, block); break;
        case kB4StampDamage3Back: map_b_stamp_at_home(offsets, main, block); break;
        default: map_stamp_at_home(offsets, main, block); break;
    }
}

// Head and home move by the same amount; with the head alone the next stamp would land at the old
// place.
void main_move(GameObject& main, int dx, int dy) {
    main.head.x += fixed_pixels(dx);
    main.head.y += fixed_pixels(dy);
    obj_home_set(main, static_cast<int16_t>(obj_home_x(main) + dx), static_cast<int16_t>(obj_home_y(main) + dy));
}

// A hidden part keeps its slot, so later stages can still find it, move it and flash it.
void part_move(GameObject& main, int n, int dx, int dy, bool hide) {
    GameObject* p = bunker4_part(main, n);
    if (!p) return;
    p->head.x += fixed_pixels(dx);
    p->head.y += fixed_pixels(dy);
    if (hide) p->layer = 255;
}

void part_hide(GameObject& main, int n) {
    if (GameObject* p = bunker4_part(main, n)) p->layer = 255;
}

enum class Flash { kHit, kShowHide };

// Parts are numbered from 1 and the script tables from 0. A timer of 1 runs out at the part's next
// animation step, which takes up the new script instead of finishing the old frame.
void part_flash(GameObject& main, int n, Flash f) {
    GameObject* p = bunker4_part(main, n);
    if (!p) return;
    // The part's own step, later in this frame's pass, starts the flash.
    const int k = n - 1;
    p->script = f == Flash::kHit ? bunker4_scripts.hit_flash[k] : bunker4_scripts.show_hide[k];
    p->anim_timer = 1;
}

// A hit that did not end the stage: the standing section's parts flash.
bool stage_hit(GameObject& main, int first, int last, Flash f) {
    // False leaves the object untouched and tells the caller to carry out the change of stage.
    if (main.head.state == kObjDestroyed) return false;
    main.head.state = kObjActive;
    for (int n = first; n <= last; ++n) part_flash(main, n, f);
    obj_anim_step(main);
    return true;
}

// The next stage: 20 hit points and its hit handler; `rearm` shuts the
// bunker to shots until its armed check has run again.
void next_stage(GameObject& main, BunkerRideHandler next, bool rearm) {
    // Takes back the destroyed state and refills the hit points, so the same object goes on into
    // the next stage.
    main.head.state = kObjActive;
    main.hp = kBunker4StageHp;
    main.handler_other = bunker_ride_id(next);
    if (rearm) {
        // The closed flags hold until bunker4_armed_check finds x below 288. The handler has to
        // return to that check, because the exit check does not set the flags.
        main.flags = kBunker4Closed;
        main.handler_active = bunker_ride_id(kB4ArmedCheck);
    }
    obj_anim_step(main);
}

// The parts and the marker of a bunker that has gone leave as ordinary
// objects once they are out of view.
void leftovers_release(GameObject& main) {
    for (int n = 1; n <= kBunker4Parts; ++n)
        if (GameObject* p = bunker4_part(main, n)) p->flags &= static_cast<uint8_t>(~kObjKeptOffscreen);
    if (GameObject* m = bunker4_marker(main)) m->flags &= static_cast<uint8_t>(~kObjKeptOffscreen);
}

}  // namespace

GameObject* bunker4_find_slots() {
    return scenery_free_run(kBunker4Slots + 1);
}

void bunker4_spawn(const uint8_t* record) {
    GameObject* slots = bunker4_find_slots();
    if (!slots) return;
    WorldWords& w = game_state.world;
    // Kept because the spawn words are moved for the marker, 32 pixels right of the last part, and
    // must be put back afterwards.
    const int16_t sx = w.spawn_x, sy = w.spawn_y;
    GameObject& main = slots[0];
    obj_init(main, bunker4_main_kind, kBunker4MainParam);
    scenery_place(main);
    scenery_home_from_record(main, record);
    for (int n = 1; n <= kBunker4Parts; ++n) {
        game_state.objects.spawn_tag = 0;
        GameObject& p = slots[n];
        obj_init(p, bunker4_part_kinds[n - 1], static_cast<int16_t>(kBunker4MainParam + n));
        const OffsetPair& at = bunker4_part_offsets[n - 1];
        scenery_place(p, at.x, at.y);
        p.block_w = p.block_h = 0;
    }
    const OffsetPair& last = bunker4_part_offsets[kBunker4Parts - 1];
    w.spawn_x = static_cast<int16_t>(sx + last.x + kMarkerFromLastPart.x);
    w.spawn_y = static_cast<int16_t>(sy + last.y + kMarkerFromLastPart.y);
    GameObject* marker = spawn_blink_marker();
    w.spawn_x = sx;
    w.spawn_y = sy;
    if (marker) {
        // The shared marker, as this bunker shows it: its own kind number and blink.
        marker->head.param = kBunker4MarkerParam;
        marker->script = bunker4_scripts.marker;  // from its first step on
        marker->anim_timer = 1;
    }
    // Stored even when no marker was spawned, so that bunker4_marker reads a null reference.
    marker_set(main, marker);
}

GameObject* bunker4_marker(const GameObject& main) {
    uint32_t raw;
    std::memcpy(&raw, main.work + kMarkerWord, 4);
    GameObject* m = console::Ref32<GameObject>::from_raw(raw).get();
    // The slot may have been freed or taken by another object since, so the state and the kind
    // number are checked before the reference is given out.
    return m && m->head.state != kObjFree && m->head.param == kBunker4MarkerParam ? m : nullptr;
}

// Finds the part by its distance in slots from the main object. An n outside 1 to kBunker4Parts, a
// free slot or a foreign kind number gives null.
GameObject* bunker4_part(GameObject& main, int n) {
    GameObject* p = n >= 1 && n <= kBunker4Parts ? scenery_neighbour(main, n) : nullptr;
    return p && p->head.state != kObjFree && p->head.param == kBunker4MainParam + n ? p : nullptr;
}

int bunker4_run(GameObject& o) {
    const uint16_t x = unsigned_x(o);
    if (x >= kStampFrom) {
        obj_anim_step(o);
        return 1;
    }
    // Set before the armed check is called, because that may go on to the exit check in the same
    // step and its choice must stand. While x lies from 336 to 431 the stamp is laid again at each
    // step, and once more on the step that hands over.
    if (x < kWatchFrom) o.handler_active = bunker_ride_id(kB4ArmedCheck);
    stamp(o, kB4StampIntact);
    return bunker4_armed_check(o);
}

int bunker4_armed_check(GameObject& o) {
    // Holds for x from 0 to 287, as a negative x compares as a large one.
    if (unsigned_x(o) < kArmedBelow) {
        o.flags = kBunker4Armed;
        o.handler_active = bunker_ride_id(kB4ExitCheck);
    }
    obj_anim_step(o);
    return 1;
}

int bunker4_exit_check(GameObject& o) {
    // The signed x is used here, since the unsigned one can't fall below 0. The leftovers are
    // released before the end script starts, while the main object still leads to them.
    if (whole_pixels(o.head.x) < 0) {
        leftovers_release(o);
        obj_script_exec(o, bunker4_scripts.end);
    } else {
        obj_anim_step(o);
    }
    return 1;
}

int bunker4_turret_run(GameObject& o) {
    o.layer = unsigned_x(o) < kTurretShownBelow ? 4 : 255;
    obj_anim_step(o);
    return 1;
}

int bunker4_stage1_hit(GameObject& o) {
    if (stage_hit(o, 1, 2, Flash::kHit)) return 1;
    // The move comes first so that the damage stamp is laid from the new home, 32 pixels lower.
    main_move(o, 0, 32);
    stamp(o, kB4StampDamage1);
    part_move(o, 1, 64, 32, true);
    part_move(o, 2, 64, 32, true);
    next_stage(o, kB4Stage2Hit, true);
    return 1;
}

int bunker4_stage2_hit(GameObject& o) {
    if (stage_hit(o, 3, 4, Flash::kHit)) return 1;
    // The marker goes with this stage; the later ones do without it.
    if (GameObject* m = bunker4_marker(o)) obj_free(*m);
    main_move(o, 48, 0);
    stamp(o, kB4StampDamage2);
    part_move(o, 3, 16, 32, true);
    part_move(o, 4, 16, 32, true);
    next_stage(o, kB4Stage3Hit, true);
    return 1;
}

int bunker4_stage3_hit(GameObject& o) {
    if (stage_hit(o, 3, 4, Flash::kShowHide)) return 1;
    stamp(o, kB4StampDamage3Back);
    stamp(o, kB4StampDamage3Front);
    // Parts 3 and 4 keep their layer here. Together with the shift of the stage before they have
    // now moved by (48, 64).
    part_move(o, 3, 32, 32, false);
    part_move(o, 4, 32, 32, false);
    part_hide(o, 1);
    part_hide(o, 2);
    // Without rearming, the flags and the active handler stay as they are, so the bunker is not
    // closed between the last two stages.
    next_stage(o, kB4Stage4Hit, false);
    return 1;
}

int bunker4_stage4_hit(GameObject& o) {
    if (stage_hit(o, 1, 4, Flash::kShowHide)) return 1;
    stamp(o, kB4StampRuin1);
    stamp(o, kB4StampRuin2);
    stamp(o, kB4StampRuin3);
    // The parts are freed at once, since no stage is left to flash them; the ruin stays as map
    // stamps.
    for (int n = 1; n <= kBunker4Parts; ++n)
        if (GameObject* p = bunker4_part(o, n)) obj_free(*p);
    obj_script_exec(o, bunker4_scripts.end);
    return 1;
}

// The position given is that of the call, so the script resumes just behind it.
void scr_layer_4(GameObject& o, ScriptPos pos) {
    o.layer = 4;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void scr_layer_hide(GameObject& o, ScriptPos pos) {
    o.layer = 255;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

}  // namespace mira2
