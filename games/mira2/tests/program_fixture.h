// The program's own main run in a console run, as the binary runs it on the
// test disc, with a second console thread beside it: a player that watches
// the game's memory once a frame and acts only through the console's pad.
// What the cycles of play change is put back afterwards.
#pragma once
#include <cstring>
#include <functional>
#include <iterator>
#include <string>

#include "console/host/module_entry.h"
#include "console/kernel/kernel.h"
#include "console/kernel/run.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/tests/startup_fixture.h"
#include "testing/harness/module_player.h"
#include "testing/harness/run_console.h"

namespace mira2_test {

struct ProgramConfig {
    std::string out;            // the run's folder: the stick, the state, the pictures
    int64_t frames = 3600;      // the run's frame budget
    int screenshot_every = 0;   // 0: no pictures
    mira2::TaskEntry root = nullptr;  // slot 0's task of every cycle in place of the game flow's
};

inline std::function<void()>*& program_player() {
    static std::function<void()>* player = nullptr;
    return player;
}

// Runs main with `player` on a thread of its own (it waits for vertical
// blanks, reads the game's words and presses the pad; it never returns), until
// the run's frame budget or the module's end.
inline console::RunResult run_program_in_process(const ProgramConfig& p, std::function<void()> player) {
    console::RunConfig c = harness::test_config();
    c.disc_dir = harness::test_disc_dir();
    c.memstick_dir = p.out + "/ms";
    c.state_dir = p.out + "/state";
    c.frames = p.frames;
    c.screenshot_every = p.screenshot_every;
    c.out_dir = p.out;
    program_player() = &player;
    // The renderer's words, the loaded stage and its lists outlive a cycle of
    // play: the run starts from the program's own start, as a new process
    // does, and leaves no stage loaded behind it.
    const mira2::FrameState frame_words = mira2::frame_state;
    mira2::frame_state_reset();
    // The pad layer's buffers and records too (a new process has them zero).
    auto* buffers = new uint8_t[sizeof mira2::port_buffers];
    auto* records = new mira2::PadRecord[std::size(mira2::pad_records)];
    std::memcpy(buffers, mira2::port_buffers, sizeof mira2::port_buffers);
    std::memcpy(records, mira2::pad_records, sizeof mira2::pad_records);
    std::memset(mira2::port_buffers, 0, sizeof mira2::port_buffers);
    std::memset(mira2::pad_records, 0, sizeof mira2::pad_records);
    mira2::loaded_stage = mira2::kNoStage;
    mira2::stage_lists_forget();
    const console::RunResult r = harness::run_console(c, [&p] {
        const LoopState keep;
        if (p.root != nullptr) mira2::cycle_root_task = p.root;
        harness::run_module_with_player(*program_player());
    });
    program_player() = nullptr;
    mira2::frame_state = frame_words;
    std::memcpy(mira2::port_buffers, buffers, sizeof mira2::port_buffers);
    std::memcpy(mira2::pad_records, records, sizeof mira2::pad_records);
    delete[] buffers;
    delete[] records;
    mira2::loaded_stage = mira2::kNoStage;
    mira2::stage_lists_forget();
    return r;
}

}  // namespace mira2_test
