/*
 * Maps a scene id to its class and to the factory that builds it. Lookups go through a writable
 * copy of the default rows, filled on first use, so a row can be replaced while the program runs.
 * The reset merely marks that copy as stale, and the next lookup fills it again.
 */
#include "shell/graphics/scenes/scene_table.h"

#include "shell/shell_reset.h"

namespace {

// The id is the index, so the order of the rows must follow SceneId.
constexpr SceneFactory kDefaultRows[kSceneIdCount] = {
    scene_make_pause_menu,   // 0
    scene_make_key_config,   // 1
    scene_make_sound,        // 2
    scene_make_display,      // 3
    scene_make_play_mode, scene_make_play_mode, scene_make_play_mode,  // 4-6
    scene_make_result_save,  // 7 end-of-play save (shell/save/scenes/)
    scene_make_result,       // 8 results (shell/save/results/)
    scene_make_lobby,        // 9 lobby (shell/wireless/; opens nothing without the lobby)
    scene_make_save, scene_make_save, scene_make_save, scene_make_save, scene_make_save, scene_make_save,
    scene_make_save,         // 10-16 save (shell/save/scenes/)
    scene_make_ms,           // 17 memory stick (shell/save/scenes/)
    scene_make_message_box, scene_make_message_box, scene_make_message_box, scene_make_message_box,
    scene_make_message_box, scene_make_message_box, scene_make_message_box,  // 18-24
    scene_make_thank_you,    // 25
};

SceneFactory g_rows[kSceneIdCount];
bool g_rows_set = false;

// Reach g_rows through this function, since before the first copy its entries are null.
SceneFactory* rows() {
    if (!g_rows_set) {
        for (int i = 0; i < kSceneIdCount; ++i) g_rows[i] = kDefaultRows[i];
        g_rows_set = true;
    }
    return g_rows;
}

bool in_table(int32_t id) { return id >= 0 && id < kSceneIdCount; }

}  // namespace

int32_t scene_class_of(int32_t id) {
    if (!in_table(id)) return -1;
    if (id >= kScenePlayModeFirst && id <= kScenePlayModeLast) return kClassPlayMode;
    if (id >= kSceneSaveFirst && id <= kSceneSaveLast) return kClassSave;
    if (id >= kSceneMessageBoxFirst && id <= kSceneMessageBoxLast) return kClassMessageBox;
    switch (id) {
        case kScenePause: return kClassPause;
        case kSceneKeyConfig: return kClassKeyConfig;
        case kSceneSound: return kClassSound;
        case kSceneDisplay: return kClassDisplay;
        case kSceneResultSave: return kClassResultSave;
        case kSceneResult: return kClassResult;
        case kSceneLobby: return kClassLobby;
        case kSceneMs: return kClassMs;
        // With the ranges and cases above taken out, 25 is the one id left.
        default: return kClassThankYou;
    }
}

SceneFactory scene_factory(int32_t id) { return in_table(id) ? rows()[id] : nullptr; }

// The returned row lets a caller put it back later. Passing null empties the row, and requests for
// its id then open nothing.
SceneFactory scene_factory_set(int32_t id, SceneFactory factory) {
    if (!in_table(id)) return nullptr;
    SceneFactory old = rows()[id];
    rows()[id] = factory;
    return old;
}

void scene_table_reset() { g_rows_set = false; }
