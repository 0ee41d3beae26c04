// The knock-down and the loss of a life (player_knockdown.h).
#include "games/tallowmere/program/players/player_knockdown.h"

#include <initializer_list>

#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/players/player_common.h"
#include "games/tallowmere/program/players/player_effects.h"
#include "games/tallowmere/program/players/player_entry.h"
#include "games/tallowmere/program/players/player_hits.h"
#include "games/tallowmere/program/records/progression.h"

namespace tallowmere {

namespace {

constexpr uint16_t kKnockdownSound = 50;
constexpr uint16_t kGroundSound = 47;
constexpr int16_t kFallGravity = -40;
constexpr int16_t kLastFallGravity = -22;  // no vitality and no life left
constexpr int16_t kBounceGravity = -64;
// A landing speed loses 384 at least once, and again until it is below 1024. A speed of 1500 goes
// to 1116 and then 732; later landings from 732 give 348, and then -36, which ends the bouncing.
constexpr int kBounceLoss = 384;
constexpr int kBounceFloor = 1024;
constexpr int kBounceLeast = 128;
constexpr uint8_t kLyingFrames = 70;
constexpr uint8_t kTimeFloor = 30;
constexpr uint8_t kFallKeep = 0x01, kFallSecondSet = 0x02, kFallSecondSequence = 0x04, kFallStarted = 0x80;

bool has_vitality(uint32_t p) { return pws(p, pl::kVitality) > 0; }
bool out_of_everything(uint32_t p) { return !has_vitality(p) && pb(p, pl::kLives) == 0; }
int16_t x_of(uint32_t p) { return pws(p, pl::kXPixel); }
int16_t depth_of(uint32_t p) { return pws(p, pl::kZPixel); }
// The whole long is compared, so a fraction of a pixel below 0 already counts.
bool below_ground(uint32_t p) { return static_cast<int32_t>(plong(p, pl::kY)) < 0; }
// The velocity words of X and Y both 0: the player has come to rest.
bool at_rest(uint32_t p) { return pw(p, pl::kVx) == 0 && pw(p, pl::kVy) == 0; }

// The same byte that time_up reads in the runner.
uint8_t stage_time() { return image_ptr(kImageStageTimer)[2]; }

// Called after each move once the player has first touched the ground. It ends the X slide, turns
// a landing into a smaller bounce, and makes dust while the player is at ground level.
void bounce_rule(uint32_t p) {
    const int16_t vx = pws(p, pl::kVx), ax = pws(p, pl::kAx);
    // The slide ends when the slowing has turned the velocity to its own direction: 30 with -8
    // goes on, -2 with -8 clears both.
    if (ax == 0 || (vx < 0) == (ax < 0)) {
        set_pw(p, pl::kVx, 0);
        set_pw(p, pl::kAx, 0);
    }
    if (static_cast<int32_t>(plong(p, pl::kY)) > 0) return;  // above the ground
    if (below_ground(p)) {
        player_sound(kGroundSound);
        set_pl(p, pl::kY, 0);
        int s = pws(p, pl::kVy);
        if (s < 0) s = -s;
        s -= kBounceLoss;
        while (s >= kBounceFloor) s -= kBounceLoss;
        if (s > kBounceLeast) {
            set_pw(p, pl::kVy, static_cast<uint16_t>(s));
            set_pw(p, pl::kAy, static_cast<uint16_t>(kBounceGravity));
        } else {
            player_axis_stop(p, pl::kVy);
        }
    }
    const uint16_t r = player_random(), r2 = player_random();
    const bool left = player_facing_left(p);
    // The dust lies on the side the player's back is turned to: from 32 to 1 pixels left of X when
    // facing right, 0 to 31 right of it when facing left.
    player_dust(static_cast<int16_t>(x_of(p) - 32 + (r & 31) + (left ? 32 : 0)), 0, static_cast<int16_t>(depth_of(p) - 1),
                static_cast<uint8_t>((r2 & 1) | (left ? 0x80 : 0)));
    // Gives landing_end its four frames; knockdown_step turns to it once both velocities are 0.
    if (at_rest(p)) set_pb(p, pl::kTimer, 4);
}

void landing_end(uint32_t p) {
    set_pl(p, pl::kY, 0);
    set_pw(p, pl::kVx, 0);
    set_pw(p, pl::kVy, 0);
    set_pb(p, pl::kTimer, pb(p, pl::kTimer) - 1u);
    if (pb(p, pl::kTimer) != 0) return;
    set_pb(p, pl::kSubState, 3);
    set_pb(p, pl::kTimer, kLyingFrames);
    set_pb(p, pl::kFallFlags, 0);
}

void flying(uint32_t p) {
    player_move_xy(p);
    // The timer of 4 from knockdown_start lets the player rise for four frames before the ground
    // is looked at.
    if (pb(p, pl::kTimer) != 0) {
        set_pb(p, pl::kTimer, pb(p, pl::kTimer) - 1u);
        return;
    }
    set_pb(p, pl::kSubState, 1);
    if (!below_ground(p)) return;
    // With no vitality and no life left there is no bounce: the first touch of the ground goes
    // straight to state 6, with sparkles until list E is full.
    if (out_of_everything(p)) {
        player_state_set(p, 6, 3);
        for (int i = 0; i < 8; ++i) {
            const int16_t x = static_cast<int16_t>(x_of(p) - 32 + (player_random() & 63));
            if (!player_sparkle(x, pws(p, pl::kYPixel), depth_of(p), 1024, 7, -32)) break;
        }
        return;
    }
    set_pb(p, pl::kSubState, 2);
    // Set against the direction of travel to slow the slide: 256 gets -8 and -256 gets 8.
    set_pw(p, pl::kAx, static_cast<uint16_t>(pws(p, pl::kVx) < 0 ? 8 : -8));
    bounce_rule(p);
}

void lying(uint32_t p) {
    if (!has_vitality(p)) {
        player_state_set(p, 6, 3);
        return;
    }
    const bool stage_end = a5_b(kStageEndSignal) != 0;
    if (!stage_end) {
        set_pb(p, pl::kTimer, pb(p, pl::kTimer) - 1u);
        // A single counted mash is enough to get up before the 70 frames are over, and the end of
        // the stage skips the wait.
        if (pb(p, pl::kTimer) != 0 && pb(p, pl::kMashCount) == 0) return;
    }
    // Sub-state 4 also picks the sequence fall_anim sets later in this frame, which state 4 of the
    // handler then plays to its end.
    player_state_set(p, 4, 4);
}

// The fall animation: the sub-state's sequence, or once the second set.
void fall_anim(uint32_t p) {
    const uint8_t sub = pb(p, pl::kSubState);
    const uint8_t flags = pb(p, pl::kFallFlags);
    if (sub == 1 && (flags & kFallSecondSet) != 0) {
        // The second set is started once; the flag keeps later frames from starting it over.
        if ((flags & kFallStarted) != 0) return;
        set_pb(p, pl::kFallFlags, flags | kFallStarted);
        player_anim(p, kAnimFall2, (flags & kFallSecondSequence) != 0 ? 4 : 0);
        return;
    }
    player_anim(p, kAnimFall, sub);
}

void knockdown_start(uint32_t p) {
    set_pb(p, pl::kState, 2);
    set_pw(p, pl::kAttackSteps, 0);
    for (uint32_t f : {pl::kAttackTicks, pl::kMashTimer, pl::kMashCount}) set_pb(p, f, 0);
    player_sound(kKnockdownSound);
    const int16_t gravity = out_of_everything(p) ? kLastFallGravity : kFallGravity;
    // A caller that has set a Y acceleration and the keep bit has its own throw left alone.
    // Otherwise the player goes up at 1024 and backwards, to the right when facing left.
    if (!(pws(p, pl::kAy) != 0 && (pb(p, pl::kFallFlags) & kFallKeep) != 0)) {
        player_axis_stop(p, pl::kVz);
        set_pw(p, pl::kAx, 0);
        set_pw(p, pl::kVy, 1024);
        set_pw(p, pl::kAy, static_cast<uint16_t>(gravity));
        set_pw(p, pl::kVx, static_cast<uint16_t>(player_facing_left(p) ? 256 : -256));
    }
    set_pb(p, pl::kKnockbacks, 0);
    set_pb(p, pl::kTimer, 4);
    // Not 0 when the player was knocked down out of a trap, which then breaks into eight pieces
    // here.
    if (pw(p, pl::kTrapTimer) == 0) return;
    set_pw(p, pl::kTrapTimer, 0);
    for (int i = 0; i < 8; ++i) {
        const uint16_t a = player_random(), b = player_random(), c = player_random();
        player_debris(static_cast<int16_t>(x_of(p) - 16 + (a & 31)), static_cast<int16_t>(pws(p, pl::kYPixel) + (b & 63)),
                      static_cast<int16_t>(depth_of(p) - 1), player_facing_left(p) ? 8 : 24,
                      static_cast<uint8_t>(7 + (c & 7)));
    }
}

void knockdown_step(uint32_t p) {
    switch (pb(p, pl::kSubState)) {
    case 0:
    case 1: flying(p); break;
    case 2:
        if (at_rest(p)) {
            landing_end(p);
        } else {
            player_move_xy(p);
            bounce_rule(p);
        }
        break;
    case 3: lying(p); break;
    default: break;
    }
    if (out_of_everything(p) && (a5_rw(kModeFrames) & 3) == 0)
        player_sparkle(static_cast<int16_t>(x_of(p) - 8 + (player_random() & 15)), pws(p, pl::kYPixel), depth_of(p), 0,
                       7, 0);
    // This comes after the sub-state's step, so lying sees a press one frame later. Presses made
    // in the fall count too, if they keep coming.
    player_mash(p);
    // Both limits are applied every frame, and each clears just the X velocity; the fall itself
    // goes on.
    if (map_wall(player_map_collide(p))) set_pw(p, pl::kVx, 0);
    if (player_keep_in_window(p)) set_pw(p, pl::kVx, 0);
    // Last, so that a sub-state changed in this frame gets its animation in the same frame.
    fall_anim(p);
}

}  // namespace

void player_knockdown() {
    const uint32_t p = M68kRegs.A0;
    switch (pb(p, pl::kState)) {
    case 0: knockdown_start(p); break;
    case 2: knockdown_step(p); break;
    case 4:
        if (player_anim_step(p)) {
            player_mode_set(p, kModeControl, 0, 0, 0);
            set_pb(p, pl::kProtect, 100);
            set_pb(p, pl::kFallFlags, 0);
        }
        break;
    case 6:
        player_mode_set(p, kModeHit, 16, 0, 0);
        set_pb(p, pl::kFallFlags, 0);
        // A count left at 0 with the timer running would make time_up knock the player down again
        // as soon as control returned.
        if (stage_time() == 0) {
            stage_timer_restore();
        } else {
            m68k_set_low_b(M68kRegs.D0, kTimeFloor);
            stage_timer_raise();
        }
        break;
    default: break;
    }
    M68kRegs.A0 = p;
}

void player_life_lost() {
    const uint32_t p = M68kRegs.A0;
    switch (pb(p, pl::kState)) {
    case 0:
        set_pb(p, pl::kState, 2);
        player_stop(p);
        set_pb(p, pl::kTimer, 8);
        if (pb(p, pl::kLives) != 0) {
            set_pb(p, pl::kLives, pb(p, pl::kLives) - 1u);
            // Replaces the state 2 set above: with a life to spend the player is revived through
            // state 4, without one state 2 blinks the player out.
            set_pb(p, pl::kState, 4);
            player_revival_flash(p);
        }
        player_anim(p, kAnimLifeLost, 3);
        break;
    case 2:
        set_pb(p, pl::kTimer, pb(p, pl::kTimer) - 1u);
        // The timer runs from 7 to 0 here, so the player shows on odd counts and is hidden on even
        // ones.
        set_pb(p, pl::kVisible, pb(p, pl::kTimer) & 1);
        if (pb(p, pl::kTimer) != 0) break;
        // The runner handles the leaving on its next step, where it clears the position, so the
        // remains have to be spawned now.
        set_pb(p, pl::kMode, kModeLeaving);
        set_pb(p, pl::kVisible, 0);
        player_remains(p, player_random() & 1);
        break;
    case 4:
        if (pb(p, pl::kTimer) != 0) {
            set_pb(p, pl::kTimer, pb(p, pl::kTimer) - 1u);
            break;
        }
        if (!player_anim_step(p)) break;
        // State 2 makes player_ready skip its set-up, so the stats and pose are done here;
        // sub-state 0 earns the 180 frames of protection.
        player_mode_set(p, kModeScripted, 4, 2, 0);
        with_record(p, player_stats_update);
        // Copied after the stats update, so that the refill uses the maximum as it stands then.
        set_pw(p, pl::kVitality, pw(p, pl::kMaxVitality));
        with_record(p, player_ready_pose);
        break;
    default: break;
    }
    M68kRegs.A0 = p;
}

}  // namespace tallowmere
