// The scene table's rows kept for the life of a test's run: the stand-ins a
// run puts in the table are replaced by the program's rows again when it
// ends, so that a later test finds the real scenes.
#pragma once
#include <cstdint>

#include "shell/graphics/scenes/scene_table.h"

struct SceneRowsKept {
    SceneFactory rows[kSceneIdCount];
    SceneRowsKept() {
        for (int32_t id = 0; id < kSceneIdCount; ++id) rows[id] = scene_factory(id);
    }
    ~SceneRowsKept() {
        for (int32_t id = 0; id < kSceneIdCount; ++id) scene_factory_set(id, rows[id]);
    }
    SceneRowsKept(const SceneRowsKept&) = delete;
    SceneRowsKept& operator=(const SceneRowsKept&) = delete;
};
