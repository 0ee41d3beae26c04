// Character 5's pad-driven module: its init with the attached object, the
// attack checks, the three recognisers (`char5_input_track`: the down
// charge, the kick-press counter, the half circle), the buffered start and
// the bodies of the normal attacks and the specials.
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/char5/char5_moves.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

// Kicks are 0x40, 0x20 and 0x08 from light to heavy, punches 0x80, 0x10 and 0x04.
constexpr uint16_t kDirectionHeld = 0xb000, kKicks = 0x68, kPunches = 0x94;
constexpr uint16_t kRelForward = 0x8000, kRelBack = 0x2000;
constexpr int8_t kChargeFrames = 60, kAirChargeFrames = 35, kButtonWindow = 12;
constexpr int16_t kAirSpinHeight = 60, kAirThrowHeight = 87;
constexpr int32_t kLandSound = 47, kThrowVoice = 72, kFlurryVoice = 72;
constexpr uint8_t kFlurryContinue = 15;

// The air gate: only a jump carrying the fighter forward, then the gate's
// state rules without its airborne test.
bool air_gate(FighterRecord& f) {
    if (!f.pad_driven) return false;
    // Facing 1 needs a positive `vx` and facing 0 a negative one, so a straight jump fails.
    if (!((f.facing == 1 && f.vx > 0) || (f.facing == 0 && f.vx < 0))) return false;
    const int8_t airborne = f.airborne;
    // The flag is cleared for this one call and put back before returning; nothing between may
    // return early, or the fighter would be left marked as grounded.
    f.airborne = 0;
    const bool open = player_special_gate() == 0;
    f.airborne = airborne;
    return open;
}

// Every special starts through here. Step 0 makes its body begin at the first case, and `kind` is
// what `char5_special_move` dispatches on.
void special_start(FighterRecord& f, uint8_t kind) {
    Char5Work& w = char5_work(f);
    f.action() = 6;
    f.step = 0;
    f.substep() = 0;
    f.attacking = 1;
    w.special_kind = kind;
}

void spin_start(FighterRecord& f, uint8_t strength, bool air) {
    Char5Work& w = char5_work(f);
    w.air_spin = air ? 1 : 0;
    w.spin_strength = strength;
    // Using the charge clears it, so the next spinning kick needs down held again from the start.
    w.charge_step = 0;
    special_start(f, 0);
}

// The level countdown after the up push: two strength levels less after
// its first 8 frames and every 2 after; none left, the charge is over.
void level_countdown(Char5Work& w) {
    // With a timer of 8 and 6 levels, the eighth call leaves 4 levels, the tenth 2, and the
    // twelfth ends the charge.
    if (--w.level_timer != 0) return;
    if (w.charge_levels == 2) {
        w.charge_step = 0;
        return;
    }
    w.charge_levels = int8_t(w.charge_levels - 2);
    w.level_timer = 2;
}

// A kick pressed (else released) this frame tried against the levels
// left; without a start the levels count down.
void charge_kick(FighterRecord& f) {
    Char5Work& w = char5_work(f);
    // A fresh press is looked for first; a release counts only when nothing was pressed.
    uint16_t k = f.buttons_new & kKicks;
    if (k == 0) k = f.buttons_released & kKicks;
    bool started = false;
    if (k != 0) {
        // With several kicks at once the lightest wins.
        const uint8_t s = (k & 0x40) ? 0 : (k & 0x20) ? 1 : 2;
        w.charge_strength = s;
        // Light needs 2 levels, medium 4 and heavy 6. The test comes before the countdown, so
        // heavy can start up to the eighth call after the up push, medium up to the tenth and
        // light up to the twelfth.
        if (w.charge_levels >= 2 * (s + 1)) {
            // Stored before the gate is asked, so that `char5_move_end_check` can still start the
            // kick if the gate is closed now.
            f.buffered_special = 0;
            f.buffered_strength = s;
            if (f.airborne) {
                if (f.y_px() >= kAirSpinHeight && air_gate(f)) spin_start(f, s, true), started = true;
            } else if (player_special_gate() == 0) {
                spin_start(f, s, false), started = true;
            }
            // Marks the buffer as claimed, which keeps the flurry and the half circle from
            // overwriting it later in this frame.
            if (!started && f.special_buffer_ok) f.special_taken = 1;
        }
    }
    if (!started) level_countdown(w);
}

