// The type-100 brawler's actions, blow reaction, knock-down, burst and
// removal (brawler100.h).
#include "games/tallowmere/data/animations/raider_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/raiders/brawler100.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/particles/fragments.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace brawler100 {

namespace {


constexpr uint16_t kHitSound = 99, kBurstSound = 66, kThrowSound = 67;
constexpr uint16_t kStrikeEarly = 50, kStrikeRider = 53, kStrikeLate = 67;
constexpr uint16_t kDiveEarly = 51, kDiveRider = 54, kDiveLate = 68;
constexpr int16_t kRightEdge = 384;

int16_t cam_x() { return a5_rw_s(kCameraX); }
bool facing_right(const ObjectRun& me) { return me.b(obj::flip) != 0; }
void anim(const ObjectRun& me, RaiderAnimSet set, int sequence) { me.anim_set(raider_anim_table(set), sequence); }
void draw(const ObjectRun& me) { me.call(draw_list3_add); }
void moves(const ObjectRun& me) {
    me.call(obj_move_xy);
    kit::probe(me.o);
}
uint8_t low_signal(const ObjectRun& me) { return static_cast<uint8_t>(me.w(obj::anim_signal)); }
// The late stage overrides the kind: a type 4 strike uses 53 before that stage, but 67 once
// late_stage() holds, the same as the other kinds.
uint16_t attack_index(uint16_t early, uint16_t rider, uint16_t late, const ObjectRun& me) {
    return late_stage() ? late : me.b(kind) == 4 ? rider : early;
}
bool capture_kind(uint16_t hit) { return (hit & 0xF) == 4 || (hit & 0xF) == 5; }

// ---- Wait and walk -----------------------------------------------------------------

void wait(const ObjectRun& me) {
    // param is the number of standing frames left and is tested before it is lowered. With param 2
    // the brawler stands for two calls and decides on the third.
    me.set_b(obj::hit_flags, 3);
    if (me.w(param) == 0) return decide(me);
    me.set_w(param, me.w(param) - 1u);
    if (me.x() > cam_x()) reach_test(me);
    else walk_back_in(me);
    stand_pose(me);
}

// The walk phase in +48 (a word past the six phases starts phase 0).
int phase_of(const ObjectRun& me) {
    const uint16_t w = me.w(obj::anim_signal);
    return w < 6 ? w : 0;
}

// The table holds four directions only. The opposite four reuse them with both signs turned, so
// direction 6 reads column 2 and negates dx and dz. The phase is used as an index unchecked and
// must be 0 to 5, which phase_of and the modulo in walk ensure.
Step gait_step(int phase, uint8_t direction) {
    const Step s = kGait[static_cast<size_t>(phase)][direction & 3];
    if ((direction & 7) < 4) return s;
    return {static_cast<int16_t>(-s.dx), static_cast<int16_t>(-s.dz)};
}

void take_step(const ObjectRun& me, int phase) {
    const Step s = gait_step(phase, me.b(obj::direction));
    if (s.dx >= 0 && me.x() <= cam_x()) walk_back_in(me);
    me.x_add_long(s.dx * 256);
    // A negative dz wraps when cast to unsigned, and the 32-bit addition then subtracts: dz -3
    // gives -768, and z drops by 768.
    me.set_l(obj::z, me.l(obj::z) + static_cast<uint32_t>(s.dz * 256));
    kit::probe(me.o);
}

// The animation runs on each call, but the position changes only when a sequence ends, one step
// for each phase. param counts the steps still to take, so param 3 gives three steps and the
// fourth ending leads to decide.
void walk(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        me.set_b(obj::hit_flags, 3);
        me.set_b(gait, 0);
        uint8_t d = kActions[me.b(action) & 0xF].direction;
        // Bit 7 of the action mirrors the direction left to right: 1 becomes 7 and 3 becomes 5,
        // while 0 and 4 map to themselves.
        if ((me.b(action) & 0x80) != 0) d = (8 - d) & 7;
        me.set_b(obj::direction, d);
        const uint32_t t = target_of(me);
        // Without a target the facing follows the direction. Directions 0 and 4 have no sideways
        // part, so they leave the facing as it was.
        if (d != 0 && d != 4 && t == 0) {
            me.set_b(obj::flip, d < 4 ? kFacingRight : 0);
        } else if (t != 0) {
            obj_set_b(t, kPlayerClaim, 1);
            face(me, t);
        }
        anim(me, static_cast<RaiderAnimSet>(walk_set()), phase_of(me));
    }
    // A true result ends this call at once, before the animation or the step count is touched.
    if (reach_test(me)) return;
    bool ended = me.anim_step();
    if (!ended && me.b(gait) != 0) ended = me.anim_step();
    if (!ended) return;
    if (me.w(param) == 0) return decide(me);
    me.set_w(param, me.w(param) - 1u);
    const uint8_t d = me.b(obj::direction) & 7;
    // Facing right, directions 5 to 7 walk backward; facing left, 1 to 3 do. Directions 0 and 4
    // always count as forward.
    const bool backward = d != 0 && d != 4 && (facing_right(me) ? d >= 5 : d <= 3);
    const int phase = phase_of(me);
    const RaiderAnimSet set = static_cast<RaiderAnimSet>(walk_set());
    // Walking backward plays the forward cycle in reverse, so the order of step and pose is
    // swapped. Going forward from phase 1 shows phase 2 and moves by entry 2; going backward from
    // phase 2 moves by entry 2 negated and shows phase 1. The phase is read beforehand because
    // anim starts another sequence.
    if (backward) {
        take_step(me, phase);
        anim(me, set, (phase + 5) % 6);
    } else {
        anim(me, set, (phase + 1) % 6);
        take_step(me, (phase + 1) % 6);
    }
}

