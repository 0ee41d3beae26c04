// The parrying boss, list-A type 44 (parry_boss44.h): the appearance, the
// decisions and the nine actions, the hit test with its parry and push-back,
// the knock-back, the death and the hand-over.
#include "games/tallowmere/program/bosses/parry_boss44.h"

#include "games/tallowmere/data/animations/parry_boss_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/enemy_slot.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/stage/stage_clear_bonus.h"
#include "games/tallowmere/program/stage/stage_timer.h"

namespace tallowmere {

namespace {

using namespace parry;

// The flip byte is kept at exactly 0 or 32. facing() tests it for non-zero, but strike() compares
// it for equality, so another non-zero value would pass one test and fail the other.
constexpr uint8_t kFacingRight = 32;
constexpr uint16_t kVitalityIndex = 4, kStrikeAttack = 7, kJumpAttack = 8;
constexpr uint16_t kHandOverType = 60, kAfterimageType = 220, kSparkType = 148, kMissileType = 72;
// Bits of the word obj_hit_check leaves in hit_result. hit_test() acts on 0x40, push_back() on
// 0x80, and the bits 0x300 pick the player record.
constexpr uint16_t kHitPushBack = 0x40, kHitKeepFacing = 0x80;

// The slot being run, shared by all the helpers below. parry_boss_run() points it at A0 before
// anything else, so nothing here may be called outside that run.
EnemySlot me{0};

uint32_t target_of() { return player_record_checked(me.l(target)); }
uint32_t hitter_of() { return player_record_checked(me.l(hitter)); }
int16_t px(uint32_t p) { return obj_ws(p, obj::x_pixel); }
int16_t pz(uint32_t p) { return obj_ws(p, obj::z_pixel); }
bool facing() { return me.b(obj::flip) != 0; }
// The distance from the boss to the middle of the view (positive: the boss
// is left of it).
int16_t to_middle() { return static_cast<int16_t>(a5_rw(kCameraX) + 192 - me.x()); }
// Outside the window -half .. half, as the program tests it (unsigned).
bool beyond(int16_t d, uint16_t half) { return static_cast<uint16_t>(d + half) > 2 * half; }
// The animation's signal word carries two codes: the high byte marks the live, sound and throwing
// frames, the low byte the boss's stance, which hit_test() reads.
uint8_t event_code() { return static_cast<uint8_t>(me.w(obj::anim_signal) >> 8); }
uint8_t stance_code() { return static_cast<uint8_t>(me.w(obj::anim_signal)); }

void anim(int table, int sequence) { me.anim_set(parry_anim_table(table), sequence); }
// Counts down first and then returns what is left, so a timer set to 24 gives 0 on the 24th call.
// A timer already at 0 wraps to 255, which is why walk() tests for 0 before calling this.
uint8_t timer_down() {
    const uint8_t left = static_cast<uint8_t>(me.b(timer) - 1);
    me.set_b(timer, left);
    return left;
}
void step(uint8_t s) { me.set_b(obj::sub_state, s); }
// Leaves the boss open to hit_test()'s parry draw and knock-back. A hit_reaction of 4 (live blow)
// or 8 (parry) makes that test stop before both.
void flags_plain() {
    me.set_b(obj::hit_flags, 3);
    me.set_b(obj::hit_reaction, 0);
}
// The live frame of a blow arms it with the attack entry; its sound frame
// plays the sound.
void blow_frames(uint16_t attack_index, uint16_t sound) {
    // Reset on each call, so that the blow stays armed just for the frames whose event code is 1
    // while the script runs.
    flags_plain();
    if (event_code() == 1) {
        me.set_b(obj::hit_flags, 7);
        me.set_b(obj::hit_reaction, 4);
        me.set_attack(attack_index);
    } else if (event_code() == 2) {
        me.sound(sound);
    }
}
void land() {
    me.set_b(obj::shadow, 0);
    me.ground();
}
// The callers here store obj::direction before calling this, both when a movement starts and when
// it bounces; keep that order.
void motion_a(uint16_t entry) {
    m68k_set_low_w(M68kRegs.D0, entry);
    me.call(obj_set_motion_table_a);
}

// ---- Spawners --------------------------------------------------------------------

void effect_at(M68kRoutine spawner, int16_t x, int16_t y, int16_t z, uint16_t d3) {
    // Just the low words of D0-D3 are written. D4 and D5 are left alone, so trail() and debris()
    // can load them before coming here.
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x));
    m68k_set_low_w(M68kRegs.D1, static_cast<uint16_t>(y));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(z));
    m68k_set_low_w(M68kRegs.D3, d3);
    me.call(spawner);
}

