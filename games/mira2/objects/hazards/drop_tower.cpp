// The drop tower: drops a falling object with its shadow onto a player who
// passes within 79 pixels, once, until its script rearms it.
#include <cstdlib>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/fixed_pixels.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/hazards/hazard_kinds.h"
#include "games/mira2/objects/hazards/hazard_scripts.h"
#include "games/mira2/objects/hazards/hazards.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

namespace {

constexpr int kDropReach = 79;
// Must match the falling script, which moves 8 pixels a frame for 10 frames: an object started at
// y 70 for a tower at y 150 lands at 150.
constexpr int kDropHeight = 80;
constexpr int kCollapseLine = 64;

}  // namespace

const ObjectDescriptor drop_tower_kind = hazard_kind(100, 3, 8, 400, 16, 64, 0x01, 2,
                                                     scenery_handler(kSceneryDropTowerStep),
                                                     scenery_handler(kSceneryDropTowerHit), hazard_scripts.tower_idle)
    .touch_at(-10, 0);
const ObjectDescriptor falling_kind =
    hazard_kind(16, 2, 0, 0, 8, 8, 0x58, 2, kHandlerAnimStep, kHandlerAnimStep, hazard_scripts.falling);
const ObjectDescriptor falling_shadow_kind =
    hazard_kind(0, 1, 0, 0, 0, 0, 0x1d, 1, kHandlerAnimStep, kHandlerAnimStep, hazard_scripts.falling_shadow);

// Only the x distance counts, in either direction and with the limit included; height is ignored.
// The beam emitters use this test too.
bool hazard_player_within(const GameObject& o, int pixels) {
    for (const PlayerState& p : game_state.players)
        if (p.head.state >= 64 && std::abs(whole_pixels(p.head.x) - whole_pixels(o.head.x)) <= pixels) return true;
    return false;
}

void drop_tower_spawn(const uint8_t*) {
    GameObject* o = obj_alloc();
    if (!o) return;
    obj_init(*o, drop_tower_kind, kDropTowerParam);
    scenery_place(*o);
    o->work[kDroppedByte] = 0;
}

int drop_tower_step(GameObject& tower) {
    // The true includes x = 64 itself in the collapse.
    if (scenery_collapse_due(tower, kCollapseLine, true)) return drop_tower_hit(tower);
    if (tower.work[kDroppedByte] == 0 && hazard_player_within(tower, kDropReach)) {
        // The pair goes into two adjacent pool B slots, or is not made at all.
        if (GameObject* pair = pool_free_run_find(pool_b(game_state.objects), kPoolBSlots, 2, kPoolBSlots)) {
            game_state.objects.spawn_tag = 0;
            obj_init(pair[0], falling_kind, kFallingParam);
            obj_init(pair[1], falling_shadow_kind, kFallingShadowParam);
            for (int i = 0; i < 2; ++i) {
                pair[i].head.x = tower.head.x;
                pair[i].head.y = tower.head.y - fixed_pixels(kDropHeight);
            }
            sound_request(35);
        }
        // Set even when pool B had no room: that drop is lost, and the tower still plays its drop
        // script and waits for the rearm. Without the byte a player staying near would trigger a
        // new drop on every step.
        tower.work[kDroppedByte] = kGameTrue;
        obj_script_exec(tower, hazard_scripts.tower_drop);
        return 1;
    }
    obj_anim_step(tower);
    return 1;
}

// Reached from the drop script after its 20 and 120 frame pictures. The script goes on at the
// standing loop inside tower_idle, past the settling picture, so kTowerRearmBytes has to follow
// any change in the size of what comes before that loop.
void drop_tower_rearm(GameObject& tower, ScriptPos) {
    tower.work[kDroppedByte] = 0;
    obj_script_exec(tower, hazard_scripts.tower_idle + kTowerRearmBytes);
}

// A tower that survives returns to active and still steps its script in this frame. A destroyed
// one drops its touch box and both special handlers, so it can neither drop again nor repeat the
// blast, and its looping wreck script keeps the record as a standing ruin.
int drop_tower_hit(GameObject& tower) {
    if (tower.head.state == kObjDestroyed) {
        tower.touch_w = tower.touch_h = 0;
        tower.handler_active = tower.handler_other = kHandlerAnimStep;
        blast_pair_tall5(tower);
        obj_script_exec(tower, hazard_scripts.tower_wreck);
        return 1;
    }
    sound_request(47);
    tower.head.state = kObjActive;
    obj_anim_step(tower);
    return 1;
}

}  // namespace mira2
