// The demonstrations (phases 2, 12, 24): a game's play frame at stage 4, 7 or
// 10 with three players whose inputs come from the demonstration scripts.
// Every frame the eight random words start again from the demonstration's
// frame counter, so a demonstration plays the same way every time.
#include <cstring>

#include "games/tallowmere/data/stage_tables.h"
#include "games/tallowmere/port/frame_inputs.h"
#include "games/tallowmere/program/attract/attract_steps.h"
#include "games/tallowmere/program/camera/background_layer.h"
#include "games/tallowmere/program/camera/camera_records.h"
#include "games/tallowmere/program/camera/playfield_camera.h"
#include "games/tallowmere/program/camera/tile_streamer.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/records/progression.h"
#include "games/tallowmere/program/stage/spawn_script.h"
#include "games/tallowmere/program/start/difficulty.h"
#include "games/tallowmere/program/video/palette_fades.h"
#include "games/tallowmere/program/video/video_setup.h"

namespace tallowmere {
namespace {

constexpr uint8_t kDemoStages[3] = {4, 7, 10};
constexpr uint16_t kDemoEndSound = 0x80F9, kDemoStartSound = 0x80F8;
constexpr uint32_t kPlayerStartMode = 2048;  // +4 long: mode 0, sub-mode 8 (the appearance)

// The demonstration's three players from their templates, at the table's
// classes and places, at their class's level and stats with full vitality.
void players_place(const AttractDemo& demo) {
    player_record_init_1();
    player_record_init_2();
    player_record_init_3();
    class_records_clear();
    class_levels_apply_stage();
    for (int n = 0; n < kPlayerCount; ++n) {
        const uint16_t r = player_record(n);
        const AttractDemoPlayer& p = demo.players[n];
        // Our record template leaves the active byte clear: the
        // demonstration's players are put in play here.
        a5_wb(r, 1);
        a5_wl(static_cast<uint16_t>(r + 4), kPlayerStartMode);
        a5_wb(static_cast<uint16_t>(r + pr::kClass), p.klass);
        a5_ww(static_cast<uint16_t>(r + obj::x_pixel), p.x);
        a5_ww(static_cast<uint16_t>(r + obj::z_pixel), p.depth);
        M68kRegs.A0 = a5_address(r);
        class_record_sync();
        player_stats_update();
        a5_ww(static_cast<uint16_t>(r + pr::kVitality), a5_rw(static_cast<uint16_t>(r + pr::kMaxVitality)));
    }
}

// A camera record put at (x, 0) in its running state, its streamed place a
// screen's height of rows below, so that its next tile update draws the screen.
void camera_place_running(uint16_t record, uint16_t x) {
    a5_wb(record + cam::kState, 2);
    a5_ww(static_cast<uint16_t>(record + cam::kX + 2), x);
    a5_ww(static_cast<uint16_t>(record + cam::kY + 2), 0);
    a5_ww(static_cast<uint16_t>(record + stream::kStreamedX), x);
    a5_ww(static_cast<uint16_t>(record + stream::kStreamedY), static_cast<uint16_t>(-352));
}

void demo_setup(int n) {
    const AttractDemo& demo = kAttractDemos[n];
    attract_timer_set(3600);
    attract_first_time = 1;
    a5_ww(attract::kDemoStep, 0);
    a5_ww(attract::kDemoFramesLeft, 0);
    std::memcpy(a5_ptr(kFramePrevious), a5_ptr(kLatchInputs), 3);
    const DemoScript* script = kDemoScripts[a5_rw(attract::kDemoNumber) & 3];
    if (script != nullptr) a5_wb(attract::kDemoFramesLeft, (*script)[0].player3_frames & 0xFF);
    a5_wb(kGameMode, 12);
    for (uint16_t w : {0x8F28, 0x8F2A, 0x8F2C}) a5_ww(w, 0);
    for (uint16_t b : {kStartParameter1, kPlayersHidden, kStartParameter2, uint16_t{0x913E}}) a5_wb(b, 0);
    a5_ww(kDifficultyWord, 7);
    a5_ww(kFrameCounter, 0);
    a5_ww(kModeFrames, 0);
    std::memset(a5_ptr(kRandomWords), 0, 16);
    players_place(demo);
    // The spawn script runs from the demonstration's own first entry.
    a5_wb(kSpawnState, 2);
    a5_wl(kSpawnState + 8, m68k_address(spawn_script_data(demo.spawn_stage)));
    if (a5_rw(attract::kDemoNumber) == 2) {
        // Both records placed running, and the scroll update: the whole
        // screen of both layers drawn at once around the new places.
        camera_place_running(kCamera1, 1360);
        camera_place_running(kCamera2, 680);
        camera_tiles_update();
        backlayer_tiles_update();
    }
    // The fade in runs on task 0x10 beside the play.
    a5_ww(kFadeFrames, 1);
    a5_wb(kFadeMask, 15);
    m68k_set_low_b(M68kRegs.D0, kAttractFadeSlot);
    M68kRegs.A0 = m68k_address(reinterpret_cast<const void*>(palette_fade_in_task));
    task_create();
    attract_sound(demo.stage_sound);
    attract_sound(kDemoStartSound);
}

bool players_all_active() {
    for (int n = 0; n < kPlayerCount; ++n)
        if (a5_b(player_record(n)) == 0) return false;
    return true;
}

void demo_frame() {
    if (!players_all_active() || a5_rw(attract::kDemoStep) >= 256) {
        attract_timer_set(60);
        attract_sound(kDemoEndSound);
        attract_sub_next();
        return;
    }
    const uint16_t frame = static_cast<uint16_t>(a5_rw(kModeFrames) + 1u);
    a5_ww(kModeFrames, frame);
    for (uint16_t k = 0; k < 8; ++k) a5_ww(static_cast<uint16_t>(kRandomWords + 2 * k), frame + k);
    play_frame();
}

}  // namespace

void attract_demo() {
    const int n = a5_b(attract::kPhase) == 2 ? 0 : a5_b(attract::kPhase) == 12 ? 1 : 2;
    a5_ww(attract::kDemoNumber, static_cast<uint16_t>(n));
    a5_wb(kStageNumber, kDemoStages[n]);
    attract_blink();
    switch (attract_sub()) {
    case 0:
        demo_setup(n);
        attract_sub_next();
        [[fallthrough]];
    case 2:
        demo_frame();
        return;
    default:
        attract_phase_end();
        return;
    }
}

}  // namespace tallowmere
