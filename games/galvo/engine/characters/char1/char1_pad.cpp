// Character 1's pad-driven module: its init, the attack checks, the charge
// recognisers and the rapid-press counter, the buffered start and the
// special moves' bodies.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char1/char1_moves.h"
#include "games/galvo/engine/characters/charge_commands.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

// Down (0x4000) is left out, so holding only down never turns a medium or heavy button into a
// throw try.
constexpr uint16_t kDirectionHeld = 0xb000;  // up, right or left
// The back and forward names fit facing 0; rapid_body reads the same 0x2000 bit as forward when
// facing is 1.
constexpr uint16_t kBack = 0x2000, kForward = 0x8000, kDown = 0x4000, kUpAlone = 0x1000;
constexpr int kRapidPresses = 4;
constexpr int32_t kRapidSound = 71;
// Calls the rapid punches go on without an accepted new punch, counted down in rapid_timer.
constexpr int8_t kRapidKeep = 15;
constexpr int32_t kDriftForward = 0x12000, kDriftBack = 0xA000;

// The starts of the three specials.
void special_begin(FighterRecord& f, uint8_t kind) {
    f.action() = 6;
    f.step = 0;
    f.substep() = 0;
    f.attacking = 1;
    // The kind uses the same numbers as buffered_special: 0 dive, 1 rapid punches, 2 rising.
    // char1_special_move picks the body by it, so the two numberings must stay in step.
    char1_work(f).special_kind = kind;
}
void dive_start(FighterRecord& f, uint8_t strength) {
    Char1Work& w = char1_work(f);
    w.dive_strength = strength;
    // Clearing special_started makes char1_special_move run its first-frame setup again for this
    // dive.
    w.special_hit = w.special_started = 0;
    // The charge is spent here, so the next dive needs a new hold of back.
    w.back_step = 0;
    special_begin(f, 0);
    ++round_work.attack_counter;
}
void rising_start(FighterRecord& f, uint8_t strength) {
    char1_work(f).rising_strength = strength;
    char1_work(f).down_step = 0;
    special_begin(f, 2);
    ++round_work.attack_counter;
}
void rapid_start(FighterRecord& f, uint8_t strength) {
    char1_work(f).rapid_strength = strength;
    special_begin(f, 1);
}

// A recognised command: buffered (unless one was already taken this
// frame), then started when the gate lets it.
bool command_complete(FighterRecord& f, uint8_t number, uint8_t strength, void (*start)(FighterRecord&, uint8_t)) {
    // The buffer is filled before the gate is tested, so a command that comes too early is still
    // there for char1_move_end_check to start later.
    if (!f.special_taken) {
        f.buffered_special = number;
        f.buffered_strength = strength;
    }
    if (player_special_gate() == 0) {
        start(f, strength);
        return true;
    }
    // Set only when the command had to wait and buffering is allowed. Commands completed later in
    // the same frame then leave the buffer alone, so the first one keeps its place.
    if (f.special_buffer_ok) f.special_taken = 1;
    return false;
}
bool dive_complete(FighterRecord& f, uint8_t s) { return command_complete(f, 0, s, dive_start); }
bool rising_complete(FighterRecord& f, uint8_t s) { return command_complete(f, 2, s, rising_start); }

// Hold back, then forward with a punch, starts the dive; hold down, then up with a kick, starts
// the rising move. Each rule reads its own row of windows.
const ChargeRule kBackCharge = {kBack, kForward, false, kPunchButtons, char1_charge_windows[0], 3, 1};
const ChargeRule kDownCharge = {kDown, kUpAlone, true, kKickButtons, char1_charge_windows[1], 3, 1};

void back_charge(FighterRecord& f) {
    Char1Work& w = char1_work(f);
    ChargeFields c{w.back_step, w.back_charge, w.back_window, w.back_button_timer, w.back_button_allow};
    charge_step(f, kBackCharge, c, w.back_strength, dive_complete);
    // The allowance is put back by hand, so that the next frame goes on from the value charge_step
    // left.
    w.back_button_allow = c.allow;
}

