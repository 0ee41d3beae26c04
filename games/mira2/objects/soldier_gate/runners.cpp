// The gate's runners and their companions, the dust they raise, their turn
// into foot soldiers; the scenery props and stills of the gates' stretch.
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/props/troop_common.h"
#include "games/mira2/objects/soldier_gate/gate_scripts.h"
#include "games/mira2/objects/soldier_gate/soldier_gate.h"
#include "games/mira2/objects/soldiers/soldiers.h"

namespace mira2 {

namespace {

// Drives a runner from its rush to its end: the rush script calls runner_rush_call once a frame,
// and when the count runs out the script goes on to a become call, which turns the same record
// into a soldier. Runner and companion hold links to each other, looked up through troop_live
// before use, and companion_free cuts the pair before the runner changes or burns. runner_hit is
// the other way out, when a hit destroys the runner first. Props and stills are placed at their
// spawn point and share no state with the runners.
void companion_free(GameObject& r) {
    RunnerWork& w = runner_work(r);
    if (GameObject* c = troop_live(w.companion.get(), kParamRunnerCompanion)) c->head.state = kObjFree;
    w.companion = nullptr;
}

// The runner leaves the count it was in; the soldier it becomes counts itself.
int becomes_soldier(GameObject& r) {
    // Read before the spawn, since the soldier takes over this same record and its work area.
    const uint8_t code = runner_work(r).type_code;
    companion_free(r);
    uint8_t& count = game_state.objects.enemy_count;
    if (count != 0) --count;
    // The count was given back by hand just above, so the flag goes too and the record no longer
    // claims a place in it.
    r.flags &= static_cast<uint8_t>(~kObjCountedEnemy);
    switch (code) {
    case 4: return soldier_spawn_b(r);
    case 8: return soldier_spawn_c(r);
    default: return soldier_spawn_a(r);
    }
}

void dust_spawn(const GameObject& r, uint8_t facing) {
    game_state.objects.spawn_tag = 0;
    GameObject* d = obj_alloc();
    if (!d) return;
    obj_init(*d, gate_dust_kind, kParamGateDust);
    troop_place(*d, whole_pixels(r.head.x) - 12, whole_pixels(r.head.y) + (facing == 'L' ? -5 : 5));
    obj_script_exec(*d, gate_scripts.dust[facing == 'L' ? 1 : 0]);
}

}  // namespace

void runner_rush_call(GameObject& r, ScriptPos pos) {
    RunnerWork& w = runner_work(r);
    w.rushing = kRunnerRushing;
    if (w.rush_left != 0) --w.rush_left;
    // The count drops before the test: from 60, calls 1 to 59 run a frame and call 60 goes on to
    // the stop. A count already at 0 ends at once and does not wrap.
    if (w.rush_left == 0) {
        w.rushing = 0;
        obj_script_exec(r, pos + kScriptCommandBytes + kScriptFrameBytes);  // the next part
        return;
    }
    if ((game_state.random >> 8 & 1) == 0) dust_spawn(r, w.facing);
    obj_script_after(r, pos);
    if (r.head.state != kObjFree) r.script = pos;  // the next frame starts with the call again
}

void runner_companion_step(GameObject& c) {
    GameObject* r = troop_live(family_work<RunnerCompanionWork>(c).runner.get(), kParamRunner);
    if (!r) {
        obj_free(c);
        return;
    }
    const RunnerWork& w = runner_work(*r);
    if (w.rushing != 0) {
        c.layer = 255;
    } else {
        troop_place(c, whole_pixels(r->head.x) - 16, whole_pixels(r->head.y) + (w.facing == 'L' ? 3 : -3));
        c.layer = 5;
    }
    obj_anim_step(c);
}

void runner_become_a(GameObject& r, ScriptPos) { becomes_soldier(r); }
void runner_become_b(GameObject& r, ScriptPos) { becomes_soldier(r); }
void runner_become_c(GameObject& r, ScriptPos) { becomes_soldier(r); }

void runner_hit(GameObject& r) {
    if (r.head.state != kObjDestroyed) {
        r.head.state = kObjActive;
        obj_anim_step(r);
        return;
    }
    if (r.killer == 2) {
        companion_free(r);
        r.handler_active = r.handler_other = kHandlerAnimStep;
        obj_script_exec(r, gate_scripts.runner_death);
        return;
    }
    // For other killers the soldier is made first and marked destroyed after, so that the death is
    // the soldier's own.
    if (becomes_soldier(r)) r.head.state = kObjDestroyed;  // the soldier's death runs
}

void prop_init(GameObject& o, const ObjectDescriptor& d) {
    obj_init(o, d, kParamGateProp);
    troop_place_at_spawn(o);
}

template <int N>
void prop_spawn_n(const uint8_t*) {
    if (GameObject* o = obj_alloc()) prop_init(*o, gate_prop_kinds[N]);
}
template void prop_spawn_n<0>(const uint8_t*);
template void prop_spawn_n<1>(const uint8_t*);
template void prop_spawn_n<2>(const uint8_t*);
template void prop_spawn_n<3>(const uint8_t*);
template void prop_spawn_n<4>(const uint8_t*);
template void prop_spawn_n<5>(const uint8_t*);
template void prop_spawn_n<6>(const uint8_t*);
template void prop_spawn_n<7>(const uint8_t*);
template void prop_spawn_n<8>(const uint8_t*);

void still_init(GameObject& o, ScriptPos script) {
    obj_init(o, gate_still_kind, kParamGateStill);
    // The kind holds the first still's script, so the second picture depends on this line.
    o.script = script;
    troop_place_at_spawn(o);
}
void still_spawn_1(const uint8_t*) {
    if (GameObject* o = obj_alloc()) still_init(*o, gate_scripts.still[0]);
}
void still_spawn_2(const uint8_t*) {
    if (GameObject* o = obj_alloc()) still_init(*o, gate_scripts.still[1]);
}

void prop_step(GameObject& o) {
    // Kept down to x = -64 (the sum is 0) and freed from -65 on.
    if (static_cast<int16_t>(whole_pixels(o.head.x) + 64) < 0) {
        obj_free(o);
        return;
    }
    obj_anim_step(o);
}

}  // namespace mira2
