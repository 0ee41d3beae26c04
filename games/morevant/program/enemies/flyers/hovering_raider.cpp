/*
 * The raider is a state machine whose states are even numbers: run_state plays one state frame by
 * frame and returns the next, and live() repeats this until the object is deleted. Between steps
 * many states call check(), which can break them off to leave, dodge or return to the view. hook()
 * runs beside this task for facing, animation and contact, and hurt() restarts the task after a
 * hit, using kState to pick up where it was. Fields such as kHurt, kRushing and kOnGround carry
 * what these three share.
 */
#include "games/morevant/program/enemies/flyers/hovering_raider.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_shots.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/motion/direction_steps.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/rules/random_numbers.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/sprites/frame_changes.h"
#include "shell/platform/game_interface.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;

constexpr uint32_t kScrollX = 0x15DD, kPlayerXWord = 0x045B, kPlayerYWord = 0x045E;
constexpr uint32_t kContinuation = 0x02, kShotChoice = 0x2D, kArcChoice = 0x2E, kGroundBlock = 0x2F, kRushing = 0x30;
// kParameter here is the raider's own copy of its kind, needed because xr_obj_raider_shoot
// overwrites obj::kParameter.
constexpr uint32_t kHurt = 0x31, kEventRow = 0x32, kParameter = 0x33, kState = 0x39, kOnGround = 0x3A, kCount = 0x3B;
constexpr uint32_t kAnchor = 0x1A;
// Negative, so that it cannot be mistaken for a state number, 0 included.
constexpr int kGoOn = -1;
// Entries into a state: its prologue first, its loop alone, or (state 24)
// the patrol's start inside the prologue.
enum Entry : uint8_t { kPrologue, kLoop, kPatrolStart };

bool flying() { return obj::f(kOnGround) == 0; }
uint8_t level() { return enemy::difficulty(); }
uint16_t side_wide() { return xr_obj_target_side_wide(); }

void step66() {
    *reg_a.w = 66;
    xr_obj_step_by_table();
}

bool no_ground() {
    // This is more than a test: it runs the map adjustment, so the states that use it call it once
    // per frame, after moving.
    xr_obj_map_adjust_y();
    return cells::flag(kFlagZ);
}

[[noreturn]] void leave() {
    obj::f(obj::kDirection) = 3;
    if (!flying()) set_params(0x21, 0xAC);
    do {
        next_frame();
        step66();
    } while (enemy::in_view());
    xr_obj_delete_and_exit();
}

// The player's shot to dodge (slots 1-10), or 0.
uint32_t shot_close_by() {
    for (int k = 1; k <= 10; ++k) {
        const uint32_t s = obj::slot(k);
        if ((obj::at(s, obj::kState) & 0x0D) == 0 || (obj::at(s, obj::kDrawFlags) & 0x80) != 0) continue;
        // Adding half the window makes one unsigned compare cover both signs: the shot counts when
        // the x difference is -48 to 47 and the y difference -32 to 31. The first match in slot
        // order wins, not the nearest.
        const uint16_t dx = static_cast<uint16_t>(obj::w(obj::kX) - obj::at_w(s, obj::kX) + 48);
        const uint16_t dy = static_cast<uint16_t>(obj::w(obj::kY) - obj::at_w(s, obj::kY) + 32);
        if (dx < 96 && dy < 64) return s;
    }
    return 0;
}

// The per-frame check: the leave, a dodge, off screen; else kGoOn.
int check(uint8_t k) {
    obj::f(kContinuation) = k;
    // The order sets the priority: leaving comes before a dodge, and a dodge before the return to
    // the view. leave() does not come back.
    if (cells::w(kScrollX) >= cells::rom_w(0, kRaiderLimits + obj::f(kParameter))) leave();
    if (const uint32_t shot = shot_close_by()) {
        const uint16_t direction = xr_obj_aim_at(static_cast<uint16_t>(shot));
        obj::f(obj::kDirection) = cells::rom_b(0, kRaiderDodges + (direction & 0xFF));
        // In the air state 6 flies on in the direction just picked. On the ground the dodge is a
        // take-off, and state 2 replaces that direction with 3.
        return flying() ? 6 : 2;
    }
    if (!enemy::in_view()) return flying() ? 34 : 36;
    return kGoOn;
}

