// The fake module as a program: it starts like every module (callback thread,
// system modules, shell start-up), then plays a short scripted session.
//
// A cold start plays 30 frames in which the player changes options and earns
// records, unlocks and a checkpoint, then returns to the front end with the
// hand-over block. A start with a hand-over block plays 30 frames without
// changing anything and returns again, so the block it leaves shows what it
// restored.
#include <cstring>

#include "console/display.h"
#include "console/host/module_entry.h"
#include "shell/platform/callback_thread.h"
#include "shell/platform/exits.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/singleton.h"
#include "shell/platform/startup.h"
#include "shell/platform/static_areas.h"
#include "shell/platform/system_modules.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"

const char kModuleName[] = "fakegame";

namespace {

constexpr int kSessionFrames = 30;
constexpr int kChangeFrame = 10;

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
    for (int frame = 1; frame <= kSessionFrames; ++frame) {
        if (cold && frame == kChangeFrame) play_changes();
        console::display::WaitVblankStart();
    }
    return_to_frontend();
    return 0;
}
