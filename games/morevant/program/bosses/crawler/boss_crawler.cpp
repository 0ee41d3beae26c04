/*
 * Drives a ground creature as a state machine stepped from a main loop. step() advances the state
 * and hands back a code; the loop then carries out the turn or the end path, since both wait over
 * several frames. A separate per-frame entry handles animation and contact and reads the same
 * state to choose its tests. The start drops the creature to the ground before the loop begins,
 * and the end entry plays its script and joins the loop again. A shared count of living crawlers
 * is lowered as they go.
 */
#include "games/morevant/program/bosses/crawler/boss_crawler.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/end_sequences.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/map_probes.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using boss::next_frame;
using boss::wait_frames;

// The state is laid over the hit code field, so whatever writes a hit code also changes the state.
constexpr uint32_t kState = obj::kHitCode, kResumeState = 0x07, kCount = 0x31, kEdged = 0x35;
constexpr uint8_t kGoOn = 0, kEndPath = 1, kTurn = 2;
constexpr uint16_t kProbeList = 0x4A21;
constexpr uint8_t kFallMotion = 0x10, kGroundMotion = 0x12, kLeapMotion = 0x20;
constexpr uint8_t kPauseFrames = 100, kWindUpFrames = 0x0E, kFirstStretch = 0x40, kStretch = 0x28,
                  kJumpFrames = 0x15;

// Script changes go through here so that kGfxLoaded is put to 0xFF with each of them.
void script(uint8_t high, uint8_t low) {
    boss::set_params(high, low);
    obj::f(obj::kGfxLoaded) = 0xFF;
}

uint8_t pick(uint8_t list) { return boss::random_pick(list); }

uint8_t player_on_left() {
    xr_obj_side_of_target();
    return *reg_a.b;
}

uint8_t& state() { return obj::f(kState); }

void pause() {
    script(0x21, 0xF2);
    state() = 2;
    obj::f(kCount) = kPauseFrames;
}

bool outside_arena() {
    const uint16_t x = obj::w(obj::kX);
    return x < kArenaLeft || x >= kArenaRight;
}

// At the arena's edge: x clamped to it, the state to resume kept, state 10.
bool clamp_at_edge(uint8_t resume) {
    const uint16_t x = obj::w(obj::kX);
    if (x >= kArenaLeft && x < kArenaRight) return false;
    // The right limit itself still counts as outside, so after a clamp there the resumed state
    // must move before it tests again; states 5 and 8 both do.
    obj::set_w(obj::kX, x < kArenaLeft ? kArenaLeft : kArenaRight);
    obj::f(kResumeState) = resume;
    state() = 10;
    return true;
}

void lose_one() { --cells::b(kCrawlersAlive); }

// The probe answers in the Z flag, clear for ground, so the flag must be read before another call
// can change it.
bool on_ground() {
    xr_obj_map_probe();
    return !cells::flag(kFlagZ);
}

uint8_t step() {
    switch (state()) {
        case 1:
            xr_obj_move_x_signed();
            // Leaving the arena ends the walk early. The count is then not lowered, which does no
            // harm because pause() sets it anew.
            if (outside_arena() || --obj::f(kCount) == 0) pause();
            xr_obj_map_adjust_y();
            return kGoOn;
        case 2:
            if (--obj::f(kCount) == 0) state() = 3;
            return kGoOn;
        case 3:
            script(0x21, 0xF4);
            obj::f(kCount) = kWindUpFrames;
            state() = 4;
            return kGoOn;
        // The turn is left to the main loop because it waits; the state stays 4 until
        // turn_toward_player raises it to 5.
        case 4: return --obj::f(kCount) == 0 ? kTurn : kGoOn;
        case 5:
            xr_obj_move_x_signed();
            if (clamp_at_edge(5)) return kGoOn;
            if (--obj::f(kCount) == 0) {
                obj::f(kCount) = kStretch;
                // When a stretch runs out, a pick of 0 starts a jump; any other value keeps state
                // 5 for another 0x28 frames.
                if (pick(kCrawlerDecisions) == 0) {
                    script(0x22, 0x0C);
                    state() = 6;
                    *reg_a.w = kGroundMotion;
                    xr_obj_set_motion_from_table();
                    obj::f(kCount) = kJumpFrames;
                }
            }
            xr_obj_map_adjust_y();
            return kGoOn;
        case 6:
        // Two frames pass without movement between the start of the jump script and the first step
        // in the air.
        case 7: ++state(); return kGoOn;
        case 8:
            xr_obj_accel_y_and_move();
            if (clamp_at_edge(8)) return kGoOn;
            if (on_ground()) {
                script(0x21, 0xF6);
                state() = 5;
                obj::f(kCount) = kStretch;
            }
            return kGoOn;
        case 9:
        case 10:
            // The first edge since state 0 turns the creature back into the state it left; the
            // next one sends it out with a leap, the increment taking state 10 to 11.
            if (obj::f(kEdged) == 0) {
                obj::f(obj::kDirection) ^= 1;
                obj::f(obj::kFacing) ^= 1;
                state() = obj::f(kResumeState);
                ++obj::f(kEdged);
            } else {
                script(0x22, 0x0C);
                *reg_a.w = kLeapMotion;
                xr_obj_set_motion_from_table();
                ++state();
            }
            return kGoOn;
        case 11:
            xr_obj_accel_y_and_move();
            // The leap has no landing test: it goes on until bit 0x40 of the run flags drops. The
            // crawler is counted off before the delete, which does not come back here.
            if ((obj::f(obj::kRunFlags) & 0x40) == 0) {
                lose_one();
                xr_obj_delete_and_exit();
            }
            return kGoOn;
        case 12:
        case 14:
        case 15: lose_one(); return kEndPath;
        case 13: lose_one(); xr_obj_delete_and_exit();
        default:
            obj::f(kEdged) = 0;
            // A walk needs both a nonzero pick and the player on the left. Otherwise control drops
            // to pause(), which replaces any script and count set here.
            if (pick(kCrawlerDecisions) != 0) {
                script(0x21, 0xF0);
                obj::f(obj::kVelX + 1) = 0;
                obj::f(kCount) = pick(kCrawlerWalkLengths);
                if (player_on_left() != 0) {
                    obj::f(obj::kDirection) = 1;
                    state() = 1;
                    return kGoOn;
                }
            }
            pause();
            return kGoOn;
    }
}

