// The acrobat pair (acrobat_pair68.h): the start and the leap into play, the
// active state's frame, the roles, the action choice and the walk, wait and
// idle actions.
#include "games/tallowmere/program/bosses/groups/acrobat_pair68.h"

#include <cstdlib>

#include "games/tallowmere/program/bosses/groups/acrobat_pair68_run.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace acro68 {

namespace {

constexpr uint16_t kVitalityIndex = 5, kLeapAttackIndex = 11;
// The gauge is filled when the intro countdown reads 100, about twenty frames after the setup
// step, so the other member has time to set its own vitality before the two are added.
constexpr uint8_t kIntroFrames = 120, kGaugeFrame = 100, kLandingFrames = 24, kWaitFrames = 30;
constexpr uint16_t kRole0Walk = 49, kRole1Walk = 45;

bool any_player_active() {
    for (int n = 0; n < kPlayerCount; ++n)
        if (a5_b(static_cast<uint16_t>(kPlayerRecord1 + n * kPlayerRecordBytes)) != 0) return true;
    return false;
}

// Routine 0: the member blinks in place for 120 frames, then leaps in.
void start(const ObjectRun& me) {
    if (step_of(me) == 0) {
        step_set(me, 2);
        // Each member adds itself to both counts once, in this setup step. The roles routine swaps
        // nothing unless the present count is exactly 2.
        a5_wb(kBossMembersPresent, a5_b(kBossMembersPresent) + 1u);
        a5_wb(kBossMembersStanding, a5_b(kBossMembersStanding) + 1u);
        me.set_w(role_timer, kRoleFrames);
        me.set_b(obj::draw_flags, 3);
        me.set_b(timer, kIntroFrames);
        for (uint32_t f : {keep_anim, swapped, flash, strike_now}) me.set_b(f, 0);
        me.call_d0(obj_set_vitality, kVitalityIndex);
        me.set_w(vitality_before, me.w(obj::vitality));
        anim(me, kAcrobatIntro);
        return;
    }
    // The member with the nonzero role fills the shared gauge for both, so it is set once and not
    // twice. Without a partner record the sum is just its own vitality.
    if (me.b(timer) == kGaugeFrame && me.b(role) != 0) {
        const uint32_t o = other_of(me);
        me.call_d0(vitality_bar_set, static_cast<uint16_t>(me.ws(obj::vitality) + (o != 0 ? obj_ws(o, obj::vitality) : 0)));
    }
    if (count_down(me, timer) != 0) {
        if ((a5_rw(kModeFrames) & 1) == 0) draw(me);
        return;
    }
    // Entering the leap at step 2 passes over step 0, which would replace the speed, facing and
    // timer set below with those of an ordinary leap (1248 across instead of 960).
    me.states(2, 2, 0, 0);
    me.set_b(action, kLeap);
    take_off(me, 1856, -80);
    me.call_d0(obj_set_attack, kLeapAttackIndex);
    const bool plus = me.b(role) != 0;
    face(me, plus);
    me.set_w(obj::vx, static_cast<uint16_t>(plus ? 960 : -960));
    // These frames are counted in the leap's step 2, before the first move, so they delay the
    // take-off.
    me.set_b(timer, kLandingFrames);
    anim(me, leap_table(me));
    draw(me);
}

// Walks at the speed the choice loaded. The timer is tested before it is counted, so an entry of
// 20 frames moves 20 times and the next frame is spent choosing; an entry of 0 chooses again
// without moving.
void walk(const ObjectRun& me) {
    if (step_of(me) == 0) {
        step_set(me, 2);
        plain_flags(me);
        if (me.b(keep_anim) == 0) anim(me, kAcrobatWalk);
    }
    if (me.b(timer) == 0) {
        step_set(me, 0);
        me.set_b(keep_anim, 1);
        return choose(me);
    }
    count_down(me, timer);
    me.anim_step();
    me.call(obj_move_xz);
}

// The table entry's frame count is replaced by a fixed 30. The pose is the walk's animation, so
// keep_anim is set at the end to let a following walk carry on with it.
void wait(const ObjectRun& me) {
    if (step_of(me) == 0) {
        step_set(me, 2);
        plain_flags(me);
        me.set_b(timer, kWaitFrames);
        anim(me, kAcrobatWalk);
        return;
    }
    if (count_down(me, timer) != 0) return;
    step_set(me, 0);
    me.set_b(keep_anim, 1);
    choose(me);
}

// Entered when a choice finds no active player. It animates in place and tests again each frame,
// then chooses as soon as one is active.
void idle(const ObjectRun& me) {
    if (step_of(me) == 0) {
        step_set(me, 2);
        plain_flags(me);
        if (me.b(keep_anim) == 0) anim(me, kAcrobatWalk);
    }
    if (!any_player_active()) {
        me.anim_step();
        return;
    }
    me.set_b(keep_anim, 1);
    choose_afresh(me);
}

void action_step(const ObjectRun& me) {
    switch (me.b(action)) {
    case kWalk: return walk(me);
    case kStrike: return strike(me);
    case kLeap: return leap(me);
    case kThrow: return triple_throw(me);
    case kHopStrike: return hop_strike(me);
    case kWait: return wait(me);
    case kBackStep: return back_step(me);
    case kIdle: return idle(me);
    case kCharge: return charge(me);
    default: return choose_afresh(me);
    }
}

void active_state(const ObjectRun& me) {
    // The freeze byte stops the action alone; the probe, the role timer, the flash countdown and
    // the drawing go on.
    if (a5_b(kFreezeByte) == 0) action_step(me);
    kit::probe(me.o);
    roles(me);
    me.set_b(obj::hit_marker, 0);
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) | 1u);
    // While flash runs, bit 0 of the draw flags is taken off again and hits are not handled.
    // Otherwise they are handled if the action has left the member in routine 2.
    if (me.b(flash) != 0) {
        count_down(me, flash);
        me.set_b(obj::draw_flags, me.b(obj::draw_flags) & ~1u);
    } else if (me.b(obj::routine) == 2) {
        hit_handling(me);
    }
    draw(me);
}

