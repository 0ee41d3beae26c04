// The program's flow on the program fixture: whole frames as the port runs
// them, what the placeholders were asked, console runs for the steps that
// reach the shell's scenes and system data, and the scene requests queued.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "games/fennimor/tests/program_fixture.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "testing/harness/run_console.h"

namespace fennimor_test {

// One game frame: the per-frame work, then the ring drained.
inline void frame() {
    z80_vblank_work();
    z80_command_drain();
}

// How often the placeholders were asked for `name` since the trace was cleared.
inline int calls(const std::string& name) {
    const auto& t = program_seam_log.trace;
    return static_cast<int>(std::count(t.begin(), t.end(), name));
}
inline void trace_clear() { program_seam_log.trace.clear(); }

// The trace's entries among `names`, in order.
inline std::vector<std::string> calls_of(const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const std::string& c : program_seam_log.trace) {
        if (std::find(names.begin(), names.end(), c) != names.end()) out.push_back(c);
    }
    return out;
}

// Runs `body` in a console run on the test disc (the shell's scenes, system
// data and save requests are live there).
inline void in_console(const std::function<void()>& body) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    const console::RunResult r = harness::run_console(c, body);
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
}

// The scene ids queued in the shell's scene manager, oldest first.
inline std::vector<int32_t> queued_scenes() {
    std::vector<int32_t> q;
    if (scene_manager() == nullptr) return q;
    for (int i = 0; i < kSceneQueueSize && scene_manager()->Request(i) != -1; ++i) q.push_back(scene_manager()->Request(i));
    return q;
}

inline uint8_t& sprite_byte(int sprite, int offset) {
    return Z80Memory[static_cast<uint16_t>(0xEEB0 + 4 * sprite + offset)];
}

}  // namespace fennimor_test