// ---- Jump --------------------------------------------------------------------------

void jump(const ObjectRun& me) {
    // The low byte of param picks the jump: 0 hops away from the facing side, 2 is the faster and
    // steeper forward jump, and other values give the plain forward jump. The choice is kept in
    // gait, where airborne later reads it to tell a hop from a dive.
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        me.set_w(obj::vz, 0);
        me.set_w(obj::az, 0);
        me.set_w(obj::ax, 0);
        const uint8_t k = static_cast<uint8_t>(me.w(param));
        me.set_b(gait, k);
        int16_t vx;
        if (k == 0) {
            me.set_w(obj::vy, 1024);
            me.set_w(obj::ay, static_cast<uint16_t>(-40));
            vx = static_cast<int16_t>(facing_right(me) ? -384 : 384);
        } else {
            me.set_b(pause, 0);
            me.set_w(obj::vy, k == 2 ? 1920 : 1280);
            me.set_w(obj::ay, static_cast<uint16_t>(k == 2 ? -68 : -40));
            vx = static_cast<int16_t>(k == 2 ? 512 : 320);
            if (!facing_right(me)) vx = static_cast<int16_t>(-vx);
        }
        me.set_w(obj::vx, static_cast<uint16_t>(vx));
        anim(me, kBrawlerJump, 0);
    }
    airborne(me);
}

// ---- Strike, guard and run-in ------------------------------------------------------

void strike(const ObjectRun& me) {
    // Stage 2 plays the blow and stage 4 waits after it. pause starts at zero and becomes 48 if
    // blow_reaction records an exchange with neither the attack nor the guard bit; only then is
    // stage 4 entered.
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        me.set_b(pause, 0);
        me.call_d0(obj_set_attack, attack_index(kStrikeEarly, kStrikeRider, kStrikeLate, me));
        me.set_b(strike_wait, 0);
        anim(me, kBrawlerStrike, 0);
    }
    if (me.b(obj::sub_state2) == 2) {
        const bool ended = me.anim_step();
        // Both the animation mark and an attack number are needed for a live blow. While it is
        // live hit_reaction is 4, which makes blow_reaction only draw, so an incoming attack
        // without the damage mark does not knock the brawler down.
        const bool live = low_signal(me) != 0 && me.w(obj::attack) != 0;
        me.set_b(obj::hit_reaction, live ? 4 : 0);
        me.set_b(obj::hit_flags, live ? 7 : 3);
        if (!ended) return;
        if (me.b(pause) == 0) return decide(me);
        me.set_b(obj::sub_state2, 4);
    }
    // The call that ends the animation also makes the first count, so a pause of 48 lasts 48 calls
    // including that one. strike_wait then gets a random 0 to 63 before the next decision.
    if (me.b(pause) != 0) me.set_b(pause, me.b(pause) - 1u);
    if (me.b(pause) != 0) return;
    me.set_b(strike_wait, random_draw(kRandom18, 12744) & 0x3F);
    decide(me);
}

