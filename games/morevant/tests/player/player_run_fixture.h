// Runs of stage 0 on our program image with the player's pad cells set by
// a script each frame (held, jump held and pressed, shot pressed, the new
// presses' high byte), a poke of the cells before each frame, and what the
// player showed after it (x, y, airborne) and the sounds it commanded; the
// flow's shell calls are the shell's own again after each test.
#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "games/morevant/program/flow/shell_calls.h"
#include "games/morevant/program/player/player_object.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_start.h"
#include "games/morevant/tests/player/start_picture.h"
#include "games/morevant/tests/scroll/stage_fixture.h"
#include "games/morevant/tests/tasks/task_fixture.h"
#include "games/morevant/tests/support/player_sound_listener.h"

namespace morevant::test {

// The pad cells of frame f: held, jump held, jump pressed, shot pressed.
struct Pad {
    uint8_t held = 0, jump_held = 0, jump_pressed = 0, shot_pressed = 0, new_high = 0;
};
inline std::function<Pad(int)>& script() {
    static std::function<Pad(int)> s;
    return s;
}
struct FrameSeen {
    uint16_t x, y;
    uint8_t airborne;
};
inline std::vector<FrameSeen>& seen() {
    static std::vector<FrameSeen> v;
    return v;
}
inline std::vector<std::pair<int, int32_t>>& sounds() {
    static std::vector<std::pair<int, int32_t>> v;
    return v;
}
inline std::function<void(int)>& poke() {
    static std::function<void(int)> p;
    return p;
}

inline void play_stage_0() {
    using cells::b;
    using cells::w;
    b(0x028D) = 0;
    b(0x028F) = 0;
    xr_stage_start();
    for (int f = 0;; ++f) {
        play_through_the_start_picture();
        const Pad p = script() ? script()(f) : Pad{};
        b(0x02B8) = p.held;
        b(0x02C0) = p.jump_held;
        b(0x02C2) = p.jump_pressed;
        b(0x02C1) = p.shot_pressed;
        b(0x02BC) = p.new_high;
        if (poke()) poke()(f);
        xr_play_frame();
        seen().push_back({w(0x045B), w(0x045E), b(0x14CC)});
    }
}

class PlayerRunTest : public TaskRunTest {
protected:
    void SetUp() override {
        TaskRunTest::SetUp();
        seen().clear();
        sounds().clear();
        script() = nullptr;
        poke() = nullptr;
        player_sound_listener = [](int32_t c) { sounds().push_back({static_cast<int>(seen().size()), c}); };
        test_program().bodies[0] = play_stage_0;
    }
    void TearDown() override {
        player_sound_listener = nullptr;
        script() = nullptr;
        poke() = nullptr;
        flow_shell_reset();
        TaskRunTest::TearDown();
    }
    static std::vector<int32_t> commands() {
        std::vector<int32_t> c;
        for (const auto& s : sounds()) c.push_back(s.second);
        return c;
    }
};

constexpr int kPress = 20;  // the script's jump press, well after the player's start

}  // namespace morevant::test