// Puts the dust 16 to the side the boss faces, at his own height and one less in Z. Bit 7 of the
// last argument goes with the left side: 1 for right, 0x81 for left.
void dust() {
    const int16_t z = static_cast<int16_t>(me.z() - 1);
    if (facing()) effect_at(spawn_f_type20, static_cast<int16_t>(me.x() + 16), me.y(), z, 1);
    else effect_at(spawn_f_type20, static_cast<int16_t>(me.x() - 16), me.y(), z, 0x81);
}

// Runs on one frame in four, when the low two bits of the mode's frame count are 0.
void trail() {
    if ((a5_rw(kModeFrames) & 3) != 0) return;
    m68k_set_low_w(M68kRegs.D4, 0);
    effect_at(spawn_f_type160, me.x(), static_cast<int16_t>(me.y() + 24), me.z(), 15);
}

// A jump's flight step: moving, trailing light while in the air; once below
// the ground it lands (sub-state 6, `wait` frames, the landing animation,
// sound 33, dust).
void flight_or_landing(uint8_t wait, int table, int sequence) {
    me.call(obj_move_xy);
    // Height grows upwards, and landing needs a value below 0: a frame that ends at exactly 0
    // still counts as flight, and the next one lands. land() then puts the boss back on the
    // ground.
    if (me.y() < 0) {
        step(6);
        land();
        me.set_b(timer, wait);
        anim(table, sequence);
        me.sound(33);
        dust();
    } else {
        trail();
        me.anim_step();
    }
}

// Makes up to three missiles 32 ahead of the boss and 48 up; facing left at X 200 they start at
// 168. They differ in byte 54 (0, 2, 4) and word 72 (0, 1, 2). If the list fills up midway, those
// already made stay.
void missiles() {
    const uint32_t o = me.address();
    for (uint8_t k = 0; k < 3; ++k) {
        obj_alloc_c_low();
        // The boss's address goes back into A0 before the carry is tested, so that the early
        // return leaves A0 right too. Carry clear means A1 holds a new slot.
        M68kRegs.A0 = o;
        if (!m68k_cc()) return;
        const uint32_t m = M68kRegs.A1;
        obj_set_b(m, obj::active, 1);
        obj_set_w(m, obj::type, kMissileType);
        obj_set_b(m, obj::flip, me.b(obj::flip));
        obj_set_w(m, obj::x_pixel, static_cast<uint16_t>(me.x() + (facing() ? 32 : -32)));
        obj_set_w(m, obj::y_pixel, static_cast<uint16_t>(me.y() + 48));
        obj_set_w(m, obj::z_pixel, me.w(obj::z_pixel));
        obj_set_b(m, 54, 2u * k);
        obj_set_w(m, 72, k);
    }
}

// Makes six pieces at the X offsets of the table, taken from the last entry to the first. D4 gets
// a random bit and D5 the same offset that is added to X.
void debris() {
    for (int k = 5; k >= 0; --k) {
        const int16_t offset = kDebrisOffsets[static_cast<size_t>(k)];
        m68k_set_low_w(M68kRegs.D4, random_draw(kRandom1A, 30265) & 1);
        m68k_set_low_w(M68kRegs.D5, static_cast<uint16_t>(offset));
        effect_at(spawn_f_type24, static_cast<int16_t>(me.x() + offset), me.y(), static_cast<int16_t>(me.z() - 1), 31);
    }
}

// A list-F object of `type` at (x, y, z), or 0 when list F is full.
uint32_t f_object(uint16_t type, int16_t x, int16_t y, int16_t z) {
    // As in missiles(), A0 is restored before the result is tested. A caller that fills in more
    // fields must check for 0 first, as rush() does.
    const uint32_t o = me.address();
    obj_alloc_f();
    M68kRegs.A0 = o;
    if (!m68k_cc()) return 0;
    const uint32_t f = M68kRegs.A1;
    obj_set_b(f, obj::active, 1);
    obj_set_w(f, obj::type, type);
    obj_set_w(f, obj::x_pixel, static_cast<uint16_t>(x));
    obj_set_w(f, obj::y_pixel, static_cast<uint16_t>(y));
    obj_set_w(f, obj::z_pixel, static_cast<uint16_t>(z));
    return f;
}

