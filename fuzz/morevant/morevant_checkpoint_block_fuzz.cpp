// MOREVANT's checkpoint block restored into the game cells, as a resumed
// game takes it: the input is the 112-byte block from its game cells (offset
// 72) on, then the play recorder's 72 bytes (the rest zero). In a run of
// the program, task 0 starts a new game and restores the block into work RAM
// (its stage, section, credits, lives, score digits, difficulty, weapon, the
// carried form and companions and the other cells), then the stage start-up
// builds that stage from them and 40 frames of play run: the block's cells
// lie in work RAM as they stand in it, the run ends (no crash, no hang), and
// at every frame the general free list and the slots 19-49 in use make 31.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/support/console_session.h"
#include "fuzz/support/require.h"
#include "games/morevant/interfaces/game_interface.h"
#include "games/morevant/interfaces/save_block.h"
#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/tasks/object_tasks.h"
#include "games/morevant/port/tasks/run_abort.h"
#include "games/morevant/port/tasks/system_tasks.h"
#include "games/morevant/port/video/frame/compose.h"
#include "games/morevant/program/flow/new_game_lives.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/program_entries.h"
#include "games/morevant/program/runtime/cells.h"
#include "games/morevant/program/runtime/frame_interrupt.h"
#include "games/morevant/program/runtime/system_control.h"
#include "games/morevant/program/runtime/task_entries.h"
#include "games/morevant/program/stage/play_frame.h"
#include "games/morevant/program/stage/stage_start.h"
#include "shell/platform/game_interface.h"

namespace {

using namespace morevant;

constexpr int kPlayFrames = 40;
uint8_t g_block[sizeof(GameCheckpoint)];
bool g_cells_right = false;
int g_frames = 0;

int free_entries() {
    const uint8_t top = cells::b(0x1443);
    return (top & 0x80) != 0 ? 0 : top / 2 + 1;
}
int live() {
    int n = 0;
    for (int k = 19; k <= 49; ++k) n += obj::at(obj::slot(k), obj::kState) != 0 ? 1 : 0;
    return n;
}

void frame_end() {
    require(free_entries() + live() == 31, "a slot lost");
    if (++g_frames >= kPlayFrames) abort_game();
}

void resumed_game() {
    xr_new_game_init();
    CSaveBlock* block = game_save_block_create();
    block->Init();
    std::memcpy(block->Bytes(), g_block, sizeof(g_block));
    block->Restore();
    const GameCheckpoint& b = *reinterpret_cast<const GameCheckpoint*>(g_block);
    g_cells_right = cells::b(0x028D) == b.stage && cells::b(0x028F) == b.section && cells::b(0x0290) == b.cell_0290 &&
                    cells::b(0x02A4) == b.cell_02a4 && cells::b(0x02AD) == b.cells_02ad[0] &&
                    cells::b(0x02AE) == b.cells_02ad[1] && cells::b(0x1FD9) == b.setting_a;
    for (int i = 0; i < 8; ++i) g_cells_right = g_cells_right && cells::b(0x0293u + i) == b.score[i];
    block->Release();
    xr_stage_start();
    xr_set_full_brightness();
    cells::b(0x0278) = 4;
    for (;;) xr_play_frame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > sizeof(g_block)) return 0;
    std::memset(g_block, 0, sizeof(g_block));
    constexpr size_t kCellsAt = offsetof(GameCheckpoint, round);
    for (size_t i = 0; i < size; ++i) g_block[(kCellsAt + i) % sizeof(g_block)] = data[i];
    fuzz::run_in_console([] {
        game_interface_attach();
        g_frames = 0;
        g_cells_right = false;
        machine_state_attach(true);
        emu_memory_clear();
        system_task_contexts_set_up();
        object_task_saves_clear();
        init_register_pointers();
        system_task_programs()[0] = resumed_game;
        frame_interrupt_hook = frame_end;
        run_game();
        frame_interrupt_hook = frame_hook;
        system_task_programs_reset();
        run_state_reset();
        require(g_cells_right, "the block's cells in work RAM");
        require(g_frames == kPlayFrames, "the play ran its frames");
        game_interface_detach();
        emu_memory_clear();
    });
    return 0;
}
