// Character 2's pad-driven module: its init, the attack checks, the back
// and down charges and the rapid-press counter, the buffered start and the
// special moves' bodies.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char2/char2_moves.h"
#include "games/galvo/engine/characters/charge_commands.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

// Back, forward and up together (0x2000, 0x8000 and 0x1000); down is left out, so holding it alone
// does not count as a direction in char2_stand_check.
constexpr uint16_t kDirectionHeld = 0xb000;
constexpr uint16_t kBack = 0x2000, kForward = 0x8000, kDown = 0x4000, kUpAlone = 0x1000;
constexpr int kRapidPresses = 5;
constexpr int8_t kRapidKeep = 15, kSoundEvery = 8, kRisingButtonWindow = 12;

// A special's start: it takes over the hit stop of the attack it cancels.
void special_begin(FighterRecord& f, uint8_t kind) {
    Char2Work& w = char2_work(f);
    f.action() = 6;
    // The remaining hit stop moves to special_delay, which char2_special_move counts down before
    // it runs the dive or the rapid attack.
    w.special_delay = f.hit_stop;
    f.hit_stop = 0;
    w.special_hit = 0;
    f.step = 0;
    f.substep() = 0;
    f.attacking = 1;
    w.special_kind = kind;
}
void dive_start(FighterRecord& f, uint8_t strength) {
    char2_work(f).dive_strength = strength;
    special_begin(f, 0);
    // The charge is used up by the start, so another dive needs back held afresh; rising_start
    // does the same with the down charge.
    char2_work(f).back_step = 0;
    ++round_work.attack_counter;
}
void rapid_start(FighterRecord& f, uint8_t strength) {
    char2_work(f).rapid_strength = strength;
    special_begin(f, 1);
}
void rising_start(FighterRecord& f, uint8_t strength) {
    char2_work(f).rising_strength = strength;
    special_begin(f, 2);
    char2_work(f).down_step = 0;
    ++round_work.attack_counter;
}
using Start = void (*)(FighterRecord&, uint8_t);
// Indexed by half the command number (0, 2, 4), in the same order as the special_kind values that
// char2_special_move switches on.
constexpr Start kStarts[3] = {dive_start, rapid_start, rising_start};

// A recognised command: buffered as `number` (unless one was taken this
// frame), then started when the gate lets it; else the buffering mark.
bool command_complete(FighterRecord& f, uint8_t number, uint8_t strength) {
    // The buffer is kept for char2_move_end_check, which starts the special once the current move
    // allows it.
    if (!f.special_taken) {
        f.buffered_special = number;
        f.buffered_strength = strength;
    }
    if (player_special_gate() == 0) {
        kStarts[number / 2](f, strength);
        return true;
    }
    return false;
}

bool dive_complete(FighterRecord& f, uint8_t s) {
    if (command_complete(f, 0, s)) return true;
    // Claims the buffer for this tick: the rapid and rising commands are checked after the dive
    // and must not overwrite it.
    if (f.special_buffer_ok) f.special_taken = 1;
    return false;
}

const ChargeRule kBackCharge = {kBack, kForward, false, kPunchButtons, char2_charge_windows[1], 6, 2};

void back_charge(FighterRecord& f) {
    Char2Work& w = char2_work(f);
    ChargeFields c{w.back_step, w.back_charge, w.back_window, w.back_button_timer, w.back_button_allow};
    charge_step(f, kBackCharge, c, w.back_strength, dive_complete);
    // Written back so that the next tick's charge_step goes on from this tick's value.
    w.back_button_allow = c.allow;
}

void rapid_count(FighterRecord& f) {
    Char2Work& w = char2_work(f);
    RapidFields r{w.rapid_new, w.rapid_step, w.press};
    const int s = rapid_presses_step(f, r, kRapidPresses);
    // Stored even when no command is complete, because rapid_body reads the new punches from here
    // to keep the attack going.
    w.rapid_new = r.new_bits;
    if (s >= 0) command_complete(f, 2, uint8_t(s));
}

