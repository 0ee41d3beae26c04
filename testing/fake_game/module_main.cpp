// The fake module as a program: it starts like every module (callback thread,
// system modules, shell start-up, loading screen, video and sound set-up, its
// vertical-blank function and pad buffers, the scene manager), then plays a
// short session: a picture with a cursor the pad moves, music and two
// effects. Its own buttons open the shell's settings scenes (fake_frame.cpp);
// their frames run inside the game's frame and do not count as its frames.
//
// A cold start plays 120 frames in which the player changes options and earns
// records, unlocks and a checkpoint, then shuts the graphics and the sound down
// (in that order, as every module does) and returns to the front end with the
// hand-over block. A start with a hand-over block plays 120 frames without
// changing anything and returns again, so the block it leaves shows what it
// restored.
#include <cstdlib>
#include <cstring>

#include "console/graphics/display.h"
#include "console/host/module_entry.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/startup/callback_thread.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/sound/sound_api.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/startup/system_modules.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"
#include "testing/fake_game/fake_picture.h"

const char kModuleName[] = "fakegame";

namespace {

constexpr int kSessionFrames = 120;
constexpr int kChangeFrame = 100;  // after the pad's hold-back at the start
// A session with a play lasts this much longer, for the results and the way
// out through the pause menu.
constexpr int kPlayExtraFrames = 240;

PsxPadBuffer g_pads[2];

// The session's length: FAKEGAME_SESSION_FRAMES lengthens it for the tests
// that must act on a running program (close its window) before it ends.
int session_frames() {
    const char* v = std::getenv("FAKEGAME_SESSION_FRAMES");
    if (v == nullptr || *v == 0) return kSessionFrames;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    return (*end == 0 && n > 0 && n < 100000000) ? static_cast<int>(n) : kSessionFrames;
}

// Called from the vertical-blank interrupt: steps the music's fades.
void fake_vblank(int32_t) { sound_api_update(); }

// The pad buffer's active-low word, as pressed bits.
uint16_t pressed(const PsxPadBuffer& pad) {
    return static_cast<uint16_t>(~((pad.buttons[0] << 8) | pad.buttons[1]));
}

// What the player does in the scripted session of a cold start.
void play_changes() {
    fake_game::Game& g = fake_game::game();
    g.difficulty = 2;
    g.lives = 4;
    g.scores[0][0].score = 987650;
    settings_set_display_mode(2);
    settings_set_screen_size(1);
    settings_set_wallpaper_set(1);
    settings_set_bgm_master_volume(0.5f);
    settings_set_se_master_volume(0.25f);
    settings_set_auto_save(0);

    CSharedRef<CSystemData> sd;
    sd->coinBalance = 123456;
    sd->playCount = 3;
    sd->clearCount = 1;
    sd->bestClearTime[fake_game::kTitleIndex] = 754000000;
    sd->clearedFlags[fake_game::kTitleIndex] = 1;
    sd->artUnlocks[5] = 1;
    sd->musicUnlocks[9] = 1;
    sd->cheatUnlocks[0] = 1;
    sd->cheatSwitches[fake_game::kCheatSwitches[0]] = 1;
    sd->customOptions[fake_game::kTitleIndex][0] = 2;
    sd->relayCount = 4;
    sd->playedFlags[fake_game::kTitleIndex] = 1;
    sd->lastTitle = fake_game::kTitleIndex;
    for (size_t i = 844; i < 844 + 64; ++i) CheckpointBlock[i] = static_cast<uint8_t>(i * 7);
}

}  // namespace

int module_main(int argc, char** argv) {
    callback_thread_start();
    load_system_modules();
    shell_startup(argc, argv);
    const bool cold = shell_start_kind() == StartKind::Cold;

    loading_screen_set_step(0.065f);
    psx_gpu_reset(3);
    psx_frame_swap_enable(0);
    loading_screen_step();
    fake_game::picture_init();
    loading_screen_step();
    sound_api_init();
    psx_vsync_set_callback(fake_vblank);
    psx_pad_init_buffers(&g_pads[0], &g_pads[1]);
    // The scene manager once the platform layer is set up: the menus' window
    // resources are loaded and pad 0 is held back for the first frames.
    scene_manager_start();
    loading_screen_step();
    psx_frame_swap_enable(1);
    loading_screen_end();

    sound_api_bgm_play(0);
    {
        // The session is a play of the game: START opens the pause menu.
        CSharedRef<CSystemData> sd;
        sd->playMode = 0;
    }
    fake_game::frames_reset();
    fake_game::play_reset();
    const int session = session_frames();
    for (int frame = 1; frame <= session + (fake_game::played() ? kPlayExtraFrames : 0); ++frame) {
        // A session with a play keeps the player's settings (the automatic
        // save among them) as they were.
        if (cold && frame == kChangeFrame && !fake_game::played()) play_changes();
        if (frame == 5 || frame == 60) sound_api_se_play(0);
        fake_game::play_step();
        fake_game::frame_step(pressed(g_pads[0]));
    }
    // The way out of every module: the graphics first (which also stops the
    // vertical-blank function that steps the music), then the sound.
    fake_game::log_call("psx_gpu_shutdown");
    psx_gpu_shutdown();
    fake_game::log_call("sound_api_shutdown");
    sound_api_shutdown();
    return_to_frontend();
    return 0;
}
