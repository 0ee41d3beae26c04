/*
 * Drives the building through handlers stored in the object itself: the active one waits for the
 * building to come into view and then for it to leave, while the other one answers a hit, flashes
 * and restores the tiles, or leaves a ruin. The large form takes three neighbouring slots, in the
 * order building, lower part, window. They find each other by slot offset, so that order must
 * hold. The window's script calls choose where its script goes on, and so whether the gunner
 * throws or waits again.
 */
#include "games/mira2/objects/buildings/building.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/buildings/building_scripts.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

namespace {

constexpr int kOnScreenX = 320;
constexpr int kGunnerReach = 90;
constexpr uint32_t kRuinOffsets = stamp_offsets(48, -120);
constexpr uint32_t kFlashOffsets = stamp_offsets(80, -120);

// The second handler is only the start of the hit cycle: building_hit replaces it, and
// building_flash_restore puts it back so that the next hit can flash again.
constexpr ObjectDescriptor make_building_kind() {
    return ObjectKind(255, 0x07, scenery_handler(kSceneryBuildingWaitStep), scenery_handler(kSceneryBuildingHit),
                      building_scripts.hold).score(10).speed(8).hp(200).boxes(64, 104).class_b(1);
}

constexpr ObjectDescriptor make_part_kind(uint32_t active, uint32_t other, ScriptPos script) {
    return ObjectKind(4, 0x1f, active, other, script).score(1).speed(8).class_b(1);
}

constexpr ObjectDescriptor make_grenade_kind() {
    return ObjectKind(1, 0x59, kHandlerAnimStep, scenery_handler(kSceneryGrenadeGone), building_scripts.grenade)
        .attack(10).score(1).speed(40).hp(999).boxes(6, 6).class_b(2);
}

// Our cells: the ruin's rubble, the flash's bright tiles, the building's own.
constexpr uint16_t kRuinCells[] = {0x0101, 0x0400, 0x0102, 0x0400, 0x0103, 0x0400, 0x0104, 0x0400};
// Four cells of two words each. They differ from the restore cells only in the second word, 0x001F
// against 0x0001, and both values lie within the five bits of kBuildingFlashMask.
constexpr uint16_t kFlashCells[] = {0x0000, 0x001F, 0x0000, 0x001F, 0x0000, 0x001F, 0x0000, 0x001F};
constexpr uint16_t kRestoreCells[] = {0x0000, 0x0001, 0x0000, 0x0001, 0x0000, 0x0001, 0x0000, 0x0001};

bool has_parts(const GameObject& b) { return b.work[kBuildingHasPartsByte] != 0; }

// Shared by both forms. The parts byte is written after obj_init, and building_remove and
// building_hit later rely on it to know whether the next two slots belong to this building.
GameObject* building_new(GameObject* o, const ObjectDescriptor& d, int16_t param, const uint8_t* record,
                         uint8_t parts) {
    obj_init(*o, d, param);
    scenery_place(*o);
    scenery_home_from_record(*o, record);
    o->block_w = o->block_h = 0;
    o->work[kBuildingHasPartsByte] = parts;
    return o;
}

int animate(GameObject& o) {
    obj_anim_step(o);
    return 1;
}

// The part is `back` slots after its building, so the building is found at -back: 1 for the lower
// part, 2 for the window. Copying the flash timer each step makes the parts flash along with a hit
// on the building. With no neighbour the part keeps its own timer.
int part_step(GameObject& part, int back) {
    if (GameObject* b = scenery_neighbour(part, -back)) part.flash_timer = b->flash_timer;
    return animate(part);
}

}  // namespace

// Both entries are built alike; the two forms differ in the parameter given at spawn and in the
// parts byte.
const ObjectDescriptor building_kinds[2] = {make_building_kind(), make_building_kind()};
const ObjectDescriptor building_lower_kind =
    make_part_kind(scenery_handler(kSceneryBuildingPart1Step), scenery_handler(kSceneryBuildingPart1Ruin),
                   building_scripts.lower);
const ObjectDescriptor gunner_window_kind =
    make_part_kind(scenery_handler(kSceneryBuildingPart2Step), kHandlerAnimStep, building_scripts.window);
const ObjectDescriptor building_grenade_kind = make_grenade_kind();

const MapStampBlock building_ruin_stamp{2, 2, kRuinCells};
const MapStampBlock building_flash_stamp{2, 2, kFlashCells};
const MapStampBlock building_restore_stamp{2, 2, kRestoreCells};

GameObject* building_free3() { return scenery_free_run(3); }

void building_spawn(const uint8_t* record) {
    if (GameObject* o = obj_alloc()) building_new(o, building_kinds[0], kBuildingParam, record, 0);
}

// All three slots are needed together: without a free run of three nothing is spawned, not even
// the building alone.
void building_spawn_parts(const uint8_t* record) {
    GameObject* slots = building_free3();
    if (!slots) return;
    building_new(slots, building_kinds[1], kBuildingPartsParam, record, 1);
    game_state.objects.spawn_tag = 0;
    obj_init(slots[1], building_lower_kind, kBuildingLowerParam);
    scenery_place(slots[1], -16, -56);
    obj_init(slots[2], gunner_window_kind, kGunnerWindowParam);
    scenery_place(slots[2], -72, -104);
}

int building_wait_step(GameObject& b) {
    if (b.head.x < 0) {
        building_remove(b);
        return 1;
    }
    // The switch is one way and takes effect from the next step. At x = 320 the building still
    // waits, at 319 it counts as on screen, and building_hit reads this handler to tell the two
    // cases apart.
    if (whole_pixels(b.head.x) < kOnScreenX) b.handler_active = scenery_handler(kSceneryBuildingOnScreenStep);
    return animate(b);
}

