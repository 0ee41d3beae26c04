/*
 * Runs a boss made of three linked pool records: an invisible core that holds the hit points and
 * the main script, and two visible sections that follow it. The core moves from waiting, to
 * watching the scroll, to plain script stepping by replacing its own active handler. Its script
 * commands leave one-shot flags in the core's work bytes; section A picks them up on its next
 * step, clears them and starts the matching scripts on both sections. The core's destroyed state
 * reaches the sections by the same route, through section A.
 */
#include "games/mira2/objects/hatch_boss/hatch_boss.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/emplacements/part_links.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/events/stage_events.h"
#include "games/mira2/objects/hatch_boss/hatch_scripts.h"
#include "games/mira2/objects/raiders/raider.h"
#include "games/mira2/objects/scenery_kit/scenery_kit.h"

namespace mira2 {

namespace {

constexpr ObjectKind kind(uint8_t layer, uint8_t flags, uint32_t active, uint32_t other, ScriptPos script) {
    return ObjectKind(layer, flags, active, other, script).class_b(1);
}

constexpr ObjectDescriptor make_core_kind() {
    return kind(255, 0x19, shelters_id(kHatchCoreWait), shelters_id(kHatchCoreHit), hatch_scripts.core_idle).score(14)
        .hp(50000).boxes(40, 56);
}


// The core a section or command names, while it is still the hatch's core.
GameObject* core_of(const GameObject& o) {
    // A freed slot may be taken over by another object, so the link counts only while the slot is
    // in use and still carries the core's param. Section A treats null as a destroyed core.
    GameObject* c = part_owner(o);
    return c && c->head.state != kObjFree && c->head.param == kParamHatchCore ? c : nullptr;
}

// Section B: the record after section A, while it is one.
GameObject* section_b_of(GameObject& a) {
    GameObject* b = scenery_neighbour(a, 1);
    return b && b->head.state != kObjFree && b->head.param == kParamHatchSectionB ? b : nullptr;
}

// Both sections switch to their scripts `k` (A now, B when it runs next).
void sections_play(GameObject& a, const std::array<ScriptPos, 2>& scripts) {
    if (GameObject* b = section_b_of(a)) {
        // B is not run from here: the timer of 1 lets its own next step take up the new script,
        // while A's starts at once.
        b->script = scripts[1];
        b->anim_timer = 1;
    }
    obj_script_exec(a, scripts[0]);
}

}  // namespace

const ObjectDescriptor hatch_core_kind = make_core_kind();
const ObjectDescriptor hatch_section_a_kind =
    kind(5, 0x1F, shelters_id(kHatchSectionAStep), kHandlerAnimStep, hatch_scripts.closed[0]);
const ObjectDescriptor hatch_section_b_kind =
    kind(5, 0x1F, shelters_id(kHatchSectionBStep), kHandlerAnimStep, hatch_scripts.closed[1]);

GameObject* pool_a_free_run3() { return pool_free_run_find(game_state.objects.pool_a, kPoolASlots, 3, kPoolASlots); }
GameObject* pool_a_free_run7() { return pool_free_run_find(game_state.objects.pool_a, kPoolASlots, 7, kPoolASlots); }

GameObject* hatch_boss_spawn(const uint8_t*) {
    GameObject* slots = pool_a_free_run3();
    if (!slots) return nullptr;
    GameObject& core = slots[0];
    GameObject& a = slots[1];
    GameObject& b = slots[2];
    // The core must be initialised while spawn_tag still names its spawn record; below the reset
    // it would go unmarked like the sections.
    obj_init(core, hatch_core_kind, kParamHatchCore);
    scenery_place(core);
    for (GameObject* o : {&core, &a, &b}) part_owner_set(*o, &core);
    // Section A acts on any nonzero flag at its first step, so both must start at 0.
    hatch_open_flag(core) = hatch_shut_flag(core) = 0;
    // The sections belong to no spawn record: only the core marks it.
    game_state.objects.spawn_tag = 0;
    obj_init(a, hatch_section_a_kind, kParamHatchSectionA);
    scenery_place(a, 0, kHatchSectionOffset);
    obj_init(b, hatch_section_b_kind, kParamHatchSectionB);
    // With the core at y 200, section A stands at 232 and section B at 168.
    scenery_place(b, 0, -kHatchSectionOffset);
    return &core;
}

int hatch_core_wait(GameObject& core) {
    // At x 400 the core still idles and only the scroll check runs; at 399 the main script starts.
    // Entry has to come before plane A reaches the scroll stop, because the scroll check then
    // replaces this handler.
    if (whole_pixels(core.head.x) >= kHatchEntryX) return hatch_core_scroll_check(core);
    core.flags &= static_cast<uint8_t>(~kHatchShotFlags);
    core.handler_active = shelters_id(kHatchCoreScrollCheck);
    obj_script_exec(core, hatch_scripts.core_main);
    return 1;
}

int hatch_core_scroll_check(GameObject& core) {
    if (whole_pixels(game_state.world.plane_a.x) >= kHatchScrollStop) {
        ev_scroll_lock_right();
        core.handler_active = kHandlerAnimStep;
    }
    obj_anim_step(core);
    return 1;
}

// Serves both a surviving hit and the end. After a surviving hit the state goes back to active and
// the script still gets its step. At the end the state stays kObjDestroyed, because that is what
// section A looks for; resetting it would keep the sections from blowing up.
int hatch_core_hit(GameObject& core) {
    if (core.head.state == kObjDestroyed) {
        sound_cmd_247();
        core.handler_active = core.handler_other = kHandlerAnimStep;
        core.touch_w = core.touch_h = 0;
        obj_script_exec(core, hatch_scripts.core_idle);
        return 1;
    }
    sound_request(kHatchHitSound);
    core.head.state = kObjActive;
    obj_anim_step(core);
    return 1;
}

int hatch_section_a_step(GameObject& a) {
    GameObject* core = core_of(a);
    // A core destroyed, or gone from its slot: the sections blow up.
    if (!core || core->head.state == kObjDestroyed) {
        // Without this swap the next step would find the core destroyed again and restart the
        // wreck scripts.
        a.handler_active = kHandlerAnimStep;
        sections_play(a, hatch_scripts.wreck);
        return 1;
    }
    a.flash_timer = core->flash_timer;
    if (hatch_open_flag(*core) != 0) {
        // Cleared before playing, so one command starts one change. Were both flags set, opening
        // would go first and closing would follow on the next step.
        hatch_open_flag(*core) = 0;
        sections_play(a, hatch_scripts.opening);
    } else if (hatch_shut_flag(*core) != 0) {
        hatch_shut_flag(*core) = 0;
        sections_play(a, hatch_scripts.closing);
    } else {
        obj_anim_step(a);
    }
    return 1;
}

int hatch_section_b_step(GameObject& b) {
    if (const GameObject* core = core_of(b)) b.flash_timer = core->flash_timer;
    obj_anim_step(b);
    return 1;
}

void hatch_cmd_open(GameObject& core, ScriptPos pos) {
    core.flags |= kHatchShotFlags;
    hatch_open_flag(core) = kHatchOpenFlag;
    obj_script_after(core, pos);
}

// Replaces whatever is left of the core's initial 50000 hit points, then makes it hittable again,
// so the fight is decided by these 200.
void hatch_cmd_shut(GameObject& core, ScriptPos pos) {
    core.hp = kHatchShutHp;
    core.flags &= static_cast<uint8_t>(~kHatchShotFlags);
    hatch_shut_flag(core) = kHatchShutFlag;
    obj_script_after(core, pos);
}

void hatch_cmd_launch(GameObject& core, ScriptPos pos) {
    rand_next();
    const int r = game_state.random >> 8 & 15;
    // Bits 8 to 11 of the random word give 0 to 15: 0-5 launch 24 pixels below the core, 6-11
    // launch 24 above, 12-15 level with it. With the core at y 120, r = 7 gives y 96.
    const int dy = r < 6 ? kHatchLaunchDy : r < 12 ? -kHatchLaunchDy : 0;
    game_state.world.spawn_x = kHatchLaunchX;
    game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(core.head.y) + dy);
    game_state.objects.spawn_tag = 0;  // the raiders belong to no spawn record
    raider_spawn(nullptr);
    obj_script_after(core, pos);
}

void hatch_cmd_blast(GameObject& o, ScriptPos pos) {
    game_state.world.spawn_x = static_cast<int16_t>(whole_pixels(o.head.x) + 16);
    game_state.world.spawn_y = static_cast<int16_t>(whole_pixels(o.head.y));
    blast_pair_here3(o);
    obj_script_after(o, pos);
}

// Both sections' wreck scripts get here after their 24-frame picture, so the release must bear
// being asked for twice.
void hatch_cmd_unlock(GameObject& o, ScriptPos pos) {
    ev_scroll_unlock_all();
    obj_script_after(o, pos);
}

}  // namespace mira2