// ---- Decisions ------------------------------------------------------------------

// True (D0 = 1) when no player is active: the boss idles.
bool retarget() {
    // With nobody active this replaces whatever action was chosen before, so a caller that wants
    // its own action kept has to look at the result.
    if (active_players() == 0) {
        me.set_b(action, kNoPlayer);
        me.restart(0);
        M68kRegs.D0 = 1;
        return true;
    }
    me.call(target_player_nearest);
    me.set_l(target, M68kRegs.A1);
    // A target at the same X counts as being on the left, so the boss then faces left.
    me.set_b(obj::flip, obj_w(target_of(), obj::x_pixel) <= me.w(obj::x_pixel) ? 0 : kFacingRight);
    M68kRegs.D0 = 0;
    return false;
}

// Picks one of nine rows by the target's distance in X (near, middle, far) and in Z, then one of
// 16 entries at random. With dx = -100 and dz = 10 the bands are 3 and 0, so row 3 is used. It
// just writes the state; the chosen action first runs on a later frame.
void decide() {
    step(0);
    const uint32_t t = target_of();
    const int16_t dx = static_cast<int16_t>(me.x() - px(t));
    const int16_t dz = static_cast<int16_t>(me.z() - pz(t));
    const int x_band = (dx >= -72 && dx <= 72) ? 0 : (dx >= -120 && dx <= 120) ? 3 : 6;
    const int z_band = (dz >= -6 && dz <= 8) ? 1 : dz < -6 ? 2 : 0;
    const Choice c = kChoices[static_cast<size_t>(x_band + z_band)][random_draw(kRandom16, 9041) & 15];
    me.set_b(timer, c.timer);
    me.set_b(obj::direction, c.code);
    // Codes 0-7 are walking directions. Higher codes give the action as code minus 7, so 9 becomes
    // action 2.
    if (c.code < 8) {
        m68k_set_low_w(M68kRegs.D0, 34);
        me.call(obj_set_motion_table_b);
        // The table's X speed is used as it stands when facing left and negated when facing right.
        // The facing is the one from before the retarget() below.
        if (facing()) me.set_w(obj::vx, static_cast<uint16_t>(-me.ws(obj::vx)));
        me.set_b(action, kWalk);
    } else {
        me.set_b(action, c.code - 7u);
    }
    // Replaces the choice once the boss is over 4 past an edge of the view. With the camera at
    // 1000 the middle is 1192; at X 1390 the distance is -198, outside the window of 196, so he
    // jumps back in.
    if (beyond(to_middle(), 196)) me.set_b(action, kCentreJump);
    // Last, because with no player active it must win over the action just chosen.
    retarget();
}

// An action is over: the next is chosen.
void next() {
    // Clearing this makes walk() start the standing animation anew, since another animation was
    // running. Actions that already stand call decide() directly with the byte at 1, so the
    // animation runs on without a jump.
    me.set_b(stand_running, 0);
    decide();
}

// ---- Actions (routine 2) --------------------------------------------------------

void walk() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        if (me.b(stand_running) == 0) anim(kParryStand, 0);
    }
    // The timer comes from the chosen entry and is tested before it is counted: n gives n frames
    // of walking, and 0 goes straight to the next decision.
    if (me.b(timer) != 0) {
        timer_down();
        me.anim_step();
        me.call(obj_move_xz);
        return;
    }
    me.set_b(stand_running, 1);
    decide();
}

void strike_start() {
    step(2);
    flags_plain();
    // Where push_back() places its spark relative to the boss: 92 towards the facing side and 20
    // up.
    me.set_w(effect_dx, static_cast<uint16_t>(facing() ? 92 : -92));
    me.set_w(effect_dy, 20);
    anim(kParryStrike, 0);
}

// The strike's frames; true at the end of its script.
bool strike_frames() {
    blow_frames(kStrikeAttack, 36);
    return me.anim_step();
}

void centre_jump();