uint8_t air_choice() {
    // The counter steps through four masks in turn, so the chance of a shot varies from one choice
    // to the next. It starts at 0 and is stepped first, giving masks 1, 2, 3, 0. A mask of 0 can
    // never choose the shot.
    obj::f(kShotChoice) = static_cast<uint8_t>((obj::f(kShotChoice) + 1) & 3);
    xr_random_pick8();
    if ((*reg_a.b & cells::rom_b(0, kRaiderShotMasks + obj::f(kShotChoice))) != 0) return 16;
    obj::f(kArcChoice) = static_cast<uint8_t>((obj::f(kArcChoice) + 1) & 1);
    xr_random_pick8();
    return (*reg_a.b & cells::rom_b(0, kRaiderArcMasks + obj::f(kArcChoice))) != 0 ? 10 : 12;
}

// The dive's plan; false when the player is not low enough for a dive.
bool plan_dive() {
    cells::scratch_b(0x20) = 0;
    obj::f(kCount) = 0;
    const uint16_t player_y = cells::w(kPlayerYWord);
    if (static_cast<uint16_t>(obj::w(obj::kY) + 16) >= player_y) return false;
    *reg_a.w = 56;
    xr_obj_stop_set_accel();
    // The fall is simulated from rest in 1/256 pixels to find how many frames it takes to reach
    // the player's height. With an acceleration of 32 and a gap of 2 pixels the sums run 32, 96,
    // 192, 320, 480, 672, so kCount is 6. The speed built up, here 192, stays in kVelY as the
    // dive's starting speed, which state 12 then brakes.
    uint32_t s = static_cast<uint32_t>(static_cast<uint16_t>(obj::w(obj::kY) + 16)) << 8;
    do {
        ++obj::f(kCount);
        obj::set_l(obj::kVelY, (obj::l(obj::kVelY) + obj::f(obj::kAccel)) & 0xFFFFFF);
        s = (s + obj::l(obj::kVelY)) & 0xFFFFFF;
    } while (static_cast<uint16_t>(s >> 8) < player_y);
    const uint8_t n = obj::f(kCount);
    obj::f(obj::kDirection) = static_cast<uint8_t>(side_wide());
    const uint16_t px = cells::w(kPlayerXWord), x = obj::w(obj::kX);
    // Direction 0 means the player is to the right, so the distance comes out positive on either
    // side.
    const uint16_t dx = static_cast<uint16_t>(obj::f(obj::kDirection) == 0 ? px - x : x - px);
    if (dx != 0) {
        *reg_a.w = dx;
        *reg_x.w = n;
        xr_hw_divide();
        // The x speed is the distance divided by the frames, whole pixels at 0x17 and the fraction
        // at 0x16. For 100 pixels in 24 frames the quotient is 4 and the remainder 4, giving a
        // fraction of 42/256.
        obj::set_w(0x17, *reg_a.w);
        const uint32_t r = *reg_x.b;
        obj::set_w(0x16, obj::w(0x16) + (r * 256) / n);
        // Only the whole part is capped; the fraction stays, so 200 pixels in 24 frames becomes 4
        // and 85/256 instead of 8 and 85/256.
        if (obj::w(0x17) > 4) obj::set_w(0x17, 4);
    }
    return true;
}

uint8_t ground_choice(Entry& entry) {
    // The table is read in four blocks of 16, one after another, with a random entry inside the
    // block: block 16 and random 5 read entry 21.
    const uint8_t i = static_cast<uint8_t>(enemy::random16() + obj::f(kGroundBlock));
    obj::f(kGroundBlock) = static_cast<uint8_t>((obj::f(kGroundBlock) + 16) & 0x30);
    const uint8_t action = cells::rom_b(0, kRaiderGroundActions + i);
    if (action == 0) {
        // Resuming at the patrol's start keeps the anchor and direction already set and renews
        // just the speed and the frame count.
        entry = kPatrolStart;
        return 24;
    }
    return action == 2 ? 28 : 32;
}