// At the left edge the guard's slide and wait give way to the walk back in.
bool at_left_edge(const ObjectRun& me) {
    if (me.x() > cam_x()) return false;
    walk_back_in(me);
    stand_pose(me);
    return true;
}

// The guard has three parts: a slide while vx or ax is set, a hold counted in param, then a choice
// between a strike and a new decision. blow_reaction starts the slide from outside by writing vx
// and ax, so a block during the hold brings the slide back.
void guard(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        me.set_b(obj::sub_state2, 2);
        me.set_b(obj::hit_reaction, 8);
        me.set_b(guard_wait, 80);
        me.set_b(blocks, 0);
        if (const uint32_t t = target_of(me)) face(me, t);
        kit::stop(me.o);
        me.set_w(param, 30);
        anim(me, kBrawlerGuard, 0);
    }
    if (me.w(obj::vx) != 0 || me.w(obj::ax) != 0) {
        moves(me);
        const int16_t v = me.ws(obj::vx), a = me.ws(obj::ax);
        // The slide lasts while ax opposes vx. Facing right, a block sets vx -2048 and ax 192, and
        // the slide is over once vx is no longer negative. The signs are read after the move, so
        // they describe the new speed.
        if ((a < 0 && v >= 0) || (a >= 0 && v < 0)) {
            // Adding d7 to the frame count makes brawlers with odd and even d7 spawn on alternate
            // frames. D3 carries the sign of ax in bit 7 and a random bit 0.
            if (((a5_rw(kModeFrames) + me.d7) & 1) == 0) {
                kit::position_d0_d2(me.x(), me.y(), me.z());
                m68k_set_low_w(M68kRegs.D3, (a < 0 ? 0x80u : 0u) | (random_draw(kRandom16, -32353) & 1u));
                me.call(spawn_f_type20);
            }
            at_left_edge(me);
            return;
        }
        me.set_w(obj::vx, 0);
        me.set_w(obj::ax, 0);
        // A finished slide replaces whatever was left of the hold with 10 frames.
        me.set_w(param, 10);
    }
    if (me.w(param) != 0) {
        me.set_w(param, me.w(param) - 1u);
        at_left_edge(me);
        return;
    }
    const uint32_t t = target_of(me);
    // A target at exactly the same X is in front for neither facing, so it never draws the counter
    // strike.
    const bool in_front = t != 0 && (facing_right(me) ? obj_ws(t, obj::x_pixel) > me.x() : obj_ws(t, obj::x_pixel) < me.x());
    if (in_front && obj_w(t, prh::kNoGuard) == 0 && in_reach(me, t)) {
        me.set_b(obj::sub_state, kStrike);
        // strike does its setup only when sub_state2 is 0; without this reset it would start in a
        // later stage with an old attack number and animation.
        me.set_b(obj::sub_state2, 0);
        me.set_b(obj::sub_state3, 0);
        return;
    }
    decide(me);
}

// The run uses the vx and ax already in the object. It lasts param calls, and at least one, since
// the move comes before the count; the throw begins in the call that brings param to 0.
void run_in(const ObjectRun& me) {
    if (me.b(obj::sub_state2) == 0) {
        moves(me);
        me.anim_step();
        if (me.w(param) != 0) me.set_w(param, me.w(param) - 1u);
        if (me.w(param) != 0) return;
        me.set_b(obj::sub_state2, 2);
        me.set_w(obj::vx, 0);
        me.set_w(obj::ax, 0);
        anim(me, kBrawlerThrow, 0);
    }
    const bool ended = me.anim_step();
    if (low_signal(me) != 0) {
        kit::position_d0_d2(me.x(), static_cast<int16_t>(me.y() + 48), me.z());
        m68k_set_low_w(M68kRegs.D3, me.b(obj::flip));
        me.call(spawn_c_type44);
        me.sound(kThrowSound);
    }
    if (ended) decide(me);
}

