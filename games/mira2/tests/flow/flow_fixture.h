// The game flow's tests: a cycle of play as main runs it (startup_fixture.h)
// with the test's body in slot 0 and an observer in slot 12 that looks at the
// work block after slots 0-11 had their turn each frame and ends the run
// (game_quit) when it says so. The module's globals the flow writes outside
// the work block (the text planes, the line offsets, the renderer's words,
// the title flag and the START marks) are put back afterwards.
#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/display/net_pads.h"
#include "games/mira2/tests/startup_fixture.h"
#include "shell/graphics/menus/shell_play_words.h"

namespace mira2_test {

inline std::function<void()> g_flow_body;
// Called once a frame with the frame number (from 0); true ends the run.
inline std::function<bool(int)> g_flow_observe;
inline int g_flow_frame = 0;

[[noreturn]] inline void flow_observer_task() {
    for (;;) {
        if (g_flow_observe && g_flow_observe(g_flow_frame)) mira2::game_quit(1);
        ++g_flow_frame;
        mira2::task_sleep(1);
    }
}

[[noreturn]] inline void flow_root_task() {
    mira2::game_state.busy_flag = 0;
    // The pads as the start-up leaves them: nothing pressed, no adapter; the
    // module's pad layer not filling the buffers (the tests write them).
    mira2::net_pads_reset();
    std::memset(mira2::port_buffers, 0xFF, sizeof mira2::port_buffers);
    mira2::port_buffers[0][1] = mira2::port_buffers[1][1] = 0;
    mira2::task_create(12, flow_observer_task);
    if (g_flow_body) g_flow_body();
    for (;;) mira2::wait_frame();
}

// Keeps what the flow changes outside the work block, and puts it back.
struct FlowGlobals {
    std::vector<uint16_t> planes;
    int16_t offsets[48];
    uint8_t table;
    int8_t choices[3];
    mira2::FrameState frame;
    uint8_t ports[mira2::kPorts][mira2::kPortBufferBytes];
    mira2::PadRecord records[mira2::kPorts * mira2::kPortSlots];
    FlowGlobals()
        : planes(&mira2::text_planes[0][0], &mira2::text_planes[0][0] + sizeof mira2::text_planes / 2),
          table(mira2::line_offsets_table),
          frame(mira2::frame_state) {
        std::memcpy(offsets, mira2::line_offsets_current, sizeof offsets);
        std::memcpy(choices, mira2::line_offsets_choices, sizeof choices);
        std::memcpy(ports, mira2::port_buffers, sizeof ports);
        std::memcpy(records, mira2::pad_records, sizeof records);
    }
    ~FlowGlobals() {
        std::memcpy(&mira2::text_planes[0][0], planes.data(), sizeof mira2::text_planes);
        std::memcpy(mira2::line_offsets_current, offsets, sizeof offsets);
        mira2::line_offsets_table = table;
        std::memcpy(mira2::line_offsets_choices, choices, sizeof choices);
        mira2::frame_state = frame;
        std::memcpy(mira2::port_buffers, ports, sizeof ports);
        std::memcpy(mira2::pad_records, records, sizeof records);
        mira2::title_active = 0;
        for (int32_t& m : mira2::start_marks) m = 0;
        play_mode_request = kPlayRequestNone;
        g_flow_body = nullptr;
        g_flow_observe = nullptr;
    }
};

// The cycle with `body` in slot 0 (then sleeping) and `observe` every frame;
// true when the observer ended it.
inline bool run_flow(const std::function<void()>& body, const std::function<bool(int)>& observe, int64_t frames,
                     mira2::TaskEntry root = flow_root_task, const std::function<void()>& after = {}) {
    const FlowGlobals keep;
    g_flow_body = body;
    g_flow_observe = observe;
    g_flow_frame = 0;
    const LoopRun r = run_loop(root, frames, after, harness::test_disc_dir());
    return r.quit;
}

// A 16-bit value of eight decimal digits.
inline uint32_t digits_value(const uint8_t* d) {
    uint32_t v = 0;
    for (int i = 0; i < 8; ++i) v = v * 10 + d[i];
    return v;
}

inline void digits_set(uint8_t* d, uint32_t v) {
    for (int i = 7; i >= 0; --i, v /= 10) d[i] = static_cast<uint8_t>(v % 10);
}

}  // namespace mira2_test
