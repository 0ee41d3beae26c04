/*
 * Turns a pending request into a save scene; several requests before one step merge into one.
 */
#include "games/morevant/interfaces/settings_save.h"

#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/settings_store.h"

namespace morevant {
int32_t settings_save_pending = 0;

void request_settings_save() { settings_save_pending = 1; }

void settings_save_step() {
    if (settings_save_pending == 0) return;
    // Cleared before the auto-save test, so a request met with auto-save off is dropped.
    settings_save_pending = 0;
    if (settings_auto_save() != 0) scene_request(kSceneSaveFirst);
}

}  // namespace morevant
