// Character 9's pad-driven module: its init, the attack checks, the four
// command trackers and the buffered start, the special moves, the normal
// attacks with the throw, and the victory both modules share.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char9/char9_moves.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

// A pattern's first three elements use the direction bits and its last the button bits, so testing
// against kButtonBits tells which kind comes next.
constexpr uint16_t kDirections = 0xF000, kButtonBits = 0xFC;
constexpr uint16_t kThrowHeld = 0xB000, kLeftHeld = 0x8000;
constexpr int32_t kThrowGrabSound = 70, kPoseSound = 74;

// The tracker being stepped: its command's pattern, record, strength byte,
// number and button group (0 punch, 1 kick).
struct TrackContext {
    const Char9Pattern& pattern;
    Char9Tracker& tracker;
    int8_t& strength;
    uint8_t number;
    uint16_t group;
};

void reset(Char9Tracker& t) { t.track_stage = t.position = t.armed = 0; }

// The table holds 8 to 15, so a window starts at 11 to 18.
void new_window(Char9Tracker& t) { t.window_timer = int8_t(char9_command_windows[random_byte() & 31] + 3); }

// Completion with the button bits `b`.
void complete(FighterRecord& f, TrackContext& c, uint16_t b) {
    // With the own projectile still out the press is ignored, but the tracker is not reset, so a
    // later button can still complete it while the window lasts.
    if (c.tracker.projectile_check && f.own_projectile.get() != nullptr) return;
    // Tested from the lightest button up, so the lightest wins when several come together: punch
    // bits 0x90 give strength 0, and 0x04 alone gives 2.
    const int8_t s = c.group == 0 ? (b & 0x80 ? 0 : b & 0x10 ? 1 : 2) : (b & 0x40 ? 0 : b & 0x20 ? 1 : 2);
    c.strength = s;
    // Stronger buttons must come earlier in the window: strength 0 needs at least 1 frame left,
    // strength 1 at least 3 and strength 2 at least 5.
    if (char9_lateness[s] >= c.tracker.window_timer) {
        reset(c.tracker);
        return;
    }
    // Saved before the gate is asked, so that char9_move_end_check can start the special later if
    // the gate refuses now. Once special_taken is set, later trackers in the same frame can't
    // overwrite it.
    if (!f.special_taken) {
        f.buffered_strength = uint8_t(s);
        f.buffered_special = c.number;
    }
    if (player_special_gate() != 0) {
        if (!f.special_taken && f.special_buffer_ok) f.special_taken = 1;
        return;
    }
    c.tracker.armed = 1;
    f.attacking = 1;
}

// A button of the pattern's button element newly pressed, else released.
bool try_buttons(FighterRecord& f, TrackContext& c) {
    const uint16_t group = c.pattern.element[3];
    // A press is looked at before a release, and either completes the command, so a button held
    // through the directions counts when it is let go.
    if (const uint16_t pressed = f.buttons_new & group) {
        complete(f, c, pressed);
    } else if (const uint16_t released = f.buttons_released & group) {
        complete(f, c, released);
    } else {
        return false;
    }
    return true;
}

// Stage 0 waits for the first direction, stage 1 for the rest, stage 2 for the button. Pattern 0
// runs 0x4000, 0xC000, 0x8000, then any button in 0x94. Directions must match exactly, so an extra
// direction bit is no match.
void track_step(FighterRecord& f, TrackContext& c) {
    Char9Tracker& t = c.tracker;
    const uint16_t dir = uint16_t(f.pad_rel & kDirections);
    switch (t.track_stage) {
    case 0:
        if (dir == c.pattern.element[t.position & 3]) {
            t.track_stage = 1;
            ++t.position;
            new_window(t);
        } else {
            reset(t);
        }
        break;
    case 1:
        // The count drops before the input is read, so a window of 11 gives ten frames to match
        // and resets on the eleventh.
        if (--t.window_timer == 0) {
            reset(t);
            break;
        }
        // A wrong direction only waits; the progress is lost when the window runs out.
        if (dir != c.pattern.element[t.position & 3]) break;
        ++t.position;
        if ((c.pattern.element[t.position & 3] & kButtonBits) != 0) {
            // The button may come in the same frame as the last direction. Stage 2, with a new
            // window, opens only if none came.
            if (try_buttons(f, c)) break;
            t.track_stage = 2;
        }
        new_window(t);
        break;
    default:
        if (--t.window_timer == 0) {
            reset(t);
            break;
        }
        // The direction no longer matters here, only the button and the time left.
        try_buttons(f, c);
        break;
    }
}

