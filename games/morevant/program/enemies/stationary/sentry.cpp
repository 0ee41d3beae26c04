/*
 * The sentry counts down a random wait and fires at its end, unless the player changes sides
 * first, in which case it turns and draws a new wait. Turning and firing run to their end inside
 * the main loop, so the countdown stands still meanwhile. The firing steps poll kTimer, which
 * xr_sentry_frame advances. Destruction is a separate routine that scores, sets off the explosions
 * and deletes the object.
 */
#include "games/morevant/program/enemies/stationary/sentry.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/enemies/enemy_steps.h"
#include "games/morevant/program/enemies/group_makers.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/rules/score.h"

namespace morevant {

namespace {

using enemy::next_frame;
using enemy::set_params;
using enemy::wait_frames;

constexpr uint32_t kExplosions = 0x2D, kFireIn = 0x3B;
constexpr uint8_t kFirstPuffOffset = 0x66, kPuffsASeries = 5, kFirePoint = 0x0C;

void spawn(uint8_t type) {
    *reg_a.w = type;
    xr_spawn_object();
}

bool player_changed_side() {
    // The side is looked at on one frame in 16, so a turn can come up to 15 frames late.
    if ((cells::b(enemy::kFrameCounter) & 0x0F) != 0) return false;
    xr_obj_side_of_target();
    return *reg_a.b != obj::f(obj::kFacing);
}

void turn() {
    set_params(0x21, 0xB6);
    // kDirection holds the old facing until the end of the turn, so both shifts use the same step
    // although kFacing flips between them.
    xr_sentry_shift();
    wait_frames(9);
    obj::f(obj::kFacing) ^= 1;
    wait_frames(9);
    xr_sentry_shift();
    obj::f(obj::kDirection) = obj::f(obj::kFacing);
}

void fire() {
    set_params(0x21, 0xD6);
    do next_frame();
    while (obj::f(obj::kTimer) != kFirePoint);
    spawn(kSentryShotType);
    do next_frame();
    while (obj::f(obj::kTimer) != 1);
}

void explosions() {
    obj::f(kExplosions) = kPuffsASeries;
    obj::f(obj::kSpawnPoint) = kFirstPuffOffset;
    do {
        spawn(kExplosionPuffType);
        wait_frames(7);
        // The five puffs use offsets 0x66, 0x68, 0x6A, 0x6C and 0x6E, and a series takes 35
        // frames.
        obj::f(obj::kSpawnPoint) = static_cast<uint8_t>(obj::f(obj::kSpawnPoint) + 2);
        sound_command(0x3B);
    } while (--obj::f(kExplosions) != 0);
}

}  // namespace

void xr_sentry_entry() {
    xr_obj_init_hit_points();
    obj::f(obj::kSpawnPoint) = 4;
    xr_obj_activate();
    obj::f(obj::kDirection) = 1;
    obj::f(obj::kFacing) = 1;
    for (;;) {
        set_params(0x21, 0xFC);
        xr_random_below16();
        // A sum that comes to 0 as a byte waits 256 frames.
        obj::f(kFireIn) = static_cast<uint8_t>(cells::rom_b(0, kSentryWaits + *reg_a.b) +
                                               cells::rom_b(0, kSentryWaitByLevel + cells::b(enemy::kDifficultyLevel)));
        for (;;) {
            next_frame();
            // Tested before the countdown, so a turn due on the same frame as the shot wins, and
            // the shot waits for a new count.
            if (player_changed_side()) {
                turn();
                break;
            }
            if (--obj::f(kFireIn) == 0) {
                fire();
                break;
            }
        }
    }
}

void xr_sentry_shift() {
    const uint32_t step = cells::rom_w(0, kSentryShifts + ((obj::f(obj::kDirection) << 1) & 0xFF));
    // The sum is kept as a word, so a step of 0xFFFF moves the sentry one pixel left.
    obj::set_w(obj::kX, obj::w(obj::kX) + step);
}

void xr_sentry_frame() {
    xr_obj_tick_timer();
    xr_obj_contact_damage_check();
}

void xr_sentry_destroyed() {
    obj::f(obj::kDrawFlags) |= 0x10;
    add_death_score(kSentryScore);
    explosions();
    // Clears bit 3 for the second series; bit 4, set above, stays on.
    obj::f(obj::kDrawFlags) &= 0xF7;
    explosions();
    xr_obj_delete_and_exit();
}

}  // namespace morevant
