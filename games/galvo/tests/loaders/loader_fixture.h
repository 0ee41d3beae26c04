// Keeps the loaders' and the boot task's state as a test found them (the
// buffers, video memory, palettes, records, the edition bytes, the hot state,
// the task slots and the engine's bytes), runs a body on the console with a
// disc of the module's data files, and runs a body as the task of game-task
// slot 0 on the real task threads.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/io/io_testhooks.h"
#include "console/kernel/kernel_testhooks.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/data/writer/disc_files.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/boot/overlay_files.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/ot/ot.h"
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
#include "games/galvo/engine/pads/sound_banks.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/tests/loaders/engine_state_kept.h"
#include "games/galvo/tests/video/vram_fixture.h"
#include "console/graphics/display.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"

namespace galvo {

class LoaderTest : public VramTest {
protected:
    void SetUp() override {
        VramTest::SetUp();
        keep_engine_state(kept_);
        game_threads_init();
        // The common banks of the standard set stand as loaded: a bank refresh
        // with the remix off reads no file.
        sound_state.set_byte[0] = sound_state.set_byte[1] = 0x11;
    }
    void TearDown() override {
        engine_sound_banks_reset();
        kept_.restore();
        // The hot state lies in the console's scratchpad, mapped only during
        // a run: each run puts back what it found (run_on_disc).
        VramTest::TearDown();
    }

    // A console run whose disc carries the module's data files, and whose
    // file logs are kept from the body's start.
    console::RunResult run_on_disc(const std::function<void()>& body,
                                   const std::function<void(const std::string&)>& adjust = {}) {
        console::RunConfig config = harness::test_config();
        const std::string data = config.disc_dir + "/QV2/PSX_DATA";
        // The writer's files but the fighters' large character files, which
        // the tests that read them write small.
        static const std::vector<writer::DiscFile> files = writer::disc_files();
        for (const writer::DiscFile& f : files)
            if (f.path.find("/PLAYCHR/GL0") == std::string::npos)
                harness::write_file(data + "/" + f.path, f.bytes.data(), f.bytes.size());
        if (adjust) adjust(data);
        const console::RunResult result = harness::run_console(config, [&] {
            Kept hot;
            hot.keep(hot_state());
            console::test::keep_logs(true);
            body();
            game_threads_kill();
            hot.restore();
        });
        // A body that starts another program shuts the disc reader down for
        // it; the tests after this one read the disc outside a run.
        disc_access_reset();
        for (const std::string& dir : {config.disc_dir, config.memstick_dir, config.host_dir}) {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
        return result;
    }

    // Small character files of the three editions for the characters whose
    // digits are given: their tag (the file part) is enough to tell them
    // apart, and the battle screen's set-up reads them.
    static void write_small_characters(const std::string& data, const char* digits = "0123456789AB") {
        const char* const folders[] = {"GALVO/PLAYCHR/GL0", "WEXA/PLAYCHR/WL0", "QZ3/PLAYCHR/ZL0"};
        for (const char* folder : folders)
            for (const char* d = digits; *d != 0; ++d) {
                const std::string path = std::string(folder) + *d + ".CHR";
                const std::string tag = path.substr(path.rfind('/') + 1);
                harness::write_file(data + "/" + path, tag.data(), tag.size());
            }
    }

    // The file parts of the files opened since the logs were turned on.
    static std::vector<std::string> opened() { return opened_files(); }

    // Runs body as slot 0's task (run_slot0_task); `slot2`, when given, runs
    // in slot 2 (the select or fight task's slot). The slot's state and task
    // at the end stay in `slot_after_`.
    int run_as_task(void (*body)(), int passes, GameTaskEntry slot2 = nullptr) {
        return run_slot0_task(body, passes, slot2, slot_after_);
    }

    Kept kept_;
    GameThreadSlot slot_after_{};
};

}  // namespace galvo
