// Character 7's pad-driven module: its init, the attack checks with the
// dive from the jump, the two stick-motion trackers of the projectile
// specials, the teleport recogniser, the buffered start and the bodies.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char7/char7_moves.h"
#include "games/galvo/engine/characters/descriptors.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

// Reads the fighter's buttons and directions frame by frame and turns them into normal attacks,
// throws, the dive or one of three specials. The descriptor built in char7_pad_init hands these
// checks to the engine. Motion progress lives in Char7Work between calls, so a motion may span
// many frames. A finished motion either starts its special through special_start or, while
// player_special_gate is nonzero, leaves its kind and strength in the fighter's buffered fields,
// which char7_move_end_check reads later. special_taken is cleared at the start of each
// char7_input_track call and lets the first buffered motion keep its claim.
constexpr uint16_t kAttackButtons = 0xfc;
constexpr uint16_t kSideways = 0xa000, kDirectionHeld = 0xb000, kDown = 0x4000;
constexpr uint16_t kToward = 0x8000, kAway = 0x2000;
constexpr uint8_t kJumpSets[2] = {36, 37};
constexpr int16_t kDiveHeight = 71;

// `words` lists directions in the order they must be met, then a mask of attack buttons. `special`
// is the kind written to the buffer; it must match the literal kind char7_input_track passes to
// special_start for the same tracker.
struct Pattern {
    const uint16_t* words;
    uint8_t special;
};
const Pattern kQuarter = {char7_quarter_circle, 0};
const Pattern kHalf = {char7_half_circle, 1};

bool new_attack_press(const FighterRecord& f) { return (f.buttons & ~f.buttons_prev & kAttackButtons) != 0; }

// Both step counters go back to 0 so that the special's body begins at its first step, whatever
// move was running before.
void special_start(FighterRecord& f, uint8_t kind, uint8_t strength) {
    Char7Work& w = char7_work(f);
    w.special_kind = kind;
    f.strength = strength;
    f.action() = 6;
    f.step = 0;
    f.substep() = 0;
    cpu_level_points_add();
    ++round_work.attack_counter;
}

// The buttons of `mask` newly pressed, else newly released.
uint16_t buttons_of(const FighterRecord& f, uint16_t mask) {
    // A button held through the motion and let go at its end counts too. If one button goes down
    // as another comes up, the press alone decides the strength.
    const uint16_t pressed = f.buttons_new & mask;
    return pressed != 0 ? pressed : uint16_t(f.buttons_released & mask);
}

void tracker_clear(Char7Tracker& t) { t.step = t.armed = t.index = 0; }
void tracker_reload(Char7Tracker& t) { t.timer = uint8_t(3 + char7_command_windows[random_byte() & 31]); }

// A motion completed with `bits`: a stronger projectile needs a faster
// motion; buffered, then armed when the gate lets the special start.
void tracker_fire(FighterRecord& f, Char7Tracker& t, const Pattern& p, uint8_t& strength_byte, uint16_t bits) {
    // With a projectile still out the tracker is left as it is, so a later button can still fire
    // if the projectile goes before the timer does.
    if (f.own_projectile.get() != nullptr) return;
    // The lowest strength wins when several buttons arrive together: 0x80 with 0x10 gives 0, not
    // 1.
    const uint8_t s = bits & 0x80 ? 0 : bits & 0x10 ? 1 : 2;
    strength_byte = s;
    // The timer counts down, so a high value means a quick finish. With a deadline of 5, a timer
    // of 6 passes and a timer of 5 drops the whole motion.
    if (t.timer <= char7_button_deadlines[s]) {
        tracker_clear(t);
        return;
    }
    // Once an earlier motion has claimed this frame, its buffered kind and strength must not be
    // overwritten.
    if (!f.special_taken) {
        f.buffered_strength = s;
        f.buffered_special = p.special;
    }
    if (player_special_gate() != 0) {
        if (f.special_buffer_ok) f.special_taken = 1;
        return;
    }
    t.armed = 1;
    f.attacking = 1;
}

