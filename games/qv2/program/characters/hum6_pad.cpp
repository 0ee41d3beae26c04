/*
 * Runs character 6 under a human player through routines that hum6_init puts in a descriptor and
 * installs. The stand, crouch and jump checks read newly pressed buttons and choose a variant; for
 * the ground attacks, hum6_main then advances that choice frame by frame. A command grab that
 * catches sets action 6 and phase 0 instead, which hum6_special plays as a leap. State between
 * frames lives in the fighter record, partly in Hum6Work laid over char_work. The ground checks
 * leave step at 0, because the running routines use it to set up their animation once.
 */
#include "games/qv2/program/characters/hum6_pad.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char6/char6_moves.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/run/stage_order.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/qv2/program/characters/move_anims.h"
#include "games/qv2/program/characters/move_number_module.h"
#include "games/qv2/program/characters/pad_inputs.h"

namespace qv2 {

using galvo::FighterRecord;

// Our random-pick values (the first edition's table is character data).
const uint8_t kHum6RandomPicks[32] = {3, 5, 4, 6, 3, 7, 5, 4, 6, 3, 5, 7, 4, 3, 6, 5,
                                      4, 7, 3, 5, 6, 4, 3, 7, 5, 6, 4, 3, 7, 5, 4, 6};
// Frames a hold may last, by hold row: 0 and 1 are the standing medium and heavy punch grabs, 2
// and 3 the crouching ones. Only the standing heavy grab is shorter.
const uint16_t kHum6HoldTimes[4] = {180, 150, 180, 180};

namespace {

constexpr uint16_t kAttackButtons = 0xfc, kPunches = 0x94, kCloseBits = 0xB000, kRawRight = 0x2000;
constexpr uint16_t kPunchPairs[3] = {0x90, 0x14, 0x84};
// A bit mask indexed by a random number from 0 to 31. Eight of its 32 bits are set, so a quarter
// of the indexes choose the command grab.
constexpr uint32_t kGrabPicks = 0x22844224u;
constexpr uint8_t kWindowOpen = 5, kStanceVariant = 8, kStanceSet = 32;
constexpr int32_t kStanceStartSound = 71, kLeapSound = 71, kLeapFallSound = 39;
constexpr int16_t kGrabBox[4] = {-47, 56, 64, 63};
constexpr int16_t kAttackBox[4] = {-37, 53, 37, 16};
constexpr int kGrabBoxIndex = 11;
// Each pair is indexed by attack_button: punches first, kicks second.
constexpr uint8_t kStandSets[2] = {32, 33}, kCrouchSets[2] = {34, 35}, kJumpSets[2] = {36, 37};
constexpr uint8_t kLeapSet = 38;
constexpr int16_t kLeapVx = 256, kLeapVy = 2048, kLeapGravity = 72;
// The leap's contact: the stop, the throw (reaction, code, sound) and the
// bounce back off the thrown fighter.
constexpr uint8_t kContactStop = 12, kContactReaction = 1, kContactCode = 16;
constexpr int32_t kContactSound = 46;
constexpr int16_t kBounceVx = 640, kBounceVy = 768;
// The grabs' hold: the struggle of rows 0 to 3 (35; 12 and 5), our
// drain numbers.
constexpr HoldNumbers kHold = {35, 12, 5, 10, 2, 32, 86, 41};

FighterRecord& fighter() { return *galvo::hot_state().current_fighter.get(); }

void set_box(FighterRecord& f, const int16_t (&box)[4]) {
    for (int k = 0; k < 4; ++k) f.throw_box[k] = box[k];
}

// A grabbing attack's try with the first edition's box.
bool grab_try(FighterRecord& f, int box) {
    // Written before every try, because the command grab puts a different box in the same field.
    set_box(f, kAttackBox);
    return galvo::throw_try(box) != 0;
}

// Only records the hold; hold_run sets it up on its first frame, so the caller must have left step
// at 0.
void hold(Hum6Work& w, uint8_t row) {
    w.hold_row = row;
    w.hold_time = kHum6HoldTimes[row & 3];
    w.holding = 1;
}

// The standing punch or kick of the current strength: its variant, a grab
// where the distance and the throw let it.
void stand_attack(FighterRecord& f, Hum6Work& w) {
    // Clears what an earlier crouching grab left, since hum6_main picks the low or standing throw
    // by this flag.
    w.grab_low = 0;
    const bool close = (f.buttons & kCloseBits) != 0;
    const int16_t d = f.gap;
    const uint8_t s = f.strength;
    if (f.attack_button == 0) {
        if (s == 0) {
            f.attack_variant = 0;
            return;
        }
        const int first_box = s == 1 ? 0 : 2;
        // The nearer throw is tried first. If it is out of range or refused, the hold below still
        // gets its chance, then the plain punch. A heavy punch at gap 50 with a close bit held
        // skips box 2 and tries box 3; if that catches, it becomes variant 7 with hold row 1, 150
        // frames.
        if (close && d <= 40 && grab_try(f, first_box)) {
            f.attack_kind = 3;
            f.attack_variant = s == 1 ? 4 : 6;
            return;
        }
        if (close && d < 57 && grab_try(f, first_box + 1)) {
            f.attack_kind = 3;
            hold(w, s == 1 ? 0 : 1);
            f.attack_variant = s == 1 ? 5 : 7;
            return;
        }
        f.attack_variant = s == 1 ? 2 : 3;
        return;
    }
    if (s == 0) {
        f.attack_variant = 0;
        return;
    }
    if (close && d <= 48 && grab_try(f, s == 1 ? 4 : 5)) {
        f.attack_kind = 3;
        f.attack_variant = s == 1 ? 6 : 7;
        return;
    }
    // No grab caught, so the gap alone picks the kick: at 56 a medium one takes variant 2, at 57
    // variant 3.
    f.attack_variant = s == 1 ? (d < 57 ? 2 : 3) : (d < 57 ? 5 : 4);
}

// The stance flag, not the attack kind, is what routes the following frames to stance_run.
uint8_t stance_begin(FighterRecord& f, Hum6Work& w) {
    f.special_taken = 0;
    f.attack_kind = 0;
    f.attack_variant = kStanceVariant;
    f.step = 0;
    w.stance = 1;
    galvo::sound_play(0, kStanceStartSound, f.side);
    return 1;
}

void stance_run(FighterRecord& f, Hum6Work& w) {
    if (f.step == 0) {
        ++f.step;
        f.set_count(0);
        // Shares hold_time with the grabs' hold; hum6_main runs one or the other, so the two uses
        // do not overlap.
        w.hold_time = kHum6StanceFrames;
        galvo::player_anim_set(kStanceSet, kStanceVariant);
        galvo::cpu_level_points_add();
        return;
    }
    // The zero test comes first so the unsigned counter cannot wrap. Set to 60, it ends the stance
    // on the 60th call after the set-up.
    if (w.hold_time == 0 || --w.hold_time == 0) {
        w.stance = 0;
        w.window = 0;
        return galvo::player_to_stand();
    }
    // Timed by the global frame counter, so the sound comes every 16 frames but its first beat
    // depends on when the stance began.
    if ((galvo::frame_counter & 15) == 0) galvo::sound_play(0, kHum6StanceSound, f.side);
    galvo::player_anim_step();
}

void attack_run(FighterRecord& f, Hum6Work& w, const uint8_t (&sets)[2], bool crouch) {
    if (f.step == 0) {
        galvo::attack_swing_sound(f.strength);
        f.step = 1;
        galvo::player_anim_set(sets[f.attack_button & 1], f.attack_variant);
        return;
    }
    // Negative frame flags end the attack. The window is closed here, and the stand check opens it
    // again on a frame without a new press.
    if (f.frame_flags() < 0) {
        held_throw_end();
        w.window = 0;
        return crouch ? galvo::player_to_crouch() : galvo::player_to_stand();
    }
    galvo::player_anim_step();
}

// A grab that caught into a hold: the grab's animation, the struggle set
// up, then the hold for its row's time or until the opponent escapes, with
// the drains (our numbers); its end goes to stand or crouch.
void hold_run(FighterRecord& f, Hum6Work& w) {
    const bool crouch = w.hold_row >= 2;  // rows 2 and 3 are the crouching grabs'
    if (f.step == 0) {
        f.step = 1;
        galvo::player_anim_set((crouch ? kCrouchSets : kStandSets)[f.attack_button & 1], f.attack_variant);
        hold_start(kHold);
        return;
    }
    // A negative result means the hold is over, so the sign must be tested before the value goes
    // back into the unsigned hold_time.
    const int left = hold_frame(f, w.hold_time, kHold);
    if (left >= 0) {
        w.hold_time = uint16_t(left);
        return;
    }
    w.holding = 0;
    w.window = 0;
    held_throw_end();
    crouch ? galvo::player_to_crouch() : galvo::player_to_stand();
}

}  // namespace

// A view of the record's own bytes, not a copy: writes through it last until the next frame. The
// struct must keep fitting in char_work.
Hum6Work& hum6_work(FighterRecord& f) { return *reinterpret_cast<Hum6Work*>(f.char_work); }

int32_t hum6_command_grab(uint8_t strength) {
    FighterRecord& f = fighter();
    Hum6Work& w = hum6_work(f);
    set_box(f, kGrabBox);
    // The window was set to 5 by the stand check and loses one on each unfrozen frame of
    // hum6_main, so a grab is possible only shortly after a frame without a press.
    if (galvo::player_special_gate() != 0 || w.window == 0) return 0;
    const int32_t caught = galvo::throw_try(kGrabBoxIndex);
    if (!caught) return 0;
    // Kept for the leap, which starts frames later when the pad may have changed: 0 leaps with
    // positive vx, 1 with negative.
    w.direction = (f.buttons & kRawRight) ? 0 : 1;
    f.strength = strength;
    f.action() = 6;
    w.special_phase = 0;
    f.step = 0;
    f.substep() = 0;
    f.attacking = 1;
    return caught;
}

uint8_t hum6_attack_stand() {
    FighterRecord& f = fighter();
    Hum6Work& w = hum6_work(f);
    const uint16_t pressed = f.buttons_new & kAttackButtons;
    if (!pressed) {
        w.window = kWindowOpen;
        return 0;
    }
    w.stance = 0;
    ++galvo::round_work.attack_counter;
    w.holding = 0;
    // Must run before the tests below, which read the attack button and strength of this press.
    galvo::player_attack_button();
    f.attack_kind = 0;
    f.step = 0;
    if (f.attack_button == 1 || !(pressed & kPunches)) {
        stand_attack(f, w);
        return 1;
    }
    const bool rare = galvo::rare_chance() != 0;
    // The random byte is drawn only on a rare chance. A rare punch that misses the mask goes on to
    // the stance, not to the normal punch.
    if (rare && ((kGrabPicks >> (galvo::random_byte() & 31)) & 1)) {
        const uint8_t s = f.strength;
        // The stronger the punch, the lower the limit: a combo_count of 10 still allows the medium
        // grab but not the heavy one. The result is 0 because the grab sets its own action.
        if (s == 0 || (s == 1 && w.combo_count < 11) || (s == 2 && w.combo_count < 9)) hum6_command_grab(s);
        return 0;
    }
    bool pair = false;
    // Both bits of a pair must be new on the same frame: 0x90 matches, 0x10 alone does not.
    for (uint16_t p : kPunchPairs) pair |= (pressed & p) == p;
    if (!rare && !pair) {
        stand_attack(f, w);
        return 1;
    }
    return stance_begin(f, w);
}

uint8_t hum6_attack_crouch() {
    FighterRecord& f = fighter();
    Hum6Work& w = hum6_work(f);
    if (!(f.buttons_new & kAttackButtons)) return 0;
    ++galvo::round_work.attack_counter;
    w.holding = 0;
    galvo::player_attack_button();
    f.attack_kind = 1;
    f.step = 0;
    const uint8_t s = f.strength;
    w.grab_low = 1;
    if (f.attack_button == 0 && s != 0) {
        // Unlike the standing grabs, these need no direction held. A heavy punch at gap 50 tries
        // box 10 and, if caught, holds with row 3 for 180 frames.
        if (f.gap <= 40 && grab_try(f, s == 1 ? 6 : 9)) {
            f.attack_kind = 3;
            f.attack_variant = s == 1 ? 3 : 4;
            return 1;
        }
        if (f.gap < 57 && grab_try(f, s == 1 ? 8 : 10)) {
            f.attack_kind = 3;
            hold(w, s == 1 ? 2 : 3);
            f.attack_variant = s == 1 ? 5 : 6;
            return 1;
        }
    }
    f.attack_variant = s;
    return 1;
}

int8_t hum6_attack_jump() {
    FighterRecord& f = fighter();
    if (!(f.buttons_new & kAttackButtons)) return 0;
    ++galvo::round_work.attack_counter;
    galvo::player_attack_button();
    galvo::attack_swing_sound(f.strength);
    if (f.attack_button == 1 && f.strength == 0) {
        // The light kick has its own numbers. The other attacks use two variants per strength, the
        // odd one while moving sideways: a moving heavy punch gives 2 * 2 + 1 = 5.
        f.attack_variant = f.vx != 0 ? 3 : 0;
    } else {
        f.attack_variant = uint8_t(2 * f.strength + (f.vx != 0 ? 1 : 0));
    }
    galvo::player_anim_set(kJumpSets[f.attack_button & 1], f.attack_variant);
    return 1;
}

// The leaping special after the command grab: start, rise, fall to the
// landing, the contact with its throw, the bounce back, the end.
void hum6_special() {
    FighterRecord& f = fighter();
    Hum6Work& w = hum6_work(f);
    switch (w.special_phase) {
    case 0:
        ++w.special_phase;
        galvo::player_anim_set(kLeapSet, 0);
        ++galvo::round_work.attack_counter;
        galvo::cpu_level_points_add();
        galvo::sound_play(0, kLeapSound, f.side);
        return;
    case 1:
        // The leap waits for the animation frame that carries an event code, so its take-off
        // follows the animation rather than a frame count.
        if ((f.frame_flags() & 0xFF) != 0) {
            ++w.special_phase;
            f.airborne = 1;
            f.vx = int16_t(w.direction ? -kLeapVx : kLeapVx);
            f.vy = kLeapVy;
            f.ay = kLeapGravity;
        }
        galvo::player_anim_step();
        return;
    case 2:
        f.x += int32_t(f.vx) * 256;
        f.y += int32_t(f.vy) * 256;
        // The position moves by the old speed before gravity is taken off. From 2048 at 72 a
        // frame, vy first turns negative on the 29th frame (-40), and landing is not tested before
        // that.
        f.vy = int16_t(f.vy - f.ay);
        if ((f.frame_flags() & 0xFF) != 0) galvo::sound_play(0, kLeapFallSound, f.side);
        if (f.vy < 0 && galvo::player_land_check()) {
            ++w.special_phase;
            galvo::player_anim_set(kLeapSet, 1);
            return;
        }
        galvo::player_anim_step();
        return;
    case 3: {
        // The contact: both fighters stop for 12 frames, the throw lands on
        // the held opponent, and the fighter bounces back off it.
        ++w.special_phase;
        FighterRecord& o = *f.opponent.get();
        f.hit_stop = o.hit_stop = kContactStop;
        galvo::throw_finish_fx(kContactReaction, f.facing, kContactCode, f.strength, 0, 0, kContactSound);
        f.airborne = 1;
        f.vx = int16_t(f.facing == 1 ? -kBounceVx : kBounceVx);
        f.vy = kBounceVy;
        f.ax = 0;
        f.ay = kLeapGravity;
        return;
    }
    case 4:
        // The bounce: along its speeds to the landing.
        f.x += int32_t(f.vx) * 256;
        f.y += int32_t(f.vy) * 256;
        f.vy = int16_t(f.vy - f.ay);
        // The same motion with a lower start: 768 falls below zero on the 11th frame, so the
        // bounce is much shorter than the leap.
        if (f.vy < 0 && galvo::player_land_check()) ++w.special_phase;
        galvo::player_anim_step();
        return;
    default:
        f.airborne = 0;
        f.vx = f.vy = f.ay = 0;
        held_throw_end();
        w.window = 0;
        galvo::player_to_stand();
        return;
    }
}

void hum6_main() {
    FighterRecord& f = fighter();
    // A hit stop freezes everything below, including the window and the hold's time.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    Hum6Work& w = hum6_work(f);
    if (w.window != 0) --w.window;
    // Stance and hold are tested before the kind: the stance carries kind 0 and would run as a
    // standing attack, and a hold carries kind 3 and would run as a throw.
    if (w.stance) return stance_run(f, w);
    if (w.holding) return hold_run(f, w);
    switch (f.attack_kind) {
    case 0: return attack_run(f, w, kStandSets, false);
    case 1: return attack_run(f, w, kCrouchSets, true);
    default: {
        // A grab that caught without a hold: the engine's throw of its
        // variant (the jumping slam, the turn-around and kick throws, the
        // low throws).
        const bool low = w.grab_low != 0;
        uint8_t frozen = w.slam_frozen;
        const bool ran = galvo::char6_grab_body(f, low, frozen, false);
        // Written back before the early return, so the slam's freeze carries over to the next
        // frame.
        w.slam_frozen = frozen;
        if (ran) return;
        return attack_run(f, w, low ? kCrouchSets : kStandSets, low);
    }
    }
}

void hum6_random_pick() {
    FighterRecord& f = fighter();
    // The mask keeps the index inside the 32-entry table.
    hum6_work(f).pick = kHum6RandomPicks[galvo::random_byte() & 31];
}

void hum6_init() {
    // Built once on the first call and kept for the program's life; later calls only install it
    // again.
    static const galvo::PadDescriptor kPad = [] {
        galvo::PadDescriptor d{};
        d.init = hum6_init;
        d.stand_check = hum6_attack_stand;
        d.crouch_check = hum6_attack_crouch;
        d.air_check = hum6_attack_jump;
        d.special_move = hum6_special;
        d.normal_attack = hum6_main;
        return with_move_anims(d);
    }();
    galvo::descriptor_install(kPad, 6);
}

}  // namespace qv2