// The steps run: arm the timers, hold down, wait for its release, push up within the window, then
// kick while levels remain.
void charge_step(FighterRecord& f) {
    Char5Work& w = char5_work(f);
    const bool down = (f.buttons & kButtonDown) != 0;
    switch (w.charge_step) {
    case 0:
        w.charge_timer = kChargeFrames;
        w.air_charge_timer = kAirChargeFrames;
        w.charge_step = 1;
        return;
    case 1:
        // Letting go of down refills both timers, so the charge has to be unbroken.
        if (!down) {
            w.charge_timer = kChargeFrames;
            w.air_charge_timer = kAirChargeFrames;
            return;
        }
        if (--w.charge_timer == 0) {
            w.charge_step = 2;
            return;
        }
        // The shorter timer runs on the ground too, but completes the charge only in the air:
        // after 40 frames held on the ground, leaving it with down still held charges at once.
        if (w.air_charge_timer > 0) --w.air_charge_timer;
        if (w.air_charge_timer == 0 && f.airborne) w.charge_step = 2;
        return;
    case 2:
        if (down) return;
        w.charge_step = 3;
        w.release_window = char5_release_windows[random_byte() & 31];
        return;
    case 3: {
        // The window is counted before up is read, so a window of 8 gives seven calls in which up
        // is accepted.
        if (--w.release_window == 0) {
            w.charge_step = 0;
            return;
        }
        // In the air up must be the only direction held; on the ground a diagonal will do.
        const bool up = f.airborne ? (f.buttons & 0xf000) == kButtonUp : (f.buttons & kButtonUp) != 0;
        if (!up) return;
        w.charge_step = 4;
        w.level_timer = 8;
        w.charge_levels = 6;
        // A kick in the same frame as the up push is tried at once, at all 6 levels.
        if ((f.buttons_new | f.buttons_released) & kKicks) charge_kick(f);
        return;
    }
    default: return charge_kick(f);
    }
}

// The kick-press counter: the same kick five times, each within its window
// of the last.
void flurry_count(FighterRecord& f) {
    Char5Work& w = char5_work(f);
    if (w.flurry_step == 0) {
        w.flurry_step = 1;
        w.light_timer = w.medium_timer = w.heavy_timer = 1;
        w.light_count = w.medium_count = w.heavy_count = 0;
        return;
    }
    // Also read by `flurry_body`, where these new kicks keep a running flurry alive, so this must
    // be updated each frame.
    w.kicks_new = uint16_t(f.pad_rel & ~f.pad_rel_prev);
    uint8_t timers[3] = {w.light_timer, w.medium_timer, w.heavy_timer};
    uint8_t counts[3] = {w.light_count, w.medium_count, w.heavy_count};
    constexpr uint16_t kBits[3] = {0x40, 0x20, 0x08};
    for (int k = 0; k < 3; ++k) {
        // A light press reloads 15: the next one still counts on the fifteenth call after it,
        // while a fifteenth call without a press clears the count. Each kick has its own count, so
        // mixed kicks don't add up.
        if (w.kicks_new & kBits[k]) {
            ++counts[k];
            timers[k] = char5_flurry_windows[k];
        } else if (--timers[k] == 0) {
            counts[k] = 0;
            timers[k] = char5_flurry_windows[k];
        }
    }
    w.light_timer = timers[0], w.medium_timer = timers[1], w.heavy_timer = timers[2];
    w.light_count = counts[0], w.medium_count = counts[1], w.heavy_count = counts[2];
    // The fifth press qualifies, and the lightest kick wins a tie. The kick must be new this
    // frame; a high count alone starts nothing.
    int s = -1;
    for (int k = 0; k < 3 && s < 0; ++k)
        if ((w.kicks_new & kBits[k]) && counts[k] > 4) s = k;
    if (s < 0) return;
    // An earlier recogniser's claim keeps the buffer, but the flurry may still start directly if
    // the gate is open.
    if (!f.special_taken) {
        f.buffered_special = 1;
        f.buffered_strength = uint8_t(s);
    }
    if (player_special_gate() != 0) return;
    w.flurry_strength = uint8_t(s);
    special_start(f, 1);
}