// One frame of a tracker on the previous frame's directions.
void tracker_step(FighterRecord& f, Char7Tracker& t, const Pattern& p, uint8_t& strength_byte) {
    const uint16_t d = f.pad_rel_prev & 0xf000;
    const uint16_t* words = p.words;
    // Directions use the top four bits and buttons the bits of 0xfc, so one word list can hold
    // both and this test tells them apart.
    auto is_mask = [](uint16_t w) { return (w & kAttackButtons) != 0; };
    if (t.step == 0) {
        // The zero test keeps an empty pattern from starting on a neutral stick, where d is 0 as
        // well.
        if (words[0] != 0 && words[0] == d) {
            t.index = 1;
            t.step = 1;
            tracker_reload(t);
        } else {
            tracker_clear(t);
        }
        return;
    }
    // The reload value includes the frame that expires: loaded with 11, the tracker checks input
    // on ten more frames and clears on the eleventh. A wrong direction does not reset the motion;
    // running out of time does.
    if (t.timer-- == 1) {
        tracker_clear(t);
        return;
    }
    if (t.step == 1) {
        if (d != words[t.index]) return;
        const uint16_t next = words[t.index + 1];
        if (is_mask(next)) {
            // The last direction and the button may count in the same call; without this the
            // button would have to come at least one call later.
            if (const uint16_t bits = buttons_of(f, next)) return tracker_fire(f, t, p, strength_byte, bits);
            t.step = 2;
        }
        ++t.index;
        tracker_reload(t);
        return;
    }
    if (const uint16_t bits = buttons_of(f, words[t.index])) tracker_fire(f, t, p, strength_byte, bits);
}

// All the bits of one of the pairs newly pressed together, or all released
// together.
bool pair_done(const FighterRecord& f, const uint16_t (&pairs)[3]) {
    for (uint16_t m : pairs)
        if ((f.buttons_new & m) == m || (f.buttons_released & m) == m) return true;
    return false;
}
// Each mask joins two of the three buttons of its type: 0x90 is 0x80 with 0x10. Any two of the
// three will do.
constexpr uint16_t kPunchPairs[3] = {0x90, 0x14, 0x84}, kKickPairs[3] = {0x60, 0x28, 0x48};

// `pair` is 0 for punches and 1 for kicks. The opponent's side is read now, but teleport_dir dates
// from the motion's first direction, so changing sides in between changes the result. With
// teleport_dir 0 and the opponent to the right, punches give 1 and kicks 0; with the opponent to
// the left, 2 and 3. Equal positions or no opponent count as not left.
void teleport_fire(FighterRecord& f, uint8_t pair) {
    Char7Work& w = char7_work(f);
    const FighterRecord* o = f.opponent.get();
    const bool opponent_left = o != nullptr && o->x_px() < f.x_px();
    const bool own_side = w.teleport_dir != 0 ? opponent_left : !opponent_left;
    w.teleport_strength = uint8_t(own_side ? 1 - pair : 2 + pair);
    if (player_special_gate() != 0) {
        if (!f.special_taken && f.special_buffer_ok) {
            f.special_taken = 1;
            f.buffered_special = 2;
            f.buffered_strength = w.teleport_strength;
        }
        return;
    }
    special_start(f, 2, w.teleport_strength);
}

// Follows toward, down, down-toward, or the same with away, on the current directions, whereas the
// projectile trackers use the previous frame's. Step 3 then waits for a button pair until the
// timer ends.
void teleport_step(FighterRecord& f) {
    Char7Work& w = char7_work(f);
    const uint16_t t = f.pad_rel & 0xf000;
    auto reload = [&w] { w.teleport_timer = uint8_t(char7_teleport_windows[random_byte() & 31]); };
    if (w.teleport_step == 0) {
        uint8_t start = 0;
        if (t == kToward) {
            w.teleport_diagonal = 0xc000;
        } else if (t == kAway) {
            w.teleport_diagonal = 0x6000;
            start = 1;
        } else {
            return;
        }
        w.teleport_step = 1;
        // The exclusive or turns a relative direction into a fixed side: toward at facing 0 and
        // away at facing 1 both give 0, so a later turn does not alter it.
        w.teleport_dir = uint8_t(start ^ f.facing);
        reload();
        return;
    }
    if (w.teleport_timer-- == 1) {
        w.teleport_step = 0;
        return;
    }
    switch (w.teleport_step) {
    case 1:
        if (t == kDown) {
            w.teleport_step = 2;
            reload();
        }
        return;
    case 2:
        if (t != w.teleport_diagonal) return;
        w.teleport_step = 3;
        reload();
        if (pair_done(f, kPunchPairs)) teleport_fire(f, 0);
        if (pair_done(f, kKickPairs)) teleport_fire(f, 1);
        return;
    default:
        if (pair_done(f, kPunchPairs)) {
            teleport_fire(f, 0);
        } else if (pair_done(f, kKickPairs)) {
            teleport_fire(f, 1);
        }
        return;
    }
}

}  // namespace