void turn_toward_player() {
    wait_frames(5);
    script(0x21, 0xF6);
    // The speed becomes one whole unit a frame with no fraction, so the first stretch of 0x40
    // frames covers 64 units unless the edge comes sooner.
    obj::f(obj::kVelX) = 0;
    obj::f(obj::kVelX + 1) = 1;
    const uint8_t s = player_on_left();
    obj::f(obj::kDirection) = s;
    // Facing is the opposite bit of direction; the turn at an edge flips both and so keeps them
    // opposite.
    obj::f(obj::kFacing) = static_cast<uint8_t>(s ^ 1);
    obj::f(kCount) = kFirstStretch;
    // State 5 is set before the last 16 frames, so xr_crawler_frame already uses the tests for
    // states above 4 while the creature still stands.
    ++state();
    wait_frames(16);
}

[[noreturn]] void main_loop();

[[noreturn]] void end_path() {
    if (obj::f(obj::kHitPoints) == 0) {
        sound_command(0x3B);
        lose_one();
        xr_obj_award_score();
    }
    script(0x21, 0xF8);
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
    wait_frames(8);
    xr_obj_activate();
    // The end script has displaced the one in use, so state 5 gets its own back and the other
    // states get the jump script.
    if (state() == 5) {
        script(0x21, 0xF6);
    } else {
        script(0x22, 0x0C);
    }
    main_loop();
}

void main_loop() {
    for (;;) {
        next_frame();
        if (cells::b(kArmTipDestroyed) != 0) {
            sound_command(0x3B);
            xr_obj_award_score();
        }
        xr_crawler_step();
        // end_path does not return, so A still holds the step's code at the second test.
        if (*reg_a.b == kEndPath) end_path();
        if (*reg_a.b == kTurn) turn_toward_player();
    }
}

}  // namespace

void xr_crawler() {
    switch (*reg_a.b) {
        case 0: xr_crawler_start();
        case 1: xr_crawler_frame(); return;
        default: xr_crawler_end();
    }
}

void xr_crawler_init() {
    // A crawler that cannot have its tiles is not counted among the living.
    if ((cells::b(kPoolTops + kCrawlerPoolKind) & 0x80) != 0) lose_one();
    *reg_a.w = kCrawlerPoolKind;
    xr_obj_take_pool_entry();
    sound_command(0x4C);
    script(0x21, 0xEE);
    obj::set_w(obj::kProbeTable, kProbeList);
    obj::set_w(obj::kGfxTable, cells::rom_w(0, kCrawlerSprites));
    // The fractions and the state from the slot's last object are not ours.
    obj::f(obj::kVelX) = 0;
    obj::f(obj::kVelY) = 0;
    state() = 0;
    // With the fractions at 0, the two moves below shift the start position by one step of 16 on
    // each axis. They must come before the fall motion is loaded over this velocity.
    obj::set_w(obj::kVelX + 1, 0x0010);
    obj::set_w(obj::kVelY + 1, 0x0010);
    obj::set_w(obj::kFrameOffset, 0);
    obj::f(obj::kProbeEntry) = 0;
    obj::f(obj::kGfxWanted) = 0;
    obj::f(obj::kRunFlags) |= 0xC0;
    obj::f(obj::kDirection) = 1;
    xr_obj_move_x_signed();
    xr_obj_move_y();
    *reg_a.w = kFallMotion;
    xr_obj_set_motion_from_table();
}

void xr_crawler_start() {
    xr_crawler_init();
    do {
        next_frame();
        xr_obj_accel_y_and_move();
    } while (!on_ground());
    // Four points per difficulty level, so level 2 gives 8; they are set only after the landing.
    obj::f(obj::kHitPoints) = static_cast<uint8_t>(cells::b(enemy::kDifficultyLevel) << 2);
    *reg_a.w = kGroundMotion;
    xr_obj_set_motion_from_table();
    main_loop();
}

void xr_crawler_frame() {
    xr_obj_tick_timer();
    xr_obj_update_animation_if_visible();
    *reg_x.w = 1;
    xr_obj_touch_player();
    if (state() > 4) {
        xr_obj_hit_by_type();
        xr_obj_collide_and_die();
    } else {
        xr_obj_hit_test_kill_other();
    }
}

void xr_crawler_end() { end_path(); }

void xr_crawler_step() { *reg_a.w = step(); }

}  // namespace morevant
