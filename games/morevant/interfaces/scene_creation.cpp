// MOREVANT's scene creation: the shell's, and before the end-of-play save
// scene (id 7) is made the music stops.
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/sound/sound_api.h"

namespace {

void stop_music_before_result_save(int32_t id) {
    if (id == kSceneResultSave) sound_api_bgm_stop();
}

}  // namespace

int32_t CSceneManager::CreateScene() { return CreateSceneWith(stop_music_before_result_save); }
