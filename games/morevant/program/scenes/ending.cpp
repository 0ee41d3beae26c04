/*
 * Plays the ending as a small state machine: each call runs the step named by the sub-state cell.
 * The start resets the segment number, the interlude shows the screens for the segment just
 * played, and the advance raises the number and either goes back to sub-state 1 or enters the
 * final sequence. One call can last many frames, since the interlude sleeps between its stages and
 * runs its tasks one after another in slot 6.
 */
#include "games/morevant/program/scenes/ending.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/video_state.h"
#include "games/morevant/program/flow/flow_routines.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/scenes/final_sequence.h"
#include "games/morevant/program/stage/stage_services.h"
#include "games/morevant/program/video/palettes.h"
#include "games/morevant/program/video/vram_transfers.h"
#include "shell/platform/game_interface.h"
#include "shell/save/play_recorder.h"
#include "shell/save/system_update.h"

namespace morevant {

const uint16_t kSegment8Words[8] = {0x2054, 0x2048, 0x2045, 0x2020, 0x2045, 0x204E, 0x2044, 0x203F};

EndingShellCalls ending_shell = {shell_request_save, game_event_hook, recorder_note_score, recorder_note_game_end};

namespace {

constexpr uint32_t kMode = 0x0278, kSubState = 0x0279;
constexpr uint32_t kSlot6State = 0x00DE, kSlot6 = 0x90;
constexpr uint32_t kSegment8Map = 0x9614;

uint8_t& lp(uint32_t cell) { return *direct_cell(cell); }
void wait_frames(uint32_t n) { system_task_wait(1, n); }
// The state cell is the slot offset + 0x4E (0x90 gives 0xDE) and reads 0 once the task has ended.
// Waiting for that keeps the next start from taking the slot of a running task.
void wait_task_6() {
    while (cells::b(kSlot6State) != 0) wait_frames(1);
}

void start_ending() {
    ending_shell.note_score(0);
    ending_shell.note_game_end();
    cells::b(0x0276) = 0x80;
    cells::b(0x027B) = 1;
    cells::b(0x027C) = 1;
    cells::b(0x0291) = 0;
    cells::b(kEndingSegment) = 0;
    xr_new_game_segment();
}

void interlude() {
    const uint8_t segment = cells::b(kEndingSegment);
    xr_sound_command_f1();
    wait_frames(63);
    system_task_start(104, cells::rom_b(0, kInterludeParameters + segment), kSlot6);
    wait_task_6();
    *reg_x.w = 0;
    *reg_y.w = 0xAF;
    xr_text_draw();
    lp(0x4E) = cells::rom_b(0, kInterludeScreens + segment);
    cells::b(0x031E) = 0x18;
    wait_frames(1);
    cells::set_w(0x0318, 0x1800);
    cells::set_w(0x031A, 0x0800);
    cells::set_w(0x19CD, 0);
    cells::set_w(0x19D1, 0);
    lp(0x69) = 0;
    lp(0x5A) = 0;
    wait_frames(3);
    *reg_a.w = 0x0045;
    xr_fill_map_buffer();
    *reg_a.w = cells::rom_b(0, kInterludePictures + segment);
    xr_unpack_map_stream_by_index();
    // Written after the unpack, so the words lie over the picture's map. $9614 is word 778 from
    // $9000: row 24, column 10 at 32 words a row.
    if (segment == 8)
        for (uint32_t i = 0; i < 8; ++i) wr16(wram7f(kSegment8Map + 2 * i), kSegment8Words[i]);
    wait_frames(1);
    lp(0x65) = 0x84;
    system_task_start(108, 8, kSlot6);
    *reg_a.w = 0x10;
    *reg_x.w = 0x1C;
    *reg_y.w = 0;
    // A is the count (16), X the list (28), Y the first colour entry (0).
    xr_load_palette_entries();
    wait_task_6();
    wait_frames(126);
    system_task_start(12, 8, kSlot6);
    wait_task_6();
    ++cells::b(kSubState);
}

void advance() {
    const uint8_t segment = ++cells::b(kEndingSegment);
    // Both flags are worked out anew on each advance: going from 7 to 8 raises the first, going
    // from 8 to 9 drops it.
    video.ending_segment8_flag = segment == 8 ? 1 : 0;
    video.ending_segment1_flag = segment == 1 ? 1 : 0;
    if (segment == kEndingSegments) {
        xr_force_blank();
        xr_clear_sprite_table();
        wait_frames(1);
        // Never comes back, so the sub-state below is set for segments 1 to 11 only.
        xr_final_sequence();
    }
    cells::b(kSubState) = 1;
}

}  // namespace

void xr_ending_mode() {
    ending_shell.request_save();
    ending_shell.event(5, 1);
    switch (cells::b(kSubState)) {
        case 1: xr_new_game_segment(); break;
        case 2: interlude(); break;
        case 3: advance(); break;
        // Sub-state 0, like any value outside 1 to 3, starts again from segment 0.
        default: start_ending(); break;
    }
}

}  // namespace morevant
