// The module's forms of the shell's pause-menu leave and of the end-of-play
// scenes' hand-overs: as the shell's, but the module restores no local
// options after a network game (it has none) and its leave from the pause
// menu runs no start-of-play reset.
#include "shell/graphics/menus/pause_menu_scene.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/startup/exits.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/results/result_change_prompt.h"
#include "shell/save/results/result_list.h"
#include "shell/save/results/result_scene.h"
#include "shell/save/results/result_sound.h"
#include "shell/save/save_content.h"
#include "shell/save/scenes/result_save_scene.h"
#include "shell/save/system_data.h"
#include "games/fennimor/interfaces/system_update.h"

// Leaves for the front end, through the save scene when a save is due.
void CPauseMenuScene::PlainLeave() {
    if (fennimor::settings_save_pending() != 0) {
        SystemDataRef sd;
        sd->quitRequested = 1;
        scene_push_request(kSceneSaveFirst);
        return;
    }
    return_to_frontend();
}

void CResultSaveScene::HandOver() {
    if (result == 0) {
        scene_request(kSceneResult);
        return;
    }
    CSharedRef<CSaveContent> content;
    content->CommitSavedCopy();
    SystemDataRef sd;
    if (settings_auto_save()) scene_request(kSceneSaveFirst);
    else if (sd->quitRequested != 0) return_to_frontend();
}

void CResultScene::Dismiss() {
    fade.Set(kLeaveFadeFrames, 255.0f);
    result_se_play(kResultSeFade, kResultVoiceRows);
    prompt->ShowAgain();
    list->FlyHeld();
    state = kResultFadeOut;
}