// The down charge: down held 60 frames, released, up alone within the
// window, then a kick within 12 frames, later for a stronger kick.
void rising_complete(FighterRecord& f, uint16_t bits) {
    Char2Work& w = char2_work(f);
    const uint8_t s = button_strength(bits, true);
    // The window runs from 12 down to 1, and a stronger kick must come while more of it is left:
    // strength 0 passes at any value, strength 1 needs at least 3 and strength 2 at least 5. A
    // kick that comes too late drops the whole charge.
    if (w.down_button_window <= 2 * s) {
        w.down_step = 0;
        return;
    }
    w.down_command_strength = s;
    // down_step stays at 4 here, so another kick inside the window can try again.
    if (!command_complete(f, 4, s)) f.special_taken = 1;
}
void rising_buttons(FighterRecord& f) {
    uint16_t bits = f.buttons_new & kKickButtons;
    // A released kick counts only when none was pressed on this tick.
    if (bits == 0) bits = f.buttons_released & kKickButtons;
    if (bits != 0) rising_complete(f, bits);
}
void down_charge(FighterRecord& f) {
    Char2Work& w = char2_work(f);
    switch (w.down_step) {
    case 0:
        w.down_step = 1;
        w.down_charge = int8_t(kChargeFrames);
        return;
    case 1:
        // Any tick without down restarts the full count, so the hold must be unbroken.
        if ((f.pad_rel & kDown) == 0) {
            w.down_charge = int8_t(kChargeFrames);
        } else if (--w.down_charge <= 0) {
            w.down_step = 2;
        }
        return;
    case 2:
        if ((f.buttons & kDown) == 0) {
            w.down_step = 3;
            // The mask keeps the index within the row's 32 entries. As step 3 counts before it
            // looks at the pad, a window of 8 leaves 7 ticks in which up is accepted.
            w.down_window = char2_charge_windows[0][random_byte() & 31];
        }
        return;
    case 3:
        if (--w.down_window <= 0) {
            w.down_step = 0;
        } else if ((f.buttons & 0xf000) == kUpAlone) {
            w.down_step = 4;
            w.down_button_window = kRisingButtonWindow;
            rising_buttons(f);
        }
        return;
    default:
        if (--w.down_button_window <= 0) {
            w.down_step = 0;
        } else {
            rising_buttons(f);
        }
        return;
    }
}

// The rapid attack: kept going by new punches in time, its sound every 8
// frames.
void sound_tick(Char2Work& w, const FighterRecord& f) {
    if (--w.sound_timer <= 0) {
        w.sound_timer = kSoundEvery;
        sound_play(0, kChar2RapidSound, f.side);
    }
    player_anim_step();
}
void rapid_body(FighterRecord& f) {
    Char2Work& w = char2_work(f);
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(kChar2RapidSet, w.rapid_strength);
        return;
    case 1:
        // Flag words below 256 belong to the wind-up. The first cycle frame holds 0x218, which
        // starts the timed part.
        if (f.frame_flags() < 256) return sound_tick(w, f);
        f.step = 2;
        cpu_level_points_add();
        w.rapid_timer = kRapidKeep;
        w.sound_timer = kSoundEvery;
        return;
    case 2: {
        if (round_work.round_winner != 0) {
            f.step = 3;
            // A timer of 1 makes the next tick's countdown reach 0, so the attack ends there.
            w.rapid_timer = 1;
            return;
        }
        if (f.airborne) {
            sound_play(0, kChar2RapidSound, f.side);
            player_move_end_fall();
            return;
        }
        char2_turn_to_wanted(f);
        const int s = rapid_new_punch(w.rapid_new);
        // A stronger punch must come sooner after the last one: strength 2 needs more than 6 ticks
        // left of the 15, strength 1 more than 3, strength 0 any. A punch that is too late is
        // ignored and the timer counts down as if there were none.
        if (s >= 0 && w.rapid_timer > 3 * s) {
            w.rapid_timer = kRapidKeep;
            if (s != w.rapid_strength) {
                // The new strength at the matching frame, without a sound tick.
                w.rapid_strength = uint8_t(s);
                // The mask strips 0x200 and the top bit, leaving the frame's byte offset: 0x230
                // becomes 48, and 48 / 24 is frame 2. The cycle thus goes on from the same pose at
                // the new strength's pace.
                player_anim_set_at(kChar2RapidSet, w.rapid_strength, (f.frame_flags() & 0x1FF) / 24);
                return;
            }
        } else if (--w.rapid_timer <= 0) {
            f.step = 3;
            w.rapid_timer = 1;
            return;
        }
        return sound_tick(w, f);
    }
    default:
        if (--w.rapid_timer > 0) return sound_tick(w, f);
        sound_play(0, kChar2RapidSound, f.side);
        player_to_stand();
        return;
    }
}

}  // namespace

