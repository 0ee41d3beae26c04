#include "games/mira2/shell/display_switch.h"

#include "games/mira2/framework/frame/frame_state.h"
#include "shell/graphics/menus/display_scene.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/windows/window_mng.h"
#include "shell/platform/controller.h"
#include "shell/platform/settings_store.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/system_data.h"

namespace mira2 {

namespace {
// Player 1's display-switch button in the key configuration's pressed word.
constexpr uint32_t kSwitchButton = 0x8000;
constexpr int32_t kModeSqueezed = 1, kModeRotated = 2;
}  // namespace

DisplayPair display_switch_next(int32_t d, int32_t s) {
    switch (d) {
        case 3: return {3, (s + 1) % 3};
        case 1: return {0, s};
        case 2: return s == 1 ? DisplayPair{1, 0} : DisplayPair{2, (s + 1) % 3};
        case 0: return s == 1 ? DisplayPair{2, 2} : DisplayPair{1, 1};
        default: return {d, s};
    }
}

void display_change_epilogue(int32_t before, int32_t after) {
    if (before == kModeSqueezed && after != kModeSqueezed) tpage_cache_reset_request(0);
    if (before != kModeSqueezed && after == kModeSqueezed) tpage_cache_reset_request(1);
    const int32_t player = SystemDataRef()->localPlayer;
    key_config_select_directions(after == kModeRotated && settings_stick_option(player) == 1 ? 1 : 0);
    settings_apply_key_config(0, player);
}

}  // namespace mira2

// The module's display-switch step, in place of the shell's.
void display_mode_switch() {
    if (SystemDataRef()->playMode == 1) return;
    if ((key_states[0].pressed & mira2::kSwitchButton) == 0) return;
    const int32_t before = settings_display_mode();
    const mira2::DisplayPair next = mira2::display_switch_next(before, settings_screen_size());
    settings_set_display_mode(next.mode);
    settings_set_screen_size(next.sub_mode);
    mira2::display_change_epilogue(before, next.mode);
}

// The module's display-settings scene: the shell's window steps, and when its
// frame has closed, the display change measured from the mode the scene
// started with and the window manager's rotated flag by the mode left behind.
int32_t display_scene_update(CDisplayScene& scene) {
    const bool closing = scene.phase == kSettingsPhaseRunning && scene.step == kSettingsStepClose;
    const int32_t started = scene.opening_mode;
    const int32_t result = scene.CSettingsWindowScene::Update();
    if (closing && scene.step == kSettingsStepOpen) {
        const int32_t mode = settings_display_mode();
        mira2::display_change_epilogue(started, mode);
        CSharedRef<CWindowMng> wm;
        *wm->RotatedFlag() = mode == mira2::kModeRotated ? 1 : 0;
    }
    return result;
}
