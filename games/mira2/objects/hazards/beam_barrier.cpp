// The beam barrier: a base, a top and two emitters in four consecutive
// pool-A slots; the emitters fire a tall beam while a player stands within 31
// pixels of them.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/bullets/bullet_scripts.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/hazards/hazard_kinds.h"
#include "games/mira2/objects/hazards/hazard_scripts.h"
#include "games/mira2/objects/hazards/hazards.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"
#include "games/mira2/objects/segments/scenery_ids.h"

namespace mira2 {

namespace {

constexpr int kNearPixels = 31;
constexpr int kRefillLine = 335;
constexpr int kCollapseLine = 64;

constexpr uint16_t kCollapseCells[] = {0x0901, 0x0400, 0x0902, 0x0400, 0x0903, 0x0400, 0x0904, 0x0400};
const MapStampBlock collapse_stamp{2, 2, kCollapseCells};

// Touch and shot boxes change together, so the beam is either wholly there or, at size 0, not
// there at all.
void beam_boxes(GameObject& emitter, int16_t w, int16_t h) {
    emitter.touch_w = emitter.shot_w = w;
    emitter.touch_h = emitter.shot_h = h;
}

}  // namespace

const ObjectDescriptor beam_base_kind = hazard_kind(0, 2, 8, kBeamBaseHp, 16, 16, 0x05, 1,
                                                    scenery_handler(kSceneryBeamBaseStep),
                                                    scenery_handler(kSceneryBeamBaseHit), hazard_scripts.hold);
// The top has no boxes of its own, so damage goes through the base alone.
const ObjectDescriptor beam_top_kind = hazard_kind(0, 2, 8, kBeamBaseHp, 0, 0, 0x1d, 1,
                                                   scenery_handler(kSceneryBeamTopStep), kHandlerAnimStep,
                                                   hazard_scripts.hold);
// The emitters start with empty boxes and harm nobody until beam_on sizes them. Both handlers
// merely step the script; the behaviour lies in its commands.
const ObjectDescriptor beam_emitter_kind = hazard_kind(12, 4, 0, 0, 0, 0, 0x19, 2, kHandlerAnimStep, kHandlerAnimStep,
                                                       hazard_scripts.beam_watch).touch_at(-8, 0);
const BeamCollapse beam_collapses[2] = {{6000, 320, &collapse_stamp}, {6200, 288, &collapse_stamp}};

// The slot order base, emitter, top, emitter is fixed: beam_top_step looks two slots back for the
// base, and beam_base_hit frees the three slots after it. With fewer than four free slots in a row
// nothing is made.
void beam_barrier_spawn(int variant) {
    GameObject* slots = scenery_free_run(4);
    if (!slots) return;
    GameObject& base = slots[0];
    obj_init(base, beam_base_kind, kBeamBaseParam);
    scenery_place(base);
    base.work[kBeamVariantByte] = static_cast<uint8_t>(variant);
    // Cleared after the base is initialised, so the other three parts carry no spawn record.
    game_state.objects.spawn_tag = 0;
    obj_init(slots[1], beam_emitter_kind, kBeamEmitterParam[0]);
    scenery_place(slots[1], 4, -16);
    obj_init(slots[2], beam_top_kind, kBeamTopParam);
    scenery_place(slots[2], -16, 0);
    obj_init(slots[3], beam_emitter_kind, kBeamEmitterParam[1]);
    // For a base at (200, 100) the emitters stand at (204, 84) and (188, 84), and the top at (184,
    // 100).
    scenery_place(slots[3], -12, -16);
}

void beam_barrier_spawn_0(const uint8_t*) { beam_barrier_spawn(0); }
void beam_barrier_spawn_1(const uint8_t*) { beam_barrier_spawn(1); }

int beam_base_step(GameObject& base) {
    // The false leaves x = 64 itself out of the collapse, unlike the drop tower's call. The wreck
    // branch of beam_base_hit depends on the state being kObjDestroyed by then.
    if (scenery_collapse_due(base, kCollapseLine, false)) return beam_base_hit(base);
    obj_anim_step(base);
    return 1;
}

int beam_top_step(GameObject& top) {
    if (GameObject* base = scenery_neighbour(top, -2)) top.flash_timer = base->flash_timer;
    obj_anim_step(top);
    return 1;
}

int beam_base_hit(GameObject& base) {
    if (base.head.state == kObjDestroyed) {
        // Freeing the emitters here also cuts off a beam in the middle of its 48 frames.
        for (int i = 1; i <= 3; ++i)
            if (GameObject* part = scenery_neighbour(base, i)) part->head.state = kObjFree;
        // The mask keeps the index inside the two-entry table.
        const BeamCollapse& c = beam_collapses[base.work[kBeamVariantByte] & 1];
        obj_home_set(base, c.home_x, c.home_y);
        map_stamp_at_home(0, base, *c.stamp);
        base.handler_active = base.handler_other = kHandlerAnimStep;
        obj_script_exec(base, bullet_scripts.explosion);
        return 1;
    }
    // Right of x 335 a hit the base survives is undone at once: at 336 it is back to 600, at 335
    // the damage stays. The destroyed state is tested first, so the refill cannot revive a base.
    if (whole_pixels(base.head.x) > kRefillLine) base.hp = kBeamBaseHp;
    sound_request(47);
    base.head.state = kObjActive;
    return scenery_run_active(base);
}

// The watch script comes here after every 2-frame picture, and each emitter measures from its own
// x. A player 31 pixels away starts the firing script, one at 32 lets the watch loop go on.
void beam_near_check(GameObject& emitter, ScriptPos pos) {
    if (hazard_player_within(emitter, kNearPixels)) {
        obj_script_exec(emitter, hazard_scripts.beam_firing);
        return;
    }
    obj_script_exec(emitter, pos + kScriptCommandBytes);
}

void beam_on(GameObject& emitter, ScriptPos pos) {
    beam_boxes(emitter, 8, 64);
    obj_script_exec(emitter, pos + kScriptCommandBytes);
}

// The firing script calls this before returning to the watch loop; otherwise the 8 by 64 boxes
// would go on hurting players with no beam shown.
void beam_off(GameObject& emitter, ScriptPos pos) {
    beam_boxes(emitter, 0, 0);
    obj_script_exec(emitter, pos + kScriptCommandBytes);
}

}  // namespace mira2