// A strike near an edge turns into a centre jump when the boss faces inwards. 150 right of the
// middle, the distance is -150 and the wanted flip 32; facing left he jumps, facing right he
// strikes. After a parry strike_now skips both tests, so the counter-blow is certain to start.
void strike() {
    if (me.b(obj::sub_state) != 0) {
        if (!strike_frames()) return;
        me.set_b(strike_now, 0);
        return next();
    }
    if (me.b(strike_now) == 0) {
        const int16_t d = to_middle();
        if (beyond(d, 136)) {
            const uint8_t wanted = d < -136 ? kFacingRight : 0;
            // Calling the jump directly works because the sub-state is still 0: its first step
            // runs in this same frame and changes the action byte.
            if (me.b(obj::flip) != wanted) return centre_jump();
        }
        // Matters from 65 to 136 off the middle, as the test above has settled anything further
        // out. The random number is drawn just when the distance test passes, and it picks one bit
        // of the mask.
        if (beyond(d, 64) && ((kEdgeJumpMask >> (random_draw(kRandom1A, 13641) & 15)) & 1) != 0) {
            const uint8_t wanted = d < -64 ? kFacingRight : 0;
            if (me.b(obj::flip) != wanted) return centre_jump();
        }
    }
    strike_start();
}

void centre_jump() {
    switch (me.b(obj::sub_state)) {
    case 0:
        step(2);
        // Needed because strike() and throw_missiles() come here with their own action still set;
        // without it the next frame would go on with theirs at sub-state 2.
        me.set_b(action, kCentreJump);
        flags_plain();
        me.set_b(obj::shadow, 3);
        me.set_w(obj::vy, 1856);
        me.set_w(obj::ay, static_cast<uint16_t>(-80));
        me.set_w(obj::ax, 0);
        me.set_b(obj::flip, kFacingRight);
        me.set_w(obj::vx, 1248);
        // The jump goes towards the middle of the view; exactly in the middle it goes right.
        if (to_middle() < 0) {
            me.set_b(obj::flip, 0);
            me.set_w(obj::vx, static_cast<uint16_t>(-1248));
        }
        // Speeds are set already, but nothing moves during these 24 frames, as the flight begins
        // with sub-state 4.
        me.set_b(timer, 24);
        anim(kParryCentreJump, 0);
        return;
    case 2:
        if (timer_down() == 0) {
            step(4);
            anim(kParryCentreJump, 1);
            dust();
        }
        return;
    case 4:
        blow_frames(kJumpAttack, 108);
        flight_or_landing(24, kParryCentreJump, 10);
        return;
    default:
        if (timer_down() != 0) return;
        me.set_b(obj::draw_flags, me.b(obj::draw_flags) & ~1u);
        next();
        return;
    }
}

void throw_missiles() {
    if (me.b(obj::sub_state) == 0) {
        // More than 176 off the middle he jumps back in instead of throwing.
        if (beyond(to_middle(), 176)) return centre_jump();
        step(2);
        flags_plain();
        anim(kParryThrow, 0);
        return;
    }
    // The signal is read before the animation advances, so the missiles go with the frame shown
    // last. Each frame with a non-zero code throws a set.
    if (event_code() != 0) missiles();
    if (me.anim_step()) next();
}

bool target_left() { return static_cast<int16_t>(px(target_of()) - me.x()) < 0; }

// Leaps towards the target after 8 frames, waits 8 more on landing, turns to the target again and
// strikes. The flight's direction is fixed at the start and does not follow the target.
void target_jump() {
    switch (me.b(obj::sub_state)) {
    case 0:
        step(2);
        flags_plain();
        me.set_b(obj::shadow, 3);
        me.set_w(obj::vy, 1728);
        me.set_w(obj::ay, static_cast<uint16_t>(-72));
        me.set_w(obj::vx, 768);
        me.set_w(obj::ax, 0);
        me.set_b(obj::flip, kFacingRight);
        if (target_left()) {
            me.set_w(obj::vx, static_cast<uint16_t>(-768));
            me.set_b(obj::flip, 0);
        }
        me.set_b(timer, 8);
        anim(kParryTargetJump, 0);
        return;
    case 2:
        if (timer_down() == 0) {
            step(4);
            anim(kParryTargetJump, 1);
            dust();
        }
        return;
    case 4:
        flight_or_landing(8, kParryTargetJump, 6);
        return;
    case 6:
        if (timer_down() != 0) return;
        me.set_b(obj::flip, target_left() ? 0 : kFacingRight);
        strike_start();
        // strike_start() has set sub-state 2, which in this action is the wait before take-off. 8
        // sends the next frame to the strike's frames instead. The action byte stays kTargetJump
        // throughout.
        step(8);
        return;
    default:
        if (strike_frames()) next();
        return;
    }
}

void stand() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        me.set_b(timer, 30);
        anim(kParryStand, 0);
        return;
    }
    if (timer_down() != 0) return;
    me.set_b(stand_running, 1);
    decide();
}

