// Stagger, knock-back, hold and trap (player_hits.h).
#include "games/tallowmere/program/players/player_hits.h"

#include <initializer_list>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/players/player_attacks.h"
#include "games/tallowmere/program/players/player_common.h"
#include "games/tallowmere/program/players/player_effects.h"
#include "shell/save/play_recorder.h"

namespace tallowmere {

namespace {

constexpr uint16_t kStaggerSound = 34;
constexpr uint16_t kKnockbackSound = 48;
constexpr uint16_t kTrapBreakSound = 113;
constexpr uint8_t kHoldProtection = 100;
constexpr uint16_t kTrapFrames = 360;
// Compared with the trap timer after its countdown. With the test for multiples of 8, the first
// bite falls at a count of 296 and the last at 8, so a full 360 frames cost at most 37 vitality.
constexpr uint16_t kTrapBiteFrom = 299;
constexpr uint8_t kTrapMashes = 8;
constexpr uint8_t kMaxMashes = 127;

bool every_fourth_frame() { return (a5_rw(kModeFrames) & 3) == 0; }
bool has_vitality(uint32_t p) { return pws(p, pl::kVitality) > 0; }
int16_t x_of(uint32_t p) { return pws(p, pl::kXPixel); }
int16_t depth_of(uint32_t p) { return pws(p, pl::kZPixel); }

// Both helpers also zero the state and sub-state, so the handler that takes over begins with its
// own state 0.
void stand(uint32_t p) { player_mode_set(p, kModeControl, 0, 0, 0); }
void knock_down(uint32_t p) { player_mode_set(p, kModeHit, 12, 0, 0); }

// X velocity and acceleration, negated when the player faces left.
void push_back(uint32_t p, int16_t vx, int16_t ax) {
    const bool left = player_facing_left(p);
    set_pw(p, pl::kVx, static_cast<uint16_t>(left ? -vx : vx));
    set_pw(p, pl::kAx, static_cast<uint16_t>(left ? -ax : ax));
}
// While the X velocity still opposes the acceleration.
bool sliding(uint32_t p) {
    const int16_t vx = pws(p, pl::kVx), ax = pws(p, pl::kAx);
    // A velocity of -640 with an acceleration of 24 is a slide; at 8 with 24 it is over. A zero in
    // either word also counts as over.
    return ax != 0 && vx != 0 && (vx < 0) != (ax < 0);
}
void slide_dust(uint32_t p) {
    // The random numbers are drawn after this test, so frames without dust do not advance the
    // random sequence.
    if (!every_fourth_frame() || !sliding(p)) return;
    const uint16_t r = player_random();
    const uint16_t r2 = player_random();
    // Bit 7 tells that the player moves right and bit 0 is random: moving right with an odd draw
    // gives 0x81.
    const uint8_t dir = static_cast<uint8_t>((r2 & 1) | (pws(p, pl::kVx) > 0 ? 0x80 : 0));
    player_dust(static_cast<int16_t>(x_of(p) - 16 + (r & 31)), 0, depth_of(p), dir);
}

void stagger_end(uint32_t p) {
    stand(p);
    set_pw(p, pl::kVx, 0);
    set_pw(p, pl::kAx, 0);
    // With this set, protection_step shows the player steadily instead of blinking during the 40
    // protected frames.
    set_pb(p, pl::kSteady, 1);
    set_pb(p, pl::kProtect, 40);
}

// The trap's eight pieces of debris as it breaks.
void trap_debris(uint32_t p, bool timed_out) {
    for (int i = 0; i < 8; ++i) {
        // Separate declarations fix the order of the four draws; as arguments of one call their
        // order would be left to the compiler. The last parameter comes out as 7 to 14, or 15 to
        // 22 when the time ran out.
        const uint16_t a = player_random(), b = player_random(), c = player_random(), d = player_random();
        player_debris(static_cast<int16_t>(x_of(p) - 32 + (a & 63)),
                      static_cast<int16_t>(pws(p, pl::kYPixel) + 16 + (b & 31)), static_cast<int16_t>(depth_of(p) - 1),
                      static_cast<uint8_t>(24 + (c & 15)), static_cast<uint8_t>(7 + (d & 7) + (timed_out ? 8 : 0)));
    }
}

void trap_freed(uint32_t p) {
    stand(p);
    set_pw(p, pl::kTrapTimer, 0);
    set_pb(p, pl::kSteady, 1);
    set_pb(p, pl::kProtect, 8);
}

// The trap's settling: the fall to the ground (the velocity with its
// acceleration added, while that is not 0), then a shake as long as the fall.
void trap_settle(uint32_t p) {
    if (static_cast<int16_t>(pws(p, pl::kVy) + pws(p, pl::kAy)) != 0) {
        // Each frame of the fall adds 1, and the shake below counts the same number down again.
        set_pb(p, pl::kTimer, pb(p, pl::kTimer) + 1u);
        with_record(p, obj_move_y);
        if (static_cast<int32_t>(plong(p, pl::kY)) < 0) {
            // Stopping the axis makes the sum tested above 0, so the next call goes on to the
            // shake.
            player_axis_stop(p, pl::kVy);
            set_pl(p, pl::kY, 0x10000);
            // The shake length is cut to seven bits: a fall counted as 130 frames would shake for
            // 2.
            set_pb(p, pl::kTimer, pb(p, pl::kTimer) & 0x7F);
        }
        return;
    }
    const uint8_t shake = pb(p, pl::kTimer);
    // A count of 0 means the shake is done, or that the player was trapped on the ground and never
    // fell.
    if (shake == 0) return;
    if (shake == 1) {
        set_pl(p, pl::kY, 0x10000);  // the last frame: the height 1.0 again
    } else {
        // Bits 0 and 1 give a height of 0 to 3 and bit 2 makes it negative: a draw of 3 gives 3, a
        // draw of 7 gives -3.
        const uint16_t r = player_random();
        const int16_t h = static_cast<int16_t>(r & 3);
        set_pw(p, pl::kYPixel, static_cast<uint16_t>((r & 4) != 0 ? -h : h));
    }
    set_pb(p, pl::kTimer, shake - 1u);
}

}  // namespace

// The count survives seven frames in a row without a press; the eighth brings the timer to 0 and
// clears it. A press on that eighth frame still carries the count on.
bool player_mash(uint32_t p) {
    if ((player_new_presses(p) & 0x3F) != 0) {
        set_pb(p, pl::kMashTimer, 8);
        if (pb(p, pl::kMashCount) < kMaxMashes) set_pb(p, pl::kMashCount, pb(p, pl::kMashCount) + 1u);
        return true;
    }
    if (pb(p, pl::kMashTimer) != 0) set_pb(p, pl::kMashTimer, pb(p, pl::kMashTimer) - 1u);
    if (pb(p, pl::kMashTimer) == 0) set_pb(p, pl::kMashCount, 0);
    return false;
}

void player_stagger() {
    const uint32_t p = M68kRegs.A0;
    if (pb(p, pl::kState) == 0) {
        set_pb(p, pl::kState, 2);
        // In the air, or with a class below 2, there is no stagger. The mode is rewritten to the
        // knock-back in state 0 and its handler runs in this same frame, reading the record from
        // A0.
        if (!player_on_ground(p) || player_class(p) < 2) {
            player_mode_set(p, kModeHit, 8, 0, 0);
            player_knockback();
            return;
        }
        set_pb(p, pl::kTimer, 16);
        player_axis_stop(p, pl::kVy);
        player_axis_stop(p, pl::kVz);
        push_back(p, -640, 24);
        player_anim(p, kAnimStagger, 0);
        player_sound(kStaggerSound);
    }
    if (pb(p, pl::kTimer) != 0) {
        set_pb(p, pl::kTimer, pb(p, pl::kTimer) - 1u);
        // The first call already takes the timer from 16 to 15, so the push button can cut the
        // stagger short from the fifth call on. The buttons are then stepped at once, after the
        // return to control mode, so that the same press can act.
        if (pb(p, pl::kTimer) <= 11 && (player_new_presses(p) & kInPush1) != 0) {
            stagger_end(p);
            with_record(p, player_buttons_step);
            return;
        }
    }
    if (pws(p, pl::kAx) != 0) {
        player_move_xz(p);
        // The map is tested only when player_keep_in_window returned false. Hitting a wall clears
        // both words, and the test on the acceleration above then skips the movement for the rest
        // of the stagger.
        if (!player_keep_in_window(p) && map_wall(player_map_collide(p))) {
            set_pw(p, pl::kVx, 0);
            set_pw(p, pl::kAx, 0);
        }
        slide_dust(p);
        if (pws(p, pl::kAx) != 0 && !sliding(p)) {  // the velocity has passed 0
            set_pw(p, pl::kVx, 0);
            set_pw(p, pl::kAx, 0);
        }
    }
    // Without a button press this comes true on the sixteenth call, even if the slide is still
    // going.
    if (pb(p, pl::kTimer) == 0) stagger_end(p);
    M68kRegs.A0 = p;
}

void player_knockback() {
    const uint32_t p = M68kRegs.A0;
    switch (pb(p, pl::kState)) {
    case 0:
        if (has_vitality(p) && player_on_ground(p)) {
            set_pb(p, pl::kTimer, 6);
            set_pb(p, pl::kKnockbacks, pb(p, pl::kKnockbacks) + 1u);
            // Three knock-backs are allowed before the count is cleared. The fourth falls through
            // to the knock-down below, as does a player in the air or without vitality.
            if (pb(p, pl::kKnockbacks) <= 3) {
                set_pb(p, pl::kState, 2);
                player_axis_stop(p, pl::kVy);
                player_axis_stop(p, pl::kVz);
                set_pw(p, pl::kAttackSteps, 0);
                push_back(p, -1536, 80);
                player_anim(p, kAnimKnockback, (player_random() & 1) * 2);
                player_sound(kKnockbackSound);
                break;
            }
        }
        knock_down(p);
        set_pb(p, pl::kKnockbacks, 0);
        break;
    case 2:
        // Six calls pass without movement before the slide begins; the push set in state 0 waits
        // in the record until then.
        if (pb(p, pl::kTimer) != 0) {
            set_pb(p, pl::kTimer, pb(p, pl::kTimer) - 1u);
            set_pb(p, pl::kKnockbackStart, 1);
            break;
        }
        player_move_xy(p);
        player_map_collide(p);
        player_keep_in_window(p);
        slide_dust(p);
        if (!sliding(p)) {  // the velocity has passed 0: the X position is kept in +20
            set_pb(p, pl::kState, 4);
            set_pw(p, pl::kAx, 0);
            set_pl(p, pl::kVx, plong(p, pl::kX));
        }
        break;
    case 4: {
        const uint32_t saved = plong(p, pl::kVx);
        const bool ended = player_anim_step(p);
        // The kept X is put back every frame before a new shake is added, so the offsets do not
        // add up and the player ends exactly where the slide stopped.
        set_pl(p, pl::kX, saved);
        if (ended) {
            stand(p);
            // The long held a position until now; left there, its upper word would be taken as an
            // X velocity in control mode.
            set_pl(p, pl::kVx, 0);
            set_pb(p, pl::kProtect, 100);
            set_pb(p, pl::kTimer, 0);
        } else {
            // The draw is cut to a byte and gives an offset of -3 to 3: a byte of 20 leaves 6, so
            // 3.
            const int shake = (player_random() & 0xFF) % 7 - 3;
            set_pw(p, pl::kXPixel, static_cast<uint16_t>(pws(p, pl::kXPixel) + shake));
        }
        break;
    }
    default: break;
    }
    M68kRegs.A0 = p;
}

// States 0, 2 and 4 are three ways into the hold, each with its own animation. All of them lead to
// state 6, and half the entry state is kept as the sub-state 0, 1 or 2.
void player_held() {
    const uint32_t p = M68kRegs.A0;
    const uint8_t state = pb(p, pl::kState);
    if (state <= 4) {
        if (state == 0) player_anim(p, kAnimHeldClass, 0);
        if (state == 2) player_anim(p, kAnimHeld, 2);
        if (state == 4) player_anim(p, kAnimStand, 0);
        player_state_set(p, 6, static_cast<uint8_t>(state / 2));
        player_stop(p);
        set_pb(p, pl::kMashTimer, 0);
        set_pb(p, pl::kMashCount, 0);
        set_pb(p, pl::kTimer, 255);
        return;
    }
    if (state != 6) return;
    // The holder writes itself into +88 every frame it holds; an address that
    // is not an object slot of the image holds nothing.
    const uint32_t holder = plong(p, pl::kHolder);
    // Cleared as soon as it is read, so a holder that stops writing itself in is noticed on the
    // next call and the player is released.
    set_pl(p, pl::kHolder, 0);
    // The address has to be checked against the image before the active byte is read through it.
    if (holder == 0 || !image_contains(holder, kObjectBytes) || obj_b(holder, obj::active) == 0) {
        stand(p);
        set_pb(p, pl::kProtect, kHoldProtection);
        set_pb(p, pl::kMashTimer, 0);
        set_pb(p, pl::kMashCount, 0);
        return;
    }
    const uint8_t presses = player_new_presses(p);
    // player_mash stands first so that the presses count in every sub-state. Turning needs a
    // sub-state other than 0, and right wins when both directions are newly pressed.
    if (player_mash(p) && pb(p, pl::kSubState) != 0) {
        if ((presses & kInRight) != 0)
            set_pb(p, pl::kFacing, 0);
        else if ((presses & kInLeft) != 0)
            set_pb(p, pl::kFacing, 0x20);
    }
    player_map_collide(p);
    M68kRegs.A0 = p;
}

void player_trapped() {
    const uint32_t p = M68kRegs.A0;
    switch (pb(p, pl::kState)) {
    case 0:
        set_pb(p, pl::kState, 2);
        recorder_note_miss();
        player_stop(p);
        // The test for being in the air has to come before the next line raises the player by one
        // pixel, or a player on the ground would be given gravity as well.
        if (pws(p, pl::kYPixel) > 0) set_pw(p, pl::kAy, static_cast<uint16_t>(-16));
        set_pw(p, pl::kYPixel, pw(p, pl::kYPixel) + 1u);
        set_pw(p, pl::kAttackSteps, 0);
        for (uint32_t f : {pl::kKnockbacks, pl::kTimer, pl::kMashTimer, pl::kMashCount}) set_pb(p, f, 0);
        set_pw(p, pl::kTrapTimer, kTrapFrames);
        player_anim(p, kAnimTrapped, 0);
        break;
    case 2: {
        trap_settle(p);
        const bool stage_end = a5_b(kStageEndSignal) != 0;
        if (!has_vitality(p)) {
            knock_down(p);
            // A value other than 0 tells knockdown_start that the player was still in the trap; it
            // then throws the trap's debris and clears the timer.
            set_pw(p, pl::kTrapTimer, 1);
            set_pb(p, pl::kFallFlags, 0);
            break;
        }
        // At the end of the stage the countdown, the bites and the mashing all stop, and the test
        // below breaks the trap at once.
        if (!stage_end) {
            const uint16_t before = pw(p, pl::kTrapTimer);
            if (before != 0) {
                set_pw(p, pl::kTrapTimer, before - 1u);
                if (before - 1u <= kTrapBiteFrom && (before & 7) == 0) {
                    set_pw(p, pl::kVitality, pw(p, pl::kVitality) - 1u);
                    if (pws(p, pl::kVitality) <= 0) {
                        knock_down(p);
                        set_pw(p, pl::kTrapTimer, 1);
                        set_pb(p, pl::kFallFlags, 0);
                        break;
                    }
                }
            }
            player_mash(p);
        }
        const bool timed_out = pw(p, pl::kTrapTimer) == 0;
        // The trap holds while there are fewer than 8 mashes, time is left and the stage goes on.
        // A new press must follow in time, or player_mash drops the count to 0.
        if (pb(p, pl::kMashCount) < kTrapMashes && !timed_out && !stage_end) {
            player_map_collide(p);
            player_keep_in_window(p);
            break;
        }
        set_pb(p, pl::kState, 4);
        trap_debris(p, timed_out);
        player_sound(kTrapBreakSound);
        // Running out of time frees the player in this frame, and trap_freed replaces the state 4
        // set above. Otherwise state 4 plays the breaking animation first.
        if (timed_out)
            trap_freed(p);
        else
            player_anim(p, kAnimTrapBreak, 0);
        break;
    }
    case 4:
        // Renewed every frame, so the protection does not run out while the breaking animation
        // plays.
        set_pb(p, pl::kProtect, 2);
        if (player_anim_step(p)) {
            trap_freed(p);
        } else {
            player_map_collide(p);
            player_keep_in_window(p);
        }
        break;
    default: break;
    }
    M68kRegs.A0 = p;
}

}  // namespace tallowmere
