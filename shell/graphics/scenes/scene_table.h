// The scene identifiers and the table of scene factories. Each row's factory
// constructs the scene object of its id and makes its set-up call (Init, or
// Init with the id); a row whose scene is not part of the program is empty
// and its id opens nothing.
#pragma once
#include <cstdint>

#include "shell/graphics/scenes/scene.h"

enum SceneId : int32_t {
    kScenePause = 0,
    kSceneKeyConfig = 1,
    kSceneSound = 2,
    kSceneDisplay = 3,
    kScenePlayModeFirst = 4,   // 4, 5, 6: one play-mode scene constructed with id - 4
    kScenePlayModeLast = 6,
    kSceneResultSave = 7,
    kSceneResult = 8,
    kSceneLobby = 9,
    kSceneSaveFirst = 10,      // 10-16: the save scene, Init(id)
    kSceneSaveLast = 16,
    kSceneMs = 17,
    kSceneMessageBoxFirst = 18,  // 18-24: the message box, Init(id)
    kSceneMessageBoxLast = 24,
    kSceneThankYou = 25,
    kSceneIdCount = 26,
};

// The classes of the table: the manager keeps at most one object of each.
enum SceneClass : int32_t {
    kClassPause, kClassKeyConfig, kClassSound, kClassDisplay, kClassPlayMode, kClassResult,
    kClassLobby, kClassSave, kClassMessageBox, kClassThankYou, kClassMs, kClassResultSave,
    kSceneClassCount,
};

// The class of an id, -1 outside 0-25.
int32_t scene_class_of(int32_t id);

// Constructs the scene of the id and makes its set-up call; null when the
// scene is not part of the program.
using SceneFactory = CScene* (*)(int32_t id);

// The row of an id (null for an empty row or an id outside 0-25).
SceneFactory scene_factory(int32_t id);
// Replaces the row of an id (a module's own scene, a test's scene); returns
// the row it replaced. An id outside 0-25 changes nothing.
SceneFactory scene_factory_set(int32_t id, SceneFactory factory);

// The rows' named factories. Rows 0-6 and 18-25 are the pause menu, the
// settings menus, the play-mode menu and the message boxes; their files
// define these (shell/graphics/menus/). Row 9, the lobby, is the wireless
// library's (below).
CScene* scene_make_pause_menu(int32_t id);
CScene* scene_make_play_mode(int32_t id);  // 4-6: the variant id - 4
CScene* scene_make_key_config(int32_t id);
CScene* scene_make_sound(int32_t id);
CScene* scene_make_display(int32_t id);
CScene* scene_make_message_box(int32_t id);
CScene* scene_make_thank_you(int32_t id);
// Row 8, the results screen (shell/save/results/result_scene.cpp).
CScene* scene_make_result(int32_t id);
// Rows 7, 10-16 and 17, the save scenes (shell/save/scenes/).
CScene* scene_make_result_save(int32_t id);
CScene* scene_make_save(int32_t id);
CScene* scene_make_ms(int32_t id);
// Row 9, the lobby (shell/wireless/lobby_scene.cpp); its inert form makes
// nothing, so the id opens nothing in the configurations without the lobby.
CScene* scene_make_lobby(int32_t id);