// Slides away from the hitter while facing him, pauses, then counters with a strike.
void parry_slide() {
    switch (me.b(obj::sub_state)) {
    case 0:
        step(2);
        me.set_b(obj::hit_flags, 3);
        // With 8 here hit_test() neither parries again nor knocks the boss back while the parry
        // lasts.
        me.set_b(obj::hit_reaction, 8);
        me.set_b(obj::flip, 0);
        me.set_w(obj::vx, 1024);
        if (me.x() < px(hitter_of())) {
            me.set_b(obj::flip, kFacingRight);
            me.set_w(obj::vx, static_cast<uint16_t>(-1024));
        }
        me.set_b(timer, 6);
        me.sound(35);
        anim(kParryParry, 0);
        return;
    case 2:
        // Six frames of sliding, the last of which also sets the pause: 20 frames, or 6 when the
        // drawn bit of this difficulty's mask is set. Dust appears at odd timer values, 5, 3 and
        // 1.
        if (timer_down() == 0) {
            step(4);
            me.set_b(timer, 20);
            const uint16_t mask = kCounterDelayMasks[difficulty_level_0_7()];
            if (((mask >> (random_draw(kRandom16, 14161) & 15)) & 1) != 0) me.set_b(timer, 6);
        }
        me.x_add_velocity();
        if ((me.b(timer) & 1) == 0) dust();
        return;
    default:
        if (timer_down() != 0) return;
        me.set_b(stand_running, 0);
        step(0);
        me.set_b(action, kStrike);
        // Makes strike() skip its edge tests on the next frame, so the counter cannot turn into a
        // jump.
        me.set_b(strike_now, 1);
        return;
    }
}

void no_player() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        if (me.b(stand_running) == 0) anim(kParryStand, 0);
    }
    if (retarget()) {
        // retarget() has restarted the action, so the step is put back to 2; otherwise the setup
        // above would run again on each idle frame.
        step(2);
        me.anim_step();
        return;
    }
    me.set_b(stand_running, 1);
    me.set_b(obj::sub_state2, 0);
    me.set_b(obj::sub_state3, 0);
    decide();
}

// Runs about for up to 80 frames, bouncing off walls and the view's edges, and strikes as soon as
// the target is within 80 in X and 4 in Z.
void rush() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        flags_plain();
        me.set_b(timer, 80);
        me.set_b(obj::direction, kRushDirections[facing() ? 1 : 0][random_draw(kRandom1A, 10428) & 7]);
        motion_a(kRushSpeeds[difficulty_level_0_3()][random_draw(kRandom18, 14161) & 15]);
        anim(kParryRush, 0);
        return;
    }
    if ((a5_rw(kModeFrames) & 3) == 0) {
        if (const uint32_t f = f_object(kAfterimageType, me.x(), me.y(), me.z())) {
            obj_set_b(f, obj::flip, me.b(obj::flip));
            // The afterimage keeps the boss's address, tying it to this slot.
            obj_set_l(f, 92, me.address());
        }
    }
    const uint32_t t = target_of();
    const int16_t dx = static_cast<int16_t>(me.x() - px(t)), dz = static_cast<int16_t>(me.z() - pz(t));
    if (dx >= -80 && dx <= 80 && dz >= -4 && dz <= 4) {
        me.set_b(obj::flip, px(t) <= me.x() ? 0 : kFacingRight);
        me.set_b(action, kStrike);
        me.restart(0);
        // Starting the strike here leaves sub-state 2, so strike() goes on with its frames and
        // never makes its edge tests for this blow.
        return strike_start();
    }
    if (timer_down() == 0) return next();
    // Directions 0-15 are the right half of the circle and 16-31 the left.
    me.set_b(obj::flip, me.b(obj::direction) <= 15 ? kFacingRight : 0);
    me.anim_step();
    me.call(obj_move_xz);
    m68k_set_low_w(M68kRegs.D0, me.w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, me.w(obj::z_pixel));
    me.call(stage_map_attr);
    if (static_cast<uint8_t>(M68kRegs.D2) >= 4) {
        // A wall mirrors the direction within its half: 4 becomes 12 and 20 becomes 28, so the
        // boss keeps facing the same way.
        me.set_b(obj::direction, (16 - me.b(obj::direction)) & 31);
        return motion_a(15);
    }
    const uint16_t camera = a5_rw(kCameraX);
    // Unsigned, so one test catches both edges. With the camera at 1000, X 999 gives 65535; the
    // boss is put at 1001, and direction 20 becomes 12, which sends him right.
    if (static_cast<uint16_t>(me.w(obj::x_pixel) - camera) > 384) {
        me.set_w(obj::x_pixel, static_cast<uint16_t>(camera + (to_middle() < 0 ? 383 : 1)));
        me.set_b(obj::direction, (32 - me.b(obj::direction)) & 31);
        motion_a(15);
    }
}