// ---- The knock-down and the end ----------------------------------------------------

void final_step(const ObjectRun& me) {
    // The award reads the object, so it must come before removal frees it.
    kit::award(me.o, kDefeatCode);
    removal(me);
}

void burst(const ObjectRun& me) {
    for (int piece = 4; piece >= 0; --piece) {
        // The pieces start at X -16 to +15 and Y 0 to 31 from the brawler. The spawn takes its
        // arguments in the registers, with the piece number, 4 down to 0, in D3 and the facing in
        // D4.
        kit::position_d0_d2(static_cast<int16_t>(me.x() - 16 + (random_draw(kRandom1C, 31641) & 0x1F)),
                            static_cast<int16_t>(me.y() + (random_draw(kRandom1E, 32125) & 0x1F)), me.z());
        m68k_set_low_w(M68kRegs.D3, static_cast<uint16_t>(piece));
        m68k_set_low_w(M68kRegs.D4, me.b(obj::flip));
        me.call(spawn_f_type92);
    }
    me.sound(kBurstSound);
    kit::drop(me.o, kDropTable);
    final_step(me);
}

void knock_down(const ObjectRun& me) {
    me.states(4, 0, 0, 2);
    me.set_b(flash, 3);
    me.set_w(obj::vy, 1536);
    me.set_w(obj::ay, static_cast<uint16_t>(-128));
    // The throw is backward from the current facing. blow_reaction calls face with the striker
    // first, and that order decides which way the body flies.
    me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? -512 : 512));
    me.set_w(obj::ax, 0);
    me.set_w(obj::az, 0);
    // Draw 0 drifts one way in depth, 1 the other, and 2 or 3 not at all, so half the draws fall
    // straight back.
    const uint16_t side = random_draw(kRandom16, 15800) & 3;
    me.set_w(obj::vz, static_cast<uint16_t>(side == 0 ? 256 : side == 1 ? -256 : 0));
    me.sound(kHitSound);
    anim(me, kBrawlerKnockDown, 0);
    // A dead brawler that is not captured bursts at once on one draw in four; otherwise
    // knocked_down bursts it on landing. The random number is drawn only when the first two tests
    // pass.
    if (me.w(param) == 0 && me.w(obj::vitality) == 0 && (random_draw(kRandom16, -32385) & 3) == 0) return burst(me);
    knocked_down(me);
}

}  // namespace

// The result comes from decision alone; each other sub-state returns false. An unknown value goes
// to decide, which picks a new action.
bool sub_state_run(const ObjectRun& me) {
    switch (me.b(obj::sub_state)) {
    case kDecide: return decision(me);
    case kWait: wait(me); break;
    case kWalk: walk(me); break;
    case kJump: jump(me); break;
    case kStrike: strike(me); break;
    case kGuard: guard(me); break;
    case kRunIn: run_in(me); break;
    default: decide(me); break;
    }
    return false;
}

void airborne(const ObjectRun& me) {
    // A zero mark means a pose on the ground, either take-off or landing. When it ends, the long
    // at vy tells them apart: jump has set it before take-off, and touching down has cleared it.
    if (low_signal(me) == 0) {
        if (!me.anim_step()) return;
        if (me.l(obj::vy) == 0) {
            // The speeds are cleared after decide, so a speed given by decide here would be lost.
            decide(me);
            for (uint32_t f : {obj::vx, obj::ax, obj::vy, obj::ay}) me.set_w(f, 0);
            me.set_b(obj::hit_flags, 3);
            const uint32_t t = target_of(me);
            if (t != 0) face(me, t);
            else me.set_b(obj::flip, 0);
            return;
        }
    }
    moves(me);
    // Only vx is stopped at the edges, and the rise or fall goes on. With the camera at 1000,
    // leftward speed ends at X 1000 and rightward speed at 1384.
    if (me.ws(obj::vx) < 0 && me.x() <= cam_x()) me.set_w(obj::vx, 0);
    if (me.ws(obj::vx) > 0 && me.x() >= cam_x() + kRightEdge) me.set_w(obj::vx, 0);
    if (me.y() < 0) {
        me.set_b(obj::hit_flags, 3);
        me.set_l(obj::y, 0);
        for (uint32_t f : {obj::vx, obj::ax, obj::vy, obj::ay}) me.set_w(f, 0);
        return anim(me, kBrawlerJump, 0);
    }
    // Forward jumps turn into an attack once vy is negative; the backward hop has gait 0 and never
    // does.
    if (me.b(gait) != 0 && me.ws(obj::vy) < 0) {
        me.call_d0(obj_set_attack, attack_index(kDiveEarly, kDiveRider, kDiveLate, me));
        me.set_b(obj::hit_flags, 7);
        return anim(me, kBrawlerJump, 3);
    }
    anim(me, kBrawlerJump, me.y() > 32 ? 2 : 1);
}

