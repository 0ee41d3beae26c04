/*
 * Plays the character's attacks, specials and victory one frame per call, with the step or substep
 * in the fighter record holding how far each has got. char7_attack_body picks a body by
 * attack_kind and attack_variant, and char7_special_body by special_kind, so these must be set
 * before the first call and stay put until the move ends. Most bodies start an animation at step 0
 * and then advance on its event codes and last-frame mark, so the frame data and the bodies have
 * to agree. Pad-driven and computer-driven fighters share the bodies, which branch on pad_driven
 * where tables or flags differ.
 */
#include "games/galvo/engine/characters/char7/char7_moves.h"

#include "games/galvo/engine/anim/animation.h"
#include "games/galvo/engine/anim/motion.h"
#include "games/galvo/engine/battle_sound/fighter_sounds.h"
#include "games/galvo/engine/characters/move_helpers.h"
#include "games/galvo/engine/characters/projectile_common.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/movement/movement.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/vitality/effect_spawners.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/engine/throws/throws.h"

namespace galvo {

namespace {

constexpr uint8_t kStandSets[2] = {32, 33}, kJumpSets[2] = {36, 37};
constexpr uint8_t kCrouchPunchSet = 34, kCrouchKickSet = 35, kLandingAnim = 5;
constexpr int32_t kLandSound = 47, kHoldSound = 133, kSqueezeSound = 41;
constexpr int32_t kShotVoice = 133, kShotLateVoice = 110, kShot1Arranged = 140;
constexpr int32_t kShot2Voice = 111, kShot2Arranged = 141;
// 180 doesn't fit a signed count byte (it is stored as -76), so hold_body reads the count back as
// unsigned.
constexpr uint8_t kHoldFrames = 180, kHoldNoSqueeze = 133;
constexpr int8_t kShotRecovery = 40, kDiveLandingPause = 7;
constexpr int16_t kVoiceDelay = 10;
constexpr uint8_t kTeleportWait = 20;

void move_end_crouch(const FighterRecord& f) { end_by_control(f, player_to_crouch, player_move_end_crouch); }

// Light, medium and heavy: the slide speed, slowed a pixel each frame; off
// a solid object's edge the fighter falls (tested every fourth frame).
void slide_body(FighterRecord& f) {
    Char7Work& w = char7_work(f);
    switch (f.step) {
    case 0:
        f.step = 1;
        w.slide_decel = -0x10000;
        w.slide_speed = char7_slide_speeds[f.strength % 3];
        attack_swing_sound(f.strength);
        player_anim_set(kCrouchKickSet, f.attack_variant);
        return;
    case 1:
        player_anim_step();
        if (frame_event(f) != 0) f.step = 2;
        return;
    case 2:
        // The move comes before the slowing, so a light slide covers 10, 9 and so on down to 0
        // pixels: 55 over 11 frames. The animation isn't stepped here, which keeps the attack
        // frame up throughout.
        f.x += toward_facing(f, w.slide_speed);
        w.slide_speed += w.slide_decel;
        if (w.slide_speed < 0) f.step = 3;
        if (((f.side + frame_counter) & 3) == 0 && f.landed_on_solid && !f.on_solid) {
            f.landed_on_solid = 0;
            end_by_control(f, player_move_end_fall, player_start_fall);
        }
        return;
    default:
        if (frame_last(f)) return move_end_crouch(f);
        player_anim_step();
        return;
    }
}

void ground_attack(FighterRecord& f, uint8_t set, bool crouch) {
    if (f.step == 0) {
        attack_swing_sound(f.strength);
        f.step = 1;
        player_anim_set(set, f.attack_variant);
        return;
    }
    if (frame_last(f)) {
        if (crouch) return move_end_crouch(f);
        return move_end_stand(f);
    }
    player_anim_step();
}

// The dive: along its motion entry until it lands, then a 7-frame pause.
// The computer's landing byte is the fighter's own, and its dive keeps
// step 2.
void dive_body(FighterRecord& f) {
    Char7Work& w = char7_work(f);
    const bool pad = f.pad_driven != 0;
    uint8_t& landed = pad ? w.dive_landed : f.dive_landing;
    if (!pad) f.step = 2;
    if (landed) {
        // Touchdown loads 7, and the seventh call after it reaches 0 and ends the move. The
        // computer's byte is cleared at that point; the pad's stays set until the next
        // char7_dive_start.
        f.set_count(int8_t(f.count() - 1));
        if (f.count() <= 0) {
            if (!pad) landed = 0;
            move_end_stand(f);
        }
        return;
    }
    if (const MotionStep* table = f.motion_table().get()) obj_move_table_apply(&f, table, int8_t(w.dive_path & 3));
    if (player_land_check()) {
        landed = 1;
        if (!pad) f.cpu_jump_request = 0;
        f.airborne = 0;
        f.attacking = 0;
        f.air_attacking = 0;
        sound_play(0, kLandSound, f.side);
        f.set_count(kDiveLandingPause);
        player_anim_set0(kLandingAnim);
        return;
    }
    player_anim_step();
}

void hold_end(FighterRecord& f) {
    throw_grab();
    end_by_control(f, player_to_stand, player_end_by_frame);
}

// The hold: 180 frames at most, a squeeze on every frame with an event
// code but 133, quicker for the holder's mashing.
void hold_body(FighterRecord& f, uint8_t struggle_kind) {
    if (f.step == 0) {
        struggle_init_opponent(37);
        struggle_init(12, struggle_kind);
        f.set_count(int8_t(kHoldFrames));
        player_anim_set(kChar7HoldSet, 0);
        f.step = 2;
        return;
    }
    const uint8_t left = uint8_t(f.count());
    if (left == 0 || throw_escape_check()) return hold_end(f);
    f.set_count(int8_t(left - 1));
    if (hold_tick()) f.frame_timer() = 1;
    const uint8_t event = frame_event(f);
    // The frame coded 133 lasts 8 frames and would squeeze on each of them without this test; the
    // squeezing frames last one.
    if (event != 0 && event != kHoldNoSqueeze) {
        if (throw_drain_hit(10, 2, toward_facing(f, 32), 86, kSqueezeSound)) {
            end_by_control(f, player_to_stand, player_move_end);
            return;
        }
        sound_play(0, kHoldSound, f.side);
    }
    player_anim_step();
}

// The throw toward the held side (the computer's facing from its
// direction), finished at the first event, turning round at the end.
void throw_body(FighterRecord& f) {
    FighterRecord* o = f.opponent.get();
    if (f.step == 0) {
        f.step = 1;
        f.substep() = 0;
        if (f.pad_driven) {
            f.facing = (f.buttons & 0x2000) ? 0 : 1;
        } else {
            f.facing = uint8_t(f.cpu_direction ^ 1);
            f.dir_input() = uint8_t(f.cpu_direction ^ 1);
        }
        // Either way the opponent faces against the holder: a cpu_direction of 1 gives the holder
        // facing 0 and the opponent 1.
        if (o != nullptr) o->facing = f.pad_driven ? uint8_t(f.facing ^ 1) : f.cpu_direction;
        player_anim_set(kChar7HoldSet, 1);
        return;
    }
    // The event frame lasts four frames; the substep lets throw_finish run on the first of them
    // only.
    if (f.substep() == 0) {
        if (frame_event(f) != 0) {
            f.substep() = 1;
            throw_finish(0, uint8_t(f.facing ^ 1), 12, 0);
        }
    } else if (frame_last(f)) {
        f.facing ^= 1;
        f.facing_wanted = f.facing;
        return move_end_stand(f);
    }
    player_anim_step();
}

// A projectile special: the pose, the release at its event 1, the
// recovery (type 1: 40 frames) or the pose kept while the projectile lives
// (type 2).
void projectile_body(FighterRecord& f, bool second) {
    Char7Work& w = char7_work(f);
    switch (f.step) {
    case 0:
        f.step = 1;
        sound_play(0, kShotVoice, f.side);
        w.voice_timer = kVoiceDelay;
        player_anim_set(kChar7ProjectileSet, uint8_t((second ? 3 : 0) + f.strength % 3));
        return;
    case 1:
        if (frame_event(f) == 1) {
            f.step = 2;
            projectile_throw(f, second ? 2 : 1, f.strength);
            if (second) {
                sound_play(0, kShot2Voice, f.side);
                sound_play_arranged(0, kShot2Arranged, f.side);
            } else {
                sound_play_arranged(0, kShot1Arranged, f.side);
            }
            f.set_count(kShotRecovery);
        }
        player_anim_step();
        return;
    default:
        if (second) {
            // The projectile's life ends the pose, so if projectile_throw left none, the move ends
            // on the next frame.
            if (f.own_projectile.get() == nullptr) return move_end_stand(f);
        } else {
            f.set_count(int8_t(f.count() - 1));
            if (f.count() <= 0) return move_end_stand(f);
        }
        // Loaded at step 0 but counted only after the release: the tenth call here plays the
        // voice, then the timer runs on below zero in silence. A type 2 projectile that is gone
        // sooner skips it.
        if (--w.voice_timer == 0) sound_play(0, second ? kShot2Voice : kShotLateVoice, f.side);
        player_anim_step();
        return;
    }
}

// The teleport: vanish, wait 20 frames, reappear by the offset of its
// strength from where the opponent stood at its start.
void teleport_body(FighterRecord& f) {
    Char7Work& w = char7_work(f);
    switch (f.step) {
    case 0: {
        f.step = 1;
        const FighterRecord* o = f.opponent.get();
        // Latched once, so the destination doesn't follow an opponent who moves during the
        // vanishing and the wait. With no opponent the fighter's own x is used.
        w.opponent_x = o != nullptr ? o->x_px() : f.x_px();
        player_anim_set(kChar7TeleportSet, 0);
        sound_play(0, kShotVoice, f.side);
        [[fallthrough]];
    }
    case 1:
        player_anim_step();
        if (f.frame_flags() != 0) {
            f.step = 2;
            w.teleport_wait = kTeleportWait;
            player_anim_set(kChar7TeleportSet, 2);
        }
        return;
    case 2:
        if (--w.teleport_wait == 0) {
            f.step = 3;
            const uint8_t s = f.strength;
            const int16_t offset = f.pad_driven ? char7_teleport_offsets[s & 3] : char7_cpu_teleport_offsets[s % 3];
            // With the opponent latched at 300 and the fighter at 200, offset -192 gives 108, on
            // the fighter's own side, and 112 gives 412, past the opponent. From 400 the same
            // offsets give 492 and 188. Equal positions add the offset.
            f.set_x_px(w.opponent_x < f.x_px() ? w.opponent_x - offset : w.opponent_x + offset);
        }
        return;
    default:
        w.teleport_step = 0;
        player_anim_step();
        if (f.frame_flags() != 0) move_end_stand(f);
        return;
    }
}

}  // namespace

// A view laid straight over char_work, not a copy, so values last from frame to frame. Old values
// stay there too, which is why each move sets the fields it uses when it starts.
Char7Work& char7_work(FighterRecord& f) { return *reinterpret_cast<Char7Work*>(f.char_work); }

// Standing kicks have four variants per strength, the rest two. A heavy standing kick at gap 70
// (threshold 66) with direction 1 gives 4 * 2 + 2 + 1 = 11. A gap equal to the threshold is near:
// a medium crouching kick gives 2 at gap 60 and 3 at 61. The light crouching kick is forced far,
// as its threshold of 0 would make a gap of 0 near.
uint8_t char7_attack_variant(const FighterRecord& f, uint8_t direction) {
    const uint8_t s = uint8_t(f.strength % 3);
    const bool kick = f.attack_button != 0;
    const int row = 2 * (f.attack_kind == 1) + kick;
    const bool far = (row == 3 && s == 0) || f.gap > char7_far_thresholds[row][s];
    if (f.attack_kind == 0 && kick) return uint8_t(4 * s + (far ? 2 : 0) + direction);
    return uint8_t(2 * s + (far ? 1 : 0));
}

// Turns the current attack into a dive: kind 2 routes later frames to dive_body. The landing flag
// must be cleared first, or a pad-driven dive would find the last one's flag still set and go
// straight to the landing pause.
void char7_dive_start(FighterRecord& f) {
    Char7Work& w = char7_work(f);
    const bool kick = f.attack_button != 0;
    const uint8_t s = uint8_t(f.strength % 3);
    if (f.pad_driven) {
        w.dive_landed = 0;
        f.attack_variant = uint8_t(2 * s);
    } else {
        f.dive_landing = 0;
        f.attack_variant = uint8_t(2 * s + (f.vx != 0 ? 1 : 0));
    }
    f.attack_kind = 2;
    f.motion_table() = f.pad_driven ? char7_dive_motion : char7_cpu_dive_motion;
    // Entries 0 and 1 move toward positive x for facing 1, and 3 and 2 mirror them. The kick's
    // pair (1 and 2) is steeper than the punch's: 1063 across and 621 down against 1181 and 427.
    w.dive_path = kick ? (f.facing == 1 ? 1 : 2) : (f.facing == 1 ? 0 : 3);
    player_anim_set(kJumpSets[kick], kChar7DiveVariant);
    f.action() = 5;
    f.step = 0;
    f.substep() = 0;
}

void char7_attack_body(FighterRecord& f, uint8_t struggle_kind) {
    switch (f.attack_kind) {
    case 0: return ground_attack(f, kStandSets[f.attack_button & 1], false);
    case 1: {
        const uint8_t v = f.attack_variant;
        if (f.attack_button == 0) return ground_attack(f, kCrouchPunchSet, true);
        // Only the near light and near medium variants stay in place; 1, 3, 4 and 5 slide, so a
        // heavy kick slides even when near.
        if (v == 0 || v == 2) return ground_attack(f, kCrouchKickSet, true);
        return slide_body(f);
    }
    case 2: return dive_body(f);
    case 3: return f.attack_variant == 0 ? hold_body(f, struggle_kind) : throw_body(f);
    default: return;
    }
}

void char7_special_body(FighterRecord& f) {
    switch (char7_work(f).special_kind) {
    case 0: return projectile_body(f, false);
    case 1: return projectile_body(f, true);
    default: return teleport_body(f);
    }
}

void char7_victory() {
    FighterRecord& f = current_fighter();
    switch (f.substep()) {
    case 0:
        if (slowmo_frames != 0) return;
        f.substep() = 1;
        f.set_count(60);
        return;
    case 1: {
        if (f.count() > 0) {
            f.set_count(int8_t(f.count() - 1));
            return;
        }
        f.finished = 1;
        win_pose_flag = 1;
        // Each set bit is one draw out of 16 that floats. 0x1088 has bits 3, 7 and 12, so 3 in 16;
        // 0xef77 is its complement, 13 in 16; 0 in a special stage means the turning pose every
        // time. With 0x1088 a draw of 7 floats and 8 turns.
        const uint16_t mask = run_state.special_stage ? 0 : f.rounds_won == 1 ? 0x1088 : 0xef77;
        if ((mask >> (random_byte() & 15)) & 1) {
            f.substep() = 3;
            // The count now indexes the bob. Entry 24 is 0 and positive ones follow, so the float
            // starts from rest and rises first.
            f.set_count(24);
            f.ignore_height = 1;
            player_anim_set(kChar7VictorySet, 1);
        } else {
            f.substep() = 2;
            player_anim_set(kChar7VictorySet, 0);
        }
        return;
    }
    case 2:
        if (frame_event(f) != 0) {
            f.facing ^= 1;
            f.frame_new() = 1;
        }
        player_anim_step();
        return;
    default:
        if (f.frame_flags() == 0) {
            player_anim_step();
            return;
        }
        // Times 256 turns 8.8 into the 16.16 of y: 224 becomes 57344, or 0.875 pixel. Entries 16
        // apart cancel out, so a full round of 32 frames returns to the same height without drift.
        f.y += char7_bob[f.count() & 31] * 256;
        f.set_count(int8_t((f.count() + 1) & 31));
        return;
    }
}

}  // namespace galvo
