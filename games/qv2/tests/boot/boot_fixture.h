// Keeps the engine state that QV2's start-up and graphics routines touch as a
// test found it (the buffers, video memory, palettes, records, the edition
// bytes, the hot state, the task slots and the engine's bytes), runs a body
// on the console with the test disc or with a disc of given files, and runs a
// body as the task of game-task slot 0 on the real task threads.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/io/io_testhooks.h"
#include "console/kernel/kernel_testhooks.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/boot/overlay_files.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/pads/sound_banks.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/loaders/engine_state_kept.h"
#include "testing/harness/run_console.h"

namespace qv2 {

using galvo::Kept;

// A disc file below QV2/PSX_DATA.
struct DiscFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

class EngineStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace galvo;
        kept_.keep_bytes(vram_page(0), kPageSlots * kPageBytes);
        kept_.keep_bytes(clut_slot(0), kClutSlots * kClutSlotColours * 2);
        keep_engine_state(kept_);
        kept_.keep(side_graphics_state);
        game_threads_init();
        // The common banks of the standard set stand as loaded: a bank refresh
        // with the remix off reads no file.
        sound_state.set_byte[0] = sound_state.set_byte[1] = 0x11;
    }
    void TearDown() override {
        galvo::engine_sound_banks_reset();
        kept_.restore();
    }

    // A console run on the test disc (read only), or, with files given, on a
    // disc of those files alone (paths below QV2/PSX_DATA); the file logs are
    // kept from the body's start.
    console::RunResult run_on_disc(const std::function<void()>& body, const std::vector<DiscFile>* files = nullptr) {
        console::RunConfig config = harness::test_config();
        std::error_code ec;
        if (files == nullptr) {
            std::filesystem::remove_all(config.disc_dir, ec);
        } else {
            for (const DiscFile& f : *files)
                harness::write_file(config.disc_dir + "/QV2/PSX_DATA/" + f.path, f.bytes.data(), f.bytes.size());
        }
        const std::string own_disc = config.disc_dir;
        if (files == nullptr) config.disc_dir = harness::test_disc_dir();
        const console::RunResult result = harness::run_console(config, [&] {
            Kept hot;
            hot.keep(galvo::hot_state());
            console::test::keep_logs(true);
            body();
            galvo::game_threads_kill();
            hot.restore();
        });
        for (const std::string& dir : {own_disc, config.memstick_dir, config.host_dir})
            std::filesystem::remove_all(dir, ec);
        return result;
    }

    // The file parts of the files opened since the logs were turned on.
    static std::vector<std::string> opened() { return galvo::opened_files(); }
    static void forget_opened() { console::test::keep_logs(true); }

    // Runs body as slot 0's task (galvo::run_slot0_task); the slot's state
    // and task at the end stay in `slot_after_`.
    int run_as_task(void (*body)(), int passes) { return galvo::run_slot0_task(body, passes, nullptr, slot_after_); }

    // The blocks put back at the end of each test; a fixture built on this one
    // adds its own in its SetUp.
    Kept kept_;
    galvo::GameThreadSlot slot_after_{};
};

}  // namespace qv2