// ---- Hits -----------------------------------------------------------------------

void hit_feedback() {
    // active() skips the hit test while this runs, so after a hit the boss cannot be hit for three
    // frames.
    me.set_b(flash, 3);
    // Silent for the killing hit, where the vitality is already 0.
    if (me.w(obj::vitality) != 0) me.sound(99);
    m68k_set_low_w(M68kRegs.D0, 4);
    me.call(player_class_text);
}

// Throws the hitter away from the boss and makes a spark. While the boss strikes, or when the hit
// carries 0x80, the player is left alone; during the centre jump there is no spark.
void push_back() {
    const uint32_t p = hitter_of();
    const uint16_t result = me.w(obj::hit_result);
    const uint8_t a = me.b(action);
    if (a != kStrike && (result & kHitKeepFacing) == 0) {
        obj_set_b(p, obj::flip, 0);
        if (static_cast<int16_t>(me.x() - px(p)) < 0) {
            obj_set_b(p, obj::flip, kFacingRight);
            // Counts for the centre jump, where the player keeps his own speed. Otherwise the 640
            // below replaces it.
            obj_set_w(p, obj::vx, static_cast<uint16_t>(-obj_ws(p, obj::vx)));
        }
        if (a != kCentreJump) {
            obj_set_b(p, obj::contact_effect, 1);
            obj_set_l(p, obj::vz, 0);
            obj_set_w(p, obj::ax, 0);
            obj_set_w(p, obj::vy, 1024);
            obj_set_w(p, obj::ay, static_cast<uint16_t>(-40));
            // Flip was set above from the side the player is on: right of the boss he flies right,
            // else left.
            obj_set_w(p, obj::vx, static_cast<uint16_t>(obj_b(p, obj::flip) != 0 ? 640 : -640));
        }
        obj_set_b(p, obj::routine, 4);
        obj_set_b(p, obj::sub_state, 12);
        obj_set_b(p, obj::sub_state2, 0);
        obj_set_b(p, obj::sub_state3, 0);
    }
    if (a != kCentreJump)
        f_object(kSparkType, static_cast<int16_t>(me.x() + me.ws(effect_dx)),
                 static_cast<int16_t>(me.y() + me.ws(effect_dy)), static_cast<int16_t>(me.z() - 1));
}

void gauge_draw() {
    m68k_set_low_w(M68kRegs.D0, me.w(obj::vitality));
    me.call(vitality_bar_draw);
}

void hit_test() {
    // Kept so that a parry can give back what the hit took.
    me.set_w(vitality_before, me.w(obj::vitality));
    me.set_b(obj::hit_mirror, me.b(obj::flip));
    me.call(obj_hit_check);
    const uint16_t result = me.w(obj::hit_result);
    if (result == 0) return;
    gauge_draw();
    // The player records lie 256 bytes apart, so the bits 0x300 are the offset itself: 0x100 gives
    // the second record.
    me.set_l(hitter, a5_address(static_cast<uint16_t>(kPlayerRecord1 + (result & 0x300))));
    // Tested before push-back and parry, so neither can undo a killing hit. Sub-state 2 is what
    // makes reaction() choose dying() over knock_back().
    if (me.w(obj::vitality) == 0) {
        me.set_w(killing_hit, result);
        me.enter(4, 2);
        return hit_feedback();
    }
    if ((result & kHitPushBack) != 0) return push_back();
    if (me.b(obj::hit_reaction) == 8 || me.b(obj::hit_reaction) == 4) return;
    // In this stance the hit counts and flashes, but the boss is neither knocked back nor able to
    // parry.
    if (stance_code() == 2) return hit_feedback();
    if (((kParryMask >> (random_draw(kRandom16, 14161) & 15)) & 1) != 0) {
        me.set_w(obj::vitality, me.w(vitality_before));
        // The gauge was drawn above with the lowered vitality, so it must be drawn again with the
        // restored one.
        gauge_draw();
        me.set_b(action, kParry);
        me.restart(0);
        return;
    }
    me.enter(4, 0);
    hit_feedback();
}