void circle_punch(FighterRecord& f) {
    Char5Work& w = char5_work(f);
    uint16_t b = f.buttons_new & kPunches;
    if (b == 0) b = f.buttons_released & kPunches;
    if (b == 0) return;
    const uint8_t s = (b & 0x80) ? 0 : (b & 0x10) ? 1 : 2;
    w.circle_strength = s;
    // The time left on the circle must exceed the strength's limit, so heavier punches need a
    // quicker motion: with 3 left, light and medium pass, while heavy drops the whole circle.
    if (w.circle_timer <= char5_circle_limits[s]) {
        w.circle_step = 0;
        return;
    }
    bool started = false;
    // While a projectile is out, none is started.
    if (f.own_projectile.get() == nullptr) {
        if (!f.special_taken) {
            f.buffered_strength = s;
            f.buffered_special = 2;
        }
        if (player_special_gate() == 0) {
            w.projectile_strength = w.circle_strength;
            w.circle_step = 0;
            special_start(f, 2);
            started = true;
        }
    }
    if (!started && !f.special_taken && f.special_buffer_ok) f.special_taken = 1;
}

// Reloads to between 11 and 18, as the table holds 8 to 15.
void circle_reload(Char5Work& w) { w.circle_timer = int8_t(3 + char5_circle_windows[random_byte() & 31]); }

// The half circle from back to forward on the relative pad, then a punch.
void circle_step(FighterRecord& f) {
    Char5Work& w = char5_work(f);
    // Directions are compared whole, so each stage needs exactly its own: 0x2000, 0x6000, 0x4000,
    // 0xc000, then 0x8000. Staying on the previous one only uses up time.
    const uint16_t d = f.pad_rel & 0xf000;
    static constexpr uint16_t kSteps[3] = {0x6000, 0x4000, 0xc000};
    switch (w.circle_step) {
    case 0:
        if (d == kRelBack) {
            w.circle_step = 1;
            circle_reload(w);
        }
        return;
    case 1:
    case 2:
    case 3:
        if (--w.circle_timer == 0) {
            w.circle_step = 0;
            return;
        }
        if (d == kSteps[w.circle_step - 1]) {
            ++w.circle_step;
            circle_reload(w);
        }
        return;
    case 4:
        if (--w.circle_timer == 0) {
            w.circle_step = 0;
            return;
        }
        if (d != kRelForward) return;
        // A punch on the same frame as forward is judged at once. Otherwise step 5 waits for one,
        // and `circle_timer` stays frozen at the value that the strength limits will be compared
        // with.
        if ((f.buttons_new | f.buttons_released) & kPunches) return circle_punch(f);
        w.circle_step = 5;
        w.button_timer = kButtonWindow;
        return;
    default:
        // Counted before the punch is read, so the 12 gives eleven calls in which a punch is
        // accepted.
        if (--w.button_timer == 0) {
            w.circle_step = 0;
            return;
        }
        circle_punch(f);
        return;
    }
}

