#include "games/fennimor/interfaces/system_update.h"

#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/startup/startup.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_data.h"
#include "shell/save/system_update.h"

namespace fennimor {
namespace {

constexpr int32_t kPadHoldBackFrames = 30;

}  // namespace

int32_t settings_save_pending() { return settings_auto_save() != 0 ? 1 : 0; }

}  // namespace fennimor

// A game-sharing copy's save request ends the play with the thank-you scene
// and no results; a local play's opens the end-of-play save when the play
// brought an unlock, else the save scene when a save is due. Then the
// start-of-play reset.
void shell_system_update() {
    SystemDataRef sd;
    if (sd->gameSharing == 1) {
        if (shell_save_requested()) {
            scene_request(kSceneThankYou);
            PlayRecorderRef recorder;
            recorder->DropEvaluator();
            shell_clear_save_request();
        }
    } else if (shell_save_requested()) {
        if (play_recorder_recording()) scene_request(kSceneResultSave);
        else if (fennimor::settings_save_pending()) scene_request(kSceneSaveFirst);
        shell_clear_save_request();
        scene_block_pad(fennimor::kPadHoldBackFrames, 0);
    }
    session_begin();
}
