/*
 * Keeps a one-flag save request and settles it at the end of play, when shell_system_update closes
 * any network session, picks the scene that fits the play and begins the next session. The
 * checkpoint request and the numbered scene requests go straight to the scene manager without
 * touching the flag. The play-state words are read and written in the shared system data by index.
 */
#include "shell/save/system_update.h"

#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/replaceable.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/play_recorder.h"
#include "shell/save/save_content.h"
#include "shell/save/system_data.h"
#include "shell/shell_reset.h"
#include "shell/wireless/net_hooks.h"

namespace {

constexpr int32_t kPadHoldBackFrames = 30;
constexpr int32_t kPlayStateWords = 8;

uint8_t g_save_requested = 0;

SystemDataRef& system_data() {
    static SystemDataRef ref;
    return ref;
}

int32_t* play_state_word(int32_t index) {
    // The order of this table is the index numbering callers rely on, so a new word belongs at the
    // end, with kPlayStateWords raised to match.
    CSystemData& sd = *system_data();
    int32_t* const words[kPlayStateWords] = {&sd.localPlayer,    &sd.playerState[0], &sd.playerState[1],
                                             &sd.playerState[2], &sd.playMode,       &sd.gameSharing,
                                             &sd.gameLevel,      &sd.fromFrontEnd};
    return index >= 0 && index < kPlayStateWords ? words[index] : nullptr;
}

}  // namespace

void shell_request_save() { g_save_requested = 1; }
void shell_clear_save_request() { g_save_requested = 0; }
int32_t shell_save_requested() { return g_save_requested; }

SHELL_REPLACEABLE void shell_system_update() {
    net_update_hook();
    for (int32_t& w : net_exchange_words) w = 0;
    // The network session is closed before the request is looked at, whether or not a save was
    // asked for.
    if (net_session_active()) {
        net_game_finish();
        net_session_end();
    }
    CSystemData& sd = *system_data();
    if (sd.gameSharing == 1) {
        // A game-sharing copy gets its local settings back even when no save was requested.
        net_restore_local_settings();
        if (g_save_requested) {
            scene_request(kSceneThankYou);
            PlayRecorderRef recorder;
            recorder->DropEvaluator();
            g_save_requested = 0;
        }
    } else if (g_save_requested) {
        // A recorded play takes precedence over the auto-save switch, and on this path the local
        // settings are not restored here.
        if (play_recorder_recording()) {
            scene_request(kSceneResultSave);
        } else if (settings_auto_save()) {
            net_restore_local_settings();
            scene_request(kSceneSaveFirst);
        } else {
            // With auto-save off the request is used up without opening a scene.
            net_restore_local_settings();
        }
        g_save_requested = 0;
        // The pad is held back for 30 frames after any request handled in this branch, even one
        // that opened no scene.
        scene_block_pad(kPadHoldBackFrames, 0);
    }
    session_begin();
}

void shell_request_save_scene() {
    if (settings_auto_save()) scene_request(11);
}

void shell_request_scene13() { scene_request(13); }
void shell_request_scene14() { scene_request(14); }
void shell_request_scene15() { scene_request(15); }
void shell_request_scene16() { scene_request(16); }

void shell_terminate() {
    game_interface_detach();
    save_content_release();
}

int32_t system_session_mode() { return system_data()->gameSharing; }

int32_t system_word_get(int32_t index) {
    const int32_t* w = play_state_word(index);
    return w != nullptr ? *w : 0;
}

void system_word_set(int32_t index, int32_t value) {
    // The value is not checked; writing 1 to index 5, for example, sends the next system update
    // down the game-sharing path.
    if (int32_t* w = play_state_word(index)) *w = value;
}

void system_update_reset() { g_save_requested = 0; }
