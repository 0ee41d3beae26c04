/*
 * Runs a fighter whose attacks are numbered moves. mn_input turns the pad into new presses, charge
 * and press counters and a random value; the mn_attack routines read these to choose a move, and
 * mn_start_move records its number and starts its flat animation. From then on mn_main looks up
 * the kind of the current number and steps the matching run function, which ends through end_move,
 * a landing or a fall. Progress within a move is kept in the fighter's `step`, the rest in the
 * MoveNumberWork laid over `char_work`, so mn_input must have set that up before the others use
 * it.
 */
#include "games/qv2/program/characters/move_number_module.h"

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/characters/fighter_table.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fighters/fighter_loop.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/run/difficulty.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"
#include "games/qv2/program/characters/move_anims.h"

namespace qv2 {

using galvo::FighterRecord;

namespace {

// The punch mask is the union of the three bits in mn_input's kPunchBits, and the attack mask
// covers those and three more buttons.
constexpr uint16_t kPunches = 0x94, kAttackButtons = 0xfc;
constexpr uint16_t kDown = 0x4000;
constexpr uint8_t kRefreshFull = 15;
constexpr int32_t kChargeStartSound = 108, kRapidSound = 71, kLandSound = 47;
// Below this lie the flag words 0x8000 to 0x80FF, a last frame with the other high bits clear;
// 0x8100 is exactly -0x7F00 and does not pass.
constexpr int16_t kLastFrameBelow = -0x7F00;
constexpr int16_t kGroundLine = 40;
constexpr uint16_t kAway = 0x2000, kLastFrameMark = 0x8000;
constexpr uint8_t kThrowPower = 14;
constexpr int16_t kHopBackSpeed[3] = {512, 2560, 128};  // back, up, the fall's pull
constexpr int16_t kThrowStepOn = 40;

// The current fighter must be set before any routine here runs, as the reference is taken without
// a check.
FighterRecord& fighter() { return *galvo::hot_state().current_fighter.get(); }

// Each move is shown from the flat table: the frame a move has reached,
// counted from its first.
int frame_position(const FighterRecord& f) { return move_anim_frame_index(f.anim.get()); }

// The last-frame mark is bit 15, the sign of the flags word, so this turns true as soon as that
// frame is reached and does not wait for its duration.
bool at_last_frame(const FighterRecord& f) { return f.frame_flags() < 0; }

// Moves the fighter by its speed (8.8 pixels a frame, +x toward facing 1).
void move_by_speed(FighterRecord& f) {
    // Multiplying by 256 takes an 8.8 speed to the 16.16 position: a speed of 512 adds 131072, two
    // pixels. The position moves before the speeds change, so the first frame uses the full
    // starting speed.
    f.x += int32_t(f.vx) * 256;
    f.y += int32_t(f.vy) * 256;
    f.vy = int16_t(f.vy - f.ay);
    f.vx = int16_t(f.vx + f.ax);
}

int16_t toward_facing(const FighterRecord& f, int16_t speed) { return f.facing == 1 ? speed : int16_t(-speed); }

// Shared way out of a grounded move. An `attack_kind` of 1 goes back to the crouch and other
// values to the stand, so runs that must finish standing set it to 0 before they call this.
void end_move(FighterRecord& f, MoveNumberWork& w) {
    held_throw_end();
    w.hit_flag = 0;
    w.latch_flag = 0;
    w.frames_since = 0;
    f.vx = 0;
    f.ax = 0;
    if (f.attack_kind == 1) {
        galvo::player_to_crouch();
    } else {
        galvo::player_to_stand();
    }
}

// The strength of the punch newly pressed or let go this frame, -1 none.
int charge_button(const FighterRecord& f) { return punch_strength(uint16_t((f.pad_rel ^ f.pad_rel_prev) & kPunches)); }

bool charge_ready(const MoveNumberCharacter& c, FighterRecord& f, MoveNumberWork& w) {
    (void)c;
    const int s = charge_button(f);
    if (s < 0) return false;
    // The strength is stored even when the charge turns out not to be ready; charge_start reads it
    // only after a true result.
    w.charge_strength = uint8_t(s);
    // A stronger punch needs a higher counter: strength 0 needs 1 and strength 2 needs 3. A random
    // value of 255, one of the 512 possible, stands in for the charge.
    const bool charged = w.charge.counter >= s + 1 || w.random == 255;
    return charged && galvo::player_special_gate() == 0;
}

void charge_start(const MoveNumberCharacter& c, FighterRecord& f, MoveNumberWork& w) {
    const ChargeMove& m = c.charge[w.charge_strength % 3];
    // mn_start_move leaves `step` alone, so starters of moves that run in steps must zero it
    // themselves.
    f.step = 0;
    mn_start_move(c, m.move);
    f.vx = toward_facing(f, m.speed);
}

void rapid_start(const MoveNumberCharacter& c, FighterRecord& f, MoveNumberWork& w, uint8_t n) {
    f.step = 0;
    // A timer of 1 runs out at the first rapid_tick, so the sound comes at once and not a full
    // period later.
    w.rapid_sound = 1;
    w.stored_facing = f.facing;
    // The rapid check returns the punch number from 1, with 0 for none, hence the n - 1.
    mn_start_move(c, c.rapid_moves[(n - 1) % 3]);
}

void start_lookup(const MoveNumberCharacter& c, uint8_t sound, uint8_t move) {
    if (sound != 0) galvo::attack_swing_sound(sound - 1);
    mn_start_move(c, move);
}

void lookup(const MoveNumberCharacter& c, FighterRecord&, MoveNumberWork& w, int table) {
    // Kept for later frames: chain() compares these buttons with the ones still held, and the jab
    // looks here for its restart.
    w.latched = w.new_buttons;
    const int i = button_index(w.new_buttons & kAttackButtons);
    if (i < 0) return;
    mn_attack_record(c, table, i);
}

// The close moves: a direction held (the raw word above 4095) but not down,
// and a new button of the character's close set.
bool close_move(const MoveNumberCharacter& c, FighterRecord& f, MoveNumberWork& w) {
    // A raw word above 4095 has at least one of its top four bits set. Down is one of these, so it
    // is ruled out separately.
    if (f.buttons <= 4095 || (f.buttons & kDown) || !(w.new_buttons & c.close_buttons)) return false;
    const int i = button_index(w.new_buttons & c.close_buttons);
    const CloseRecord& r = c.close[i + 1];
    if (r.move == 0) return false;
    // With a threshold the record is an ordinary attack taken by distance: at threshold 30 a gap
    // of 30 still counts as close and 31 does not. On false, mn_attack_stand goes on to the
    // standing table.
    if (r.threshold != 0) {
        if (f.gap > r.threshold) return false;
        start_lookup(c, r.sound, r.move);
        return true;
    }
    // The record's box is copied into the fighter before the throw is tried. If the try fails the
    // press is not lost, because the standing attack is looked up next.
    for (int k = 0; k < 4; ++k) f.throw_box[k] = r.box[k];
    if (!galvo::throw_try(0)) return false;
    f.attack_kind = 0;
    f.step = 0;
    mn_start_move(c, r.move);
    return true;
}

void move_run(const MoveNumberCharacter& c, FighterRecord& f, MoveNumberWork& w) {
    // The count starts at 0 in mn_start_move, so the first five runs of a move can still turn into
    // the charge special. Hit-stop frames do not use up this window, since mn_main returns before
    // it gets here.
    if (w.frames_since < 5) {
        ++w.frames_since;
        if (charge_ready(c, f, w)) return charge_start(c, f, w);
    }
    if (at_last_frame(f)) return end_move(f, w);
    galvo::player_anim_step();
}

void plain_run(FighterRecord& f, MoveNumberWork& w) {
    if (at_last_frame(f)) return end_move(f, w);
    galvo::player_anim_step();
}

// The close throw (character 1's move 25): turned round unless the stick
// holds away, thrown at the frame with an event code, turned back and 40
// pixels on at the last frame, then the stand.
void throw_run(FighterRecord& f, MoveNumberWork& w) {
    switch (f.step) {
    case 0:
        f.step = 1;
        if ((f.pad_rel & kAway) == 0) f.facing ^= 1;
        return galvo::player_anim_step();
    case 1:
        // The event is tested ahead of the last frame, so a frame carrying both still throws. No
        // animation step is taken here; the next call goes on from this frame in step 2.
        if ((f.frame_flags() & 0xFF) != 0) {
            f.step = 2;
            if (f.thrower > 0) galvo::throw_finish(0, uint8_t(f.facing ^ 1), kThrowPower, 0);
            galvo::sound_play(0, kRapidSound, f.side);
            return;
        }
        if (at_last_frame(f)) return end_move(f, w);
        return galvo::player_anim_step();
    default:
        if (uint16_t(f.frame_flags()) == kLastFrameMark || at_last_frame(f)) {
            // The flip comes first, so the 40 pixels are counted in the direction the fighter ends
            // up facing: from x 100 to 140 at facing 1, else to 60.
            f.facing ^= 1;
            f.set_x_px(f.x_px() + (f.facing == 1 ? kThrowStepOn : -kThrowStepOn));
            return end_move(f, w);
        }
        return galvo::player_anim_step();
    }
}

// The hold throw: the seize with its struggle set up, the hold for its
// frames or until the opponent escapes, the drains; its release (an ending
// animation to its marked frame where the character has one) and the stand.
// The holder at the hold point of its frame's hold index, in the kept list
// of the opponent's character.
void hold_place(FighterRecord& f, const MoveNumberWork& w) {
    const FighterRecord* o = f.opponent.get();
    const auto* list = console::Ref32<const galvo::HoldEntry>::from_raw(w.hold_list).get();
    const auto* frame = reinterpret_cast<const galvo::FighterFrame*>(f.anim.get());
    if (o == nullptr || list == nullptr || frame == nullptr) return;
    // The frame's hold index picks the entry, so the list must have one for each index the frames
    // use. With the opponent at x 200 and dx 30, the holder goes to 230 at facing 1 and to 170
    // otherwise.
    const galvo::HoldEntry& e = list[frame->hold_point];
    f.set_x_px(int16_t(o->x_px() + (f.facing == 1 ? e.dx : -e.dx)));
    f.set_y_px(int16_t(o->y_px() - e.dy));
}

void hold_run(const MoveNumberCharacter& c, FighterRecord& f, MoveNumberWork& w) {
    switch (f.step) {
    case 0: {
        f.step = 1;
        w.hold_left = c.hold_frames;
        hold_start(c.hold);
        // Cleared first so that a list from an earlier hold, perhaps of another opponent, is never
        // used when the lookup below finds none.
        w.hold_list = 0;
        if (c.hold_placed) {
            const uint32_t* lists = galvo::table_data<uint32_t>(f.side, galvo::fighter_table_word::hold_points);
            const FighterRecord* o = f.opponent.get();
            if (lists != nullptr && o != nullptr && o->character < galvo::kCharacters) w.hold_list = lists[o->character];
            hold_place(f, w);
        }
        return;
    }
    case 1: {
        // A result of 0 or more is the new number of frames left; a negative one ends the hold.
        const int left = hold_frame(f, w.hold_left, c.hold);
        if (left >= 0) {
            w.hold_left = uint8_t(left);
            if (c.hold_placed) hold_place(f, w);
            return;
        }
        // Entry 0 means no release animation, so flat entry 0 itself cannot serve as one.
        if (c.hold_release_entry == 0) return end_move(f, w);
        f.step = 2;
        galvo::player_anim_set(kFlatAnimSet, c.hold_release_entry);
        return;
    }
    default:
        if ((f.frame_flags() & 0xFF) != 0 || at_last_frame(f)) {
            galvo::sound_play(0, kLandSound, f.side);
            // hold_place may have left the fighter off the ground line, so the height is put back
            // before the stand.
            f.set_y_px(kGroundLine);
            return end_move(f, w);
        }
        galvo::player_anim_step();
        return;
    }
}

// The chain into the next attack on an active frame with a latched button
// still held.
bool chain(FighterRecord& f, MoveNumberWork& w) {
    // The button must be among those that started the move and still be down; a new press of
    // another button does not chain.
    if ((f.frame_flags() & 0xFF) == 0 || (f.buttons & w.latched & kAttackButtons) == 0) return false;
    // If no follow-up is chosen, the current move simply runs on.
    if (!galvo::ground_recovery_choose()) return false;
    w.latch_flag = 1;
    galvo::ground_recovery_run();
    return true;
}

// A frame of the rapid move's presses: a newly pressed punch whose
// threshold is below the refresh counter refreshes it and switches to its
// rapid move at the frame reached; false once the counter has run out.
bool rapid_refresh(const MoveNumberCharacter& c, FighterRecord& f, MoveNumberWork& w) {
    const int i = button_index(w.new_buttons & kPunches);
    // With a threshold of 10, a punch refreshes while the counter is 11 to 15. A later press is
    // ignored and the frame counts down like any other.
    if (i >= 0 && c.refresh_thresholds[i + 1] < w.refresh) {
        w.refresh = kRefreshFull;
        const uint8_t next = c.rapid_moves[i];
        if (next != f.attack_variant) {
            // The frame number is read before the animation is replaced, so a switch at frame 2
            // goes on at frame 2 of the new move and does not start over.
            const int at = frame_position(f);
            f.attack_variant = next;
            galvo::player_frame_set(move_anim_frame(next, at));
        }
        return true;
    }
    // From 15 the counter allows 14 frames without a refresh and gives false on the fifteenth. The
    // test for 0 keeps the unsigned byte from wrapping to 255.
    return !(w.refresh == 0 || --w.refresh == 0);
}

// A rapid move of a fighter in the air ends in the engine's fall.
void rapid_fall(MoveNumberWork& w) {
    // Clears the same work fields as end_move but leaves the speeds alone and goes to the fall
    // instead of the stand or crouch.
    held_throw_end();
    w.hit_flag = 0;
    w.latch_flag = 0;
    w.frames_since = 0;
    galvo::player_move_end_fall();
}

// Character 2's sound of the rapid move, every `tick` frames.
void rapid_tick(const MoveNumberCharacter& c, FighterRecord& f, MoveNumberWork& w) {
    // With a tick of 8 the sound comes at every eighth call, as the timer is reloaded when it runs
    // out. The test for 0 avoids a wrap of the byte.
    if (w.rapid_sound == 0 || --w.rapid_sound == 0) {
        galvo::sound_play(0, c.rapid.sound, f.side);
        w.rapid_sound = c.rapid.tick;
    }
}

// Character 1's rapid move: ended by the round's end, run out into its
// ending entry.
void rapid_run_one(const MoveNumberCharacter& c, FighterRecord& f, MoveNumberWork& w) {
    if (f.step == 1) {
        if (galvo::round_work.round_winner != 0) return end_move(f, w);
        // The timer test limits the sound to one tick of the frame, which would otherwise sound
        // for as long as it is shown.
        if (f.frame_flags() == 4 && f.frame_timer() == 1) galvo::sound_play(0, kRapidSound, f.side);
        if (f.airborne) return rapid_fall(w);
        if (!rapid_refresh(c, f, w)) {
            ++f.step;
            // Without an ending entry the current animation plays on to its own last frame, where
            // step 2 ends the move.
            if (c.rapid_end_entry != 0) galvo::player_anim_set(kFlatAnimSet, c.rapid_end_entry);
            return;
        }
        return galvo::player_anim_step();
    }
    if (at_last_frame(f)) {
        // Letting go of down makes the fighter stand. While it is held `attack_kind` keeps its
        // value, so a rapid move begun in a crouch returns there.
        if (!(f.buttons & kDown)) f.attack_kind = 0;
        return end_move(f, w);
    }
    galvo::player_anim_step();
}

// Character 2's: its sound every 8 frames, the facing it started with kept
// (the stick's horizontal bits mirrored with it), run out at once, and
// after the round's end one frame of its last step, which sounds and stands.
void mirror_horizontal(uint16_t& stick) {
    // Swaps bits 0x8000 and 0x2000 and keeps the rest: 0x8004 becomes 0x2004, and a word with both
    // or neither is unchanged.
    const uint16_t h = stick & 0xA000;
    stick = uint16_t((stick & ~0xA000) | ((h & 0x8000) ? 0x2000 : 0) | ((h & 0x2000) ? 0x8000 : 0));
}

void rapid_run_two(const MoveNumberCharacter& c, FighterRecord& f, MoveNumberWork& w) {
    if (f.step == 1) {
        if (galvo::round_work.round_winner != 0) {
            ++f.step;
            // A counter of 1 runs out on the next call, so the final step lasts a single frame
            // after this one.
            w.refresh = 1;
        } else {
            if (f.airborne) {
                galvo::sound_play(0, c.rapid.sound, f.side);
                return rapid_fall(w);
            }
            // The pad words are relative to the facing, so when the facing is put back their
            // horizontal bits must be swapped too. The previous word is swapped as well, or the
            // next comparison of the two would show changes the player did not make.
            if (f.facing != w.stored_facing) {
                f.facing = w.stored_facing;
                mirror_horizontal(f.pad_rel);
                mirror_horizontal(f.pad_rel_prev);
            }
            if (!rapid_refresh(c, f, w)) return end_move(f, w);
        }
        rapid_tick(c, f, w);
        return galvo::player_anim_step();
    }
    if (w.refresh == 0 || --w.refresh == 0) {
        galvo::sound_play(0, c.rapid.sound, f.side);
        f.attack_kind = 0;
        return end_move(f, w);
    }
    rapid_tick(c, f, w);
    galvo::player_anim_step();
}

void rapid_run(const MoveNumberCharacter& c, FighterRecord& f, MoveNumberWork& w) {
    if (f.step == 0) {
        // Step 0 is the wind-up. The repeating part and its refresh counter start only when the
        // wind-up reaches a plain last frame, so presses before that do not refresh anything.
        if (f.frame_flags() < kLastFrameBelow) {
            ++f.step;
            galvo::cpu_level_points_add();
            w.refresh = kRefreshFull;
            if (c.rapid.tick != 0) w.rapid_sound = c.rapid.tick;
        }
        if (c.rapid.tick != 0) rapid_tick(c, f, w);
        galvo::player_anim_step();
        return;
    }
    // A tick other than 0 is what selects the second form of the move.
    if (c.rapid.tick != 0) return rapid_run_two(c, f, w);
    rapid_run_one(c, f, w);
}

void recoil(FighterRecord& f) {
    f.step = 3;
    // The pull works against the backward speed: 1024 loses 32 a frame and would reach zero after
    // 32 frames.
    f.ax = int16_t(f.facing == 1 ? 32 : -32);
    f.vx = toward_facing(f, -1024);
}

void charge_run(FighterRecord& f, MoveNumberWork& w) {
    // Contact value 2 is the edge in front at facing 1, and value 1 the edge in front otherwise.
    const bool edge_ahead = f.edge_contact == (f.facing == 1 ? 2 : 1);
    switch (f.step) {
    case 0:
        if (w.hit_flag) {
            // A blow before the launch skips both stretches of travel and goes straight to the
            // recoil.
            recoil(f);
        } else if ((f.frame_flags() & 0xFF) == 1) {
            ++f.step;
            galvo::cpu_level_points_add();
            w.charge.state = 0;
            w.charge.timer = 45;
            w.travel = 10;
            f.vy = 0;
            w.hit_flag = 0;
            f.airborne = 1;
            galvo::sound_play(0, kChargeStartSound, f.side);
        }
        break;
    case 1:
        if (w.hit_flag) {
            // The flag stays set, so step 2 sees it on the next frame and recoils there; the
            // travel count no longer matters.
            ++f.step;
        } else if (w.travel == 0 || --w.travel == 0) {
            ++f.step;
            // The first stretch lasts 10 frames and the second up to 40. The fighter still moves
            // on the frame where the step changes.
            w.travel = 40;
        }
        move_by_speed(f);
        break;
    case 2:
        // A blow, or the fighters' bodies pushing on each other, recoils it.
        if (w.hit_flag || galvo::bodies_touching) {
            recoil(f);
        } else if (edge_ahead || w.travel == 0 || --w.travel == 0) {
            f.step = 4;
        }
        move_by_speed(f);
        break;
    case 3:
        move_by_speed(f);
        // The recoil has no height test: the animation's event code 2 decides when it lands.
        if ((f.frame_flags() & 0xFF) == 2) {
            ++f.step;
            galvo::sound_play(0, kLandSound, f.side);
        }
        break;
    default:
        f.airborne = 0;
        if (at_last_frame(f)) {
            // The charge special finishes standing, whatever stance was stored.
            f.attack_kind = 0;
            return end_move(f, w);
        }
        break;
    }
    galvo::player_anim_step();
}

// Character 2's charge special: under way at once (a hit before it gets
// going hops it back), 10 frames of travel and 40 more, ended by the screen
// edge ahead; a hit hops it back (512 back, 2560 up, 128 down a frame) to
// its landing. Its frames with an event code sound the medium swing.
void hop_back(FighterRecord& f) {
    // The next call lands in the default step of hop_charge_run, which carries the hop. The upward
    // 2560 shrinks by 128 a frame and is 0 after 20 moves.
    f.step = 4;
    f.vx = toward_facing(f, -kHopBackSpeed[0]);
    f.vy = kHopBackSpeed[1];
    f.ay = kHopBackSpeed[2];
}

void charge_land(FighterRecord& f, MoveNumberWork& w) {
    galvo::sound_play(0, kLandSound, f.side);
    held_throw_end();
    // Unlike end_move this also clears the vertical speed, the pull and the airborne flag, which
    // the hop and the travel have set, before the landing state takes over.
    f.vx = f.ax = 0;
    f.vy = f.ay = 0;
    f.airborne = 0;
    w.hit_flag = 0;
    w.latch_flag = 0;
    w.frames_since = 0;
    galvo::player_to_landing();
}

void hop_charge_run(FighterRecord& f, MoveNumberWork& w) {
    const bool edge_ahead = f.edge_contact == (f.facing == 1 ? 2 : 1);
    switch (f.step) {
    case 0:
        // Falls through on purpose, so step 1 is done in the same frame and the fighter is
        // airborne from the move's first run.
        ++f.step;
        galvo::cpu_level_points_add();
        [[fallthrough]];
    case 1:
        w.charge.state = 0;
        w.charge.timer = 60;
        f.airborne = 1;
        if (w.hit_flag) {
            hop_back(f);
        } else {
            ++f.step;
            w.travel = 10;
            f.vy = 0;
        }
        break;
    case 2:
        if (w.hit_flag) {
            hop_back(f);
            break;
        }
        if (w.travel == 0 || --w.travel == 0) {
            ++f.step;
            w.travel = 40;
        }
        move_by_speed(f);
        break;
    case 3:
        if (w.hit_flag || galvo::bodies_touching) {
            hop_back(f);
            break;
        }
        // The edge, or the end of the 40 frames, lands at once and returns before the animation is
        // stepped, since the landing state has just taken over.
        if (edge_ahead || w.travel == 0 || --w.travel == 0) return charge_land(f, w);
        move_by_speed(f);
        break;
    default:
        move_by_speed(f);
        // Landing is checked only on the way down, from the twenty-first move of a hop, so that
        // the hop does not end at its take-off.
        if (f.vy < 0 && galvo::player_land_check()) return charge_land(f, w);
        break;
    }
    // The timer test gives one swing sound for a frame with an event code, not one for each tick
    // it is shown.
    if ((f.frame_flags() & 0xFF) != 0 && f.frame_timer() == 1) galvo::attack_swing_sound(1);
    galvo::player_anim_step();
}

}  // namespace

void mn_attack_record(const MoveNumberCharacter& c, int table, int index) {
    const FighterRecord& f = fighter();
    // Table and index are forced into range: a negative index reads record 0 and an index of 7
    // reads record 1.
    const AttackRecord& r = c.attacks[table & 3][index < 0 ? 0 : index % 6];
    start_lookup(c, r.sound, f.gap > r.threshold ? r.far_move : r.near_move);
}

galvo::PadDescriptor with_move_anims(galvo::PadDescriptor d) {
    // The assignment picks the mn_victory without parameters by its type. A module with a sequence
    // of its own must replace it afterwards.
    d.victory = mn_victory;
    const MoveAnims& a = move_anims();
    d.throw_boxes = a.throw_boxes;
    d.hold_points = a.hold_points;
    d.anim_sets = a.anim_sets;
    d.body_boxes = a.body_boxes;
    d.reaction_boxes = a.body_boxes;
    return d;
}

galvo::PadDescriptor move_number_descriptor(galvo::CharRoutine init, galvo::CharCheck stand, galvo::CharCheck crouch,
                                            galvo::CharAirCheck air, galvo::CharRoutine input, galvo::CharRoutine main,
                                            galvo::CharRoutine victory) {
    galvo::PadDescriptor d{};
    d.init = init;
    d.stand_check = stand;
    d.crouch_check = crouch;
    d.air_check = air;
    d.input_track = input;
    d.special_move = main;
    d.normal_attack = main;
    d = with_move_anims(d);
    // Set after with_move_anims, which would otherwise overwrite it with the shared victory pose.
    d.victory = victory;
    return d;
}

// Reads the fighter's raw work bytes as this record. This holds only for characters whose modules
// use this layout, with the record's size bounded by the assertion beside it.
MoveNumberWork& move_number_work(FighterRecord& f) { return *reinterpret_cast<MoveNumberWork*>(f.char_work); }

void mn_start_move(const MoveNumberCharacter& c, uint8_t move) {
    FighterRecord& f = fighter();
    MoveNumberWork& w = move_number_work(f);
    (void)c;
    // A new move must not inherit the blow or the age of the one before, or a charge would recoil
    // on its first frame and the charge window would already be partly spent.
    w.hit_flag = 0;
    w.frames_since = 0;
    f.attack_variant = move;
    galvo::player_anim_set(kFlatAnimSet, move);
    ++galvo::round_work.attack_counter;
}

void mn_input(const MoveNumberCharacter& c) {
    FighterRecord& f = fighter();
    MoveNumberWork& w = move_number_work(f);
    // Runs once per fresh work area: the flag byte must be 0 at the start. The reset clears the
    // other fields, and the timers get their starting values before the counters are stepped
    // below.
    if (!w.initialised) {
        w = MoveNumberWork{};
        w.initialised = 1;
        w.charge.timer = 60;
        for (PressCounter& p : w.presses) p.timer = 1;
    }
    // Keeps the bits that are down now and were not a frame ago: 0x84 after 0x04 leaves 0x80.
    w.new_buttons = uint16_t(f.pad_rel & ~f.pad_rel_prev);
    stick_charge_step(w.charge, f.pad_rel, c.hold_times, c.release_windows);
    // The order is that of `press_timeouts`, light, medium and heavy, so the two must be changed
    // together.
    static const uint16_t kPunchBits[3] = {0x80, 0x10, 0x04};
    for (int i = 0; i < 3; ++i) press_counter_step(w.presses[i], (w.new_buttons & kPunchBits[i]) != 0, c.press_timeouts[i]);
    const bool punch = (w.new_buttons & kPunches) != 0;
    // One form draws a value on punch frames; the other draws on frames without a punch, so that a
    // press finds the value drawn before it.
    if (punch == c.random_on_punch) {
        const uint8_t hi = galvo::random_byte();
        const uint8_t lo = galvo::random_byte();
        // Nine bits are kept, giving 0 to 511. The charge's lucky value of 255 is therefore one in
        // 512 and not one in 256.
        w.random = uint16_t(((hi << 8) | lo) & 0x1FF);
    }
}

uint8_t mn_attack_stand(const MoveNumberCharacter& c) {
    FighterRecord& f = fighter();
    MoveNumberWork& w = move_number_work(f);
    f.attack_kind = 0;
    w.frames_since = 0;
    galvo::player_attack_button();
    // The order is the priority when one press fits several moves: charge, rapid, close move, then
    // the ordinary standing table. The comma operator returns 1 after the start routine, which
    // tells the caller that an attack began.
    if (charge_ready(c, f, w)) return charge_start(c, f, w), 1;
    if (const uint8_t n = c.rapid_check(w)) return rapid_start(c, f, w, n), 1;
    if (close_move(c, f, w)) return 1;
    if (w.new_buttons & kAttackButtons) return lookup(c, f, w, 0), 1;
    return 0;
}

uint8_t mn_attack_crouch(const MoveNumberCharacter& c) {
    FighterRecord& f = fighter();
    MoveNumberWork& w = move_number_work(f);
    f.attack_kind = 1;
    // A crouching fighter has no charge or close moves here. The kind set above sends a move that
    // ends through end_move back to the crouch.
    if (const uint8_t n = c.rapid_check(w)) return rapid_start(c, f, w, n), 1;
    w.frames_since = 0;
    if (w.new_buttons & kAttackButtons) return lookup(c, f, w, 1), 1;
    return 0;
}

int8_t mn_attack_jump(const MoveNumberCharacter& c) {
    FighterRecord& f = fighter();
    MoveNumberWork& w = move_number_work(f);
    f.attack_kind = 2;
    w.frames_since = 0;
    if (!(w.new_buttons & kAttackButtons)) return 0;
    // Any horizontal speed, in either direction, takes the jumping-across table 3; a straight jump
    // takes table 2.
    lookup(c, f, w, f.vx != 0 ? 3 : 2);
    return 1;
}

void mn_main(const MoveNumberCharacter& c) {
    FighterRecord& f = fighter();
    MoveNumberWork& w = move_number_work(f);
    // During hit stop the move is frozen: neither its run nor its animation advances. The flag set
    // here is how the charge runs learn of the blow once the stop is over.
    if (f.hit_stop != 0) {
        --f.hit_stop;
        w.hit_flag = 1;
        return;
    }
    // A number past the character's table is treated as plain, so it still plays out and ends at
    // its last frame.
    const MoveKind kind = f.attack_variant < c.move_count ? c.moves[f.attack_variant] : MoveKind::plain;
    switch (kind) {
    case MoveKind::light_punch:
    case MoveKind::punch_chain:
        // The rapid check comes before the chain, so the press that completes the rapid move is
        // not spent on a follow-up attack.
        if (const uint8_t n = c.rapid_check(w)) return rapid_start(c, f, w, n);
        if (chain(f, w)) return;
        return move_run(c, f, w);
    case MoveKind::crouch_light:
    case MoveKind::chain:
        if (chain(f, w)) return;
        return move_run(c, f, w);
    case MoveKind::jab:
        if ((f.frame_flags() & 0xFF) != 0) {
            // A heavy punch latched at the start counts as well. Clearing the latch after the
            // restart means that another one needs a new press.
            if ((w.new_buttons | w.latched) & 0x04) {
                galvo::player_frame_set(move_anim_frame(f.attack_variant, 1));
                w.latched = 0;
                return;
            }
            // Without a heavy punch the jab ends here on its event frame, ahead of its last frame.
            return end_move(f, w);
        }
        return plain_run(f, w);
    case MoveKind::move: return move_run(c, f, w);
    case MoveKind::rapid: return rapid_run(c, f, w);
    case MoveKind::charge: return c.charge_hops_back ? hop_charge_run(f, w) : charge_run(f, w);
    case MoveKind::hold_throw: return hold_run(c, f, w);
    case MoveKind::throw_move: return throw_run(f, w);
    case MoveKind::plain: return plain_run(f, w);
    }
}

void mn_victory() {
    FighterRecord& f = fighter();
    // The pose is set up on the first call alone; later calls just step it.
    if (f.substep() != 0) return galvo::player_anim_step();
    f.substep() = 1;
    f.finished = 1;
    f.facing = f.facing_wanted;
    galvo::win_pose_flag = 1;
    galvo::player_anim_set(kVictorySet, 0);
}

namespace {

// The frame's sound byte (its event code) played, then the animation stepped.
void sounded_step(FighterRecord& f) {
    if (const uint8_t code = galvo::frame_event(f)) galvo::sound_play(0, code, f.side);
    galvo::player_anim_step();
}

galvo::EffectObject* victory_object(const MoveNumberWork& w) {
    return console::Ref32<galvo::EffectObject>::from_raw(w.victory_object).get();
}

}  // namespace

void mn_victory(const MoveNumberCharacter& c) {
    FighterRecord& f = fighter();
    MoveNumberWork& w = move_number_work(f);
    const MoveNumberVictory& v = c.victory;
    switch (f.substep()) {
    case 0: {
        const FighterRecord* o = f.opponent.get();
        // Faces the opponent, with facing 1 when the opponent is to the right. Without an opponent
        // the facing becomes 0.
        f.facing = o != nullptr && f.x_px() < o->x_px() ? 1 : 0;
        galvo::win_pose_flag = 1;
        const bool won = v.won_any ? f.rounds_won != 0 : f.rounds_won == 1;
        // The special stage is tested first and overrides the rounds won.
        const uint16_t mask = galvo::run_state.special_stage ? v.special_mask : won ? v.won_mask : v.other_mask;
        // The random value picks one of the mask's 16 bits, so the share of set bits is the chance
        // of the second pose: a mask of 0x00FF gives 8 in 16.
        galvo::player_anim_set(kFlatAnimSet, v.poses[(mask >> (galvo::random_byte() & 15)) & 1]);
        f.substep() = v.ending && f.rounds_won == 2 && galvo::run_last_stage ? 2 : 1;
        w.victory_object = 0;
        return;
    }
    case 2:
        f.finished = 1;
        if (galvo::flow_signal == kEndingPhase) {
            // If no object is free the substep stays at 2, and the next frame tries again while
            // the signal lasts.
            if (galvo::EffectObject* o = galvo::obj_alloc()) {
                o->in_use = 1;
                o->type = kEndingObjectType;
                o->sub_type = kEndingObjectSubtype;
                o->layer = kEndingObjectLayer;
                o->owner = &f;
                w.victory_object = console::Ref32<galvo::EffectObject>(o).raw();
                f.substep() = 3;
            }
        }
        return sounded_step(f);
    case 3: {
        const galvo::EffectObject* o = victory_object(w);
        // The difference is signed: an object at 300 meets a fighter at 230, as 70 is within 80,
        // and an object further left passes as well. Flags of 256 or more hold the meeting back
        // until a frame that carries one of the high bits.
        if (uint16_t(f.frame_flags()) >= 256 && o != nullptr && o->x_px() - f.x_px() <= kEndingMeet) {
            f.substep() = 4;
            if (o->facing != f.facing) {
                galvo::player_anim_set(kFlatAnimSet, v.meet_entries[0]);
            } else {
                // Object and fighter face the same way, so the fighter turns round and plays the
                // second entry.
                f.facing ^= 1;
                galvo::player_anim_set(kFlatAnimSet, v.meet_entries[1]);
            }
            return;
        }
        return galvo::player_anim_step();
    }
    default:
        f.finished = 1;
        return sounded_step(f);
    }
}

}  // namespace qv2
