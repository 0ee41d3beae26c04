// The fake game's frame: its counter, the scene requests a test scripts for
// chosen frames, its own buttons into the settings scenes, then its picture
// (whose ordering-table draw runs the shell's scene step, and so every scene
// opened in the frame).
#include <utility>
#include <vector>

#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/psx/pad.h"
#include "shell/save/system_update.h"
#include "testing/fake_game/fake_game.h"
#include "testing/fake_game/fake_picture.h"

namespace fake_game {
namespace {

int32_t g_frames = 0;
std::vector<std::pair<int32_t, int32_t>> g_requests;  // {frame, scene id}
uint16_t g_previous = 0;  // the buttons of the frame before
constexpr int32_t kWordPlayMode = 4;   // the system data's playMode among its play-state words
constexpr int32_t kPlayModeTitle = 3;  // no play runs

// The module's own way straight into the shell's settings scenes, beside the
// pause menu (START) that leads to them: the settings tour's pad script uses
// these buttons. SELECT opens the play-mode scene, where a play starts.
struct MenuButton {
    uint16_t button;
    int32_t scene;
};
constexpr MenuButton kMenuButtons[] = {
    {kPsxL, kSceneKeyConfig}, {kPsxR, kSceneSound}, {kPsxTriangle, kSceneDisplay}};

}  // namespace

void frame_step(uint16_t buttons_pressed) {
    ++g_frames;
    for (const auto& [frame, id] : g_requests)
        if (frame == g_frames) scene_request(id);
    const uint16_t newly = static_cast<uint16_t>(buttons_pressed & ~g_previous);
    g_previous = buttons_pressed;
    for (const MenuButton& b : kMenuButtons)
        if ((newly & b.button) != 0) scene_request(b.scene);
    if ((newly & kPsxSelect) != 0 && !play_running()) {
        // Back to the game's title, where no play runs: the play-mode menu.
        system_word_set(kWordPlayMode, kPlayModeTitle);
        scene_request(kScenePlayModeFirst);
    }
    picture_draw(g_frames, buttons_pressed);
}

int32_t frames_run() { return g_frames; }

void request_scene_at(int32_t frame, int32_t id) { g_requests.emplace_back(frame, id); }

void frames_reset() {
    g_frames = 0;
    g_requests.clear();
    g_previous = 0;
}

}  // namespace fake_game
