// A checkpoint resumed into the fight task: the input's first 304 bytes are
// the checkpoint record the shell's save content holds (a short input is
// padded with zeros), its next byte the side-enable mask. The fight task's
// new game takes the record back and goes on through the round set-up to the
// next-opponent screen. Whatever the bytes: the select is never shown, the
// flow reaches the next-opponent screen, the fighters'
// characters and the stage lie inside their tables, and the game's flow words
// stay inside the fight's tables. The session's disc holds our sound-bank
// files, which the round's set-up reads.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/support/console_session.h"
#include "games/galvo/data/writer/sound_banks.h"
#include "games/galvo/engine/battle/camera/round_intro.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/interface/save_block_impl.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "console/kernel/kernel.h"
#include "shell/platform/util/singleton.h"
#include "shell/save/save_content.h"
#include "fuzz/support/require.h"
#include "testing/harness/run_console.h"

namespace {

using namespace galvo;

constexpr size_t kRecordBytes = sizeof(EngineSaveRecord);

// Our bank files on the session's disc, once.
void bank_files_written() {
    static const bool written = [] {
        for (const writer::DiscFile& f : writer::sound_bank_files())
            harness::write_file(fuzz::session_config().disc_dir + "/QV2/PSX_DATA/" + f.path, f.bytes.data(),
                                f.bytes.size());
        return true;
    }();
    (void)written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    uint8_t input[kRecordBytes + 1] = {};
    std::memcpy(input, data, std::min(size, sizeof input));
    bank_files_written();
    fuzz::run_in_console([&] {
        engine_records_init();
        run_state = RunState{};
        game_flow = GameFlowState{};
        round_intro_reset();
        active_sides = input[kRecordBytes] & 3;
        new_game_reset();

        auto* block = new CSaveBlockImpl(0);
        block->Init();
        require(block->Size() == static_cast<int32_t>(kRecordBytes), "record size");
        std::memcpy(block->Bytes(), input, kRecordBytes);
        CSharedRef<CSaveContent> content;
        content->Clear();
        content->block = block;
        content->changed = 1;

        // The fight task in its slot, as the program runs it: the new game
        // sleeps a frame of its own and the round's loads wait on the disc.
        game_threads_init();
        game_thread_set(0, [] {
            for (;;) {
                fight_frame();
                task_sleep(1);
            }
        });
        for (int frame = 0; frame < 600 && game_flow.step != 1; ++frame) {
            game_thread_scheduler();
            console::DelayThread(16667);
            require(game_flow.mode == 1, "mode");
            require(game_flow.phase >= 0 && game_flow.phase <= 2, "phase");
            require(loaded_select == 0, "the select was shown");
            require(game_flow.step >= 0 && game_flow.step <= 1, "step");
        }
        game_threads_kill();
        require(game_flow.phase == 2 && game_flow.step == 1, "the next-opponent screen not reached");
        require(loaded_select == 0 && select_state.step == 0, "the select was shown");
        require(save_content_is_dirty() == 0, "the checkpoint was not taken");
        require(fighters[0].select_done == 1, "side 0's selection");
        for (const FighterRecord& f : fighters) require(f.character < kCharacters, "character");
        require(run_state.stage <= kLastStage, "stage");
        content->Clear();
    });
    return 0;
}