void down_charge(FighterRecord& f) {
    Char1Work& w = char1_work(f);
    ChargeFields c{w.down_step, w.down_charge, w.down_window, w.down_button_timer, w.down_button_allow};
    charge_step(f, kDownCharge, c, w.down_strength, rising_complete);
    w.down_button_allow = int8_t(c.allow);
}

void rapid_count(FighterRecord& f) {
    Char1Work& w = char1_work(f);
    RapidFields r{w.rapid_new, w.rapid_step, w.press};
    const int s = rapid_presses_step(f, r, kRapidPresses);
    // Stored before the command is handled, because rapid_body reads the same new bits to decide
    // whether the punches go on.
    w.rapid_new = r.new_bits;
    // A negative result means no command this frame; otherwise it is the strength, 0 to 2.
    if (s >= 0) command_complete(f, 1, uint8_t(s), rapid_start);
}

// The rapid punches: kept going by new punches in time, drifting with the
// stick held sideways.
void rapid_body(FighterRecord& f) {
    Char1Work& w = char1_work(f);
    // Steps: 0 sets the animation, 1 waits for its first flagged frame, 2 is the loop that new
    // punches keep alive, 3 plays the ending.
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(kChar1RapidSet, w.rapid_strength);
        return;
    case 1:
        player_anim_step();
        if (f.frame_flags() != 0) {
            f.step = 2;
            cpu_level_points_add();
            w.rapid_timer = kRapidKeep;
        }
        return;
    case 2: {
        if (frame_last(f)) sound_play(0, kRapidSound, f.side);
        // A decided round ends the loop even if punches keep coming. In the air the move goes into
        // a fall and skips the ending animation.
        if (round_work.round_winner != 0 || w.rapid_timer <= 0) {
            f.drift_dir = 0;
            if (f.airborne) {
                player_move_end_fall();
                return;
            }
            f.step = 3;
            // The endings lie three variants after the loops, so strength 2 ends with variant 5.
            // The strength is the one last switched to, not the one the move began with.
            player_anim_set(kChar1RapidSet, uint8_t(w.rapid_strength + 3));
            return;
        }
        const int s = rapid_new_punch(w.rapid_new);
        // Stronger punches must come sooner: light counts while the timer is above 0, medium above
        // 3, heavy above 6. A heavy punch at timer 6 is refused, and that frame still costs one
        // count.
        if (s >= 0 && w.rapid_timer > 3 * s) {
            w.rapid_timer = kRapidKeep;
            if (s != w.rapid_strength) {
                w.rapid_strength = uint8_t(s);
                // The animation changes only when the strength does; a repeat of the same strength
                // just refills the timer.
                char1_rapid_switch(w.rapid_strength);
            }
        } else {
            --w.rapid_timer;
        }
        int32_t dx = 0;
        const uint16_t sideways = f.buttons & 0xa000;
        // Up or down held together with a side stops the drift.
        if (sideways != 0 && (f.buttons & 0x5000) == 0) {
            // With facing 1, 0x2000 is forward; with facing 0, it is back. Forward drift is
            // faster, 0x12000 a frame against 0xA000.
            const bool forward = (sideways == 0x2000) == (f.facing == 1);
            dx = toward_facing(f, forward ? kDriftForward : -kDriftBack);
        }
        f.x += dx;
        // Called with 0 as well, so a drift does not stay recorded after the stick is let go.
        char1_drift_set(f, dx);
        player_anim_step();
        return;
    }
    default:
        player_anim_step();
        if (f.frame_flags() != 0) player_to_stand();
        return;
    }
}

}  // namespace

// The work area is the fighter's own char_work bytes seen as Char1Work, so charges, buffers and
// move state belong to one fighter and are not shared between the two sides.
Char1Work& char1_work(FighterRecord& f) { return *reinterpret_cast<Char1Work*>(f.char_work); }

