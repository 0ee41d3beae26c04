// Runs the game's cycle of play in a console run as main does: main's boot
// block and SaveImage (the defaults filled in), main's jump context marked,
// then game_main_loop with the test's root task in slot 0, until game_quit
// jumps back (or the run's frame budget ends it). Everything the loop and the
// test card change is put back afterwards.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "console/kernel/contexts.h"
#include "console/kernel/contexts_testhooks.h"
#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/loaders/object_data.h"
#include "games/mira2/framework/loaders/tpage_cache.h"
#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/frame/colours.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/prims.h"
#include "games/mira2/framework/sound/sound.h"
#include "games/mira2/framework/sound/sound_requests.h"
#include "games/mira2/framework/startup.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/tests/support/test_card.h"
#include "shell/graphics/menus/shell_play_words.h"
#include "testing/harness/run_console.h"

namespace mira2_test {

struct LoopRun {
    bool quit = false;          // game_quit came back into main's context
    int32_t reason = -1;        // boot block word 9 then
    int32_t quit_state = 0;     // boot block word 3 then
    int live_contexts = -1;     // contexts not abandoned after the jump
    console::RunEnd end = console::RunEnd::EntryReturned;
};

// Puts back what a cycle of play changes, when it goes out of scope.
struct LoopState {
    mira2::BootBlock* const boot = mira2::boot_block;
    const mira2::TaskEntry root = mira2::cycle_root_task;
    ~LoopState() {
        mira2::boot_block = boot;
        mira2::save_image = nullptr;
        mira2::cycle_root_task = root;
        mira2::title_active = 0;
        mira2::net_cycle_restart = 0;
        for (int32_t& m : mira2::start_marks) m = 0;
        for (uint32_t& t : mira2::test_card_turns) t = 0;
        for (auto& bank : mira2::palette_memory)
            for (uint16_t& c : bank) c = 0;
        for (uint8_t& f : mira2::palette_changed) f = 0;
        shell_end_play_requests = 0;
        mira2::game_state.leave_flag = 0;
        mira2::game_state_clear();
    }
};

// The loop with `root` in slot 0 of every cycle; `after` runs once the jump
// came back, in the same run (before the task contexts are gone). With
// `disc`, on that disc folder (else an empty one).
inline LoopRun run_loop(mira2::TaskEntry root, int64_t frames = 2000, const std::function<void()>& after = {},
                        const std::string& disc = {}) {
    LoopRun r;
    console::RunConfig config = harness::test_config();
    config.frames = frames;
    if (!disc.empty()) config.disc_dir = disc;
    const console::RunResult result = harness::run_console(config, [&] {
        const LoopState keep;
        mira2::BootBlock boot{};
        mira2::SaveImage image{};
        mira2::save_image_defaults(image);
        mira2::boot_block = &boot;
        mira2::save_image = &image;
        mira2::cycle_root_task = root;
        const int value =
            console::context_call_marked(mira2::main_context, [](void*) { mira2::game_main_loop(); }, nullptr);
        r.quit = value == 1;
        r.reason = boot.words[mira2::kBootQuitReason];
        r.quit_state = boot.words[mira2::kBootQuitState];
        r.live_contexts = console::test::live_contexts();
        if (after) after();
        mira2::task_stacks_init();
    });
    r.end = result.end;
    return r;
}

}  // namespace mira2_test
