// The enemy with random tactics, list-F type 236 (random_tactics.h).
#include "games/tallowmere/program/enemies/random_tactics.h"

#include "games/tallowmere/data/stage_object_tables.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"

namespace tallowmere {

// Rows go in threes by horizontal distance and, within each three, by depth, in the order
// tactics_class numbers them. Repeating an entry is what gives it weight: row 1 (near and level)
// holds 17 thirteen times, 4 twice and 14 once, so it mostly lunges. Values index kTacticsActions
// and must stay below 19.
const uint8_t kTacticsChoices[9][16] = {
    {4, 17, 8, 14, 14, 5, 6, 5, 12, 8, 14, 5, 12, 8, 14, 8},
    {17, 4, 17, 17, 4, 17, 17, 17, 17, 17, 17, 14, 17, 17, 17, 17},
    {4, 0, 5, 0, 3, 4, 0, 4, 4, 0, 2, 4, 3, 12, 0, 12},
    {11, 17, 8, 9, 14, 8, 17, 8, 11, 9, 14, 8, 17, 8, 5, 5},
    {18, 18, 14, 14, 18, 18, 14, 18, 18, 0, 8, 18, 14, 14, 18, 18},
    {11, 0, 1, 14, 0, 0, 0, 13, 11, 13, 13, 14, 13, 1, 1, 1},
    {10, 10, 8, 15, 10, 8, 15, 8, 14, 14, 15, 8, 15, 9, 8, 16},
    {18, 14, 18, 14, 9, 18, 18, 10, 10, 18, 14, 14, 18, 18, 14, 9},
    {10, 10, 16, 10, 10, 10, 10, 16, 14, 15, 13, 14, 13, 14, 13, 13},
};

// The first number is a SubState value, so the two lists must change together. Direction 255 marks
// the wait, lunge and jump, whose steps do not move by direction; the jump has 0 frames because
// landing ends it, not the timer.
const TacticsAction kTacticsActions[19] = {
    {2, 16, 0},  {2, 16, 1},  {2, 24, 1},  {2, 32, 1},   {2, 32, 2},   {2, 16, 3},  {2, 24, 3},
    {2, 32, 3},  {2, 16, 4},  {2, 16, 5},  {2, 16, 6},   {2, 24, 6},   {2, 64, 6},  {2, 16, 7},
    {4, 16, 255}, {6, 64, 6}, {6, 128, 6}, {8, 16, 255}, {14, 0, 255},
};

int tactics_class(int dx, int dz) {
    const int column = dz > 8 ? 0 : dz >= -8 ? 16 : 32;
    const int ax = dx < 0 ? -dx : dx;
    // Both parts are multiples of 16 that cannot overlap, so class / 16 is a table row from 0 to
    // 8. For dx = -80 and dz = 5, row 48 plus column 16 gives 64, which is row 4.
    const int row = ax <= 72 ? 0 : ax <= 104 ? 48 : 96;
    return row + column;
}

namespace {

using namespace tactics;

// A sub-state other than kDecide starts with sub_state2 at 0, which makes sub_state_run call setup
// once before the per-frame work.
enum SubState : uint8_t { kDecide = 0, kWalk = 2, kWait = 4, kThrow = 6, kLunge = 8, kHurt = 10, kDodge = 12, kJump = 14 };
constexpr uint8_t kFacingLeft = 0x20;
constexpr uint16_t kWalkMotion = 25, kThrowMotion = 28;
// Bits 3, 7 and 10 are set, so 3 of the 16 values of a random nibble allow a dodge.
constexpr uint16_t kDodgeMask = 0x0488;
constexpr uint8_t kNormalFlags = 3, kContactFlags = 7;

bool facing_left(const StageObject& o) { return o.b(obj::flip) == kFacingLeft; }
void back_to_decide(const StageObject& o) {
    // The new decision is not made here: the next update finds kDecide and each_frame then calls
    // decide. A finished action therefore spends one update between its end and the choice.
    o.set_b(obj::sub_state, kDecide);
    o.set_b(obj::sub_state2, 0);
}
void anim(const StageObject& o, int which) { o.anim_set(tactics_anim_table(which), 0); }
void motion(const StageObject& o, uint16_t table) {
    m68k_set_low_w(M68kRegs.D0, table);
    o.call(obj_set_motion_table_a);
}
// At 0 this would wrap to 65535, so callers test the timer first.
void count_down(const StageObject& o) { o.set_w(timer, o.w(timer) - 1); }
void puff(const StageObject& o, uint8_t parameter) {
    m68k_set_low_w(M68kRegs.D0, o.w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, o.w(obj::y_pixel));
    m68k_set_low_w(M68kRegs.D2, o.w(obj::z_pixel));
    m68k_set_low_w(M68kRegs.D3, parameter);
    o.call(spawn_f_type20);
}
// The routine answers in A1, which later calls may overwrite, so the value is taken out at once.
uint32_t target(const StageObject& o) {
    o.call(target_player_nearest);
    return M68kRegs.A1;
}

void decide(const StageObject& o) {
    const uint32_t t = target(o);
    const int dx = o.ws(obj::x_pixel) - obj_ws(t, obj::x_pixel);
    const int dz = o.ws(obj::z_pixel) - obj_ws(t, obj::z_pixel);
    const int c = tactics_class(dx, dz);
    const uint16_t r = random_draw(kRandom16, 23940);
    // The class picks the row and the low four bits of the draw the column; the entry found there
    // is the action's index.
    const TacticsAction& a = kTacticsActions[kTacticsChoices[c / 16][r & 15]];
    o.set_b(obj::sub_state, a.sub_state);
    o.set_b(obj::sub_state2, 0);
    o.set_w(timer, a.frames);
    o.set_b(obj::direction, a.direction);
    // The wrapped 16-bit difference decides the facing, and equal X faces right. Flip is written
    // only here, so the enemy keeps its facing through the whole action.
    if (static_cast<int16_t>(obj_ws(t, obj::x_pixel) - o.ws(obj::x_pixel)) < 0) {
        o.set_b(obj::flip, kFacingLeft);
    } else {
        o.set_b(obj::flip, 0);
        // Directions are stored for facing left, and this mirrors them: 2 becomes 6 and 3 becomes
        // 5, while 0 and 4 map to themselves. The mask turns 8 back into 0.
        o.set_b(obj::direction, (8 - a.direction) & 7);
    }
}

// The set-up of sub-state s (sub_state2 0); false when it left routine 2.
bool setup(const StageObject& o, uint8_t s) {
    const bool left = facing_left(o);
    switch (s) {
    case kWalk: o.set_b(obj::hit_reaction, 0), motion(o, kWalkMotion), anim(o, kTacticsWalk); break;
    case kWait: o.set_b(obj::hit_reaction, 0), anim(o, kTacticsWait); break;
    case kThrow: o.set_b(obj::hit_reaction, 0), motion(o, kThrowMotion), anim(o, kTacticsThrow); break;
    case kLunge:
        o.set_b(obj::hit_flags, kNormalFlags);
        o.set_b(obj::hit_reaction, 0);
        o.set_b(obj::hit_mirror, o.b(obj::flip));
        o.set_w(obj::vx, static_cast<uint16_t>(left ? -256 : 256));
        o.set_w(obj::attack, 16);
        anim(o, kTacticsLunge);
        break;
    case kHurt:
        o.set_w(timer, 5);
        o.set_w(obj::y_pixel, 0);
        // A fatal hit moves to routine 4 but still gets the hurt palette, sound and animation
        // below. Sub-state 0 tells dying to begin its own animation on the next update.
        if (o.ws(obj::vitality) <= 0) {
            o.set_b(obj::routine, 4);
            o.set_b(obj::sub_state, 0);
            o.set_b(obj::sub_state2, 0);
        }
        o.set_b(obj::palette, 5);
        o.sound(kHurtSound);
        anim(o, kTacticsHurt);
        // False makes sub_state_run skip each_frame, which would otherwise run the hurt step on an
        // enemy already handed to dying.
        if (o.b(obj::routine) != 2) return false;
        break;
    case kDodge:
        // The dodge goes backwards, away from the facing, and the acceleration has the opposite
        // sign so that it brakes.
        o.set_w(obj::vx, static_cast<uint16_t>(left ? 768 : -768));
        o.set_w(obj::ax, static_cast<uint16_t>(left ? -42 : 42));
        o.set_w(obj::y_pixel, 0);
        puff(o, static_cast<uint8_t>(2 + (left ? 0x80 : 0)));
        anim(o, kTacticsDodge);
        break;
    case kJump:
        o.set_b(obj::hit_flags, kNormalFlags);
        o.set_b(obj::hit_mirror, o.b(obj::flip));
        o.set_b(obj::hit_reaction, 0);
        o.set_w(obj::ax, 0);
        o.set_w(obj::vx, static_cast<uint16_t>(left ? -128 : 128));
        o.set_w(obj::vy, 768);
        o.set_w(obj::ay, static_cast<uint16_t>(-48));
        o.set_w(obj::attack, 16);
        anim(o, kTacticsJump);
        break;
    default: break;
    }
    // Marks the set-up as done, so that it is not repeated; each_frame still runs in this same
    // update.
    o.set_b(obj::sub_state2, 2);
    return true;
}

void each_frame(const StageObject& o, uint8_t s) {
    switch (s) {
    case kWalk:
        // Testing before counting gives exactly the stored number of moves: a 16-frame walk moves
        // on 16 updates, the first being the set-up one, hands back on the 17th and decides on the
        // 18th.
        if (o.w(timer) == 0) return back_to_decide(o);
        count_down(o);
        o.call(obj_move_dir_xz);
        o.anim_step();
        return;
    case kWait:
        if (o.w(timer) == 0) return back_to_decide(o);
        count_down(o);
        return;
    case kThrow:
        if (o.w(timer) == 0) return back_to_decide(o);
        count_down(o);
        if (o.signal() != 0) puff(o, static_cast<uint8_t>(1 + (facing_left(o) ? 0 : 0x80)));
        o.call(obj_move_dir_xz);
        o.anim_step();
        return;
    case kLunge:
        // The timer limits only the slide; the end of the animation ends the lunge.
        if (o.w(timer) != 0) {
            o.call(obj_move_x);
            count_down(o);
        }
        if (o.anim_step()) {
            o.set_b(obj::hit_flags, kNormalFlags);
            o.set_b(obj::hit_reaction, 0);
            return back_to_decide(o);
        }
        if (o.signal() != 0) {
            // From the signalled frame the contact flags stay on until the animation ends.
            // Reaction 4 also keeps main_run from answering a hit with kHurt, which needs reaction
            // 0.
            o.set_b(obj::hit_flags, kContactFlags);
            o.set_b(obj::hit_reaction, 4);
        }
        return;
    case kHurt:
        if (o.w(timer) != 0) {
            count_down(o);
            // The palette set by setup lasts five timer counts, while the sub-state itself lasts
            // until the animation signals.
            if (o.w(timer) == 0) o.set_b(obj::palette, 1);
        }
        if (o.signal() != 0) return back_to_decide(o);
        o.anim_step();
        return;
    case kDodge:
        o.call(obj_move_x);
        if (o.anim_step()) {
            o.set_b(obj::hit_reaction, 0);
            back_to_decide(o);
        }
        return;
    case kJump:
        if (o.signal() != 0) {
            o.set_b(obj::hit_flags, kContactFlags);
            o.set_b(obj::hit_reaction, 4);
        }
        // Height 0 still counts as airborne, or the first step off the ground would be taken for a
        // landing. Once below 0, the whole long is cleared so that no fraction of a pixel remains.
        if (o.ws(obj::y_pixel) >= 0) {
            o.call(obj_move_xy);
            o.anim_step();
            return;
        }
        o.set_b(obj::hit_flags, kNormalFlags);
        o.set_l(obj::y, 0);
        o.set_b(obj::hit_reaction, 0);
        return back_to_decide(o);
    default: return decide(o);
    }
}

void sub_state_run(const StageObject& o) {
    const uint8_t s = o.b(obj::sub_state);
    if (s != kDecide && o.b(obj::sub_state2) == 0 && !setup(o, s)) return;
    each_frame(o, s);
}

void main_run(const StageObject& o) {
    sub_state_run(o);
    const uint32_t t = target(o);
    // The roll is repeated on each update while this word is nonzero, and a success stays in
    // hit_reaction until an action clears it. The chance of being ready to dodge thus grows with
    // time.
    if (obj_w(t, 82) != 0) {
        const uint16_t r = random_draw(kRandom18, 5343);
        if ((kDodgeMask >> (r & 15)) & 1) o.set_b(obj::hit_reaction, 8);
    }
    o.call(obj_hit_check);
    if ((o.w(obj::hit_result) & kHitByAttack) != 0) {
        // Reaction 0 takes the hit and 8 turns it into a dodge; any other value leaves the action
        // running. The sub-state has already run in this update, so the change shows on the next
        // one.
        const uint8_t reaction = o.b(obj::hit_reaction);
        if (reaction == 0 || reaction == 8) {
            o.set_b(obj::sub_state, reaction == 0 ? kHurt : kDodge);
            o.set_b(obj::sub_state2, 0);
        }
    }
    m68k_set_low_w(M68kRegs.D0, o.w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, o.w(obj::z_pixel));
    o.call(stage_map_probe);
    o.call(draw_list3_add);
}

void dying(const StageObject& o) {
    if (o.b(obj::sub_state) == 0) {
        o.set_b(obj::sub_state, 2);
        o.set_b(obj::hit_reaction, 0);
        o.set_b(obj::palette, 1);
        anim(o, kTacticsDie);
    }
    // The signal is tested before the step, and the enemy is not drawn on the update that moves it
    // to routine 6, which frees the slot next time.
    if (o.signal() != 0) {
        o.set_b(obj::routine, 6);
        o.set_b(obj::sub_state, 0);
        return;
    }
    o.anim_step();
    o.call(draw_list3_add);
}

}  // namespace

void random_tactics_update() {
    const StageObject o(M68kRegs.A0);
    const int32_t d7 = M68kRegs.D7;
    // Routine 0 sets up and runs at once, 2 acts, 4 dies and any other value frees the slot.
    switch (o.b(obj::routine)) {
    case 0:
        o.set_b(obj::routine, 2);
        o.set_b(obj::hit_flags, kNormalFlags);
        o.set_b(obj::draw_flags, 3);
        o.set_b(obj::palette, 1);
        o.set_b(obj::hit_reaction, 0);
        m68k_set_low_w(M68kRegs.D0, 2);
        o.call(obj_set_vitality);
        anim(o, kTacticsWalk);
        main_run(o);
        break;
    case 2: main_run(o); break;
    case 4: dying(o); break;
    default: o.call(obj_free_f); break;
    }
    M68kRegs.D7 = d7;
    M68kRegs.A0 = o.at();
}

}  // namespace tallowmere