// The table of the member's role for its distance to the target, and the
// entry four random bits pick.
kit::DecisionPair table_entry(const ObjectRun& me) {
    int dx = me.x(), dz = me.z();
    // Without a valid target record the differences stay the member's own coordinates, as if the
    // target stood at 0, 0.
    if (const uint32_t t = player_record_at(me.l(target))) {
        dx = me.x() - obj_ws(t, obj::x_pixel);
        dz = me.z() - obj_ws(t, obj::z_pixel);
    }
    const int r = me.b(role) != 0 ? 1 : 0;
    // Role 1 has the wider bands. With dx = -150 and dz = 5, role 1 is in X band 1 and depth band
    // 1, which is table 4; role 0 at the same place is in X band 2, which is table 7.
    const int near = r != 0 ? 128 : 72, middle = r != 0 ? 176 : 120;
    const int x_band = std::abs(dx) <= near ? 0 : std::abs(dx) <= middle ? 1 : 2;
    const int z_band = dz > 8 ? 0 : dz >= -8 ? 1 : 2;
    const kit::DecisionRow& row = kActionTables[static_cast<size_t>(r)][static_cast<size_t>(3 * x_band + z_band)];
    return row.pairs[random_draw(kRandom16, 0x2351) & 15];
}

}  // namespace

// A member without a partner in play is held in role 0 and its role timer stands still.
void roles(const ObjectRun& me) {
    if (a5_b(kBossMembersPresent) != 2) {
        me.set_b(role, 0);
        return;
    }
    const auto left = static_cast<int16_t>(me.ws(role_timer) - 1);
    me.set_w(role_timer, static_cast<uint16_t>(left));
    // The swap waits for a negative count, so 960 lasts 961 calls. Each member flips its own role
    // from its own timer.
    if (left >= 0) return;
    me.set_b(role, me.b(role) ^ 1u);
    me.set_w(role_timer, kRoleFrames);
    me.set_b(swapped, 1);
}

// Sets up the next action without running it; the action starts on the member's next frame.
// Callers put the step back to 0 first, or the new action would begin partway through.
void choose(const ObjectRun& me) {
    // A swap noted by the roles routine turns the next choice into a leap, without consulting the
    // tables.
    if (me.b(swapped) != 0) {
        me.set_b(swapped, 0);
        me.set_b(action, kLeap);
    } else {
        // The distance is measured to the target stored by the previous choice, since the nearest
        // player is looked up further down.
        const kit::DecisionPair e = table_entry(me);
        me.set_b(timer, e.timer);
        me.set_b(obj::direction, e.code);
        if (e.code < 8) {
            me.call_d0(obj_set_motion_table_b, me.b(role) != 0 ? kRole1Walk : kRole0Walk);
            // The table call must come first, because this line reverses the X speed it leaves.
            // The facing used is the one held before the turn at the end.
            if (facing_plus(me)) me.set_w(obj::vx, static_cast<uint16_t>(-me.ws(obj::vx)));
            me.set_b(action, kWalk);
        } else {
            // Code 8 gives action 1, the strike, and code 15 gives action 8, the charge.
            me.set_b(action, static_cast<uint8_t>(e.code - 7));
        }
    }
    // With no active player, idle replaces whatever was picked above, including a leap due to a
    // swap.
    if (!any_player_active()) {
        me.states(2, 0, 0, 0);
        me.set_b(action, kIdle);
    } else {
        me.call(target_player_nearest);
        const uint32_t t = M68kRegs.A1;
        me.set_l(target, t);
        face(me, obj_ws(t, obj::x_pixel) > me.x());
    }
    draw(me);
}

void choose_afresh(const ObjectRun& me) {
    me.states(me.b(obj::routine), 0, 0, 0);
    choose(me);
}

}  // namespace acro68

void acrobat_pair68_update() {
    using namespace acro68;
    const HandlerFrame frame;
    const ObjectRun me(frame.slot(), m68k_low_w(frame.d7()));
    switch (me.b(obj::routine)) {
    case 0: start(me); break;
    case 2: active_state(me); break;
    case 4: down_state(me); break;
    default: end_state(me); break;
    }
}

}  // namespace tallowmere
