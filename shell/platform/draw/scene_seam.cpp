// Placeholder for the scene manager's per-frame update, which the ordering-
// table draw and the shell's own frames call: no scene exists yet, so it does
// nothing. The scene manager (CSceneManager::Update, shell/graphics) deletes
// this file when it lands.
#include "shell/platform/draw/draw.h"

void scene_manager_update() {}
