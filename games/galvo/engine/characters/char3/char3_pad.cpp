/*
 * Connects a pad-driven character 3 to the engine. The init routine installs a table of handlers.
 * The input handler runs two charge recognisers, whose progress lives in the fighter's work area.
 * A completed charge starts its special at once if the gate is open, and otherwise waits in the
 * fighter's buffer fields for the move-end check. The stand, crouch and air checks turn an attack
 * button into a kind and a variant, and the two move handlers then run the chosen body frame by
 * frame.
 */
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char3/char3_moves.h"
#include "games/galvo/engine/characters/charge_commands.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint16_t kRelBack = 0x2000, kRelForward = 0x8000, kDown = 0x4000, kUp = 0x1000;
constexpr uint16_t kDirectionHeld = 0xb000;  // up, right or left
// Up alone (0x1000) masks to zero here, so holding only up gives a plain jump attack and no air
// throw attempt.
constexpr uint16_t kAirThrowDirections = 0xe000;  // right, down or left

// Back held 60 frames, then exactly forward and a punch; down held 65, then
// any up and a kick. Three strength levels, the first 8 frames, the others 2.
const ChargeRule kBackCharge = {kRelBack, kRelForward, true, kPunchButtons, char3_release_windows,
                                kChar3Levels, 1, kChar3BackCharge};
const ChargeRule kDownCharge = {kDown, kUp, false, kKickButtons, char3_release_windows, kChar3Levels, 1,
                                kChar3DownCharge};
static_assert(kChar3FirstLevel == kChargeButtonTimer, "the first level's frames are the charge's button timer");

// While the fighter's own projectile is out this returns before writing anything, so an earlier
// buffered special survives. Otherwise the buffer is filled first, and a gate result of zero
// starts the special in the same frame.
bool projectile_complete(FighterRecord& f, uint8_t s) {
    if (f.own_projectile.get() != nullptr) return false;
    f.buffered_special = 0;
    f.buffered_strength = s;
    if (player_special_gate() == 0) {
        char3_special_start(f, 0, char3_work(f).back_strength);
        return true;
    }
    // Marks the buffer as claimed for this frame, so that leap_complete, which runs later in the
    // same frame, does not overwrite the projectile.
    if (f.special_buffer_ok) f.special_taken = 1;
    return false;
}

// Unlike the projectile, the leap does not depend on a projectile being out. A claimed buffer is
// left alone, but the gate is still tried.
bool leap_complete(FighterRecord& f, uint8_t s) {
    if (!f.special_taken) {
        f.buffered_special = 1;
        f.buffered_strength = s;
    }
    if (player_special_gate() != 0) return false;
    char3_special_start(f, 1, char3_work(f).down_strength);
    return true;
}

void back_charge(FighterRecord& f) {
    Char3Work& w = char3_work(f);
    ChargeFields c{w.back_step, w.back_timer, w.back_window, w.back_level_timer, w.back_levels};
    charge_step(f, kBackCharge, c, w.back_strength, projectile_complete);
    // The levels left by the step are stored back by hand, so the next frame continues from them.
    w.back_levels = int8_t(c.allow);
}

void down_charge(FighterRecord& f) {
    Char3Work& w = char3_work(f);
    ChargeFields c{w.down_step, w.down_timer, w.down_window, w.down_level_timer, w.down_levels};
    charge_step(f, kDownCharge, c, w.down_strength, leap_complete);
    w.down_levels = int8_t(c.allow);
}

}  // namespace

void char3_pad_init() {
    // Built once, on the first call; later calls install the same table again.
    static const PadDescriptor kPad = [] {
        PadDescriptor p = pad_descriptor(char3_pad_init, char3_data());
        p.stand_check = char3_stand_check;
        p.crouch_check = char3_crouch_check;
        p.air_check = char3_air_check;
        p.move_end_check = char3_move_end_check;
        p.input_track = char3_input_track;
        p.special_move = char3_special_move;
        p.normal_attack = char3_normal_attack;
        p.victory = char3_victory;
        return p;
    }();
    descriptor_install(kPad, 3);
    character_projectiles_enter(3);
    Char3Work& w = char3_work(char3_fighter());
    // Both recognisers restart from their first step. The ending step must be cleared too: left at
    // 2, the victory ending would do nothing.
    w.back_step = 0;
    w.ending_step = 0;
    w.down_step = 0;
}