// The flurry: kicks keep it going; another kick switches its strength at
// the running frame.
void flurry_body(FighterRecord& f) {
    Char5Work& w = char5_work(f);
    switch (f.step) {
    case 0:
        f.step = 1;
        player_anim_set(kChar5FlurrySet, w.flurry_strength);
        [[fallthrough]];
    case 1:
        // The wind-up frame has no flags; the striking frames start at 0x201, so the loop proper
        // begins on reaching the first of them.
        if (f.frame_flags() < 256) {
            player_anim_step();
            return;
        }
        f.step = 2;
        cpu_level_points_add();
        w.flurry_timer = kFlurryContinue;
        [[fallthrough]];
    case 2: {
        if (frame_last(f)) sound_play(0, kFlurryVoice, f.side);
        // Any of these sends the flurry to its finish whatever time or kicks are left.
        bool finish = round_work.time_over || scene_event_flag || round_work.round_winner;
        if (!finish) {
            if (player_airborne()) return player_move_end_fall();
            static constexpr uint16_t kBits[3] = {0x40, 0x20, 0x08};
            static constexpr uint8_t kLimits[3] = {0, 3, 6};
            int s = -1;
            for (int k = 0; k < 3 && s < 0; ++k)
                if (w.kicks_new & kBits[k]) s = k;
            // From a timer of 15, light is accepted up to the fifteenth call, medium up to the
            // twelfth and heavy up to the ninth, the same spans as the press windows that start
            // the flurry.
            if (s >= 0 && w.flurry_timer > kLimits[s]) {
                w.flurry_timer = kFlurryContinue;
                if (s == w.flurry_strength) {
                    player_anim_step();
                } else {
                    w.flurry_strength = uint8_t(s);
                    // The low 9 bits are the frame's own index: flags of 0x203 give 3, so the new
                    // strength goes on from frame 3 instead of the wind-up.
                    player_anim_set_at(kChar5FlurrySet, uint8_t(s), f.frame_flags() & 0x1FF);
                    f.frame_new() = 1;
                }
                return;
            }
            if (--w.flurry_timer != 0) {
                player_anim_step();
                return;
            }
        }
        f.step = 3;
        player_anim_set(kChar5FlurrySet, uint8_t(w.flurry_strength + 3));
        return;
    }
    default:
        // The finish's second frame is flagged 0x100, so the move ends on reaching it.
        if (f.frame_flags() >= 256) return player_to_stand();
        player_anim_step();
        return;
    }
}

// A plain attack with its repeat (the standing light punch).
void plain_body(FighterRecord& f) {
    Char5Work& w = char5_work(f);
    pad_repeat_attack_step(f, {w.repeat_ok != 0, w.repeat_mask, w.repeat_gap, w.repeat_near, w.repeat_far,
                               f.strength});
}

void throw_body(FighterRecord& f) {
    if (f.step == 0) {
        f.step = 1;
        // Right held at this moment throws toward facing 1; anything else gives 0.
        f.facing = (f.buttons & kButtonRight) ? 1 : 0;
        player_anim_set(32, f.attack_variant);
        sound_play(0, kThrowVoice, f.side);
        return;
    }
    char5_throw_steps(f, 1);
}

// The hop kicks: back (standing kick 3, off at its first frame without an
// event code) and the flip kick forward (6), landing turned round.
void hop_body(FighterRecord& f, bool flip) {
    auto take_off = [&f](int16_t vx, int16_t ay) {
        f.vy = 1920;
        f.ay = ay;
        f.ax = 0;
        f.vx = vx;
        f.airborne = 1;
        f.set_y_px(f.y_px() + 16);
    };
    // The flip flies from step 1, having taken off at step 0. The back hop spends step 1 on the
    // ground and flies from step 2.
    const uint8_t fly = flip ? 1 : 2;
    if (f.step == 0) {
        f.step = 1;
        if (flip) take_off(int16_t(toward_facing(f, 384)), 80);
        player_anim_set(33, f.attack_variant);
        return;
    }
    if (f.step < fly) {
        player_anim_step();
        // The hop's first frame carries event 1, so the fighter leaves the ground on reaching the
        // second.
        if (frame_event(f) == 0) {
            f.step = 2;
            take_off(int16_t(toward_facing(f, -384)), 104);
        }
        return;
    }
    obj_move_accel_current();
    if (player_land_check()) {
        sound_play(0, kLandSound, f.side);
        f.airborne = 0;
        // Only the flip turns round, as it travels forward; the back hop keeps its facing.
        if (flip) f.facing ^= 1;
        return player_to_stand();
    }
    player_anim_step();
}

