/*
 * Moves the ending's actors against one another and ties their scripts to the roll. An actor finds
 * its partners by pool-A slot numbers in its work bytes, so these must be set before its first
 * step. The step routines end in either obj_anim_step or a newly started script, and return 1. The
 * two script commands do their work and then resume the calling script. The screens words
 * roll_done and ending_go link these actors to the tasks.
 */
#include <cstring>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/objects/ending/ending.h"
#include "games/mira2/objects/ending/ending_data.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/routines.h"
#include "games/mira2/objects/engine/scripts.h"

namespace mira2 {

namespace {

constexpr int32_t kRollDoneSound = 89;
constexpr int32_t kPx = 65536;
constexpr int16_t kBobOffsets[6] = {0, 2, 4, 6, 4, 2};
// The pinned pair's places from their leader.
constexpr int32_t kPin1X = 38, kPin1Y = -57, kPin2X = 22, kPin2Y = 102;

ScriptPos area_script(const GameObject& o, int offset) {
    ScriptPos s;
    // The script position lies in a byte array, so it is copied out rather than read through a
    // cast pointer.
    std::memcpy(&s, &o.area[offset], sizeof s);
    return s;
}

// The remainder keeps a stray index inside the 40 slots: 43 gives slot 3.
GameObject& pool_a_slot(uint8_t index) { return game_state.objects.pool_a[index % kPoolASlots]; }

}  // namespace

GameObject& ending_prop_slot() { return scene_slots(game_state.objects)[0]; }

int ending_follower_step(GameObject& o) {
    const GameObject& leader = pool_a_slot(o.work[kWorkLeader]);
    o.head.x = leader.head.x - 16 * kPx;
    o.head.y = leader.head.y;
    const uint8_t walking = leader.vx != 0 || leader.vy != 0;
    // A script is started just when the leader starts or stops; starting it on each frame would
    // keep its animation from running on.
    if (walking != o.work[kWorkWalking]) {
        o.work[kWorkWalking] = walking;
        obj_script_exec(o, area_script(o, walking ? kAreaWalkScript : kAreaStandScript));
        return 1;
    }
    // Its scripts move it by nothing: its place is the leader's.
    obj_anim_step(o);
    return 1;
}

int ending_wait_roll(GameObject& o) {
    if (game_state.screens.roll_done != 0) {
        sound_request(kRollDoneSound);
        // Replacing the handler makes the sound and final script start once, even while roll_done
        // stays set.
        o.handler_active = kHandlerAnimStep;
        obj_script_exec(o, area_script(o, kAreaScript));
        return 1;
    }
    obj_anim_step(o);
    return 1;
}

int ending_wrap_down(GameObject& o) {
    // The jump from 288 to -32 spans 320 pixels, five times the 64-pixel spacing in kRollFallingY.
    if ((o.head.y >> 16) >= 288) o.head.y = -32 * kPx;
    obj_anim_step(o);
    return 1;
}

int ending_pin_pair(GameObject& o) {
    GameObject& a = pool_a_slot(o.work[kWorkCompanion1]);
    GameObject& b = pool_a_slot(o.work[kWorkCompanion2]);
    a.head.x = o.head.x + kPin1X * kPx, a.head.y = o.head.y + kPin1Y * kPx;
    b.head.x = o.head.x + kPin2X * kPx, b.head.y = o.head.y + kPin2Y * kPx;
    obj_anim_step(o);
    return 1;
}

int ending_bob_pair(GameObject& o) {
    GameObject& a = pool_a_slot(o.work[kWorkCompanion1]);
    GameObject& b = pool_a_slot(o.work[kWorkCompanion2]);
    // The companions move oppositely: at step 3 one is at +6 pixels, the other at -6. Six calls
    // make a full cycle.
    const int32_t offset = kBobOffsets[o.work[kWorkBobStep] % 6];
    o.work[kWorkBobStep] = static_cast<uint8_t>((o.work[kWorkBobStep] + 1) % 6);
    a.head.x = o.head.x - 24 * kPx, a.head.y = o.head.y + offset * kPx;
    b.head.x = o.head.x + 24 * kPx, b.head.y = o.head.y - offset * kPx;
    obj_anim_step(o);
    return 1;
}

void ending_actor_spawn_prop(GameObject& o, ScriptPos pos) {
    GameObject& prop = ending_prop_slot();
    obj_init(prop, ending_prop_kind, 768);
    prop.head.x = o.head.x - kPx;
    prop.head.y = o.head.y - 8 * kPx;
    // pos names this command itself, so the script goes on just past it.
    obj_script_exec(o, pos + kScriptCommandBytes);
}

void ending_signal(GameObject& o, ScriptPos pos) {
    game_state.screens.ending_go = kGameTrue;
    obj_script_exec(o, pos + kScriptCommandBytes);
}

}  // namespace mira2