uint8_t char3_stand_check() {
    FighterRecord& f = char3_fighter();
    if (!player_attack_button()) return 0;
    f.attack_kind = 0;
    ++round_work.attack_counter;
    // Down is not in the mask, so only up, left or right counts as a held direction for the
    // choice.
    const Char3Choice c = char3_stand_choice(f, (f.buttons & kDirectionHeld) != 0);
    f.attack_variant = c.variant;
    // A negative swing means that no swing sound is played here.
    if (c.swing >= 0) attack_swing_sound(c.swing);
    return 1;
}

uint8_t char3_crouch_check() {
    FighterRecord& f = char3_fighter();
    if (!player_attack_button()) return 0;
    f.attack_kind = 1;
    ++round_work.attack_counter;
    const Char3Choice c = char3_crouch_choice(f);
    f.attack_variant = c.variant;
    if (c.swing >= 0) attack_swing_sound(c.swing);
    return 1;
}

// Returns 0 for no attack, 1 for a jump attack and -1 when an air throw has taken hold.
int8_t char3_air_check() {
    FighterRecord& f = char3_fighter();
    if (!player_attack_button()) return 0;
    f.attack_kind = 2;
    ++round_work.attack_counter;
    Char3Work& w = char3_work(f);
    const bool kick = (f.attack_button & 1) != 0;
    // The throw attempt stands last, so it is made only with a nonzero strength, a suitable height
    // and a held direction.
    if (f.strength != 0 && char3_air_throw_height(f) && (f.buttons & kAirThrowDirections) != 0 &&
        throw_try_air(kick ? 3 : 2)) {
        (kick ? w.kick_air_throw : w.punch_air_throw) = 1;
        f.attack_variant = kick ? 1 : 0;
        f.action() = 5;
        f.step = 0;
        f.substep() = 0;
        return -1;
    }
    const Char3Choice c = char3_jump_choice(f);
    f.attack_variant = c.variant;
    attack_swing_sound(c.swing);
    // The jump attack sets its animation here, while the stand and crouch checks leave theirs to
    // later code.
    player_anim_set(kick ? 37 : 36, f.attack_variant);
    return 1;
}

uint8_t char3_move_end_check() {
    FighterRecord& f = char3_fighter();
    if (!f.special_buffer_ok) return 0;
    // The projectile is tested again because one may be out by the time the move ends; a buffered
    // leap skips this test.
    if (f.buffered_special == 0 && f.own_projectile.get() != nullptr) return 0;
    if (player_special_gate() != 0) return 0;
    char3_special_start(f, uint8_t(f.buffered_special == 0 ? 0 : 1), f.buffered_strength);
    return 1;
}

void char3_input_track() {
    FighterRecord& f = char3_fighter();
    // The claim lasts one frame. It must be cleared before the recognisers run, and the back
    // charge must run first for its claim to hold against the down charge.
    f.special_taken = 0;
    back_charge(f);
    down_charge(f);
}

void char3_special_move() {
    FighterRecord& f = char3_fighter();
    // Hit stop freezes the move: with a count of 3, three calls only count down and the fourth
    // runs the body.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    Char3Work& w = char3_work(f);
    if (w.special_kind == 0) {
        char3_projectile_body(f, uint8_t(w.projectile_strength));
    } else {
        char3_leap_body(f, uint8_t(w.leap_strength));
    }
}

void char3_normal_attack() {
    FighterRecord& f = char3_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    char3_attack_body(f);
}

}  // namespace galvo