void blow_reaction(const ObjectRun& me) {
    // param has to be cleared before knock_down, which tests it for the early burst, and
    // knocked_down, which waits on it. A capture then sets 16 and so holds the body for 16 frames.
    me.set_w(param, 0);
    const uint16_t hit = me.w(obj::hit_result);
    const uint32_t striker = kit::hitter(me.o);
    me.set_l(target, striker);
    face(me, striker);
    if ((hit & kHitDamageMark) != 0) {
        if (capture_kind(hit)) me.set_w(param, 16);
        return knock_down(me);
    }
    if ((hit & kHitByAttack) == 0) {
        if ((hit & kHitGuarded) != 0) me.set_b(strike_wait, 0);
        else me.set_b(pause, 48);
        return draw(me);
    }
    // A guarded attack is counted in blocks and pushes the brawler back with ax set against vx;
    // guard plays out the slide on its later calls. The damage mark is tested earlier, so such a
    // hit breaks through the guard.
    if (me.b(obj::sub_state) == kGuard) {
        me.set_b(blocks, me.b(blocks) + 1u);
        me.set_w(obj::vx, static_cast<uint16_t>(facing_right(me) ? -2048 : 2048));
        me.set_w(obj::ax, static_cast<uint16_t>(facing_right(me) ? 192 : -192));
        return draw(me);
    }
    if (me.b(obj::hit_reaction) != 0) return draw(me);
    knock_down(me);
}

// Each call continues the fall where it stands: the capture wait, the flight while the long at vy
// is set, then the lying animation, whose end returns the brawler to routine 2 with its sub-states
// at 0.
void knocked_down(const ObjectRun& me) {
    if (me.w(param) != 0) {
        me.set_w(param, me.w(param) - 1u);
        return draw(me);
    }
    if (capture_kind(me.w(obj::hit_result))) {
        kit::item_at(me.o, me.x(), static_cast<int16_t>(me.y() + 16), me.z(),
                     (me.w(obj::hit_result) & 0xF) == 4 ? 0 : 3);
        return final_step(me);
    }
    if (me.l(obj::vy) != 0) {
        me.call(obj_move_xyz);
        kit::probe(me.o);
        anim(me, kBrawlerKnockDown, me.ws(obj::vy) < 0 ? 1 : 0);
        if (me.y() < 0) {
            me.set_l(obj::y, 0);
            kit::stop(me.o);
            if (me.w(obj::vitality) == 0) return burst(me);
            anim(me, kBrawlerKnockDown, 2);
        }
    } else if (me.anim_step()) {
        me.states(2, 0, 0, 0);
    }
    // draw_flags is 3 for the first three frames of the fall, counted by flash, and 2 afterwards.
    me.set_b(obj::draw_flags, 2);
    if (me.b(flash) != 0) {
        me.set_b(flash, me.b(flash) - 1u);
        me.set_b(obj::draw_flags, 3);
    }
    // With no vitality left the body is drawn on odd frames only, so it flickers.
    if (me.w(obj::vitality) != 0 || (a5_rw(kModeFrames) & 1) != 0) draw(me);
}

void removal(const ObjectRun& me) {
    // The owner's count is lowered while the creator fields can still be read, before the slot is
    // freed. A creator type of 0 means there is no owner to tell.
    if (me.w(creator_type) != 0) owner_count_down(me.l(creator), me.w(creator_type));
    me.call(obj_free_a);
}

}  // namespace brawler100

}  // namespace tallowmere
