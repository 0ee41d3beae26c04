// The brawler, list-A type 8 (brawler8.h).
#include "games/tallowmere/program/enemies/brawler8.h"

#include "games/tallowmere/data/animations/enemy_animations.h"
#include "games/tallowmere/program/effects/effects.h"
#include "games/tallowmere/program/enemies/enemy_kit.h"
#include "games/tallowmere/program/items/item_object.h"
#include "games/tallowmere/program/hits/hit_check.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/objects/game_object.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/pools.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "shell/save/system_data.h"

namespace tallowmere {

namespace {

using namespace brawler;

// Runs the brawler as nested state machines. The routine byte selects setup, play, reaction or
// removal; in play the action byte selects a behaviour and sub_state its step. Play runs the
// action, then a hit test every second frame, which may switch to routine 4, whose branch and step
// sit in sub_state and sub_state2. A finished action or a survived reaction normally goes back
// through choose(), which uses the stored target and a random draw. The helpers work on g_o, so
// brawler8_update must load it before anything else runs.
constexpr uint16_t kHitSound = 99, kBackstepSound = 35;
constexpr uint16_t kSparkType = 148;
constexpr uint16_t kCheatAwardShift = 96;
constexpr uint8_t kFacingLeft = 32;
constexpr uint8_t kNormalFlags = 3, kHittingFlags = 7;

// The object being run and the runner's slot countdown D7 it came with.
uint32_t g_o = 0;
uint16_t g_d7 = 0;

uint8_t b(uint32_t f) { return obj_b(g_o, f); }
uint16_t w(uint32_t f) { return obj_w(g_o, f); }
int16_t ws(uint32_t f) { return obj_ws(g_o, f); }
void set_b(uint32_t f, uint32_t v) { obj_set_b(g_o, f, v); }
void set_w(uint32_t f, uint32_t v) { obj_set_w(g_o, f, v); }

// A draw of a random word: the value read, the word advanced by its addend.
uint16_t draw(uint16_t cell, uint16_t addend) {
    const uint16_t value = a5_rw(cell);
    a5_ww(cell, static_cast<uint16_t>(value + addend));
    return value;
}

// This frame's parity, by the slot countdown and the frame counter.
uint16_t frame_phase() { return static_cast<uint16_t>(g_d7 + a5_rw(kModeFrames)); }

// A variant byte other than 0, 2, 4 (a damaged placement) runs as variant 0.
const BrawlerVariant& variant_of() {
    const uint8_t v = b(variant);
    return kBrawlerVariants[v == 2 ? 1 : v == 4 ? 2 : 0];
}

bool facing_left() { return b(obj::flip) == kFacingLeft; }
int16_t x() { return ws(obj::x_pixel); }

// Calls a routine on the object (A0 = the object again after it).
void on_object(M68kRoutine routine) {
    M68kRegs.A0 = g_o;
    routine();
    M68kRegs.A0 = g_o;
}

void anim_set(int table, int sequence) {
    M68kRegs.A4 = brawler_anim_table(table);
    m68k_set_low_b(M68kRegs.D0, static_cast<uint8_t>(sequence));
    on_object(obj_anim_set);
}
// One tick; true when the sequence reached its end.
bool anim_step() {
    on_object(obj_anim_step);
    return m68k_cs();
}
// The two bytes of the animation signal steer the fight. The second marks hitting frames. The
// first is the frame's kind: 2 turns a stagger or death into a flash, and 1 rules out a backstep.
bool hitting_frame() { return b(obj::anim_signal + 1) != 0; }
uint8_t frame_kind() { return b(obj::anim_signal); }

void draw_me() { on_object(draw_list3_add); }
void sound(uint16_t code) {
    m68k_set_low_w(M68kRegs.D0, code);
    on_object(sound_command_push);
}
// Speeds are in 1/256 pixel and x keeps its fraction in the low word, so the value is scaled by
// 256. A speed of 1024 moves 4 pixels a call. Acceleration is not applied here.
void x_add(int16_t v) { obj_set_l(g_o, obj::x, obj_l(g_o, obj::x) + static_cast<uint32_t>(static_cast<int32_t>(v) * 256)); }

// The records of players: their X and depth words.
int16_t player_x(uint32_t record) { return obj_ws(record, obj::x_pixel); }
int16_t player_z(uint32_t record) { return obj_ws(record, obj::z_pixel); }
uint32_t target_record() { return obj_l(g_o, target); }
uint32_t striker_record() { return obj_l(g_o, striker); }

// Dust puffs by kind: (dx, parameter) facing left and facing right.
enum DustKind { kDustA, kDustB, kDustC, kDustD };
// Kinds A, C and D put the puff 16 pixels behind the body, and B puts it in front. Each is
// mirrored by the facing. Only D draws a random bit, so only D advances that random word.
void dust(DustKind kind) {
    const bool left = facing_left();
    int16_t dx = 0;
    uint8_t parameter = 0;
    switch (kind) {
    case kDustA: dx = left ? 16 : -16, parameter = left ? 1 : 129; break;
    case kDustB: dx = left ? -16 : 16, parameter = left ? 129 : 1; break;
    case kDustC: dx = left ? 16 : -16, parameter = left ? 129 : 1; break;
    case kDustD: {
        const uint8_t bit = draw(kRandom16, 5527) & 1;
        dx = left ? 16 : -16, parameter = static_cast<uint8_t>(left ? bit : bit + 128);
        break;
    }
    }
    m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(x() + dx));
    m68k_set_low_w(M68kRegs.D1, w(obj::y_pixel));
    m68k_set_low_w(M68kRegs.D2, static_cast<uint16_t>(ws(obj::z_pixel) - (kind == kDustD ? 0 : 1)));
    m68k_set_low_w(M68kRegs.D3, parameter);
    m68k_set_low_w(M68kRegs.D4, static_cast<uint16_t>(dx));
    on_object(spawn_f_type20);
}

// ---- Facing, the action choice and the reach test ----------------------------------

void face() {
    on_object(target_player_nearest);
    const uint32_t record = M68kRegs.A1;
    obj_set_l(g_o, target, record);
    // A tie counts as facing left. reach_test() uses a strict comparison instead, but it has
    // already turned away a distance of 0 by then.
    set_b(obj::flip, obj_w(record, obj::x_pixel) <= w(obj::x_pixel) ? kFacingLeft : 0);
}

// The close attack when the target stands in reach in front.
void reach_test() {
    const uint32_t t = player_record_checked(target_record());
    const uint16_t dz = static_cast<uint16_t>(ws(obj::z_pixel) - player_z(t));
    const uint16_t dx = static_cast<uint16_t>(x() - player_x(t));
    // Adding the limit and comparing unsigned tests both sides at once: a depth difference of -3
    // to 3 passes, while -4 wraps to 65535 and fails.
    if (static_cast<uint16_t>(dz + 3) > 6) return;
    // Too near is refused as well as too far, which leaves 29 to 70 pixels on either side. A
    // difference of 50 gives 78, above 56, and 120, not above 140, so it passes.
    if (static_cast<uint16_t>(dx + 28) <= 56 || static_cast<uint16_t>(dx + 70) > 140) return;
    const bool target_left = obj_w(t, obj::x_pixel) < w(obj::x_pixel);
    if (facing_left() != target_left) return;
    set_b(action, kCloseAttack);
    set_b(obj::sub_state, 0);
    set_b(obj::sub_state2, 0);
    set_b(obj::sub_state3, 0);
}

void choose() {
    const uint32_t t = player_record_checked(target_record());
    const uint16_t dx = static_cast<uint16_t>(x() - player_x(t));
    // Classes are up to 64 pixels, up to 104, and beyond. With dx -90 and dz 10 the first sum
    // wraps and fails, the second gives 14, so distance is 1, depth is 0 and row 3 is used.
    const int distance = static_cast<uint16_t>(dx + 64) <= 128 ? 0 : static_cast<uint16_t>(dx + 104) <= 208 ? 1 : 2;
    const int16_t dz = static_cast<int16_t>(ws(obj::z_pixel) - player_z(t));
    const int depth = dz > 7 ? 0 : dz < -7 ? 2 : 1;
    const BrawlerVariant& v = variant_of();
    const BrawlerPair pair = kBrawlerActions[v.action_table].rows[3 * distance + depth][draw(kRandom16, 9041) & 15];
    set_b(timer, pair.timer);
    set_b(obj::direction, pair.code);
    // Codes below 8 are walking directions. Higher ones name an action directly, 8 giving action 1
    // and 9 giving action 2. sub_state is left alone here, so callers returning from an action or
    // reaction clear it first, or the new action would start in the middle.
    if (pair.code < 8) {
        set_b(action, kWalk);
        m68k_set_low_w(M68kRegs.D0, v.walk_motion);
        on_object(obj_set_motion_table_b);
        // The motion table's x speed is meant for a body facing left and is mirrored for the other
        // side.
        if (!facing_left()) set_w(obj::vx, static_cast<uint16_t>(-ws(obj::vx)));
    } else {
        set_b(action, pair.code - 7u);
    }
    // This may replace the action just chosen. It still judges by the old target and facing,
    // because face() picks the nearest player only afterwards.
    reach_test();
    face();
}

// ---- Hits ---------------------------------------------------------------------------

void flash() {
    set_b(brawler::flash, 3);
    sound(kHitSound);
}

// Only the state is changed here; the branch itself first runs on the object's next update. Both
// step bytes are cleared because each branch sets itself up at step 0.
void react(BrawlerBranch branch) {
    set_b(obj::routine, 4);
    set_b(obj::sub_state, branch);
    set_b(obj::sub_state2, 0);
    set_b(obj::sub_state3, 0);
}

void death_now() {
    react(kDeath);
    sound(kHitSound);
}

// With no vitality left: a guarded frame only flashes (the death comes when
// the action ends); otherwise the death.
void death_decision() {
    if (frame_kind() == 2) return flash();
    death_now();
}

void stagger() {
    react(kStagger);
    flash();
}

void spark() {
    obj_alloc_f();
    // With no free slot the spark is left out and the touch still counts.
    if (m68k_cs()) return;
    const uint32_t s = M68kRegs.A1;
    obj_set_b(s, obj::active, 1);
    obj_set_w(s, obj::type, kSparkType);
    obj_set_w(s, obj::x_pixel, static_cast<uint16_t>(x() + (facing_left() ? -60 : 60)));
    obj_set_w(s, obj::y_pixel, static_cast<uint16_t>(ws(obj::y_pixel) + 32));
    obj_set_w(s, obj::z_pixel, static_cast<uint16_t>(ws(obj::z_pixel) - 1));
}

void hit_test() {
    // Kept so that a backstep can give back what this hit takes.
    set_w(vitality_before, w(obj::vitality));
    set_b(obj::hit_mirror, b(obj::flip));
    on_object(obj_hit_check);
    const uint16_t result = w(obj::hit_result);
    if (result == 0) return;
    // Bits 8 and 9 of the result select the striker's record, in steps of 256 bytes: 0x100 means
    // the record 256 bytes after the first.
    obj_set_l(g_o, striker, a5_address(static_cast<uint16_t>(kPlayerRecord1 + (result & 0x300))));
    const bool dead = w(obj::vitality) == 0;
    if ((result & kHitDamageMark) != 0) {
        const uint16_t code = result & 15;
        // Tested before the death check, so a blow of these kinds leads to the hand-over even when
        // it takes the last vitality.
        if (code == 4 || code == 5) {
            set_b(item_kind, code == 4 ? 0 : 3);
            return react(kHandOver);
        }
        if (dead) return death_decision();
        if (frame_kind() == 2) return flash();
        return stagger();
    }
    if (dead) return death_decision();
    if ((result & kHitTouched) != 0) {
        // Only a mark is set here. The rush and the close attack read it on a later hitting frame
        // and cut over to their after-hit animation.
        spark();
        set_b(touched, 1);
        return;
    }
    // The reaction byte is set by the current action: 8 during a backstep, which ignores the hit,
    // and 4 on hitting frames, which turns it into a recoil.
    if (b(obj::hit_reaction) == 8) return;
    if (b(obj::hit_reaction) == 4) return react(kRecoil);
    if (frame_kind() == 2 || b(enraged) == 1) return flash();
    const BrawlerVariant& v = variant_of();
    // The draw comes last, so the random word advances only when a backstep is otherwise allowed.
    // It picks one of the mask's 16 bits, so a mask with four bits set would give a chance of 4 in
    // 16.
    if (b(action) != kAdvance && frame_kind() != 1 && b(window_closed) == 0 &&
        ((v.backstep_mask >> (draw(kRandom16, 14161) & 15)) & 1) != 0) {
        set_w(obj::vitality, w(vitality_before));
        set_b(action, kBackstep);
        set_b(obj::sub_state, 0);
        set_b(obj::sub_state2, 0);
        set_b(obj::sub_state3, 0);
        return;
    }
    stagger();
}

void window_countdown() {
    if (b(window_closed) != 1) return;
    // While the window is closed no new backstep can start. The count also runs during reactions
    // and under a freeze. It is lowered before the test, so a start value of 0 would wrap to 255
    // and last 256 frames.
    const uint8_t left = static_cast<uint8_t>(b(window_timer) - 1);
    set_b(window_timer, left);
    if (left == 0) set_b(window_closed, 0);
}

// ---- Actions (routine 2) ------------------------------------------------------------

void action_start_flags() {
    set_b(obj::hit_flags, kNormalFlags);
    set_b(obj::hit_reaction, 0);
    set_b(obj::draw_flags, 3);
}
void step(uint8_t s) { set_b(obj::sub_state, s); }
uint8_t timer_down() {
    // The timer is lowered before it is tested: 1 ends on the first call, while 0 wraps to 255 and
    // runs 256 calls.
    const uint8_t left = static_cast<uint8_t>(b(timer) - 1);
    set_b(timer, left);
    return left;
}
// The action is over: the next one is chosen.
void next_action(uint8_t walking_now) {
    step(0);
    set_b(walking, walking_now);
    choose();
}
void attack_set() {
    m68k_set_low_w(M68kRegs.D0, variant_of().attack_type);
    on_object(obj_set_attack);
}
void stop_x() {
    set_w(obj::vx, 0);
    set_w(obj::ax, 0);
}
// An attack's end: the next action, or the death decision with no vitality.
void attack_over(uint8_t walking_now) {
    // A hit on a guarded frame can take the last vitality and only flash, so the end of the attack
    // has to look again before choosing another action.
    if (w(obj::vitality) == 0) return death_decision();
    step(0);
    set_b(walking, walking_now);
    set_b(enraged, 0);
    set_w(obj::ax, 0);
    choose();
}

void walk() {
    if (b(obj::sub_state) == 0) {
        action_start_flags();
        set_w(obj::ax, 0);
        // With walking at 1 the stand and walk cycle is already playing and goes on without
        // restarting.
        if (b(walking) != 1) anim_set(kBrawlerStandWalk, 0);
        step(2);
    }
    anim_step();
    on_object(obj_move_xz);
    // Reach is tested only while the walk goes on. On its last frame choose() makes the same test.
    if (timer_down() != 0) return reach_test();
    next_action(1);
}

void hop_action() {
    switch (b(obj::sub_state)) {
    case 0:
        action_start_flags();
        set_w(obj::ax, 0);
        set_w(obj::vy, 448);
        set_w(obj::ay, static_cast<uint16_t>(-24));
        set_b(obj::shadow, 2);
        set_b(obj::direction, facing_left() ? 2 : 6);
        m68k_set_low_w(M68kRegs.D0, 27);
        on_object(obj_set_motion_table_a);
        anim_set(kBrawlerHop, 0);
        step(2);
        [[fallthrough]];
    case 2:
        on_object(obj_move_xy);
        // The body is in the air until its height falls below 0. It is then put back exactly on
        // the ground, fraction included, and rests for 8 frames.
        if (ws(obj::y_pixel) >= 0) {
            anim_step();
            return;
        }
        step(4);
        set_b(timer, 8);
        obj_set_l(g_o, obj::y, 0);
        anim_set(kBrawlerHop, 0);
        return;
    case 4:
        if (timer_down() != 0) return;
        // A death put off during the hop is taken here directly, whatever the frame's kind.
        if (w(obj::vitality) == 0) return death_now();
        set_b(obj::shadow, 0);
        next_action(0);
        return;
    default: return next_action(0);
    }
}

// The hitting frames of the rush and the close attack: tested against the
// players' bodies too.
void hitting_flags() {
    // Reset on each call, so the stronger flags last only as long as the animation marks a hitting
    // frame.
    set_b(obj::hit_flags, kNormalFlags);
    set_b(obj::hit_reaction, 0);
    if (!hitting_frame()) return;
    set_b(obj::hit_flags, kHittingFlags);
    set_b(obj::hit_reaction, 4);
}

void rush() {
    switch (b(obj::sub_state)) {
    case 0:
        action_start_flags();
        set_b(touched, 0);
        attack_set();
        set_b(obj::contact_effect, b(enraged) == 1 ? 1 : 0);
        anim_set(b(enraged) == 1 ? kBrawlerEnragedRush : kBrawlerRush, 0);
        step(2);
        return;
    case 2:
        if (!anim_step()) return;
        step(4);
        set_w(obj::vx, static_cast<uint16_t>(facing_left() ? -1536 : 1536));
        // The acceleration opposes the speed: 1536 lost at 96 a move reaches 0 after 16 moves. The
        // sign change that follows is what ends the rush.
        set_w(obj::ax, static_cast<uint16_t>(facing_left() ? 96 : -96));
        anim_set(kBrawlerRush, 2);
        return;
    case 4: {
        hitting_flags();
        if (hitting_frame() && b(touched) == 1) {
            step(6);
            set_b(obj::hit_flags, kNormalFlags);
            set_b(obj::hit_reaction, 0);
            stop_x();
            anim_set(kBrawlerAfterHit, 0);
            return;
        }
        anim_step();
        on_object(obj_move_x);
        // One frame in four spawns dust and skips the turn test, so the end of the rush can be
        // noticed a frame late.
        if ((frame_phase() & 3) == 0) return dust(kDustC);
        const int16_t vx = ws(obj::vx);
        if ((facing_left() && vx > 0) || (!facing_left() && vx < 0)) {
            step(6);
            set_b(obj::hit_flags, kNormalFlags);
            set_b(obj::hit_reaction, 0);
            stop_x();
            anim_set(kBrawlerRush, 5);
        }
        return;
    }
    case 6:
        if (anim_step()) attack_over(0);
        return;
    default: return next_action(0);
    }
}

void stand() {
    if (b(obj::sub_state) == 0) {
        action_start_flags();
        // Replaces the timer that choose() took from the action table, so a stand lasts 30 frames
        // unless the target comes into reach.
        set_b(timer, 30);
        anim_set(kBrawlerStandWalk, 0);
        step(2);
    }
    if (timer_down() != 0) return reach_test();
    next_action(1);
}

void advance() {
    if (b(obj::sub_state) == 0) {
        action_start_flags();
        set_b(timer, 64);
        set_w(obj::ax, 0);
        set_w(obj::vx, static_cast<uint16_t>(facing_left() ? -768 : 768));
        anim_set(kBrawlerAdvance, 0);
        step(2);
    }
    const int32_t camera = static_cast<int16_t>(a5_rw(kCameraX));
    const bool right = ws(obj::vx) > 0;
    // Only the edge ahead is tested: 416 pixels right of the camera when moving right, 32 left of
    // it when moving left. An advance begun beyond the edge behind it can therefore still come in.
    const bool inside = right ? x() <= camera + 416 : x() > camera - 32;
    // Step 0 runs on into this test, so a timer of 64 gives 63 moves of 3 pixels, 189 in all,
    // before the next choice.
    if (timer_down() != 0 && inside) {
        x_add(ws(obj::vx));
        if ((frame_phase() & 7) == 0) dust(kDustD);
        anim_step();
        return;
    }
    next_action(0);
}

void flicker() {
    if (b(enraged) != 1) return;
    set_b(obj::draw_flags, (b(obj::draw_flags) & ~1u) | (a5_rw(kModeFrames) & 1u));
}

void backstep() {
    switch (b(obj::sub_state)) {
    case 0: {
        set_b(obj::hit_flags, kNormalFlags);
        set_b(obj::hit_reaction, 8);
        // Starts as if the striker were on the left or level: face left and slide right. The test
        // below mirrors both, so the body always faces the striker while moving away.
        set_w(obj::vx, 1024);
        set_b(obj::flip, kFacingLeft);
        if (x() < player_x(player_record_checked(striker_record()))) {
            set_b(obj::flip, 0);
            set_w(obj::vx, static_cast<uint16_t>(-1024));
        }
        set_b(timer, 6);
        dust(kDustB);
        sound(kBackstepSound);
        set_b(enraged, 0);
        // The mask sets the chance of rage, one random bit out of 16. Rage shortens the pause,
        // gives the coming rush its other opening animation and lasts until attack_over() clears
        // it.
        if (((variant_of().enrage_mask >> (draw(kRandom1A, 32747) & 15)) & 1) != 0) set_b(enraged, 1);
        anim_set(kBrawlerBackstep, 0);
        step(2);
        return;
    }
    case 2:
        if (timer_down() == 0) {
            step(4);
            set_b(timer, b(enraged) == 1 ? 4 : 9);
        }
        // Also runs on the frame the timer ends, so six moves of 4 pixels carry the body 24 pixels
        // back.
        x_add(ws(obj::vx));
        flicker();
        return;
    case 4:
        if (timer_down() == 0) {
            set_b(obj::draw_flags, 3);
            // Closing the window stops the rush that follows from being broken off by another
            // backstep until the variant's count runs out.
            set_b(window_closed, 1);
            set_b(window_timer, variant_of().backstep_window);
            set_b(action, kRush);
            step(0);
            return;
        }
        flicker();
        return;
    default: return next_action(0);
    }
}

void close_attack() {
    switch (b(obj::sub_state)) {
    case 0:
        action_start_flags();
        set_b(touched, 0);
        attack_set();
        anim_set(kBrawlerCloseAttack, 0);
        step(2);
        return;
    case 2:
        hitting_flags();
        // touched comes from a hit test that ran after the action on an earlier frame, so the
        // switch follows the contact by at least one frame.
        if (hitting_frame() && b(touched) == 1) {
            step(4);
            set_b(obj::hit_flags, kNormalFlags);
            set_b(obj::hit_reaction, 0);
            anim_set(kBrawlerAfterHit, 0);
            return;
        }
        if (anim_step()) attack_over(0);
        return;
    case 4:
        if (anim_step()) attack_over(1);
        return;
    default: return next_action(0);
    }
}

void act() {
    // A freeze holds the action and its timers only. The map probe, hit tests, window count and
    // drawing below still run.
    if (a5_b(kFreezeByte) == 0) {
        switch (b(action)) {
        case kWalk: walk(); break;
        case kHop: hop_action(); break;
        case kRush: rush(); break;
        case kStand: stand(); break;
        case kAdvance: advance(); break;
        case kBackstep: backstep(); break;
        case kCloseAttack: close_attack(); break;
        default: next_action(0); break;  // an action byte no table names
        }
    }
    m68k_set_low_w(M68kRegs.D0, w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, w(obj::z_pixel));
    on_object(stage_map_probe);
    set_b(obj::hit_marker, 0);
    // The action above may already have started a death, and a hit test then could overwrite that
    // reaction.
    if (b(obj::routine) == 2 && (frame_phase() & 1) == 0) {
        hit_test();
        on_object(obj_offscreen_check);
    }
    window_countdown();
    draw_me();
}

// ---- Routine 4: hit reactions and the death --------------------------------------

uint8_t sub3() { return b(obj::sub_state2); }
void sub3_set(uint8_t s) { set_b(obj::sub_state2, s); }

// The action byte still holds the interrupted action, so callers must set a new one after this.
void back_to_play() {
    set_b(obj::routine, 2);
    step(0);
    set_b(obj::sub_state2, 0);
    set_b(obj::sub_state3, 0);
}

void stagger_branch() {
    switch (sub3()) {
    case 0: {
        set_b(timer, 6);
        set_b(obj::direction, kBrawlerStaggerDirections[draw(kRandom18, 21591) & 15]);
        set_b(obj::flip, kFacingLeft);
        if (x() < player_x(player_record_checked(striker_record()))) {
            set_b(obj::flip, 0);
            // Adding 8 selects the direction for a body knocked the other way.
            set_b(obj::direction, b(obj::direction) + 8u);
        }
        m68k_set_low_w(M68kRegs.D0, 33);
        on_object(obj_set_motion_table_a);
        dust(kDustA);
        anim_set(kBrawlerHurt, 0);
        sub3_set(2);
        break;
    }
    case 2:
        on_object(obj_move_xz);
        if (timer_down() == 0) {
            sub3_set(4);
            set_b(timer, 4);
            set_w(obj::x_pixel, static_cast<uint16_t>(x() - 1));
        }
        break;
    case 4:
        if (timer_down() == 0) {
            sub3_set(6);
            set_b(timer, 10);
        } else {
            // Shakes the body by the timer's parity. After the 1 pixel taken above, counts 3, 2
            // and 1 place it at -3, -1 and -3 from where the slide ended.
            set_w(obj::x_pixel, static_cast<uint16_t>(x() + ((b(timer) & 1) != 0 ? -2 : 2)));
        }
        break;
    case 6: {
        if (timer_down() != 0) break;
        back_to_play();
        set_b(walking, 0);
        // A nonzero entry is used as the action itself, without the action table or a reach test.
        // Zero leaves the decision to choose().
        const uint8_t entry = kBrawlerRecovery[difficulty_level_0_7()][draw(kRandom1A, 14161) & 15];
        if (entry != 0) {
            set_b(action, entry);
            face();
        } else {
            choose();
        }
        break;
    }
    default: back_to_play(); break;
    }
    draw_me();
}

// The flight's legs: host addresses into kBrawlerFlight.
uint32_t leg_address(int i) { return m68k_address(&kBrawlerFlight[i][0]); }

void death_branch() {
    // Read once at the start, so the later steps draw the body only on every second frame. Step 0
    // draws it regardless and returns.
    const bool drawn_now = (frame_phase() & 1) != 0;
    switch (sub3()) {
    case 0: {
        set_w(obj::vx, static_cast<uint16_t>(kBrawlerFlight[0][0]));
        set_w(leg_frames, static_cast<uint16_t>(kBrawlerFlight[0][1]));
        obj_set_l(g_o, next_leg, leg_address(1));
        set_b(obj::flip, kFacingLeft);
        if (x() < player_x(player_record_checked(striker_record()))) {
            set_b(obj::flip, 0);
            set_w(obj::vx, static_cast<uint16_t>(-kBrawlerFlight[0][0]));
        }
        set_w(obj::ax, 0);
        // Step 0 runs once per death, so there is a single draw for a drop.
        m68k_set_low_w(M68kRegs.D3, variant_of().drop_table);
        on_object(obj_drop_random);
        dust(kDustA);
        anim_set(kBrawlerHurt, 0);
        draw_me();
        sub3_set(2);
        return;
    }
    case 2: {
        // One unsigned test covers both edges: the flight goes on from 16 to 368 pixels right of
        // the camera. At 10 the sum is -6, which wraps to 65530 and ends it.
        const uint16_t on_screen = static_cast<uint16_t>(x() - static_cast<int16_t>(a5_rw(kCameraX)) - 16);
        bool landed = on_screen > 352;
        if (!landed) {
            on_object(obj_move_x);
            const uint16_t left = static_cast<uint16_t>(w(leg_frames) - 1);
            set_w(leg_frames, left);
            if (left == 0) {
                // The next leg, while the table holds one (the flight ends at
                // its end mark or at a leg address outside it).
                const uint32_t leg = obj_l(g_o, next_leg);
                const uint32_t first = leg_address(0);
                const bool inside = leg >= first && leg < first + sizeof kBrawlerFlight && (leg - first) % 4 == 0;
                const int16_t vx = inside ? static_cast<int16_t>(m68k_read_w(leg)) : -1;
                const int16_t frames = inside ? static_cast<int16_t>(m68k_read_w(leg + 2)) : -1;
                if (frames == -1) {
                    landed = true;
                } else {
                    set_w(obj::vx, static_cast<uint16_t>(facing_left() ? vx : -vx));
                    set_w(leg_frames, static_cast<uint16_t>(frames));
                    obj_set_l(g_o, next_leg, leg + 4);
                }
            }
        }
        if (landed) {
            sub3_set(4);
            anim_set(kBrawlerHurt, 1);
        }
        break;
    }
    case 4:
        // In this sequence the hitting mark only signals that the fall is over; the body then lies
        // for 30 frames.
        if (hitting_frame()) {
            sub3_set(6);
            set_b(timer, 30);
        }
        anim_step();
        break;
    case 6:
        if (timer_down() != 0) break;
        set_b(obj::routine, b(obj::routine) + 2u);
        {
            // No hit test runs in routine 4, so hit_result still holds the killing hit and its
            // player bits, which are combined with the variant's points.
            uint16_t award = static_cast<uint16_t>((w(obj::hit_result) & 0x300) + w(points));
            if (cheat_is_on(0) == 1) award = static_cast<uint16_t>(award + kCheatAwardShift);
            m68k_set_low_w(M68kRegs.D0, award);
            on_object(score_award_queue_push);
        }
        break;
    default: set_b(obj::routine, 6); break;
    }
    if (drawn_now) draw_me();
}

void hand_over_branch() {
    if (sub3() == 0) {
        set_b(timer, 32);
        set_b(obj::flip, x() >= player_x(player_record_checked(striker_record())) ? kFacingLeft : 0);
        anim_set(kBrawlerHurt, 0);
        sub3_set(2);
    }
    // Step 0 runs on into this count, so the item appears on the 32nd frame. The routine moves
    // from 4 to 6 and the next update removes the body.
    if (timer_down() == 0) {
        kit::item_at(g_o, ws(obj::x_pixel), ws(obj::y_pixel) + 32, ws(obj::z_pixel), b(item_kind));
        set_b(obj::routine, b(obj::routine) + 2u);
    }
    draw_me();
}

void recoil_branch() {
    anim_step();
    if (sub3() == 0) {
        set_w(obj::vx, static_cast<uint16_t>(facing_left() ? 1536 : -1536));
        set_b(timer, 5);
        dust(kDustB);
        sub3_set(2);
    }
    const uint8_t left = timer_down();
    // Moves on the last frame too: five steps of 6 pixels push the body back 30. The interrupted
    // attack's animation keeps playing meanwhile.
    x_add(ws(obj::vx));
    if (left == 0) {
        set_b(walking, 0);
        back_to_play();
        choose();
    }
    draw_me();
}

void reaction() {
    switch (b(obj::sub_state)) {
    case kStagger: stagger_branch(); break;
    case kDeath: death_branch(); break;
    case kHandOver: hand_over_branch(); break;
    case kRecoil: recoil_branch(); break;
    default: set_b(obj::routine, 6); break;
    }
    m68k_set_low_w(M68kRegs.D0, w(obj::x_pixel));
    m68k_set_low_w(M68kRegs.D1, w(obj::z_pixel));
    on_object(stage_map_probe);
    // Bit 0 is set again on each frame and cleared only while the flash count runs, so a flash of
    // 3 covers three frames. The branch has already queued its drawing by now.
    set_b(obj::draw_flags, b(obj::draw_flags) | 1u);
    if (b(brawler::flash) != 0) {
        set_b(brawler::flash, b(brawler::flash) - 1u);
        set_b(obj::draw_flags, b(obj::draw_flags) & ~1u);
    }
    window_countdown();
}

// ---- Routines 0 and 6 ---------------------------------------------------------------

void setup() {
    set_b(obj::routine, 2);
    // These bytes steer later decisions and may hold values from the slot's earlier use.
    for (uint32_t f : {timer, action, walking, item_kind, brawler::flash, enraged, window_closed, window_timer, touched})
        set_b(f, 0);
    set_b(obj::draw_flags, 3);
    const BrawlerVariant& v = variant_of();
    set_b(obj::palette, v.palette);
    set_w(points, v.points);
    m68k_set_low_w(M68kRegs.D0, v.vitality_type);
    on_object(obj_set_vitality);
    // choose() reads the stored target and facing, so face() has to fill them in first. The body
    // is not drawn on this frame.
    face();
    choose();
}

// The spawner that counts this body loses one (not below 0), while that
// slot is still a live object.
void removal() {
    const uint32_t counter = obj_l(g_o, spawner);
    // The stored address is checked to lie within the image for a whole object before anything is
    // read through it.
    if (counter != 0 && image_contains(counter, kObjectBytes) && obj_b(counter, obj::active) != 0) {
        const uint16_t n = obj_w(counter, spawner_count);
        if (n != 0) obj_set_w(counter, spawner_count, n - 1u);
    }
    on_object(obj_free_a);
}

}  // namespace

void brawler8_update() {
    g_o = M68kRegs.A0;
    g_d7 = m68k_low_w(M68kRegs.D7);
    // The whole long is kept for the runner, since called routines may use D7, while g_d7 holds
    // only the low word needed for the frame parity.
    const int32_t d7 = M68kRegs.D7;
    switch (b(obj::routine)) {
    case 0: setup(); break;
    case 2: act(); break;
    case 4: reaction(); break;
    default: removal(); break;
    }
    M68kRegs.A0 = g_o;
    M68kRegs.D7 = d7;
}

}  // namespace tallowmere