void attack_choice(FighterRecord& f, uint8_t kind) {
    f.attack_kind = kind;
    ++round_work.attack_counter;
    // Cleared for every choice, so repeat values left by an earlier light punch can't make another
    // attack repeat.
    char5_work(f).repeat_ok = 0;
}

}  // namespace

void char5_pad_init() {
    static const PadDescriptor kPad = [] {
        PadDescriptor p = pad_descriptor(char5_pad_init, char5_data());
        p.stand_check = char5_stand_check;
        p.crouch_check = char5_crouch_check;
        p.air_check = char5_air_check;
        p.move_end_check = char5_move_end_check;
        p.input_track = char5_input_track;
        p.special_move = char5_special_move;
        p.normal_attack = char5_normal_attack;
        p.victory = char5_victory;
        return p;
    }();
    descriptor_install(kPad, 5);
    FighterRecord& f = current_fighter();
    if (SmallRecord* o = obj_alloc_small()) {
        o->in_use = 1;
        o->owner = &f;
        o->palette = f.side == 0 ? 18 : 3;
        f.attached_object = o;
    }
    character_projectiles_enter(5);
}

uint8_t char5_stand_check() {
    FighterRecord& f = current_fighter();
    if (!player_attack_button()) return 0;
    attack_choice(f, 0);
    Char5Work& w = char5_work(f);
    const bool dir = (f.buttons & kDirectionHeld) != 0;
    const int16_t gap = f.gap;
    auto plain = [&f](uint8_t v) {
        f.attack_variant = v;
        attack_swing_sound(f.strength);
    };
    // Punches are 0 to 2 and kicks 3 to 5, light to heavy.
    switch (f.attack_button * 3 + f.strength) {
    case 0:
        plain(gap > 20 ? 1 : 0);
        // The repeat uses the same split as the first punch: near up to a gap of 20, far from 21.
        w.repeat_ok = 1, w.repeat_gap = 21, w.repeat_near = 0, w.repeat_far = 1, w.repeat_mask = 0x80;
        break;
    case 1:
    case 2:
        // The attempt comes last, after direction and gap. Success gives variant 6 or 7, which is
        // how `char5_normal_attack` recognises the throw; failure falls back to a plain punch.
        if (dir && gap < 35 && throw_try(0)) {
            f.attack_variant = uint8_t(5 + f.strength);
        } else if (f.strength == 1) {
            plain(gap > 35 ? 3 : 2);
        } else {
            plain(gap > 40 ? 5 : 4);
        }
        break;
    case 3: plain(gap > 35 ? 1 : 0); break;
    case 4:
        if (gap > 40) {
            plain(4);
        } else if (dir) {
            // Variant 3 here, and 6 for the heavy kick, are routed to `hop_body`. Both need a
            // direction held and a gap of at most 40, and play no swing sound.
            f.attack_variant = 3;
        } else {
            plain(2);
        }
        break;
    default:
        if (gap > 40) {
            plain(7);
        } else if (dir) {
            f.attack_variant = 6;
        } else {
            plain(5);
        }
        break;
    }
    return 1;
}

uint8_t char5_crouch_check() {
    FighterRecord& f = current_fighter();
    if (!player_attack_button()) return 0;
    attack_choice(f, 1);
    f.attack_variant = f.strength;
    attack_swing_sound(f.strength);
    return 1;
}

