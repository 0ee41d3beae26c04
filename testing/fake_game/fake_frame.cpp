// The fake game's frame: its counter, the scene requests a test scripts for
// chosen frames, then its picture (whose ordering-table draw runs the shell's
// scene step, and so every scene opened in the frame).
#include <utility>
#include <vector>

#include "shell/graphics/scenes/scene_manager.h"
#include "testing/fake_game/fake_game.h"
#include "testing/fake_game/fake_picture.h"

namespace fake_game {
namespace {

int32_t g_frames = 0;
std::vector<std::pair<int32_t, int32_t>> g_requests;  // {frame, scene id}

}  // namespace

void frame_step(uint16_t buttons_pressed) {
    ++g_frames;
    for (const auto& [frame, id] : g_requests)
        if (frame == g_frames) scene_request(id);
    picture_draw(g_frames, buttons_pressed);
}

int32_t frames_run() { return g_frames; }

void request_scene_at(int32_t frame, int32_t id) { g_requests.emplace_back(frame, id); }

void frames_reset() {
    g_frames = 0;
    g_requests.clear();
}

}  // namespace fake_game