void char1_pad_init() {
    // Built once, on the first call; later calls only install it again for the current fighter.
    static const PadDescriptor kPad = [] {
        PadDescriptor p = pad_descriptor(char1_pad_init, char1_data());
        p.stand_check = char1_stand_check;
        p.crouch_check = char1_crouch_check;
        p.air_check = char1_air_check;
        p.move_end_check = char1_move_end_check;
        p.input_track = char1_input_track;
        p.special_move = char1_special_move;
        p.normal_attack = char1_normal_attack;
        p.victory = char1_victory;
        return p;
    }();
    descriptor_install(kPad, 1);
    // Word 17: a routine of the module that nothing reads through the table.
    fighter_table(current_fighter().side).words[fighter_table_word::extra] = routine_word(char1_pad_init);
}

uint8_t char1_stand_check() {
    FighterRecord& f = current_fighter();
    if (!player_attack_button()) return 0;
    ++round_work.attack_counter;
    f.attack_kind = 0;
    const bool direction = (f.buttons & kDirectionHeld) != 0;
    uint8_t v = 0;
    // The swing sound follows the button strength; -1 marks a grab, which makes no swing sound.
    int swing = f.strength;
    if (f.attack_button == 0) {
        v = f.strength;
        // throw_try comes last in the test, so it is called only for the right button with a
        // direction held. If it fails, the normal punch of that strength is kept.
        if (f.strength == 1 && direction && throw_try(0)) {
            v = 3, swing = -1;
        } else if (f.strength == 2 && direction && throw_try(1)) {
            v = 4, swing = -1;
        }
    } else if (f.strength == 0) {
        // Kick variants depend on the gap: light turns far at 57, medium and heavy at 70. A medium
        // kick at gap 69 is variant 6 with a direction held and 1 without; at 70 it is 4 either
        // way.
        v = f.gap < 57 ? 0 : 3;
    } else if (f.strength == 1) {
        v = f.gap >= 70 ? 4 : direction ? 6 : 1;
    } else if (f.gap >= 70) {
        // The far kick is settled first, so a heavy kick tries its throw only at a gap below 70.
        v = 5;
    } else if (direction && throw_try(2)) {
        v = 7, swing = -1;
    } else {
        v = 2;
    }
    f.attack_variant = v;
    if (swing >= 0) attack_swing_sound(swing);
    return 1;
}

uint8_t char1_crouch_check() { return crouch_attack_check(); }

int8_t char1_air_check() { return jump_attack_check(2); }

uint8_t char1_move_end_check() {
    FighterRecord& f = current_fighter();
    // A closed gate leaves the buffered command untouched and returns 0, so a later call can still
    // start it.
    if (!f.special_buffer_ok || player_special_gate() != 0) return 0;
    switch (f.buffered_special) {
    case 0: dive_start(f, f.buffered_strength); break;
    case 1: rapid_start(f, f.buffered_strength); break;
    default: rising_start(f, f.buffered_strength); break;
    }
    return 1;
}

void char1_input_track() {
    FighterRecord& f = current_fighter();
    // Must be cleared before the recognisers run, or a command taken last frame would keep new
    // ones out of the buffer.
    f.special_taken = 0;
    back_charge(f);
    down_charge(f);
    rapid_count(f);
}

void char1_special_move() {
    FighterRecord& f = current_fighter();
    Char1Work& w = char1_work(f);
    // While the hit stop holds, neither the first-frame setup nor the move's body runs.
    if (special_hit_stop(f, w.special_hit)) return;
    if (!w.special_started) {
        w.special_started = 1;
        w.special_hit = 0;
    }
    switch (w.special_kind) {
    case 0: char1_dive_body(f, w.dive_strength, {w.special_hit, w.dive_timer}); break;
    case 1: rapid_body(f); break;
    default: char1_rising_body(f, w.rising_strength); break;
    }
}

void char1_normal_attack() {
    FighterRecord& f = current_fighter();
    // A hit stop of 3 freezes the attack for three calls; the body resumes on the fourth.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    char1_attack_body(f);
}

}  // namespace galvo