// Returns 0 with no attack, 1 for a plain jump attack and -1 when the air throw or the dive has
// taken over with action 5.
int8_t char5_air_check() {
    FighterRecord& f = current_fighter();
    if (!player_attack_button()) return 0;
    f.attack_kind = 2;
    ++round_work.attack_counter;
    Char5Work& w = char5_work(f);
    w.air_attack = 0;
    const bool diagonal = f.vx != 0;
    int variant = 0, swing = f.strength;
    switch (f.attack_button * 3 + f.strength) {
    case 0: variant = diagonal ? 3 : 0; break;
    case 1:
    case 2:
        if (f.y_px() > kAirThrowHeight && (f.buttons & 0xe000) && throw_try_air(1)) {
            variant = 5 + f.strength;
            w.air_attack = 1;
            // A negative swing drops the swing sound, as the throw body plays its own voice.
            swing = -1;
        } else {
            variant = f.strength + (diagonal ? 3 : 0);
        }
        break;
    case 3: variant = diagonal ? 5 : 0; break;
    case 4:
        // Down turns the medium kick into the dive, with variant 8 from a diagonal jump and 1 from
        // a straight one.
        if (f.buttons & kButtonDown) {
            variant = diagonal ? 8 : 1;
            w.air_attack = 1;
            w.dive_hit = 0;
        } else {
            variant = diagonal ? 6 : 3;
        }
        break;
    default: variant = diagonal ? 7 : 4; break;
    }
    f.attack_variant = uint8_t(variant);
    player_anim_set(uint8_t(36 + (f.attack_button & 1)), f.attack_variant);
    if (swing >= 0) attack_swing_sound(swing);
    if (!w.air_attack) return 1;
    f.action() = 5;
    f.step = 0;
    f.substep() = 0;
    return -1;
}

// Starts the special that the recognisers buffered while the gate was closed. It returns 1 if one
// started.
uint8_t char5_move_end_check() {
    FighterRecord& f = current_fighter();
    if (!f.special_buffer_ok) return 0;
    // A buffered projectile waits while the last one is still out.
    if (f.buffered_special == 2 && f.own_projectile.get() != nullptr) return 0;
    // Only the spinning kick has an air version, so it alone gets the air gate; the others must
    // pass the ordinary one.
    const bool open = (f.buffered_special == 0 && f.airborne) ? air_gate(f) : player_special_gate() == 0;
    if (!open) return 0;
    Char5Work& w = char5_work(f);
    switch (f.buffered_special) {
    case 0: spin_start(f, f.buffered_strength, f.airborne != 0); break;
    case 2:
        w.projectile_strength = f.buffered_strength;
        special_start(f, 2);
        break;
    default:
        w.flurry_strength = f.buffered_strength;
        special_start(f, 1);
        break;
    }
    return 1;
}

void char5_input_track() {
    FighterRecord& f = current_fighter();
    // Cleared before the recognisers run, since a claim lasts one frame. Their order sets the
    // priority: the charge writes the buffer without asking, and the two after it respect its
    // claim.
    f.special_taken = 0;
    charge_step(f);
    flurry_count(f);
    circle_step(f);
}

void char5_special_move() {
    FighterRecord& f = current_fighter();
    // Counted here directly, without `char5_hit_stop`, because no special reads `dive_hit`.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        return;
    }
    switch (char5_work(f).special_kind) {
    case 0: return char5_spin_body(f);
    case 1: return flurry_body(f);
    default: return char5_projectile_body(f);
    }
}

void char5_normal_attack() {
    FighterRecord& f = current_fighter();
    if (char5_hit_stop(f)) return;
    const uint8_t v = f.attack_variant;
    // Kind 2 gets here with the throw or the dive already chosen by `char5_air_check`, so the
    // button alone tells them apart.
    if (f.attack_kind == 2) return f.attack_button == 0 ? char5_air_throw_body(f) : char5_dive_body(f);
    // Standing punches end at variant 5, so 6 and above are the throw.
    if (f.attack_kind == 0 && f.attack_button == 0 && v >= 6) return throw_body(f);
    if (f.attack_kind == 0 && f.attack_button == 1 && (v == 3 || v == 6)) return hop_body(f, v == 6);
    plain_body(f);
}

}  // namespace galvo
