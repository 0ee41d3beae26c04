/*
 * Runs both guardian forms, each as a body that yields every frame and a hook that publishes the
 * position and makes the hit tests. Each hit enters the death routine, which plays a short flinch
 * and, while hit points remain, re-enters the body at the point kept in kPhase; counts stay in the
 * object's fields so that they survive this. The first form fires from its hook, independently of
 * its walk, whereas the second fires from its body and stops walking to do so. Defeat dismisses
 * the follower, and whatever comes after the second form, or brings it in, waits for
 * kGuardianAttacksAlive to reach 0.
 */
#include "games/morevant/program/bosses/guardian/stage_guardian.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/rules/aiming.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/sprites/frame_changes.h"

namespace morevant {

namespace {

using boss::next_frame;
using boss::set_params;
using boss::wait_frames;

constexpr uint32_t kPhase = 0x2D, kRange = 0x2E, kShotsLeft = 0x30, kFiring = 0x31, kChainNext = 0x32,
                   kLastPick = 0x33, kRepeats = 0x34, kStartX = 0x35, kCount = 0x37, kShotDirection = 0x39,
                   kFirePhase = 0x3A, kTileSource = 0x3B, kBursts = 0x3C;
constexpr uint32_t kScriptedSegment = 0x0292, kPlayerFlags9 = 0x0445, kHeldPrize = 0x14D3, kTaskBusy = 0x00DE;

bool is_a() { return obj::f(obj::kType) == kGuardianAType; }
uint8_t r16() {
    xr_random_below16();
    return *reg_a.b;
}
uint8_t level() { return cells::b(enemy::kDifficultyLevel); }

// Hands the arguments over in A, X and Y, where xr_spawn_object_ex expects them.
void spawn_ex(uint8_t type, uint8_t x, uint8_t y) {
    *reg_a.w = type;
    *reg_x.w = x;
    *reg_y.w = y;
    xr_spawn_object_ex();
}

void side() {
    xr_obj_side_of_target();
    obj::f(obj::kFacing) = *reg_a.b;
}

void effect(uint8_t v) {
    *reg_a.w = v;
    xr_palette_flash_set_count();
}

void animation_event(uint8_t v) {
    *reg_a.w = *reg_x.w = v;
    xr_obj_animation_event();
}

// Each difficulty level has a row of 16 delays, and a random number picks within it: level 2 with
// 5 reads offset 37. The two forms use separate tables.
void pick_fire_delay() {
    const uint8_t r = r16();
    cells::scratch_b(0x20) = r;
    obj::f(kFiring) = cells::rom_b(0, (is_a() ? kGuardianADelays : kGuardianBDelays) + level() * 16u + r);
}

// Starts a new walk with a random length and direction. Resuming a walk after a flinch must bypass
// this, or the remaining count and the direction would be replaced.
void walk_setup() {
    obj::f(kPhase) = 0;
    obj::f(kCount) = cells::rom_b(0, kGuardianWalks + r16());
    *reg_a.w = 0x66;
    xr_obj_set_vel_x_from_table();
    xr_random_table_pick();
    const uint8_t p = *reg_a.b;
    obj::f(obj::kDirection) = p;
    if (p == obj::f(kLastPick)) {
        ++obj::f(kRepeats);
        if (static_cast<uint8_t>(p + 1) >= 3) {
            obj::f(obj::kDirection) ^= 1;
            obj::f(kLastPick) = static_cast<uint8_t>(p + 1);
            obj::f(kRepeats) = 0;
        }
    } else {
        obj::f(kLastPick) = p;
        obj::f(kRepeats) = 0;
    }
}

// One frame of the walk: false once it has ended (the pause set up).
bool walk_step() {
    const bool held_off = (cells::b(kPlayerFlags9) & 1) != 0 && [] {
        *reg_a.w = 0x2C;
        xr_obj_near_target_x();
        return !cells::flag(kFlagC);
    }();
    // A guardian held off stands still and silent, but its walk count below keeps running, so the
    // walk still ends.
    if (!held_off) {
        xr_obj_move_x_signed();
        if ((cells::b(enemy::kFrameCounter) & 0x1F) == 0) sound_command(0x39);
    }
    const uint16_t d = static_cast<uint16_t>(obj::w(kStartX) - obj::w(obj::kX));
    // The difference is unsigned, so the patrol lies to the left of the start. With a start of
    // 0x04D0 and a range of 128, 0x0451 to 0x04D0 is allowed; 0x0450 gives 128 and turns it, and
    // 0x04D1 wraps to 0xFFFF and turns it too.
    if (d >= (is_a() ? obj::w(kRange) : 128)) {
        obj::f(obj::kDirection) ^= 1;
        // A frame that turns does not use up any of the walk count.
        return true;
    }
    if (--obj::f(kCount) != 0) return true;
    obj::f(kPhase) = 2;
    obj::f(kCount) = cells::rom_b(0, kGuardianPauses + r16());
    return false;
}

// The result comes back in the carry flag; callers repeat this once a frame until a slot is free.
bool follower_made() {
    xr_obj_guardian_try_follower();
    return cells::flag(kFlagC);
}

// The first form's body from its walk loop or its pause loop.
[[noreturn]] void a_body(bool in_pause) {
    for (;;) {
        if (!in_pause) {
            do next_frame();
            while (walk_step());
        }
        in_pause = false;
        do next_frame();
        while (--obj::f(kCount) != 0);
        walk_setup();
    }
}

// The shared defeat: the cluster, the blink, 48 frames.
void defeat_start() {
    // Raising the flag tells the follower to delete itself.
    ++cells::b(kGuardianFollowerMade);
    obj::f(obj::kSpawnPoint) = 4;
    spawn_ex(kGuardianCluster, 0, 2);
    xr_obj_update_animation_if_visible();
    obj::f(obj::kDrawFlags) |= 0x10;
    wait_frames(48);
    obj::f(obj::kDrawFlags) = 0;
}

// Depends on each attack lowering the count exactly once, however it ends.
void wait_attacks_gone() {
    while (cells::b(kGuardianAttacksAlive) != 0) next_frame();
}

// The second form's body from one of its resume points.
enum class BPoint { kWalk, kWalkLoop, kPause, kBurst, kBurstCount, kBeforeWave, kAfterWave };

// A state loop whose cases are also the places where a flinch can resume. Each stage sets kPhase
// before it yields, so that the death routine can find its way back to the same stage.
[[noreturn]] void b_body(BPoint at) {
    for (;;) {
        switch (at) {
            case BPoint::kWalk: walk_setup(); [[fallthrough]];
            case BPoint::kWalkLoop: {
                obj::f(kPhase) = 0;
                bool fire = false;
                for (;;) {
                    next_frame();
                    side();
                    // The firing count is tested before the walk step, so the frame that starts a
                    // burst does not move. It runs only while walking; a pause leaves it alone.
                    if (--obj::f(kFiring) == 0) {
                        fire = true;
                        break;
                    }
                    if (!walk_step()) break;
                }
                if (!fire) {
                    // walk_step has already set the phase and the pause length.
                    at = BPoint::kPause;
                    continue;
                }
                at = BPoint::kBurst;
                continue;
            }
            case BPoint::kPause:
                do {
                    next_frame();
                    side();
                } while (--obj::f(kCount) != 0);
                at = BPoint::kWalk;
                continue;
            case BPoint::kBurst:
                obj::f(kPhase) = 4;
                obj::f(kShotsLeft) = cells::rom_b(0, kGuardianBBursts + r16());
                obj::f(obj::kSpawnPoint) = 0xBE;
                obj::f(kShotDirection) = obj::f(obj::kFacing) == 0 ? 1 : 7;
                [[fallthrough]];
            case BPoint::kBurstCount:
                // Only a new burst fires here. A resume at kBurstCount skips this shot and
                // finishes the running wait, so a flinch adds no extra shot.
                if (at == BPoint::kBurst) {
                    spawn_ex(kGuardianBShotType, obj::f(kShotDirection), 0);
                    obj::f(kFiring) = 6;
                }
                for (;;) {
                    do next_frame();
                    while (--obj::f(kFiring) != 0);
                    // With 3 shots left, the first has been fired above, the counts 2 and 1 fire
                    // the others, and 0 ends the burst: three shots, 6 frames apart.
                    if (--obj::f(kShotsLeft) == 0) break;
                    spawn_ex(kGuardianBShotType, obj::f(kShotDirection), 0);
                    obj::f(kFiring) = 6;
                }
                // The walk loop needs a fresh delay, since the burst has run kFiring down to 0.
                pick_fire_delay();
                xr_random_table_pick();
                // A non-zero pick leads straight to a wave without touching kBursts. A zero pick
                // returns to the walk, except that the third one since the last wave forces a
                // wave.
                if (*reg_a.b == 0 && ++obj::f(kBursts) != 3) {
                    at = BPoint::kWalkLoop;
                    continue;
                }
                obj::f(kPhase) = 6;
                obj::f(kCount) = cells::rom_b(0, kGuardianWaveWaits + level());
                [[fallthrough]];
            case BPoint::kBeforeWave:
                do next_frame();
                while (--obj::f(kCount) != 0);
                obj::f(kPhase) = 8;
                obj::f(kBursts) = 0;
                obj::f(obj::kSpawnPoint) = 0xC0;
                spawn_ex(kGuardianWaveType, obj::f(obj::kFacing), 0);
                obj::f(kCount) = cells::rom_b(0, kGuardianAfterWaves + level());
                [[fallthrough]];
            case BPoint::kAfterWave:
                do next_frame();
                while (--obj::f(kCount) != 0);
                at = BPoint::kWalkLoop;
                continue;
        }
    }
}

// The follower and the attacks that ride along place themselves from these cells, so both hooks
// refresh them before anything else.
void publish() {
    cells::set_w(kGuardianX, obj::w(obj::kX));
    cells::set_w(kGuardianY, obj::w(obj::kY));
}

void hit_tests(uint8_t tile_source) {
    xr_obj_tick_timer();
    xr_obj_collide_and_die();
    xr_obj_hit_by_type();
    *reg_x.w = 1;
    xr_obj_touch_player();
    animation_event(tile_source);
}

[[noreturn]] void a_start() {
    // The second form does not clear this count itself; it relies on this reset and on the first
    // form's wait before handing over.
    cells::b(kGuardianAttacksAlive) = 0;
    if (cells::b(enemy::kStageNumber) == 7) cells::set_w(boss::kPlayAreaLeft, 0x0340);
    do {
        next_frame();
        *reg_a.w = 0x34;
        xr_obj_in_target_box();
    } while (cells::flag(kFlagC));
    // Here the first form only stands in: it brings in the second and leaves before a follower is
    // made or a fight set up.
    if (cells::b(enemy::kStageNumber) == 8 && cells::b(kScriptedSegment) != 0) {
        obj::f(obj::kSpawnPoint) = 4;
        spawn_ex(kGuardianBType, 0, 0);
        xr_obj_delete_and_exit();
    }
    if (cells::b(kScriptedSegment) == 0) sound_command(0x0E);
    // The fight does not begin until the follower exists; with no free slot this tries again each
    // frame.
    do next_frame();
    while (!follower_made());
    *reg_a.w = 0x14;
    xr_palette_rows_save_entry();
    ++obj::f(obj::kDrawFlags);
    obj::f(kFirePhase) = 0;
    obj::f(kTileSource) = static_cast<uint8_t>(obj::f(obj::kParameter) + 26);
    xr_obj_init_hit_points();
    obj::f(obj::kGfxLoaded) = 0xFF;
    // The patrol range is a word chosen by stage number, so stage 7 reads offset 14.
    obj::set_w(kRange, cells::rom_w(0, kGuardianRanges + 2u * cells::b(enemy::kStageNumber)));
    obj::set_w(obj::kGfxTable, cells::rom_w(0, 0xED62));
    obj::set_w(obj::kTileSlot, 0x0100);
    set_params(0x21, 0xCE);
    side();
    animation_event(obj::f(kTileSource));
    effect(0x14);
    wait_frames(120);
    xr_obj_activate();
    ++obj::f(obj::kDirection);
    // The patrol is measured from wherever the guardian stands when the fight opens.
    obj::set_w(kStartX, obj::w(obj::kX));
    obj::f(kLastPick) = obj::f(kRepeats) = 0;
    obj::f(kChainNext) = 0;
    pick_fire_delay();
    set_params(0x21, 0xD0);
    walk_setup();
    a_body(false);
}

[[noreturn]] void a_death() {
    // Remaining hit points mean that this was only a hit: 8 frames of the flinch script, then back
    // to the walk or the pause with its count intact.
    if (obj::f(obj::kHitPoints) != 0) {
        effect(3);
        xr_obj_activate();
        set_params(0x21, 0xD2);
        wait_frames(8);
        set_params(0x21, 0xD0);
        a_body(obj::f(kPhase) != 0);
    }
    const bool second_form = obj::f(obj::kParameter) != 0;
    // Only a first form that ends the stage is counted here. When a second form follows, that
    // one's defeat counts instead, so the fight adds one.
    if (!second_form) ++cells::b(boss::kBossesDefeated);
    defeat_start();
    if (!second_form) {
        obj::f(obj::kRunFlags) = 0;
        obj::f(obj::kDrawFlags) = 0;
        wait_frames(32);
        boss::send_goal_token();
        xr_sound_command_f2();
        sound_command(0x10);
        xr_obj_delete_and_exit();
    }
    // The second form must not appear while old attacks are alive, as they share the same count
    // and position cells.
    wait_attacks_gone();
    obj::f(obj::kSpawnPoint) = 4;
    spawn_ex(kGuardianBType, 0, 0);
    xr_obj_delete_and_exit();
}

[[noreturn]] void b_start() {
    wait_frames(40);
    obj::f(obj::kFacing) = 1;
    obj::f(obj::kDirection) = 1;
    // Fixes the right end of the patrol, since kStartX is taken from this position later.
    obj::set_w(obj::kX, 0x04D0);
    system_task_start(0x5C, 0x23, 0x90);
    while (cells::b(kTaskBusy) != 0) next_frame();
    obj::set_w(obj::kGfxTable, cells::rom_w(0, 0xED66));
    obj::set_w(obj::kTileSlot, 0x0140);
    *reg_a.w = 0;
    xr_obj_start_animation();
    do next_frame();
    while (!follower_made());
    *reg_a.w = 0x1C;
    xr_palette_rows_save_entry();
    obj::f(kBursts) = 0;
    ++obj::f(obj::kDrawFlags);
    xr_obj_init_hit_points();
    obj::f(obj::kGfxLoaded) = 0xFF;
    obj::set_w(obj::kGfxTable, cells::rom_w(0, 0xED64));
    obj::set_w(obj::kTileSlot, 0x0100);
    set_params(0x21, 0xD4);
    animation_event(0x1E);
    effect(0x14);
    wait_frames(120);
    xr_obj_activate();
    obj::set_w(kStartX, obj::w(obj::kX));
    obj::f(kLastPick) = obj::f(kRepeats) = 0;
    obj::f(kChainNext) = 0;
    pick_fire_delay();
    set_params(0x21, 0xD6);
    b_body(BPoint::kWalk);
}

[[noreturn]] void b_death() {
    if (obj::f(obj::kHitPoints) != 0) {
        effect(3);
        xr_obj_activate();
        set_params(0x21, 0xD8);
        wait_frames(8);
        set_params(0x21, 0xD6);
        // The cases need no break because b_body never returns. The even phases match the stages
        // that set them, and kBurstCount is used for 4 so that the burst continues rather than
        // restarts.
        switch (obj::f(kPhase)) {
            case 0: b_body(BPoint::kWalkLoop);
            case 2: b_body(BPoint::kPause);
            case 4: b_body(BPoint::kBurstCount);
            case 6: b_body(BPoint::kBeforeWave);
            case 8: b_body(BPoint::kAfterWave);
            default: break;
        }
    }
    ++cells::b(boss::kBossesDefeated);
    defeat_start();
    obj::f(obj::kRunFlags) = 0;
    obj::f(obj::kDrawFlags) = 0;
    wait_frames(32);
    // The body is already hidden, but the goal token is held back until the last attack has gone.
    wait_attacks_gone();
    xr_sound_command_f2();
    boss::send_goal_token();
    // The sound needs all three of the bits 1 to 3 to be set; 0x06, for instance, stays silent.
    if ((cells::b(kHeldPrize) & 0x0E) == 0x0E) sound_command(0x10);
    xr_obj_delete_and_exit();
}

}  // namespace

void xr_obj_guardian_try_follower() {
    const uint8_t top = static_cast<uint8_t>(cells::b(enemy::kFreeListTop) + 2);
    // The byte sum wraps when the list is empty: a top of 0xFE gives 0 and reports failure, while
    // 0 gives 2 and goes on.
    if (top < 2) {
        cells::set_carry(false);
        return;
    }
    // The first form's defeat leaves this raised, so without clearing it the second form's
    // follower would delete itself on its first frame.
    cells::b(kGuardianFollowerMade) = 0;
    spawn_ex(kGuardianFollowerType, 0, 0);
    cells::set_w(kGuardianX, 0);
    cells::set_w(kGuardianY, 0);
    cells::set_carry(true);
}

void xr_obj_guardian_a_entry() {
    if (*reg_a.b == 0) a_start();
    a_death();
}

void xr_obj_guardian_b_entry() {
    if (*reg_a.b == 0) b_start();
    b_death();
}

// Steps the firing sequence once a frame beside the body's walk: phase 0 waits, 2 and 4 alternate
// for a burst, 6 to 10 make a chain and wait it out. kChainNext makes bursts and chains take
// turns, starting with a burst.
void xr_obj_guardian_a_hook() {
    publish();
    switch (obj::f(kFirePhase)) {
        case 0:
            if (--obj::f(kFiring) == 0) {
                if (obj::f(kChainNext) != 0) {
                    obj::f(kFirePhase) = 6;
                } else {
                    obj::f(kFirePhase) = 2;
                    obj::f(kShotsLeft) = cells::rom_b(0, kGuardianABursts + r16());
                    // The aim is taken once, so all shots of a burst share one direction even if
                    // the player moves. Aim 5 of 32 becomes direction 3 of 16.
                    obj::f(kShotDirection) = static_cast<uint8_t>(((xr_obj_aim_at_slot0() + 1) & 0x1F) / 2);
                }
            }
            break;
        case 2:
            obj::f(kFirePhase) = 4;
            spawn_ex(kGuardianShotType, obj::f(kShotDirection), 0);
            // Six frames of waiting plus the firing frame put the shots 7 frames apart.
            obj::f(kFiring) = 6;
            break;
        case 4:
            if (--obj::f(kFiring) == 0) {
                obj::f(kFirePhase) = 2;
                if (--obj::f(kShotsLeft) == 0) {
                    obj::f(kFirePhase) = 0;
                    ++obj::f(kChainNext);
                    pick_fire_delay();
                }
            }
            break;
        case 6:
            obj::f(kFirePhase) = 8;
            obj::f(kFiring) = 8;
            spawn_ex(kGuardianChainType, 0, 0);
            break;
        case 8:
            obj::f(kFirePhase) = 10;
            obj::f(kFiring) = 96;
            break;
        default:
            if (--obj::f(kFiring) == 0) {
                obj::f(kChainNext) = 0;
                obj::f(kFirePhase) = 0;
            }
            break;
    }
    // The guardian turns to the player only between attacks, so its facing holds steady during a
    // burst or chain.
    if (obj::f(kFirePhase) == 0) side();
    hit_tests(obj::f(kTileSource));
}

void xr_obj_guardian_b_hook() {
    publish();
    hit_tests(0x1E);
}

}  // namespace morevant