void special_start(FighterRecord& f, int8_t strength, Char9Tracker* tracker) {
    f.action() = 6;
    f.strength = uint8_t(strength);
    // The move bodies set themselves up at step 0, so both counters must be cleared before the
    // first call.
    f.step = 0;
    f.substep() = 0;
    // A start from the buffer passes no tracker; otherwise the armed mark is used up here so that
    // it starts one special only.
    if (tracker != nullptr) tracker->armed = 0;
    cpu_level_points_add();
    ++round_work.attack_counter;
}

int8_t& strength_byte(Char9Work& w, int command) {
    switch (command) {
    case 0: return w.strength0;
    case 1: return w.strength1;
    case 2: return w.strength2;
    default: return w.strength3;
    }
}

void plain_attack(FighterRecord& f, const Char9Work& w) {
    if (f.step == 0) {
        f.step = 1;
        // The attack checks have already chosen the set and the variant; this starts them on the
        // first frame of the action.
        player_anim_set(uint8_t(w.attack_anim), f.attack_variant);
        return;
    }
    if (f.frame_flags() < 0) {
        player_end_by_frame();
        return;
    }
    player_anim_step();
}

}  // namespace

void char9_pad_init() {
    static const PadDescriptor kPad = [] {
        PadDescriptor p = pad_descriptor(char9_pad_init, char9_data());
        p.stand_check = char9_stand_check, p.crouch_check = char9_crouch_check, p.air_check = char9_air_check;
        p.move_end_check = char9_move_end_check, p.input_track = char9_input_track;
        p.special_move = char9_special_move, p.normal_attack = char9_normal_attack, p.victory = char9_victory;
        return p;
    }();
    descriptor_install(kPad, 9);
    character_projectiles_enter(9);
}

// Returns 1 when an attack begins. It only records the set and variant, and char9_normal_attack
// starts the animation at step 0.
uint8_t char9_stand_check() {
    FighterRecord& f = char9_fighter();
    if (!player_attack_button()) return 0;
    Char9Work& w = char9_work(f);
    f.attack_kind = 0;
    ++round_work.attack_counter;
    f.attack_variant = f.strength;
    if (f.attack_button == 0) {
        w.attack_anim = 33;
        // A throw needs strength 1 or 2, a held direction from kThrowHeld and a successful
        // throw_try; failing one of these, the press is an ordinary punch. The variant then
        // becomes 3 or 4, the throw's places in set 33.
        if (f.strength != 0 && (f.buttons & kThrowHeld) != 0 && throw_try(0)) {
            f.attack_variant = uint8_t(f.attack_variant + 2);
            // The held direction decides the facing during the throw; char9_throw_steps turns the
            // fighter round at its end.
            f.facing = (f.buttons & kLeftHeld) ? 1 : 0;
            sound_play(0, kThrowGrabSound, f.side);
        } else {
            attack_swing_sound(f.attack_variant);
        }
    } else {
        w.attack_anim = 34;
        attack_swing_sound(f.strength);
    }
    return 1;
}

uint8_t char9_crouch_check() {
    FighterRecord& f = char9_fighter();
    if (!player_attack_button()) return 0;
    char9_work(f).attack_anim = f.attack_button == 0 ? 35 : 39;
    ++round_work.attack_counter;
    f.attack_variant = f.strength;
    attack_swing_sound(f.strength);
    return 1;
}

int8_t char9_air_check() {
    FighterRecord& f = char9_fighter();
    if (!player_attack_button()) return 0;
    ++round_work.attack_counter;
    attack_swing_sound(f.strength);
    f.attack_variant = uint8_t(f.strength + (f.vx != 0 ? 3 : 0));
    // The air attack starts its animation at once, unlike the standing and crouching checks.
    // Strength 2 with sideways speed plays variant 5, without it variant 2.
    player_anim_set(36, f.attack_variant);
    return 1;
}