void char7_pad_init() {
    static const PadDescriptor kPad = [] {
        PadDescriptor p = pad_descriptor(char7_pad_init, char7_data());
        p.stand_check = char7_stand_check;
        p.crouch_check = char7_crouch_check;
        p.air_check = char7_air_check;
        p.move_end_check = char7_move_end_check;
        p.input_track = char7_input_track;
        p.special_move = char7_special_move;
        p.normal_attack = char7_normal_attack;
        p.victory = char7_victory;
        return p;
    }();
    descriptor_install(kPad, 7);
    character_projectiles_enter(7);
}

uint8_t char7_stand_check() {
    FighterRecord& f = current_fighter();
    if (!new_attack_press(f)) return 0;
    ++round_work.attack_counter;
    player_attack_button();
    f.attack_kind = 0;
    // throw_try stands last so that it runs only for a medium or heavy punch with a sideways
    // direction held. If it fails, the press becomes an ordinary standing attack.
    if (f.attack_button == 0 && f.strength != 0 && (f.buttons & kSideways) && throw_try(f.strength == 1 ? 0 : 1)) {
        f.attack_kind = 3;
        f.attack_variant = uint8_t(f.strength - 1);
        return 1;
    }
    f.attack_variant = char7_attack_variant(f, (f.buttons & kDirectionHeld) ? 1 : 0);
    return 1;
}

uint8_t char7_crouch_check() {
    FighterRecord& f = current_fighter();
    if (!new_attack_press(f)) return 0;
    ++round_work.attack_counter;
    player_attack_button();
    f.attack_kind = 1;
    f.attack_variant = char7_attack_variant(f, 0);
    return 1;
}

int8_t char7_air_check() {
    FighterRecord& f = current_fighter();
    if (!new_attack_press(f)) return 0;
    ++round_work.attack_counter;
    player_attack_button();
    // The height must exceed the limit: 72 allows the dive, 71 gives the normal jump attack. The
    // dive returns 0 because char7_dive_start has already set up its own action.
    if (f.strength == 2 && f.y_px() > kDiveHeight && (f.buttons & kDown)) {
        char7_dive_start(f);
        return 0;
    }
    f.attack_variant = uint8_t(2 * f.strength);
    // The extra 1 for a moving jump goes to the animation alone: a heavy attack with sideways
    // speed plays variant 5 while attack_variant stays 4.
    player_anim_set(kJumpSets[f.attack_button & 1], uint8_t(f.attack_variant + (f.vx != 0 ? 1 : 0)));
    attack_swing_sound(f.strength);
    return 1;
}

uint8_t char7_move_end_check() {
    FighterRecord& f = current_fighter();
    if (!f.special_buffer_ok || player_special_gate() != 0) return 0;
    // A projectile may have appeared since the motion was buffered, so it is checked again here;
    // the teleport, kind 2, does not depend on it.
    if (f.buffered_special != 2 && f.own_projectile.get() != nullptr) return 0;
    special_start(f, f.buffered_special, f.buffered_strength);
    return 1;
}

void char7_input_track() {
    FighterRecord& f = current_fighter();
    Char7Work& w = char7_work(f);
    f.special_taken = 0;
    if (f.finished) {
        if (run_state.special_stage) {
            w.teleport_step = 0;
        } else {
            teleport_step(f);
        }
        return;
    }
    // The half circle goes first and returns once it starts, so kind 1 wins when both motions
    // finish on one frame; the other trackers then do not advance.
    tracker_step(f, w.half_tracker, kHalf, w.half_strength);
    if (w.half_tracker.armed) {
        // tracker_step does not clear this mark while a motion is under way, so leaving it set
        // would start the special again on the next frame.
        w.half_tracker.armed = 0;
        return special_start(f, 1, w.half_strength);
    }
    tracker_step(f, w.quarter_tracker, kQuarter, w.quarter_strength);
    if (w.quarter_tracker.armed) {
        w.quarter_tracker.armed = 0;
        return special_start(f, 0, w.quarter_strength);
    }
    if (run_state.special_stage) {
        // Clearing the step here keeps a half-entered teleport from being completed after the
        // special stage.
        w.teleport_step = 0;
    } else {
        teleport_step(f);
    }
}

void char7_special_move() {
    FighterRecord& f = current_fighter();
    // The frame that brings the count to 0 still waits: a hit_stop of 2 holds the move for two
    // calls and the body resumes on the third.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    char7_special_body(f);
}

void char7_normal_attack() {
    FighterRecord& f = current_fighter();
    // The dive and the throw run through the same body, so this wait freezes them as well.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    char7_attack_body(f);
}

}  // namespace galvo
