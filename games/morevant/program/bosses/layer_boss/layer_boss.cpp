// The boss itself (+7 = 0), its spawner (+7 = 16) and the entry that sends
// each parameter to its routine; the riding parts are layer_boss_parts.cpp's.
#include "games/morevant/program/bosses/layer_boss/layer_boss.h"

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/bosses/boss_steps.h"
#include "games/morevant/program/bosses/grabbers/grabbers.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/combat/hit_scans.h"
#include "games/morevant/program/events/palette_flash.h"
#include "games/morevant/program/motion/movement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/program/player/player_leave_stage.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/stage_end/stage_end_window.h"
#include "games/morevant/program/tasks/display_setup.h"
#include "games/morevant/program/video/palettes.h"

namespace morevant {

namespace {

using boss::next_frame;

constexpr uint32_t kShotDirection = 0x33, kShotStep = 0x34, kFlinching = 0x35, kPhase = 0x36, kStep = 0x37,
                   kStepFrames = 0x38, kReferenceDirection = 0x39, kPicks = 0x3A, kCount = 0x3B;
constexpr uint8_t kWalk = 0, kAttackWait = 2, kSpread = 4, kAfterSpread = 6;
constexpr uint32_t kEffectRecords = 0x1500, kEffectRecordBytes = 14, kVramRequest = 0x031E,
                   kPlayerHitPoints = 0x044A, kFrameCounter = 0x02C3;
constexpr uint8_t kExplosionCluster = 0x96, kMuzzleFlash = 2, kLayersWithout1 = 0x12, kLayersWith1 = 0x13;
constexpr uint8_t kSpreadShot = 0;
constexpr uint16_t kStartX = 0x100, kStartY = 0x10C;

uint8_t by_level(uint32_t table) { return cells::rom_b(0, table + cells::b(enemy::kDifficultyLevel)); }
void script(uint8_t low) { boss::set_params(0x21, low); }

// One frame at a time until the counter has counted down to 0 (a count of 0
// lasts 256 frames).
void count_down(uint32_t field) {
    do next_frame();
    while (--obj::f(field) != 0);
}

void spawn(uint8_t type, uint8_t direction, uint8_t parameter) {
    *reg_a.w = type;
    *reg_x.w = direction;
    *reg_y.w = parameter;
    xr_spawn_object_ex();
}

// The walk (fresh: with a new count of cycles), until its cycles are done.
void walk(bool fresh) {
    if (fresh) {
        obj::f(kPhase) = kWalk;
        obj::f(kCount) = cells::rom_b(0, kWalkCycles + enemy::random16());
    }
    for (;;) {
        next_frame();
        xr_obj_walker_step_cycle();
        const uint8_t step = obj::f(kStep);
        if (step == cells::b(kLayerBossWalkStep)) continue;
        cells::b(kLayerBossWalkStep) = step;
        switch (step) {
            case 0:
                if (--obj::f(kCount) == 0) return;
                break;
            case 4:
                sound_command(0x39);
                xr_obj_move_x_signed();
                break;
            case 8: xr_obj_move_x_signed(); break;
            case 10:
                sound_command(0x39);
                if (static_cast<uint16_t>(obj::w(obj::kX) - 0x80) >= 0x100) {
                    obj::f(obj::kDirection) ^= 1;
                    cells::b(kLayerBossWalkDir) = obj::f(obj::kDirection);
                }
                break;
            default: break;
        }
    }
}

// The spread's shots, the ones already fired kept, until sixteen.
void spread() {
    script(0xAC);
    do {
        boss::wait_frames(by_level(kSpreadGaps));
        xr_obj_walker_boss_fire_spread_shot();
    } while (obj::f(kCount) != kLayerBossShots);
}

// The fight from `phase`; `resumed`: the phase goes on with its counts as a
// hit left them.
[[noreturn]] void fight(uint8_t phase, bool resumed) {
    for (;;) {
        switch (phase) {
            case kWalk:
                walk(!resumed);
                phase = kAttackWait;
                break;
            case kAttackWait:
                if (!resumed) xr_obj_walker_boss_begin_attack();
                count_down(kCount);
                phase = kSpread;
                break;
            case kSpread:
                if (!resumed) xr_obj_walker_boss_begin_spread();
                spread();
                phase = kAfterSpread;
                break;
            default:
                if (!resumed) {
                    cells::b(kLayerBossAttack) = 0;
                    obj::f(kPhase) = kAfterSpread;
                    obj::f(kCount) = by_level(kSpreadAfter);
                }
                count_down(kCount);
                xr_obj_walker_boss_pick_direction();
                phase = kWalk;
                break;
        }
        resumed = false;
    }
}

[[noreturn]] void boss_start() {
    xr_obj_walker_boss_setup();
    do {
        next_frame();
        xr_obj_walker_boss_scroll_layer();
    } while (--obj::f(kCount) != 0);
    xr_obj_activate();
    *reg_a.w = 0x78;
    xr_obj_set_vel_x_from_table();
    fight(kWalk, false);
}

// After every hit: the flinch and the phase it interrupted, or the defeat.
[[noreturn]] void boss_hit() {
    script(0xAE);
    if (obj::f(obj::kHitPoints) == 0) xr_obj_walker_boss_defeat();
    obj::f(kFlinching) = 0xFF;
    xr_obj_activate();
    obj::f(obj::kTimer) = by_level(kFlinchFrames);
    count_down(obj::kTimer);
    xr_obj_walker_boss_face_player();
    obj::f(kFlinching) = 0;
    const uint8_t phase = obj::f(kPhase);
    if (phase == kWalk || phase == kAttackWait || phase == kSpread || phase == kAfterSpread) fight(phase, true);
    xr_obj_walker_boss_defeat();
}

}  // namespace

void xr_obj_walker_boss_entry() {
    const bool death = *reg_a.b != 0;
    if (!death) obj::f(obj::kDrawFlags) = 3;
    const uint8_t kind = obj::f(obj::kParameter);
    if (death) {
        // The boss flinches or is defeated; a part that something else ends
        // leaves as the parts do at the defeat.
        if (kind == 0) boss_hit();
        xr_obj_walker_part_vanish();
    }
    switch (kind) {
        case 0: boss_start();
        case 2: xr_obj_walker_release_part_main();
        case 4:
        case 6:
            *reg_a.w = kind == 4 ? 0 : 1;
            xr_obj_walker_bob_part_main();
        case 8:
        case 10:
            *reg_a.w = kind == 8 ? 0 : 1;
            xr_obj_walker_swing_part_main();
        case 12:
        case 14:
            *reg_a.w = kind == 12 ? 0 : 1;
            xr_obj_walker_pose_part_main();
        case kLayerBossSpawner: xr_obj_spawn_walker_boss_parts();
        default:
            // Odd parameters and those above 16 end the start at once: the
            // runtime's rule for a start that returns holds the object.
            return;
    }
}

void xr_obj_spawn_walker_boss_parts() {
    if ((cells::b(kPlayMode) & 0x80) != 0) xr_obj_delete_and_exit();
    // Parts go only into slots really taken: with fewer than eight free the
    // spawner waits frame by frame until the block can be reserved.
    uint16_t y = 0;
    while (!boss::reserve_sorted(0x0E, y)) next_frame();
    obj::f(obj::kParameter) = 0;
    *reg_x.w = y;
    do {
        xr_free_list_read_up();
        const uint32_t slot = *reg_a.w;
        obj::at(slot, obj::kState) = kObjFirstStart;
        obj::at(slot, obj::kType) = kLayerBossType;
        obj::at(slot, obj::kParameter) = obj::f(obj::kParameter);
        obj::f(obj::kParameter) = static_cast<uint8_t>(obj::f(obj::kParameter) + 2);
    } while (obj::f(obj::kParameter) != kLayerBossSpawner);
    xr_obj_delete_and_exit();
}

void xr_obj_walker_boss_setup() {
    xr_obj_init_hit_points();
    // The map block entry: the palette rows of header 0x20
    // saved for the flash.
    *reg_a.w = 0x20;
    xr_palette_rows_save_entry();
    cells::b(0x19DD) = cells::b(0x19DC) = 0xFF;
    obj::f(obj::kSpawnPoint) = 0xD2;
    obj::f(kFlinching) = 0;
    obj::set_w(obj::kX, kStartX);
    cells::set_w(kLayerBossX, kStartX);
    obj::set_w(obj::kY, kStartY);
    cells::set_w(kLayerBossY, kStartY);
    obj::f(kStep) = 0;
    obj::f(kStepFrames) = kWalkStepFrames;
    cells::b(kLayerBossWalkStep) = 0;
    xr_random_table_pick();
    const uint8_t d = *reg_a.b;
    cells::b(kLayerBossWalkDir) = obj::f(kReferenceDirection) = obj::f(obj::kDirection) = d;
    obj::f(kPicks) = 0;
    script(0xAA);
    obj::f(kCount) = 180;
    obj::f(kPhase) = kWalk;
}

void xr_obj_walker_boss_scroll_layer() {
    const uint16_t x = obj::w(obj::kX);
    cells::set_w(kLayerBossX, x);
    cells::set_w(kLayerScrollX, static_cast<uint16_t>(cells::w(kLayerScrollBase) + 0x100 - x));
}

void xr_obj_walker_step_cycle() {
    if (--obj::f(kStepFrames) != 0) return;
    obj::f(kStepFrames) = kWalkStepFrames;
    obj::f(kStep) = static_cast<uint8_t>(obj::f(kStep) + 2);
    if (obj::f(kStep) == 12) obj::f(kStep) = 0;
}

void xr_obj_walker_boss_begin_attack() {
    cells::b(kLayerBossAttack) = 2;
    obj::f(kPhase) = kAttackWait;
    const uint8_t r = enemy::random16();
    obj::f(kCount) = static_cast<uint8_t>(cells::rom_b(0, kAttackWaits + r) + by_level(kAttackWaitAddends));
}

void xr_obj_walker_boss_begin_spread() {
    cells::b(kLayerBossAttack) = 4;
    obj::f(kPhase) = kSpread;
    obj::f(kCount) = 0;
    spawn(kLayerBossShotType, 0, kMuzzleFlash);
    xr_random_table_pick();
    const uint8_t c = *reg_a.b;
    if (c == 1 || cells::b(enemy::kDifficultyLevel) < 2) {
        obj::f(kShotDirection) = 0;
        obj::f(kShotStep) = 1;
    } else {
        obj::f(kShotDirection) = 8;
        obj::f(kShotStep) = 0xFF;
    }
}

void xr_obj_walker_boss_fire_spread_shot() {
    spawn(kLayerBossShotType, obj::f(kShotDirection), kSpreadShot);
    obj::f(kShotDirection) = static_cast<uint8_t>((obj::f(kShotDirection) + obj::f(kShotStep)) & 15);
    ++obj::f(kCount);
}

void xr_obj_walker_boss_pick_direction() {
    xr_random_table_pick();
    const uint8_t d = *reg_a.b;
    ++obj::f(kPicks);
    cells::b(kLayerBossWalkDir) = obj::f(obj::kDirection) = d;
    if (d == obj::f(kReferenceDirection) && obj::f(kPicks) == 3) {
        obj::f(kReferenceDirection) ^= 1;
        cells::b(kLayerBossWalkDir) = obj::f(obj::kDirection) = obj::f(kReferenceDirection);
        obj::f(kPicks) = 0;
    }
}

void xr_obj_walker_boss_face_player() {
    const uint16_t d = xr_obj_direction_to_player(0);
    const uint32_t i = ((d >> 1) + 1) & 6;
    boss::set_params(cells::rom_b(0, kFaceScripts + 1 + i), cells::rom_b(0, kFaceScripts + i));
}

void xr_obj_walker_boss_hook() {
    if (obj::f(obj::kParameter) != 0) {
        xr_obj_walker_part_follow();
        return;
    }
    *reg_a.w = 0;
    *reg_y.w = 0;
    xr_obj_hit_by_type();
    if (cells::b(kLayerBossAttack) == 0 && obj::f(kFlinching) == 0 && (cells::b(kFrameCounter) & 15) == 0)
        xr_obj_walker_boss_face_player();
    xr_obj_walker_boss_scroll_layer();
}

void xr_obj_walker_boss_defeat() {
    xr_sound_command_f2();
    for (uint32_t k = 0; k < 8; ++k) cells::b(kEffectRecords + kEffectRecordBytes * k) = 0;
    *reg_a.w = 0;
    xr_load_palette_set(kSetOfStage);
    ++cells::b(kLayerBossDefeat);
    if ((cells::b(kPlayerHitPoints) & 0x80) == 0) ++cells::b(boss::kBossesDefeated);
    obj::f(obj::kDrawFlags) |= 0x10;
    spawn(kExplosionCluster, 0, 8);
    obj::f(kCount) = 255;
    do {
        xr_obj_walker_boss_scroll_layer();
        next_frame();
        *reg_a.w = (cells::b(kFrameCounter) & 1) != 0 ? kLayersWithout1 : kLayersWith1;
        xr_set_screen_layers();
    } while (--obj::f(kCount) != 0);
    *reg_a.w = kLayersWithout1;
    xr_set_screen_layers();
    ++cells::b(kLayerBossDefeat);
    obj::f(obj::kRunFlags) = 0;
    obj::f(obj::kDrawFlags) = 0;
    boss::wait_frames(255);
    cells::b(kVramRequest) = 0x19;
    next_frame();
    *reg_a.w = 0x10;
    xr_load_palette_by_index();
    while (cells::b(kPlayerAirborne) != 0) next_frame();
    // The walk out of the stage waits for the stage-end signal, which on
    // other stages the goal token's follow-up gives; this boss sends no
    // token, so its end gives the signal with the send (a player who is down
    // keeps his death and is sent nowhere).
    if ((cells::b(kPlayerHitPoints) & 0x80) == 0) ++cells::b(kStageEndSignal);
    xr_send_player_to(xr_player_leave_stage);
    xr_obj_delete_and_exit();
}

}  // namespace morevant