// +44 keeps its flip bit; the flash palette while the hit flash runs. True
// while it runs.
bool flash_countdown() {
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) & 2u);
    if (me.b(flash) == 0) return false;
    me.set_b(flash, me.b(flash) - 1u);
    me.set_b(obj::draw_flags, me.b(obj::draw_flags) | 1u);
    return true;
}

// The freeze byte stops just the actions; the hit test and the drawing go on. The action runs
// first, so hits are tested with the flags and place of this frame.
void active() {
    if (a5_b(kFreezeByte) == 0) {
        switch (me.b(action)) {
        case kWalk: walk(); break;
        case kStrike: strike(); break;
        case kCentreJump: centre_jump(); break;
        case kMissiles: throw_missiles(); break;
        case kTargetJump: target_jump(); break;
        case kStand: stand(); break;
        case kParry: parry_slide(); break;
        case kNoPlayer: no_player(); break;
        case kRush: rush(); break;
        default: next(); break;  // an action byte no table names
        }
    }
    me.probe();
    me.set_b(obj::hit_marker, 0);
    if (!flash_countdown()) hit_test();
    me.draw();
}

// ---- Routine 4: knock-back and death --------------------------------------------

uint8_t sub2() { return me.b(obj::sub_state2); }
void sub2_set(uint8_t s) { me.set_b(obj::sub_state2, s); }
bool hitter_right() { return static_cast<int16_t>(me.x() - px(hitter_of())) < 0; }

void knock_back() {
    switch (sub2()) {
    case 0: {
        sub2_set(2);
        me.set_b(obj::shadow, 3);
        me.set_w(obj::vy, 448);
        me.set_w(obj::ay, static_cast<uint16_t>(-32));
        uint8_t direction = kKnockDirections[random_draw(kRandom16, 14161) & 15];
        me.set_b(obj::flip, 0);
        if (hitter_right()) {
            me.set_b(obj::flip, kFacingRight);
            // Eight steps further round the circle of 32 when the hitter is on the right.
            direction = static_cast<uint8_t>(direction + 8);
        }
        me.set_b(obj::direction, direction);
        motion_a(32);
        anim(kParryFall, 0);
        return;
    }
    case 2:
        me.call(obj_move_xyz);
        if (me.y() < 0) {
            sub2_set(4);
            land();
            me.set_b(timer, 12);
            anim(kParryFall, 1);
        }
        return;
    // Stays down for 12 frames, then returns to routine 2 and decides. Dust comes at even timer
    // values from 10 to 2, at a random 16-31 towards the facing side.
    default: {
        if (timer_down() == 0) {
            me.set_b(stand_running, 0);
            me.enter(2, 0);
            return decide();
        }
        if ((me.b(timer) & 1) != 0) return;
        const uint16_t r = random_draw(kRandom22, 14471) & 15;
        const uint16_t bit = random_draw(kRandom1E, -25689) & 1;
        const int16_t x = static_cast<int16_t>(facing() ? me.x() + 16 + r : me.x() - 16 - r);
        effect_at(spawn_f_type20, x, me.y(), static_cast<int16_t>(me.z() - 1),
                  static_cast<uint16_t>(facing() ? bit : bit + 0x80));
        return;
    }
    }
}

// The stage-clear bonus panel for the player of the killing hit.
void clear_panel() {
    me.call(stage_clear_bonus);
    me.set_b(text_shown, 1);
}

