// The module's scene manager keeps eleven cached scene objects: one for each
// class of the shell's scene table but the lobby's, which the module has not
// (its scene 9 is never created and never open).
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"

namespace {

// The classes in the module's cache, in its order; -1 for the lobby.
int32_t cached_class(int32_t cls) {
    if (cls < 0 || cls == kClassLobby) return -1;
    return cls < kClassLobby ? cls : cls - 1;
}

}  // namespace

// The slots lie in the manager's object table, which has room for all twelve
// classes: the module's eleven take its first eleven entries.
CScene** CSceneManager::CacheSlot(int32_t id) {
    const int32_t slot = cached_class(scene_class_of(id));
    return slot >= 0 ? &objects_[slot] : nullptr;
}