void patrol_start() {
    *reg_a.w = 78;
    xr_obj_set_vel_x_from_table();
    const uint8_t r = enemy::random16();
    obj::f(kCount) = static_cast<uint8_t>(cells::rom_b(0, kRaiderPatrols + r) + cells::rom_b(0, kRaiderGroundByLevel + level()));
}

// Waits one frame at a time until the frame count reads `value`.
void until_timer(uint8_t value) {
    // The timer is run down by hook(), not here, so this wait depends on the hook running, and the
    // exact value must be seen.
    do next_frame();
    while (obj::f(obj::kTimer) != value);
}

// One state from `entry` to the state it leaves to (and how to enter it).
uint8_t run_state(uint8_t state, Entry& entry) {
    const bool prologue = entry == kPrologue;
    const Entry from = entry;
    // The next state begins with its prologue unless the code below says otherwise, which
    // ground_choice does for a resumed patrol.
    entry = kPrologue;
    // Stored before the first wait, since hurt() and hook() read it to know which state is
    // running.
    obj::f(kState) = state;
    int to = kGoOn;
    switch (state) {
        case 0:
            for (;;) {
                next_frame();
                // check() must wait until the raider is in view, or it would send it off to state
                // 36 at once.
                if (!enemy::in_view()) continue;
                if ((to = check(0)) != kGoOn) return static_cast<uint8_t>(to);
                *reg_a.w = 26;
                xr_obj_near_target_x();
                if (!cells::flag(kFlagC)) return 2;
            }
        case 2:
            if (prologue) {
                set_params(0x21, 0xAC);
                obj::f(kOnGround) = 0;
                obj::f(kHurt) = 0;
                obj::f(obj::kDirection) = 3;
                obj::f(kCount) = 10;
            }
            // No check in this loop, so the take-off cannot be broken off; state 4 carries the
            // climb on with checks.
            do {
                next_frame();
                step66();
            } while (--obj::f(kCount) != 0);
            return 4;
        case 4:
            if (prologue) {
                obj::f(obj::kDirection) = 3;
                obj::f(kCount) = 10;
            }
            for (;;) {
                next_frame();
                step66();
                if ((to = check(1)) != kGoOn) return static_cast<uint8_t>(to);
                if (--obj::f(kCount) == 0) return 8;
            }
        case 6:
            // The direction is left as the caller set it, by a dodge in check() or by the return
            // in state 34. Without a check in the nine steps, the same shot cannot restart the
            // dodge.
            if (prologue) {
                obj::f(kOnGround) = 0;
                obj::f(kCount) = 9;
            }
            do {
                next_frame();
                step66();
            } while (--obj::f(kCount) != 0);
            return 8;
        case 8:
            if (prologue) {
                const uint8_t r = enemy::random16();
                obj::f(kCount) = static_cast<uint8_t>(cells::rom_b(0, kRaiderHovers + cells::rom_b(0, kRaiderHoverPicks + r)) +
                                                      cells::rom_b(0, kRaiderHoverByLevel + level()));
            }
            for (;;) {
                next_frame();
                if ((to = check(2)) != kGoOn) return static_cast<uint8_t>(to);
                if (--obj::f(kCount) == 0) return air_choice();
            }
        case 10:
            if (prologue) {
                obj::f(obj::kDirection) = static_cast<uint8_t>(side_wide());
                *reg_a.w = 48;
                xr_obj_set_motion_from_table();
                obj::f(kCount) = 66;
            }
            do {
                next_frame();
                xr_obj_decel_y_and_move();
            } while (--obj::f(kCount) != 0);
            return 12;
        case 12:
            // The plan is made once, on entry: a hit re-enters at the loop and keeps the speeds
            // already reached. Without a plan the raider goes back to state 4.
            if (prologue && !plan_dive()) return 4;
            do {
                next_frame();
                xr_obj_decel_y_and_move();
            } while ((obj::f(0x1B) & 0x80) == 0);
            return 14;
        case 14:
            if (prologue) {
                const uint8_t r = enemy::random16();
                obj::set_w(0x16, cells::rom_w(0, kRaiderRiseSpeeds + cells::rom_b(0, kRaiderRisePicks + r)));
                obj::f(0x18) = 0;
                xr_random_table_pick();
                obj::f(kCount) = *reg_a.b == 0 ? 26 : 24;
            }
            do {
                next_frame();
                xr_obj_decel_y_and_move();
            } while (--obj::f(kCount) != 0);
            return 20;
        case 16:
            if (prologue) {
                obj::f(kHurt) = 0;
                set_params(0x21, 0xB0);
            }
            // The script set here runs on through state 18: the shot is fired when its timer reads
            // 10, and state 18 waits for it to reach 1.
            until_timer(10);
            return 18;
        case 18:
            // Firing belongs to the prologue, so a hit during the wait, which re-enters at the
            // loop, does not fire a second time.
            if (prologue) {
                obj::f(obj::kSpawnPoint) = 0xA8;
                xr_obj_raider_shoot();
            }
            until_timer(1);
            return 20;
        case 20:
            if (prologue) {
                set_params(0x21, 0xAC);
                obj::f(kHurt) = 0;
                obj::f(kCount) = 128;
            }
            for (;;) {
                next_frame();
                if ((to = check(3)) != kGoOn) return static_cast<uint8_t>(to);
                if (--obj::f(kCount) == 0) return 22;
            }
        case 22:
            if (prologue) {
                obj::f(kCount) = 45;
                *reg_a.w = 54;
                xr_obj_set_vel_y_from_table();
            }
            for (;;) {
                next_frame();
                if ((to = check(4)) != kGoOn) return static_cast<uint8_t>(to);
                xr_obj_move_y();
                // Both tests are made before either is acted on, and running out of frames wins
                // over landing on the same frame.
                const bool out = --obj::f(kCount) == 0;
                const bool landed = enemy::probe_lands();
                if (out) return 2;
                if (landed) return 24;
            }
        case 24:
            if (prologue) {
                set_params(0x21, 0xA6);
                obj::f(kHurt) = 0;
                obj::f(kOnGround) = 3;
                xr_random_table_pick();
                obj::f(obj::kDirection) = *reg_a.b;
                obj::set_w(kAnchor, obj::w(obj::kX) - 20);
            }
            if (prologue || from == kPatrolStart) patrol_start();
            for (;;) {
                next_frame();
                xr_obj_move_x_signed();
                if ((to = check(5)) != kGoOn) return static_cast<uint8_t>(to);
                if (no_ground()) return 2;
                // With the anchor 20 left of the start, the unsigned difference stays below 40
                // from 20 left to 19 right of it. Beyond either side the raider turns, and that
                // frame is not taken off kCount.
                if (static_cast<uint16_t>(obj::w(obj::kX) - obj::w(kAnchor)) >= 40) {
                    obj::f(obj::kDirection) ^= 1;
                } else if (--obj::f(kCount) == 0) {
                    return 26;
                }
            }
        case 26:
            if (prologue) {
                // Turning here makes a patrol resumed by ground_choice set off the other way.
                obj::f(obj::kDirection) ^= 1;
                const uint8_t r = enemy::random16();
                obj::f(kCount) = static_cast<uint8_t>(cells::rom_b(0, kRaiderStands + r) + cells::rom_b(0, kRaiderGroundByLevel + level()));
            }
            for (;;) {
                next_frame();
                if ((to = check(6)) != kGoOn) return static_cast<uint8_t>(to);
                if (--obj::f(kCount) == 0) return ground_choice(entry);
            }
        case 28:
            if (prologue) {
                set_params(0x21, 0xB2);
                obj::f(kHurt) = 0;
            }
            until_timer(10);
            return 30;
        case 30:
            if (prologue) {
                obj::f(obj::kSpawnPoint) = 0x54;
                xr_obj_raider_shoot();
            }
            until_timer(1);
            return 24;
        case 32:
            if (prologue) {
                *reg_a.w = 84;
                xr_obj_set_vel_x_from_table();
                // hook() stops updating the facing while kRushing is set, so a rush restarted
                // after a hit keeps its direction.
                obj::f(obj::kDirection) = obj::f(obj::kFacing);
                ++obj::f(kRushing);
            }
            for (;;) {
                next_frame();
                xr_obj_move_x_signed();
                // hook() ticks the same timer, so the animation runs at double speed during the
                // rush.
                xr_obj_tick_timer();
                if (no_ground()) {
                    // Written as 0 instead of counted down, because each restart after a hit
                    // raises kRushing again. Both ways out must clear it, or the facing would stay
                    // frozen.
                    obj::f(kRushing) = 0;
                    return 2;
                }
                const uint16_t x = obj::w(obj::kX), px = cells::w(kPlayerXWord);
                // The rush does not stop at the player but carries on until it is 80 pixels
                // beyond.
                const bool past = obj::f(obj::kDirection) == 0 ? x > static_cast<uint16_t>(px + 80)
                                                               : x <= static_cast<uint16_t>(px - 80);
                if (past) {
                    obj::f(kRushing) = 0;
                    return 24;
                }
            }
        case 34:
            if (prologue) {
                set_params(0x21, 0xAC);
                obj::f(obj::kDirection) = 0;
                obj::f(kHurt) = 0;
                // An x of 0xFF00 or more is a position left of the map's origin, where direction 0
                // is kept. Otherwise 16 directions fold into four: 15, 0, 1 and 2 give 0, and 3 to
                // 6 give 1.
                if (obj::w(obj::kX) < 0xFF00)
                    obj::f(obj::kDirection) = static_cast<uint8_t>(((xr_obj_direction_to_player(0) + 1) & 15) >> 2);
            }
            for (;;) {
                next_frame();
                step66();
                // This uses the shared frame counter, so the stay here lasts 1 to 16 frames. State
                // 36 then tries a sideways approach and comes back to 34 if it finds no ground.
                if ((cells::b(enemy::kFrameCounter) & 15) == 0) return 36;
                if (enemy::in_view()) return 6;
            }
        case 36:
            if (prologue) obj::f(obj::kDirection) = static_cast<uint8_t>(side_wide() * 2);
            for (;;) {
                next_frame();
                step66();
                if (no_ground()) return 34;
                if (enemy::in_view()) return 38;
            }
        // State 38 arrives here, as would any number without a case of its own; the prologue
        // writes 38 so that a later hit resumes correctly.
        default:
            if (prologue) {
                obj::f(kState) = 38;
                obj::f(obj::kDirection) = obj::f(obj::kFacing);
                *reg_a.w = 78;
                xr_obj_set_vel_x_from_table();
                obj::f(kCount) = 32;
            }
            for (;;) {
                next_frame();
                if (--obj::f(kCount) == 0) return 24;
                xr_obj_move_x_signed();
                if ((to = check(7)) != kGoOn) return static_cast<uint8_t>(to);
                if (no_ground()) return 2;
            }
    }
}

