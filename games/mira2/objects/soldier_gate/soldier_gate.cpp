// The soldier gate: arming, watching its window, the releases of a wave and
// the wave's end.
#include "games/mira2/objects/soldier_gate/soldier_gate.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/common/helpers.h"
#include "games/mira2/objects/bullets/family_work.h"
#include "games/mira2/objects/engine/object_kind.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/props/troop_common.h"
#include "games/mira2/objects/soldier_gate/gate_scripts.h"

namespace mira2 {

namespace {

// Builds the object kinds for the gate and what it sends out, and runs the gate as a loop of two
// handlers and a script. gate_arm picks the number of waves, gate_watch waits inside the window
// and starts a release script, and that script's calls make the runners and end the wave. While
// the script plays the watch is off, and gate_wave_end_call has to put it back. GateWork carries
// the state between them: waves_left, wait, done, released and side.
constexpr ObjectKind kind(uint8_t layer, uint8_t flags, ScriptPos script) {
    return ObjectKind(layer, flags, kHandlerAnimStep, kHandlerAnimStep, script);
}

constexpr ObjectDescriptor make_gate() {
    return kind(255, 0x1f, gate_scripts.idle).active(troop_id(kTroopGateArm));
}

constexpr ObjectDescriptor make_runner() {
    return kind(4, 0x85, gate_scripts.rush[0][0]).attack(4).speed(3).hp(1).touch(10, 10).shot(16, 6).touch_at(-8, 0)
        .class_b(1).other(troop_id(kTroopRunnerHit));
}

constexpr ObjectDescriptor make_companion() {
    return kind(5, 0x1e, gate_scripts.companion).active(troop_id(kTroopRunnerCompanionStep));
}

constexpr ObjectDescriptor make_dust() {
    return kind(3, 0x1d, gate_scripts.dust[0]).speed(3);
}

constexpr ObjectDescriptor make_prop(int i) {
    return kind(i < 5 ? 4 : 5, 0x1f, gate_scripts.prop[i]).active(troop_id(kTroopPropStep));
}

int facing_index(uint8_t facing) { return facing == 'L' ? 1 : 0; }

// The two slots of a runner: the companion's first, then the runner's; with
// pool A full the companion slot is left unused and nothing is released.
int release(GameObject& g, bool first) {
    GameObject* c = pool_c_alloc();
    if (!c) return 0;
    GameObject* r = obj_alloc();
    if (!r) return 0;
    GateWork& w = gate_work(g);
    int x = whole_pixels(g.head.x);
    if (first) {
        rand_next();
        const bool up = game_state.random >> 8 & 1;
        w.side = up ? 'U' : 'D';
        x += up ? 8 : -8;
    } else {
        // The side stays as the first soldier set it. With the gate at x = 200, a first soldier at
        // 208 ('U') sends the others out at 186, and one at 192 ('D') sends them out at 214.
        x += w.side == 'D' ? 14 : -14;
    }
    // Placed before the setup, which reads the position from the record.
    troop_place(*r, x, whole_pixels(g.head.y));
    gate_setup_runner(g, *r, *c);
    return 1;
}

}  // namespace

const ObjectDescriptor gate_kind = make_gate();
const ObjectDescriptor runner_kind = make_runner();
const ObjectDescriptor runner_companion_kind = make_companion();
const ObjectDescriptor gate_dust_kind = make_dust();
const ObjectDescriptor gate_prop_kinds[kGateProps] = {make_prop(0), make_prop(1), make_prop(2),
                                                      make_prop(3), make_prop(4), make_prop(5),
                                                      make_prop(6), make_prop(7), make_prop(8)};
const ObjectDescriptor gate_still_kind = kind(0, 0x1d, gate_scripts.still[0]);

const uint8_t gate_wave_counts[4] = {1, 2, 2, 3};
// Eight of the 16 entries are 0, five are 4 and three are 8. Entries must stay 0, 4 or 8, since
// the code divided by 4 indexes the three rush scripts.
const uint8_t gate_type_codes[16] = {0, 0, 0, 0, 0, 0, 0, 4, 4, 4, 4, 4, 8, 8, 8, 0};

GateWork& gate_work(GameObject& o) { return family_work<GateWork>(o); }
RunnerWork& runner_work(GameObject& o) { return family_work<RunnerWork>(o); }

GameObject* gate_init(uint8_t facing) {
    GameObject* g = obj_alloc();
    if (!g) return nullptr;
    obj_init(*g, gate_kind, kParamGate);
    troop_place_at_spawn(*g);
    GateWork& w = gate_work(*g);
    w = GateWork{};
    w.facing = facing;
    w.side = 'C';
    return g;
}

void gate_spawn_right(const uint8_t*) { gate_init('R'); }
void gate_spawn_left(const uint8_t*) { gate_init('L'); }

void gate_arm(GameObject& g) {
    GateWork& w = gate_work(g);
    w.waves_left = gate_wave_counts[game_state.random & 3];
    w.wait = 0;
    w.done = 0;
    g.handler_active = troop_id(kTroopGateWatch);
    // Watches in the same frame; with done and wait at 0 that call cannot come back here.
    gate_watch(g);
}

void gate_watch(GameObject& g) {
    GateWork& w = gate_work(g);
    const int16_t x = whole_pixels(g.head.x), y = whole_pixels(g.head.y);
    // The wait runs down only inside this window. From x = 0 to 47 the gate just idles, and left
    // of 0 it is freed.
    if (x >= 48 && x < 336 && y >= -96 && y < 352) {
        if (w.wait != 0) {
            --w.wait;
        } else if (w.done != 0) {
            gate_arm(g);
            return;
        } else {
            const int band = (y + 96) / 32;  // 0-13 across the window
            w.released = 0;
            g.handler_active = kHandlerAnimStep;
            // y = 100 gives band 6 and the second script, with three soldiers. A y under 32 gives
            // two soldiers, and one of 224 or more gives four.
            obj_script_exec(g, gate_scripts.release[band < 4 ? 0 : band < 10 ? 1 : 2]);
            return;
        }
    }
    if (x < 0) {
        obj_free(g);
        return;
    }
    obj_anim_step(g);
}

int gate_release_first(GameObject& g) { return release(g, true); }
int gate_release_next(GameObject& g) { return release(g, false); }

void gate_setup_runner(GameObject& g, GameObject& r, GameObject& c) {
    GateWork& w = gate_work(g);
    const uint8_t code = gate_type_codes[game_state.random >> 8 & 15];
    game_state.objects.spawn_tag = 0;
    // The release has already placed the record, so the position is kept across obj_init.
    const int32_t x = r.head.x, y = r.head.y;
    obj_init(r, runner_kind, kParamRunner);
    r.head.x = x;
    r.head.y = y;
    r.script = gate_scripts.rush[facing_index(w.facing)][code / 4];
    r.score_kind = static_cast<uint8_t>(code / 4 + 1);
    ++game_state.objects.enemy_count;  // a counted enemy (flag 0x80) until it becomes a soldier
    ++w.released;
    RunnerWork& rw = runner_work(r);
    rw = RunnerWork{};
    rw.facing = w.facing;
    rw.rush_left = kRunnerRushFrames;
    rw.rushing = 0;
    rw.type_code = code;
    rw.companion = &c;
    obj_init(c, runner_companion_kind, kParamRunnerCompanion);
    troop_place(c, whole_pixels(x) - 16, whole_pixels(y));
    family_work<RunnerCompanionWork>(c).runner = &r;
}

void gate_continue(GameObject& g, ScriptPos pos) { obj_script_after(g, pos); }

void gate_release_call(GameObject& g, ScriptPos pos) {
    // A failed release leaves the count at 0, so the next call tries again as a first soldier and
    // picks the side anew.
    if (gate_work(g).released == 0)
        gate_release_first(g);
    else
        gate_release_next(g);
    gate_continue(g, pos);
}

void gate_wave_end_call(GameObject& g, ScriptPos) {
    GateWork& w = gate_work(g);
    if (w.waves_left != 0) --w.waves_left;
    if (w.waves_left == 0) {
        w.done = kGateDone;
        w.wait = kGateRestWait;
    } else {
        const int r = game_state.random >> 8 & 15;
        // Of the 16 values, 11-15 wait 100 frames, 4-10 wait 80 and 0-3 wait 60.
        w.wait = static_cast<uint16_t>(r > 10 ? 100 : r > 3 ? 80 : 60);
    }
    g.handler_active = troop_id(kTroopGateWatch);
    // The release scripts have nothing of their own after this call, so it must jump; going on
    // from there would run into the next script of the block.
    obj_script_exec(g, gate_scripts.idle);
}

}  // namespace mira2