int building_on_screen_step(GameObject& b) {
    if (b.head.x < 0) {
        building_remove(b);
        return 1;
    }
    return animate(b);
}

void building_remove(GameObject& b) {
    // The parts go first, while the building still holds its slot. Without the test a plain
    // building would free the two slots after its own, which may belong to other objects.
    if (has_parts(b))
        for (int i = 1; i <= 2; ++i)
            if (GameObject* part = scenery_neighbour(b, i)) part->head.state = kObjFree;
    obj_script_exec(b, building_scripts.remove);
}

// Serves both a plain hit and the final one. A plain hit starts a cycle over three handlers: flash
// here, one step of waiting in building_flash_off, then building_flash_restore. Destruction skips
// the cycle, stamps the ruin and passes the state on to the lower part, whose own handler then
// shows its ruin; the window simply goes.
int building_hit(GameObject& b) {
    if (b.head.state == kObjDestroyed) {
        blast_pair_huge10_fast(b);
        map_stamp_masked_nonzero_at_home(kBuildingRuinMask, kRuinOffsets, b, building_ruin_stamp);
        if (has_parts(b)) {
            if (GameObject* lower = scenery_neighbour(b, 1)) lower->head.state = kObjDestroyed;
            if (GameObject* window = scenery_neighbour(b, 2)) window->head.state = kObjFree;
        }
        // On screen one stamp is enough and the object can go. A building destroyed while still
        // waiting stays as an invisible object, so that building_ruin_offscreen can repeat the
        // stamp until the place comes into view.
        if (b.handler_active == scenery_handler(kSceneryBuildingOnScreenStep)) {
            obj_script_exec(b, building_scripts.remove);
            return 1;
        }
        b.handler_other = scenery_handler(kSceneryBuildingRuinOffscreen);
        return animate(b);
    }
    sound_request(47);
    map_stamp_masked_nonzero_at_home(kBuildingFlashMask, kFlashOffsets, b, building_flash_stamp);
    b.handler_other = scenery_handler(kSceneryBuildingFlashOff);
    return animate(b);
}

int building_flash_off(GameObject& b) {
    b.handler_other = scenery_handler(kSceneryBuildingFlashRestore);
    return animate(b);
}

int building_flash_restore(GameObject& b) {
    // Mask and offsets must stay the same as for the flash in building_hit, or some flashed cells
    // would not be restored. Only now does the state return to active, which ends the hit cycle.
    map_stamp_masked_nonzero_at_home(kBuildingFlashMask, kFlashOffsets, b, building_restore_stamp);
    b.handler_other = scenery_handler(kSceneryBuildingHit);
    b.head.state = kObjActive;
    return animate(b);
}

// Runs each step while the destroyed building is still at x = 320 or beyond. Once it is nearer,
// the last stamp stands and the object is deleted.
int building_ruin_offscreen(GameObject& b) {
    if (whole_pixels(b.head.x) < kOnScreenX) {
        obj_script_exec(b, building_scripts.remove);
        return 1;
    }
    map_stamp_masked_nonzero_at_home(kBuildingRuinMask, kRuinOffsets, b, building_ruin_stamp);
    return animate(b);
}

int building_part1_step(GameObject& part) { return part_step(part, 1); }
int building_part2_step(GameObject& part) { return part_step(part, 2); }

int building_part1_ruin(GameObject& part) {
    // The state stays destroyed, so this handler must be replaced; otherwise every step would
    // start the ruin script afresh.
    part.handler_other = kHandlerAnimStep;
    // The ruin stays on its map spot until it leaves the view; it does not
    // keep its slot for the rest of the stage.
    part.flags &= static_cast<uint8_t>(~kObjKeptOffscreen);
    obj_script_exec(part, building_scripts.lower_ruin);
    return 1;
}

// Called by the window's script after its wait. `pos` is the call command itself, so going on at
// pos + kScriptCommandBytes enters the throws. Only a distance of 0 to 89 pixels to the left
// counts: with the window at 200, a player at 111 is near, one at 110 or at 201 is not. The first
// player found decides, and players whose continue_state is 0 are passed over.
void gunner_check_near(GameObject& window, ScriptPos pos) {
    const int wx = whole_pixels(window.head.x);
    for (int i = 0; i < 3; ++i) {
        if (game_state.flow.continue_state[i] == 0) continue;
        const int d = wx - whole_pixels(game_state.players[i].head.x);
        if (d >= 0 && d < kGunnerReach) {
            obj_script_exec(window, pos + kScriptCommandBytes);
            return;
        }
    }
    // Nobody is near: the script starts over, so the next check comes after another full wait.
    obj_script_exec(window, building_scripts.window);
}

// The script goes on even if no grenade could be made, so a full pool costs the gunner a throw but
// does not stall him.
void gunner_throw(GameObject& window, ScriptPos pos) {
    building_grenade_spawn(window);
    obj_script_exec(window, pos + kScriptCommandBytes);
}

// Placed from the window's present position, after obj_init, and not from a spawn record. The
// sound is requested only when a slot was found.
GameObject* building_grenade_spawn(GameObject& window) {
    GameObject* g = pool_b_alloc();
    if (!g) return nullptr;
    obj_init(*g, building_grenade_kind, kBuildingGrenadeParam);
    g->head.x = window.head.x - fixed_pixels(5);
    g->head.y = window.head.y - fixed_pixels(11);
    sound_request(40);
    return g;
}

// Deletes the grenade early, before its arc script has reached its own end.
int grenade_gone(GameObject& grenade) {
    grenade.handler_other = kHandlerAnimStep;
    obj_script_exec(grenade, building_scripts.remove);
    return 1;
}

}  // namespace mira2