void char9_input_track() {
    FighterRecord& f = char9_fighter();
    // Cleared each frame, so the mark covers just this frame's pass over the trackers.
    f.special_taken = 0;
    if (f.finished) return;
    Char9Work& w = char9_work(f);
    // Command 1 (punches), 3 (kicks), 2 (kicks, waits for the projectile),
    // 0 (punches, waits for the projectile); the first armed one starts.
    struct Order {
        uint8_t command;
        uint16_t group;
        int8_t projectile_check;
    };
    // The order settles inputs that fit two commands. 0x8000, 0x4000, 0xC000, 0x8000 contains both
    // punch patterns, and with command 1 first the rising attack wins over the projectile when one
    // press completes both.
    static const Order kOrder[4] = {{1, 0, 0}, {3, 1, 0}, {2, 1, 1}, {0, 0, 1}};
    for (const Order& o : kOrder) {
        Char9Tracker& t = w.tracker[o.command];
        t.projectile_check = o.projectile_check;
        TrackContext c{char9_command_patterns[o.command], t, strength_byte(w, o.command), o.command, o.group};
        track_step(f, c);
        if (t.armed) {
            w.special_command = int8_t(o.command);
            special_start(f, c.strength, &t);
            // The trackers after the armed one are not stepped in this frame.
            return;
        }
    }
}

// Starts the special that complete() buffered, as soon as a move ends. The projectile commands are
// 0 and 2, so an even number is refused while the own projectile is out.
uint8_t char9_move_end_check() {
    FighterRecord& f = char9_fighter();
    if (!f.special_buffer_ok) return 0;
    // The projectile commands wait for the own projectile; every command asks
    // the gate, as the trackers do.
    if ((f.buffered_special & 1) == 0 && f.own_projectile.get() != nullptr) return 0;
    if (player_special_gate() != 0) return 0;
    char9_work(f).special_command = int8_t(f.buffered_special & 3);
    special_start(f, int8_t(f.buffered_strength), nullptr);
    return 1;
}

void char9_special_move() {
    FighterRecord& f = char9_fighter();
    // During hit stop only the count moves, so the step and the animation frame stay frozen.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    Char9Work& w = char9_work(f);
    switch (w.special_command) {
    case 0: char9_projectile_body(f, 0); break;
    case 2: char9_projectile_body(f, 1); break;
    case 1: char9_rise_body(f, w, kChar9PadRiseAx); break;
    default: char9_leap_body(f); break;
    }
}

void char9_normal_attack() {
    FighterRecord& f = char9_fighter();
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    const Char9Work& w = char9_work(f);
    // Variants 3 and 4 mean a throw only for a standing punch, hence the checks on kind and
    // button. At step 0 a throw still goes through plain_attack, which sets its animation and step
    // 1; from then on char9_throw_steps takes over.
    const bool throw_move = f.attack_kind == 0 && f.attack_button == 0 && (f.attack_variant == 3 || f.attack_variant == 4);
    if (throw_move && f.step != 0) {
        char9_throw_steps(f, 1);
        return;
    }
    plain_attack(f, w);
}

// The mask has 16 bits but the caller draws 0 to 31, so a draw of 16 or more always gives false.
bool char9_pose_bit(uint16_t mask, uint8_t r) { return r < 16 && ((mask >> r) & 1) != 0; }

void char9_victory() { char9_victory_with(char9_pose_bit); }

void char9_victory_with(bool (*pose_one)(uint16_t mask, uint8_t r)) {
    FighterRecord& f = char9_fighter();
    // A nonzero substep means the pose has been chosen, and from then on only its animation runs.
    if (f.substep() != 0) {
        player_anim_step();
        return;
    }
    if (slowmo_frames != 0) return;
    // Both layouts keep the wait at the same place.
    int8_t& wait = char9_work(f).victory_wait;
    // Lets one more call pass after the slow motion: the first sets the mark, the next clears it
    // and starts the pose.
    if (wait == 0) {
        wait = 1;
        return;
    }
    f.substep() = 1;
    wait = 0;
    f.finished = 1;
    f.facing = f.facing_wanted;
    win_pose_flag = 1;
    // The set bits are the draws that give pose 1 with its sound: 3 of 32 with no round won, 13 of
    // 32 otherwise. A draw of 4 hits bit 4 of 0x2210, a draw of 5 does not.
    const uint16_t mask = f.rounds_won == 0 ? 0x2210 : 0xF77B;
    const uint8_t r = uint8_t(random_byte() & 31);
    if (pose_one(mask, r)) {
        sound_play(0, kPoseSound, f.side);
        player_anim_set(32, 1);
    } else {
        player_anim_set(32, 0);
    }
}

}  // namespace galvo