[[noreturn]] void live(uint8_t state, Entry entry) {
    for (;;) state = run_state(state, entry);
}

[[noreturn]] void start() {
    obj::f(kParameter) = obj::f(obj::kParameter);
    const uint8_t stage = cells::b(enemy::kStageNumber);
    if (stage == 7) {
        *reg_a.w = 2;
        xr_obj_take_pool_entry();
    } else {
        obj::set_w(obj::kTileSlot, stage == 8 ? 0x0190 : 0x0120);
        // Outside stage 7 the raider exists only while this cell is exactly 1; otherwise it is
        // deleted before it is set up.
        if (cells::b(kRaidersAllowed) != 1) xr_obj_delete_and_exit();
    }
    obj::f(kEventRow) = cells::rom_b(0, kRaiderEventRows + stage);
    obj::f(kContinuation) = 8;
    xr_obj_init_hit_points();
    obj::f(kState) = 0;
    ++obj::f(obj::kDrawFlags);
    obj::f(obj::kRunFlags) = cells::rom_b(0, kRaiderRunFlags + obj::f(kParameter));
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kRaiderGraphics));
    // Clears the two choice counters, the ground block and the rushing mark, fields 0x2D to 0x30.
    for (uint32_t f = kShotChoice; f <= kRushing; ++f) obj::f(f) = 0;
    obj::set_w(obj::kProbeTable, 0xCFD5 ^ 0x8000);
    set_params(0x21, 0xE4);
    obj::f(kHurt) = 0;
    obj::f(kOnGround) = 3;
    xr_obj_activate_collidable();
    live(0, kPrologue);
}