void char2_pad_init() {
    // Built once, on the first call, which also makes char2_data() build the animation sets if
    // nothing has asked for them yet.
    static const PadDescriptor kPad = [] {
        PadDescriptor p = pad_descriptor(char2_pad_init, char2_data());
        p.stand_check = char2_stand_check;
        p.crouch_check = char2_crouch_check;
        p.air_check = char2_air_check;
        p.move_end_check = char2_move_end_check;
        p.input_track = char2_input_track;
        p.special_move = char2_special_move;
        p.normal_attack = char2_normal_attack;
        p.victory = char2_victory;
        return p;
    }();
    descriptor_install(kPad, 2);
}

uint8_t char2_stand_check() {
    FighterRecord& f = current_fighter();
    if (!player_attack_button()) return 0;
    ++round_work.attack_counter;
    f.attack_kind = 0;
    const bool direction = (f.buttons & kDirectionHeld) != 0;
    uint8_t v = 0;
    int swing = 0;
    if (f.attack_button == 0) {
        if (f.strength == 0) {
            v = f.gap < 40 ? 0 : 3;
        } else if (f.strength == 1) {
            // From a gap of 40 the direction does not matter; closer in, it chooses variant 6 over
            // 1.
            v = f.gap >= 40 ? 4 : direction ? 6 : 1;
        } else if (direction && throw_try(0)) {
            v = kChar2HoldVariant, swing = -1;
        } else {
            v = 5, swing = 2;
        }
    } else if (f.strength == 0) {
        v = f.gap < 43 ? 0 : 3;
    } else if (f.strength == 1) {
        v = f.gap < 46 ? 1 : 4, swing = 1;
    } else {
        v = 5, swing = 2;
    }
    f.attack_variant = v;
    if (swing >= 0) attack_swing_sound(swing);
    return 1;
}

uint8_t char2_crouch_check() { return crouch_attack_check(); }

int8_t char2_air_check() { return jump_attack_check(3); }

uint8_t char2_move_end_check() {
    FighterRecord& f = current_fighter();
    if (!f.special_buffer_ok || player_special_gate() != 0) return 0;
    // The remainder keeps the index inside the three starts whatever number was buffered.
    kStarts[(f.buffered_special / 2) % 3](f, f.buffered_strength);
    return 1;
}

void char2_input_track() {
    FighterRecord& f = current_fighter();
    // Cleared before the three trackers run, as the mark holds for one tick; their order decides
    // which command gets the buffer first.
    f.special_taken = 0;
    back_charge(f);
    rapid_count(f);
    down_charge(f);
}

void char2_special_move() {
    FighterRecord& f = current_fighter();
    Char2Work& w = char2_work(f);
    if (special_hit_stop(f, w.special_hit)) return;
    // The rising attack (kind 2) does not wait for the delay and begins at once.
    if (w.special_kind != 2 && w.special_delay > 0) {
        --w.special_delay;
        return;
    }
    switch (w.special_kind) {
    case 0: char2_dive_body(f, w.dive_strength); break;
    case 1: rapid_body(f); break;
    default: char2_rising_body(f, w.rising_strength); break;
    }
}

void char2_normal_attack() {
    FighterRecord& f = current_fighter();
    // The body stands still during hit stop, so the attack's step and animation resume where they
    // were.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    char2_attack_body(f);
}

}  // namespace galvo
