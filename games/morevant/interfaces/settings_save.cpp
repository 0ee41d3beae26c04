#include "games/morevant/interfaces/settings_save.h"

#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/scenes/scene_table.h"
#include "shell/platform/settings_store.h"

namespace morevant {
namespace {

int32_t g_pending = 0;

}  // namespace

void request_settings_save() { g_pending = 1; }

int32_t settings_save_pending() { return g_pending; }

void settings_save_step() {
    if (g_pending == 0) return;
    g_pending = 0;
    if (settings_auto_save() != 0) scene_request(kSceneSaveFirst);
}

}  // namespace morevant