[[noreturn]] void hurt() {
    // With no hit points left the object ends in xr_obj_award_score, so the code below is for a
    // raider that survives.
    if (obj::f(obj::kHitPoints) == 0) {
        game_event_hook(7, 1);
        xr_obj_award_score();
    }
    set_params(0x21, 0xE2);
    ++obj::f(kHurt);
    xr_obj_activate();
    const uint8_t state = obj::f(kState);
    // A hit during the rush changes the x speed until the hurt script's timer reads 1, so the rush
    // needs its prologue again to restore its own speed.
    if (state == 32) {
        *reg_a.w = 81;
        xr_obj_set_vel_x_from_table();
        do {
            next_frame();
            xr_obj_move_x_signed();
            xr_obj_map_adjust_y();
        } while (obj::f(obj::kTimer) != 1);
        live(32, kPrologue);
    }
    // Other states go on at their loop, which keeps their frame count and speeds as they were when
    // the hit came.
    live(state > 36 ? 38 : state, kLoop);
}

void hook() {
    const uint8_t state = obj::f(kState);
    // When the hurt script is nearly over, the script of the current state is put back. State
    // numbers are even, so they index the byte pairs directly: state 24 reads its low byte at 24
    // and its high byte at 25.
    if (obj::f(kHurt) != 0 && obj::f(obj::kTimer) == 1) {
        *reg_x.w = cells::rom_b(0, kRaiderScripts + 1 + state);
        *reg_y.w = cells::rom_b(0, kRaiderScripts + state);
        xr_obj_set_params();
        obj::f(kHurt) = 0;
    }
    if (obj::f(kRushing) == 0) obj::f(obj::kFacing) = static_cast<uint8_t>(side_wide());
    // The animation event below takes its X from Y as it stands after this call, so nothing that
    // changes Y may come between them.
    xr_obj_tick_timer();
    *reg_a.w = obj::f(kEventRow);
    *reg_x.w = *reg_y.w;
    xr_obj_animation_event();
    xr_obj_collide_and_die();
    xr_obj_hit_by_type();
    *reg_x.w = 1;
    xr_obj_touch_player();
}

}  // namespace

void xr_obj_raider_entry() {
    // start() and hurt() do not return, so their cases cannot fall through; hook() is the one that
    // comes back to the caller.
    switch (*reg_a.b) {
        case 0: start();
        case 1: hurt();
        default: hook();
    }
}

void xr_obj_raider_shoot() {
    sound_command(0x60);
    xr_random_table_pick();
    if (*reg_a.b == 0) {
        *reg_a.w = kAimedShotType;
        xr_spawn_object();
        return;
    }
    // The raider's own facing and parameter hold the shots' values here. Three shots get
    // parameters 2, 1 and 0, and the parameter is left at 0xFF; hook() later sets the facing
    // again. An aim of 5 is halved to 3, and 31 wraps to 0.
    obj::f(obj::kFacing) = halved_aim(xr_obj_aim_at_slot0());
    obj::f(obj::kParameter) = 2;
    do {
        *reg_a.w = kOrbitShotType;
        xr_spawn_object();
    } while ((--obj::f(obj::kParameter) & 0x80) == 0);
}

}  // namespace morevant