// One frame of the death; true when the boss is drawn this frame.
bool dying() {
    // Flies away from the hitter to the view's edge, waits 24 frames, drops back inwards and lies
    // there blinking until the hand-over.
    switch (sub2()) {
    case 0:
        sub2_set(2);
        a5_wb(kTimerFreeze, 1);
        me.set_b(obj::shadow, 3);
        me.set_b(timer, 0);
        me.set_b(text_shown, 0);
        me.set_w(obj::vy, 512);
        me.set_w(obj::ay, 0);
        me.set_w(obj::ax, 0);
        me.set_b(obj::flip, 0);
        me.set_w(obj::vx, 2048);
        if (hitter_right()) {
            me.set_b(obj::flip, kFacingRight);
            me.set_w(obj::vx, static_cast<uint16_t>(-2048));
        }
        anim(kParryFall, 0);
        return false;
    case 2: {
        // Here the timer counts up, from the 0 set in the first step.
        const uint8_t n = static_cast<uint8_t>(me.b(timer) + 1);
        me.set_b(timer, n);
        if (n == 8) {
            // The killing hit is put back as the current result before the bonus panel is made for
            // its player.
            me.set_w(obj::hit_result, me.w(killing_hit));
            clear_panel();
        }
        me.call(obj_move_xy);
        if (beyond(to_middle(), 176)) {
            sub2_set(4);
            me.set_b(timer, 24);
            me.sound(69);
            // If the boss reaches the edge before the eighth frame, the panel has not been shown
            // yet; text_shown keeps it from being made twice.
            if (me.b(text_shown) == 0) clear_panel();
        }
        return true;
    }
    case 4:
        if (timer_down() == 0) {
            sub2_set(6);
            // The boss faces the hitter, so this speed is against his flight: he comes back into
            // view.
            me.set_w(obj::vx, static_cast<uint16_t>(facing() ? 448 : -448));
            me.set_w(obj::vy, static_cast<uint16_t>(-512));
            me.set_w(obj::ay, static_cast<uint16_t>(-48));
            anim(kParryFall, 2);
        }
        return true;
    case 6:
        me.call(obj_move_xy);
        if (me.y() < 0) {
            sub2_set(8);
            me.ground();
            me.set_b(timer, 120);
            debris();
            anim(kParryFall, 3);
            m68k_set_low_w(M68kRegs.D0, me.w(obj::x_pixel));
            m68k_set_low_w(M68kRegs.D1, me.w(obj::y_pixel));
            m68k_set_low_w(M68kRegs.D2, me.w(obj::z_pixel));
            m68k_set_low_w(M68kRegs.D3, 4);
            me.call(spawn_f212_group);
        }
        return true;
    default: {
        const uint8_t left = timer_down();
        if (left == 0) me.set_b(obj::routine, 6);
        // Drawn steadily while more than 90 frames are left, then two frames on and two off, by
        // bit 1 of the timer.
        return left > 90 || (left & 2) != 0;
    }
    }
}

void reaction() {
    // No hit test is made in this routine, so the boss cannot be hit while he is knocked back or
    // dying.
    const bool drawn = me.b(obj::sub_state) == 0 ? (knock_back(), true) : dying();
    me.probe();
    flash_countdown();
    // Both helpers can change the routine; on the frame that leaves routine 4 nothing is drawn
    // here.
    if (drawn && me.b(obj::routine) == 4) me.draw();
}

// ---- Routines 0 and 6 -----------------------------------------------------------

void appearance() {
    if (me.b(obj::sub_state) == 0) {
        step(2);
        me.set_b(obj::draw_flags, 2);
        me.set_b(obj::palette, 5);
        me.set_b(timer, 120);
        me.set_b(flash, 0);
        me.set_b(stand_running, 0);
        me.set_b(strike_now, 0);
        me.set_vitality(kVitalityIndex);
        me.set_w(vitality_before, me.w(obj::vitality));
        m68k_set_low_w(M68kRegs.D0, me.w(obj::vitality));
        me.call(vitality_bar_set);
        anim(kParryAppear, 0);
        return;
    }
    // For 119 frames the boss flickers, drawn when the mode's frame count is even. On the 120th
    // the fight starts.
    if (timer_down() != 0) {
        if ((a5_rw(kModeFrames) & 1) == 0) me.draw();
        return;
    }
    me.set_b(obj::routine, 2);
    me.call(spawn_a_type80_pair);
    step(0);
    retarget();
    decide();
    me.draw();
}

// The hand-over: list-F type 60 takes over once list F has a free slot;
// until then it is tried again every frame.
void hand_over() {
    const uint32_t o = me.address();
    obj_alloc_f();
    M68kRegs.A0 = o;
    if (!m68k_cc()) return;
    obj_set_b(M68kRegs.A1, obj::active, 1);
    obj_set_w(M68kRegs.A1, obj::type, kHandOverType);
    // The slot is freed after its successor exists, so a full list cannot lose the hand-over.
    me.call(obj_free_a);
}

}  // namespace

void parry_boss_run() {
    me = EnemySlot(M68kRegs.A0);
    // The routines called below use D7 and A0 freely, so both are put back for the caller at the
    // end.
    const int32_t d7 = M68kRegs.D7;
    switch (me.b(obj::routine)) {
    case 0: appearance(); break;
    case 2: active(); break;
    case 4: reaction(); break;
    // Routine 6, set at the end of the death, arrives here, as would any value not listed.
    default: hand_over(); break;
    }
    M68kRegs.A0 = me.address();
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
