// main: the start-up once, then a pass after pass of set-up, scheduler and
// tail. The task stacks are the console's contexts (core/tasks.cpp), so main
// keeps no stack area of its own for them.
#include "games/vantrel/program/core/main.h"

#include <cstring>

#include "console/kernel/contexts.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/card_record.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/flow/score_table.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/pad_vibration.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/media/data_files.h"
#include "games/vantrel/program/media/sound_requests.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/draw/loading_screen.h"
#include "shell/platform/psx/inert.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/startup/callback_thread.h"
#include "shell/platform/startup/startup.h"
#include "shell/platform/startup/system_modules.h"
#include "shell/save/system_update.h"

namespace vantrel {

uint8_t warm_start = 0;
uint8_t* card_record = nullptr;
int32_t menu_reset_request = 0;
uint8_t play_flags = 0;
int32_t demo_running = 0;

console::ContextMark restart_context;

namespace {

constexpr float kLoadingStep = 0.04f;
constexpr int kGameFlowSlot = 6;

// The block the card record lies in, 8 bytes from its start.
uint8_t g_card_block[8 + kCardRecordSize];

void point_card_record() { card_record = g_card_block + 8; }

// A later pass: the high-score display shows the table's top entry (the
// record whose place is 0; its 4 BCD bytes split high nibble first), both
// players' scores show 0, and the display layout is the one the first pass
// loaded.
void scores_for_a_later_pass() {
    top_score_from_table();
    std::memset(player_score, 0, sizeof player_score);
    display_layout = display_layout_saved;
}

void run_scheduler(void*) { task_scheduler(); }

}  // namespace

void main_startup(int argc, char** argv) {
    callback_thread_start();
    load_system_modules();
    point_card_record();
    shell_startup(argc, argv);
    loading_screen_set_step(kLoadingStep);
    loading_screen_step();
}

void pass_setup() {
    psx_callbacks_reset();
    frame_counting = 0;
    pause_state = 0x80;
    play_flags = 0;
    pad_held[0] = pad_held[1] = 0;
    attract_count = 0;
    scroll_control = 0;
    sprite_bank_variant = 0;
    press_filter_off = 0;
    std::memset(vibration_work, 0, sizeof vibration_work);
    std::memset(pad_buffers, 0, sizeof pad_buffers);
    vibration_reset();
    // (The earlier edition's pad start-up call here does nothing.)
    point_card_record();
    if (warm_start == 0)
        psx_gpu_reset(3);  // installs the vertical-blank handling
    else
        shell_system_update();  // the save or notice scene a pending save asks for
    psx_pad_init_buffers(pad_buffers[0], pad_buffers[1]);
    psx_pad_start();
    layers_hold();
    if (warm_start == 0)
        options_from_card_record();
    else
        scores_for_a_later_pass();
    loading_screen_step();
    sound_start();
    loading_screen_step();
    if (warm_start == 0) startup_images_load();
    loading_screen_step();
    text_clear();
    task_init();
    scene_manager_start();
    loading_screen_step();
    display_setup();
    loading_screen_end();
    task_create(kFrameTaskSlot, frame_task);
    system_buttons = 0xFF;
    title_ready = 0;
    task_create(kGameFlowSlot, game_flow_task);
    psx_frame_swap_enable(0);
    psx_vsync(10);
    const PsxRect screen{0, 0, 384, 480};
    psx_vram_clear_rect(&screen);
    psx_draw_sync(0);
    psx_frame_swap_enable(1);
}

// The restart context is saved, then the scheduler runs the tasks. A soft
// reset resumes the restart context, which calls the scheduler again from
// here: with the caller's slot still current, that call keeps main's
// continuation as the caller's context and runs every other runnable task
// until it next sleeps; when the scan comes back to the caller's slot it
// returns, and the pass goes on to its tail.
void pass_run() {
    while (console::context_call_marked(restart_context, run_scheduler, nullptr) != 0) {
    }
}

void pass_end() {
    sound_stop_all();
    // (The earlier edition's call here does nothing.)
    task_kill_all();
    psx_gpu_reset(3);
    psx_pad_stop();
    psx_callbacks_stop();
    warm_start = 1;
}

void main(int argc, char** argv) {
    main_startup(argc, argv);
    for (;;) {
        pass_setup();
        pass_run();
        pass_end();
    }
}

}  // namespace vantrel
