/*
 * Places pop-up figures that turn into soldiers, and spawn points that send soldiers in from their
 * own position. A pop-up is made as a linked pair of objects; its conversion frees the companion,
 * draws a soldier type at random and reuses the pop-up's slot. A spawn point animates until it
 * leaves its horizontal range, and its script calls emit soldiers or release its spawn record.
 * Both ways share one check on the stage's ambient switch and the enemy count.
 */
#include "games/mira2/objects/shelters/popup_soldiers.h"

#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/shelters/shelter_scripts.h"
#include "games/mira2/objects/soldiers/soldiers.h"

namespace mira2 {

namespace {

// Both limits are inclusive in soldier_point_run: a point at 463 stays and one at 464 is freed.
// Only x is tested.
constexpr int kPointLeft = -64, kPointRight = 463;

constexpr ObjectKind kind(uint8_t layer, uint8_t flags, uint32_t active, ScriptPos script) {
    return ObjectKind(layer, flags, active, kHandlerAnimStep, script).class_b(1);
}

constexpr uint8_t kUntested = kObjNoContact | kObjNoShotTest | kObjNoCrashTest;


}  // namespace

const ObjectDescriptor popup_kind =
    kind(kPopupLayer, kObjFollowsMap | kUntested, kHandlerAnimStep, shelter_scripts.popup[2]);
const ObjectDescriptor popup_companion_kind =
    kind(255, kObjFollowsMap | kObjKeptOffscreen | kUntested, kHandlerAnimStep, shelter_scripts.companion);
const ObjectDescriptor soldier_point_kind = kind(255, kObjFollowsMap | kObjKeptOffscreen | kUntested,
                                                 shelters_id(kSoldierPointRun), shelter_scripts.soldier_point);

bool popup_allowed() {
    // The limit itself is already too many: a new soldier needs a count strictly below
    // kPopupEnemyLimit.
    return game_state.stage.ambient_off == 0 && game_state.objects.enemy_count < kPopupEnemyLimit;
}

GameObject* popup_soldier_spawn(uint8_t direction) {
    if (!popup_allowed()) return nullptr;
    GameObject* o = obj_alloc();
    if (!o) return nullptr;
    game_state.objects.spawn_tag = 0;
    obj_init(*o, popup_kind, kParamPopup);
    scenery_place(*o);
    // The soldier it becomes starts from a clean work area.
    std::memset(o->area, 0, sizeof o->area);
    o->direction = direction & 31;
    // The masked direction, 0 to 31, selects one of four scripts in steps of 8. A direction of 45
    // becomes 13 and takes popup[1]. This replaces the popup[2] that the descriptor starts with.
    o->script = shelter_scripts.popup[(direction & 31) / 8];
    GameObject* c = pool_c_alloc();
    if (!c) {
        // The pair exists whole or not at all: without a companion the object just taken is given
        // back, and the caller gets null.
        o->head.state = kObjFree;
        return nullptr;
    }
    obj_init(*c, popup_companion_kind, kParamPopupCompanion);
    c->head.x = o->head.x;
    c->head.y = o->head.y;
    part_owner_set(*o, c);
    return o;
}

void popup_become_soldier(GameObject& o, ScriptPos) {
    GameObject* c = part_owner(o);
    // The companion's slot may have been reused since, so it is freed only if it still carries the
    // companion's param.
    if (c && c->head.param == kParamPopupCompanion) c->head.state = kObjFree;
    part_owner_set(o, nullptr);
    soldier_work(o).entry_delay = kPopupEntryDelay;
    rand_next();
    // Bits 8 to 11 give 0 to 15: 0-4 make type c, 5-9 type b and 10-15 type a, or 5, 5 and 6
    // chances in 16. A random value of 0x1A37 gives 10, hence type a.
    const int pick = game_state.random >> 8 & 15;
    game_state.objects.spawn_tag = 0;  // the soldier belongs to no spawn record
    const int made = pick < 5 ? soldier_spawn_c(o) : pick < 10 ? soldier_spawn_b(o) : soldier_spawn_a(o);
    // A conversion that fails (any of the three types) leaves the slot free:
    // it takes no animation step, so a freed slot is never moved or drawn.
    if (made) obj_anim_step(o);
}

void spawn_soldier_point(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (!o) return;
    obj_init(*o, soldier_point_kind, kParamSoldierPoint);
    scenery_place(*o);
}

// Leaving -64 .. 463 the spawn point ends as an object leaving the visible
// area does: its record may place it again when it comes back in range.
int soldier_point_run(GameObject& o) {
    const int x = whole_pixels(o.head.x);
    if (x < kPointLeft || x > kPointRight) {
        obj_free_offscreen(o);
        return 1;
    }
    obj_anim_step(o);
    return 1;
}

void soldier_point_emit(GameObject& o, ScriptPos pos) {
    if (popup_allowed()) {
        // soldier_enter_a gets no record, so the position is handed over through these shared
        // words, which must be set before the call.
        game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(o.head.x));
        game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(o.head.y));
        game_state.objects.spawn_tag = 0;
        soldier_enter_a(nullptr);
    }
    // The script moves on even when no soldier was allowed; that turn is skipped, not held back.
    obj_script_after(o, pos);
}

void soldier_point_release(GameObject& o, ScriptPos pos) {
    // Tag 0 means no spawn record, so the table is left alone. The point itself is not freed here.
    if (o.spawn_tag != 0) game_state.objects.spawn_table[o.spawn_tag][1] = 0;
    obj_script_after(o, pos);
}

}  // namespace mira2
