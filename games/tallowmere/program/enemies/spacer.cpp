// The distance-keeping enemy, list-A type 40 (spacer.h).
#include "games/tallowmere/program/enemies/spacer.h"

#include "games/tallowmere/data/animations/light_enemy_animations.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/m68k_helpers.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/direction.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/particles/particles.h"
#include "games/tallowmere/program/services/object_services.h"

namespace tallowmere {

namespace {

using namespace spacer;
using kit::random_draw;

constexpr uint16_t kVitalityIndex = 13, kDropTable = 9, kPoints = 38;
constexpr uint8_t kFacingRight = 32;

// The slot being run. The helpers below all read and write through it, so spacer_run must set it
// before any of them is called.
uint32_t g_o = 0;

uint8_t b(uint32_t f) { return obj_b(g_o, f); }
uint16_t w(uint32_t f) { return obj_w(g_o, f); }
void set_b(uint32_t f, uint32_t v) { obj_set_b(g_o, f, v); }
void set_w(uint32_t f, uint32_t v) { obj_set_w(g_o, f, v); }
void call(M68kRoutine r) { kit::call(g_o, r); }
void anim(LightAnimSet table) { kit::anim_set(g_o, light_anim_table(table), 0); }
bool anim_step() { return kit::anim_step(g_o); }
void draw_me() { call(draw_list3_add); }
void set_mode(int32_t m) { obj_set_l(g_o, mode, static_cast<uint32_t>(m)); }
// The low byte of the signal word, read as signed; the high byte is tested separately in strike.
int8_t event_code() { return static_cast<int8_t>(b(obj::anim_signal + 1)); }
// The byte timer less one; true when it went below 0.
bool timer_under() {
    // A timer of n gives true on call n + 1, and 0 gives true at once. The result is a signed
    // byte, so a start value above 128 would count as expired immediately.
    const int8_t left = static_cast<int8_t>(b(timer) - 1);
    set_b(timer, static_cast<uint8_t>(left));
    return left < 0;
}
void state(uint8_t routine, uint8_t sub) {
    // Sub_state2 is left alone. The strike depends on this: hurt can send the enemy back into it
    // without restarting its set-up.
    set_b(obj::routine, routine);
    set_b(obj::sub_state, sub);
}
// The recoil's drift: half a pixel away from the way it faces.
void drift() {
    // X is a long with the pixel in its upper word, so 0x8000 is half a pixel. Flip 0 faces left
    // and drifts right.
    const int32_t half = b(obj::flip) == 0 ? 0x8000 : -0x8000;
    obj_set_l(g_o, obj::x, obj_l(g_o, obj::x) + static_cast<uint32_t>(half));
}
// Negative when the target stands to the right, which is why dx < 0 selects kFacingRight.
int16_t dx_to(uint32_t record) { return static_cast<int16_t>(w(obj::x_pixel) - obj_w(record, obj::x_pixel)); }
int16_t dz_to(uint32_t record) { return static_cast<int16_t>(w(obj::z_pixel) - obj_w(record, obj::z_pixel)); }

// ---- Decisions ----------------------------------------------------------------------

void decide() {
    set_b(obj::draw_flags, 2);
    // A hit taken earlier overrides the table: the enemy roars, and the roar leads into the chase.
    // The mark is cleared so that this happens once.
    if (b(was_hit) != 0) {
        set_b(was_hit, 0);
        set_b(obj::sub_state, kSpacerRoar);
        set_b(obj::sub_state2, 0);
        return;
    }
    const uint32_t t = kit::nearest_player(g_o);
    // Bits 1 to 4 of the draw give 0 to 15: 0x1B masks to 0x1A, or 26, and halves to 13.
    const int p = (random_draw(kRandom16, 3855) & 0x1E) / 2;
    const int16_t dx = dx_to(t), dz = dz_to(t);
    set_b(obj::flip, dx < 0 ? kFacingRight : 0);
    set_b(mirrored, dx < 0 ? 1 : 0);
    const int x_band = (dx >= -56 && dx <= 56) ? 0 : (dx >= -80 && dx <= 80) ? 1 : 2;
    const int depth_band = dz > 8 ? 0 : dz < -8 ? 2 : 1;
    // With dx = -70 and dz = -12 the bands are 1 and 2, so row 3 * 1 + 2 = 5 is used.
    const SpacerPair pair = kSpacerSteps[3 * x_band + depth_band].pairs[p];
    set_b(obj::direction, pair.code);
    set_b(timer, pair.timer);
    set_b(obj::sub_state2, 0);
    // A pair with timer 0 means a strike, not a walk of no length.
    if (pair.timer == 0) {
        set_mode(1);
        set_b(obj::sub_state, kSpacerStrike);
        return;
    }
    set_b(obj::sub_state, kSpacerWalkStep);
    if (pair.code == 8) {
        set_mode(0);
        // Code 8 stands still. The speeds must be cleared because walk_step moves the enemy
        // whatever the code.
        set_w(obj::vx, 0);
        set_w(obj::vz, 0);
        return;
    }
    set_mode(1);
    m68k_set_low_w(M68kRegs.D0, 24);
    call(obj_set_motion_table_a);
    // The steps are laid out for facing left, so facing right reverses X; depth needs no change.
    if (b(mirrored) == 1) set_w(obj::vx, static_cast<uint16_t>(-static_cast<int16_t>(w(obj::vx))));
}

void chase_start() {
    const uint32_t t = kit::nearest_player(g_o);
    const int p = (random_draw(kRandom16, 3855) & 0x1E) / 2;
    const int16_t dx = dx_to(t), dz = dz_to(t);
    set_b(obj::flip, dx < 0 ? kFacingRight : 0);
    // These bands differ from those in decide: X is split by side as well as distance, and the
    // depth order is reversed, with dz < -8 first. For dx = 30 and dz = 0 the row is 3 * 2 + 1 =
    // 7.
    const int x_band = dx <= -48 ? 0 : dx < 0 ? 1 : dx <= 48 ? 2 : 3;
    const int depth_band = dz < -8 ? 0 : dz > 8 ? 2 : 1;
    set_b(obj::direction, kSpacerChaseStart[3 * x_band + depth_band].directions[p]);
    set_b(obj::sub_state, kSpacerChase);
    set_b(obj::sub_state2, 0);
    set_mode(2);
}

// ---- Hits ---------------------------------------------------------------------------

void hit_test() {
    // Only walk_step and strike call this, so the roar, the run-out, the caught step and the chase
    // do not test for hits.
    set_b(obj::hit_mirror, b(obj::flip));
    call(obj_hit_check);
    const uint16_t result = w(obj::hit_result);
    // Merely touching a player changes nothing here.
    if (result == 0 || (result & kHitTouched) != 0) return;
    if ((result & kHitDamageMark) == 0) return state(4, kSpacerHit);
    const uint16_t k = result & 15;
    // Kinds 4 and 5 choose item 0 or 3 and end the enemy after the 16-count timer, without the
    // recoil.
    if (k == 4 || k == 5) {
        set_b(item_kind, k == 4 ? 0 : 3);
        anim(kAnimSpacerHit);
        anim_step();
        set_b(timer, 16);
        return state(4, kSpacerItem);
    }
    state(4, kSpacerHit);
    set_b(item_kind, 3);
}

// ---- Routine 2 ----------------------------------------------------------------------

void walk_step() {
    if (b(obj::sub_state2) == 0) {
        set_b(obj::sub_state2, 2);
        set_b(obj::hit_flags, 3);
        set_b(obj::hit_reaction, 0);
        anim(kAnimSpacerWalk);
        anim_step();
    } else {
        call(obj_move_xz);
        // The move comes before the count, so a timer of 16 gives 17 moves after the set-up
        // update.
        if (timer_under()) decide();
        else anim_step();
    }
    // Testing last lets a hit override the step that decide may just have chosen.
    hit_test();
}

void run_out() {
    if (b(obj::sub_state2) == 0) {
        // Stored here because chase calls this directly when its time is up, with sub_state still
        // on kSpacerChase.
        set_b(obj::sub_state, kSpacerRunOut);
        set_b(obj::sub_state2, 2);
        anim(kAnimSpacerRun);
        anim_step();
        return;
    }
    if (!anim_step()) return;
    set_mode(event_code());
    decide();
}

void roar() {
    if (b(obj::sub_state2) == 0) {
        set_b(obj::sub_state2, 2);
        anim(kAnimSpacerRoar);
        anim_step();
        return;
    }
    if (!anim_step()) return;
    // The chase lasts 240 updates after its set-up; the count is kept in its own word, so a caught
    // step in between does not use it up.
    set_w(chase_left, 240);
    chase_start();
}

void strike() {
    if (b(obj::sub_state2) == 0) {
        set_b(obj::sub_state2, 2);
        set_w(obj::attack, 32);
        anim(kAnimSpacerStrike);
        anim_step();
        return;
    }
    // A strike chosen by decide starts from 0, so this is -1 on the first update after set-up and
    // hits are tested from then on. After an armoured hit it runs 1, 0, -1, which pauses hit
    // testing for two updates.
    const int8_t left = static_cast<int8_t>(b(timer) - 1);
    set_b(timer, static_cast<uint8_t>(left));
    if (left == 0) {
        set_b(obj::draw_flags, 2);
        // The armour only delays a fatal hit: when the pause reaches 0 with no vitality left, the
        // enemy leaves the strike for its own death animation.
        if (w(obj::vitality) == 0) {
            state(4, kSpacerStrikeDeath);
            set_mode(-1);
            set_w(piece_rise, 32);
            anim(kAnimSpacerStrikeDeath);
            anim_step();
            return;
        }
    }
    if (anim_step()) return decide();
    const bool hitting = event_code() != 0;
    // The flags follow the animation on each update, so the strike hurts only during frames with a
    // nonzero event code.
    set_b(obj::hit_flags, hitting ? 7 : 3);
    set_b(obj::hit_reaction, hitting ? 4 : 0);
    if (left < 0) return hit_test();
    set_mode(b(obj::anim_signal) == 2 ? 0 : 1);
}

void caught() {
    if (b(obj::sub_state2) == 0) {
        set_b(obj::sub_state2, 2);
        set_b(timer, 64);
        anim(kAnimSpacerCaught);
        anim_step();
        return;
    }
    if (timer_under()) {
        set_b(obj::sub_state, kSpacerChase);
        // The chase repeats its set-up but keeps the time it had left.
        set_b(obj::sub_state2, 0);
        set_mode(event_code());
    }
    anim_step();
}

void chase() {
    if (b(obj::sub_state2) == 0) {
        set_b(obj::sub_state2, 2);
        m68k_set_low_w(M68kRegs.D0, 13);
        call(obj_set_motion_table_b);
        anim(kAnimSpacerRun);
        anim_step();
        return;
    }
    const int16_t left = static_cast<int16_t>(w(chase_left) - 1);
    set_w(chase_left, static_cast<uint16_t>(left));
    if (left < 0) {
        // Cleared so that run_out takes its set-up branch in this same update.
        set_b(obj::sub_state2, 0);
        return run_out();
    }
    const uint32_t t = kit::nearest_player(g_o);
    set_b(obj::flip, dx_to(t) <= 0 ? kFacingRight : 0);
    M68kRegs.A1 = t;
    call(obj_direction_to_target);
    call(obj_turn_step);
    // D1 holds the turn from obj_turn_step, and the mask wraps the 32 directions: 31 + 1 becomes 0
    // and 0 - 1 becomes 31.
    set_b(obj::direction, (b(obj::direction) + static_cast<uint32_t>(M68kRegs.D1)) & 31u);
    call(obj_move_dir_xz);
}

void active() {
    switch (b(obj::sub_state)) {
    case kSpacerWalkStep: walk_step(); break;
    case kSpacerRunOut: run_out(); break;
    case kSpacerRoar: roar(); break;
    case kSpacerStrike: strike(); break;
    case kSpacerCaught: caught(); break;
    case kSpacerChase: chase(); break;
    default: decide(); break;  // a step no table names
    }
    // The probe follows the step so that it sees the new position.
    kit::probe(g_o);
    draw_me();
}

// ---- Routine 4 ----------------------------------------------------------------------

void pieces() {
    for (int i = 0; i < 9; ++i) {
        const uint16_t r1 = random_draw(kRandom16, 17767), r2 = random_draw(kRandom18, -30293);
        const uint16_t r3 = random_draw(kRandom1A, 291), r4 = random_draw(kRandom1C, 9029);
        // Each piece takes one of 16 X offsets and one of 8 heights, the latter raised by
        // piece_rise, which is 32 after a death in mid-strike and 0 otherwise.
        kit::position_d0_d2(static_cast<int16_t>(kit::x_of(g_o) + kSpacerPieceX[(r1 & 0x1E) / 2]),
                            static_cast<int16_t>(kSpacerPieceHeight[(r2 & 0xE) / 2] + static_cast<int16_t>(w(piece_rise))),
                            kit::z_of(g_o));
        // D3 is 0 to 7 facing left and 24 to 31 facing right; D4 is 12 to 15.
        m68k_set_low_w(M68kRegs.D3, (r4 & 7u) + (b(obj::flip) != 0 ? 24u : 0u));
        m68k_set_low_w(M68kRegs.D4, 12u + (r3 & 3u));
        call(spawn_f_type4);
    }
}

void hurt() {
    switch (b(obj::sub_state)) {
    case kSpacerHit:
        set_b(obj::sub_state, kSpacerRecoil);
        // Set before the armour test, so both the recoil and the resumed strike end in a roar if
        // the enemy survives.
        set_b(was_hit, 1);
        if (w(obj::anim_signal) != 0) {  // an armoured frame: back into the strike
            // Two counts of the strike's timer cover the pause, and draw flag bit 0 stays on until
            // strike clears it. Sub_state2 is still 2, so the animation carries on where it was.
            set_b(timer, 2);
            set_b(obj::draw_flags, 3);
            state(2, kSpacerStrike);
            return;
        }
        anim(kAnimSpacerHit);
        anim_step();
        break;
    case kSpacerRecoil:
        drift();
        if (anim_step()) {
            if (w(obj::vitality) != 0) {
                set_b(obj::routine, 2);
                decide();
            } else {
                set_b(obj::sub_state, kSpacerBurst);
                // Points are given on the change to the burst, not during it, so they are awarded
                // once.
                set_mode(-1);
                kit::award(g_o, kPoints);
                anim(kAnimSpacerDeath);
                anim_step();
            }
        }
        break;
    case kSpacerBurst:
        if (anim_step()) {
            pieces();
            kit::drop(g_o, kDropTable);
            call(obj_free_a);
            // The slot has been freed, so it must not reach the drawing below.
            return;
        }
        break;
    case kSpacerStrikeDeath:
        drift();
        anim_step();
        // The burst takes over the running animation without setting a new one, and the pieces fly
        // when that animation ends.
        if (w(obj::anim_signal) != 0) set_b(obj::sub_state, kSpacerBurst);
        break;
    case kSpacerItem:
        if (timer_under()) {
            kit::item_at(g_o, kit::x_of(g_o), kit::y_of(g_o), kit::z_of(g_o), b(item_kind));
            call(obj_free_a);
            return;
        }
        break;
    default: set_b(obj::routine, 6); return;
    }
    draw_me();
}

// ---- Routine 0 ----------------------------------------------------------------------

void setup() {
    set_b(obj::routine, 2);
    set_b(obj::draw_flags, 2);
    set_w(piece_rise, 0);
    set_b(obj::palette, 5);
    m68k_set_low_w(M68kRegs.D0, kVitalityIndex);
    call(obj_set_vitality);
    set_b(timer, 0);
    set_w(chase_left, 0);
    set_mode(0);
    call(obj_alloc_f);
    // With list F full, the enemy simply goes on without its companion.
    if (!m68k_cs()) {
        const uint32_t c = M68kRegs.A1;
        obj_set_b(c, obj::active, 1);
        obj_set_w(c, obj::type, kCompanionType);
        // The companion gets the enemy's slot address and starts at its X and depth, but at height
        // 0.
        obj_set_l(c, 96, g_o);
        obj_set_l(c, obj::y, 0);
        obj_set_w(c, obj::x_pixel, w(obj::x_pixel));
        obj_set_w(c, obj::z_pixel, w(obj::z_pixel));
    }
    // The first step is chosen at once, though it is carried out and drawn only from the next
    // update.
    decide();
}

}  // namespace

void spacer_run() {
    g_o = M68kRegs.A0;
    const int32_t d7 = M68kRegs.D7;
    switch (b(obj::routine)) {
    case 0: setup(); break;
    case 2: active(); break;
    case 4: hurt(); break;
    default: call(obj_free_a); break;
    }
    // Calls made along the way may change these registers, and the handler returns both as it
    // found them.
    M68kRegs.A0 = g_o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
