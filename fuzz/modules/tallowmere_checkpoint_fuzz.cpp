// TALLOWMERE's checkpoint record from the memory stick: Restore of any 120
// bytes leaves every value that indexes the program's tables in range, a
// store of the restored state restores to the same state, and the game-mode
// task then plays 60 frames on it (the start, the stage set-up, the class
// selection and the play frames) on the program's kernel. As in the module,
// player 1 has started (the start mask and record the start button leaves)
// before the checkpoint comes back over it; without that start the game-mode
// task's join tasks would end the game in its second frame. A record whose
// player 1 is active with a class decided skips the class select: its run
// reaches the play frames (game mode 12 at the start of a frame).
// An input takes some 70 ms (a console run of 60 frames), so the test
// command's stage fuzzes fewer of them:
// fuzz ci runs: 300
#include <cstring>
#include <memory>
#include <vector>

#include "console/graphics/display.h"
#include "console/graphics/ge_testhooks.h"
#include "console/kernel/kernel.h"
#include "console/kernel/run.h"
#include "fuzz/support/console_session.h"
#include "fuzz/modules/tallowmere_fuzz.h"
#include "games/tallowmere/program/flow/game_flow.h"
#include "games/tallowmere/program/kernel/task_kernel.h"
#include "testing/harness/run_console.h"
#include "games/tallowmere/interfaces/save_block.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/start/class_select.h"
#include "games/tallowmere/program/start/game_start.h"

namespace {

bool g_played = false;

// At each vertical blank's start: notes a frame of play (game mode 12).
int play_watch(uint32_t, void*) {
    for (;;) {
        console::display::WaitVblankStart();
        if (tallowmere::a5_b(tallowmere::kGameMode) == 12) g_played = true;
    }
    return 0;
}

// 60 frames of the program from the reset with the game-mode task on slot
// 0x00; the restored records (above the cleared low work RAM) stay. True when
// a frame of play came. What is checked is the game's state, never a picture:
// the frames' draws are taken as commands without their pixels, which were
// nine tenths of an input's time.
bool restored_game_play() {
    using namespace tallowmere;
    const console::test::NoPixels no_pixels;
    console::RunConfig config = fuzz::session_config();
    config.frames = 60;
    g_played = false;
    const console::RunResult r = harness::run_console(config, [] {
        // A fresh kernel: no task threads of an earlier run.
        std::memset(static_cast<void*>(&g_task_kernel), 0, sizeof g_task_kernel);
        M68kIo.dip_c = 0x18;  // the frame-counting switches
        task_kernel_set_boot_entry(game_mode_task);
        const int watcher = console::CreateThread("play watch", play_watch, 8, 0x4000);
        fuzz_tallowmere::require(watcher > 0 && console::StartThread(watcher) >= 0);
        game_reset();
    });
    task_kernel_set_boot_entry(nullptr);
    fuzz_tallowmere::require(r.end == console::RunEnd::FramesDone);
    return g_played;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tallowmere;
    using fuzz_tallowmere::require;
    fuzz_tallowmere::interface_once();
    std::unique_ptr<CSaveBlockImpl> block(static_cast<CSaveBlockImpl*>(game_save_block_create()));
    block->Init();
    std::memcpy(block->Bytes(), data, size < 120 ? size : 120);

    // Player 1's start (no credit record to pay from), then the checkpoint.
    m68k_load_a5();
    M68kRegs.D0 = 1;
    M68kRegs.A1 = 0;
    player_start();
    require(block->Restore() == 0);
    const uint16_t p = kPlayerRecord1;
    require(a5_b(kStageNumber) < kStages);
    require(a5_b(kStartParameter1) <= 3);
    for (int c = 0; c < kClasses; ++c) require(a5_b(class_record(c)) <= kLastLevel);
    require(a5_b(p + pr::kLevel) <= kLastLevel);
    require(a5_b(p + pr::kWeapon) <= kLastEquipment && a5_b(p + pr::kArmour) <= kLastEquipment);
    require((a5_b(p + pr::kClass) & 15) < kClasses);
    require(a5_b(p + pr::kLives) <= kMaxLives);
    require(a5_rw(p + pr::kVitality) <= a5_rw(p + pr::kMaxVitality));
    require(game_options.difficulty <= 7 && game_options.option1 <= 7 && game_options.bonus_lives <= 2);
    const bool decided = a5_b(p + pr::kActive) != 0 && (a5_b(p + pr::kClass) & cs::kDecided) == cs::kDecided;

    const std::vector<uint8_t> restored(M68kWorkRam, M68kWorkRam + kM68kImageBytes);
    require(block->Store() == 120);
    require(block->Restore() == 0);
    require(std::memcmp(restored.data(), M68kWorkRam, kM68kImageBytes) == 0);
    const bool played = restored_game_play();
    require(!decided || played);
    return 0;
}
