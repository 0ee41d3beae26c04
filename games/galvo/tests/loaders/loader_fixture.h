// Keeps the loaders' and the boot task's state as a test found them (the
// buffers, video memory, palettes, records, the edition bytes, the hot state,
// the task slots and the stand-ins' counts), runs a body on the console with a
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
#include "games/galvo/engine/pending_g-boot.h"
#include "games/galvo/engine/pending_g-loop.h"
#include "games/galvo/engine/pending_g-objects.h"
#include "games/galvo/engine/pending_g-video.h"
#include "games/galvo/engine/pads/sound_banks.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/tests/video/vram_fixture.h"
#include "console/graphics/display.h"
#include "shell/shell_reset.h"
#include "testing/harness/run_console.h"

namespace galvo {

// A byte copy of a block, put back when the keeper goes.
class Kept {
public:
    template <typename T>
    void keep(T& block) {
        blocks_.push_back({reinterpret_cast<uint8_t*>(&block), std::vector<uint8_t>(reinterpret_cast<uint8_t*>(&block),
                                                                                    reinterpret_cast<uint8_t*>(&block) + sizeof block)});
    }
    void restore() {
        for (Block& b : blocks_) std::memcpy(b.at, b.copy.data(), b.copy.size());
    }

private:
    struct Block {
        uint8_t* at;
        std::vector<uint8_t> copy;
    };
    std::vector<Block> blocks_;
};

class LoaderTest : public VramTest {
protected:
    void SetUp() override {
        VramTest::SetUp();
        kept_.keep(overlay_buffers);
        kept_.keep(side_graphics);
        kept_.keep(stage_program);
        kept_.keep(stage_data_block);
        kept_.keep(stage_data_pointers);
        kept_.keep(palette_file);
        kept_.keep(extra_chr);
        kept_.keep(extra_chr_pointers);
        kept_.keep(extra_chr_request);
        kept_.keep(shadow_pattern);
        kept_.keep(debug_font);
        kept_.keep(common_font_psr);
        kept_.keep(common_font_pat);
        kept_.keep(screen_files);
        kept_.keep(side_mode);
        kept_.keep(player_picture_flag);
        kept_.keep(source_palettes);
        kept_.keep(working_palettes);
        kept_.keep(palette_dirty_count);
        kept_.keep(palette_fade_running);
        kept_.keep(stage_palette_copy);
        kept_.keep(engine_records);
        kept_.keep(edition_byte);
        kept_.keep(rules_edition);
        kept_.keep(front_mode);
        kept_.keep(return_mark);
        kept_.keep(booted_once);
        kept_.keep(first_reset_flag);
        kept_.keep(backup_reload_flag);
        kept_.keep(edition_screen_data);
        kept_.keep(random_state);
        kept_.keep(run_state);
        kept_.keep(menu_hold);
        kept_.keep(frame_swap_flag);
        kept_.keep(text_font_mode);
        kept_.keep(engine_state_words);
        kept_.keep(title_next_flag);
        kept_.keep(demo_next_flag);
        kept_.keep(backup_silent);
        kept_.keep(screen_layer_order);
        kept_.keep(screen_layer_mask);
        kept_.keep(edition_tail);
        kept_.keep(fighters);
        kept_.keep(draw_buffers);
        kept_.keep(vibration_records);
        kept_.keep(game_task_latch);
        kept_.keep(game_thread_slots);
        kept_.keep(game_thread_pass_slot);
        kept_.keep(game_thread_current);
        kept_.keep(game_thread_live);
        kept_.keep(sound_state);
        pending::reset();
        game_threads_init();
        // The common banks of the standard set stand as loaded: a bank refresh
        // with the remix off reads no file.
        sound_state.set_byte[0] = sound_state.set_byte[1] = 0x11;
    }
    void TearDown() override {
        pending::reset();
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

    // The file parts of the files opened since the logs were turned on.
    static std::vector<std::string> opened() {
        std::vector<std::string> parts;
        for (const std::string& path : console::test::open_log()) parts.push_back(path.substr(path.rfind('/') + 1));
        return parts;
    }

    // Runs body as slot 0's task on the real task threads, one scheduler pass
    // a frame, until the task
    // ends, hands its slot to another task or `passes` have run; the passes it
    // took. The slot's state and task at that point stay in `slot_after_`.
    // `slot2`, when given, runs in slot 2 (the select or fight task's slot).
    int run_as_task(void (*body)(), int passes, GameTaskEntry slot2 = nullptr) {
        game_threads_kill();
        game_threads_init();
        game_thread_set(0, body);
        if (slot2 != nullptr) game_thread_set(2, slot2);
        const auto busy = [&] { return game_thread_slots[0].state != kSlotFree && game_thread_slots[0].entry == body; };
        // A task waiting in a file read has not handed back yet (its slot
        // stays running): the passes made meanwhile are not the task's.
        int n = 0;
        for (int waits = 0; n < passes && busy() && waits < 100 * passes;) {
            const bool still_in_read = game_thread_slots[0].state == kSlotRunning && game_thread_slots[0].frames == 0;
            game_thread_scheduler();
            console::display::WaitVblankStart();
            if (still_in_read) {
                ++waits;
            } else {
                ++n;
            }
        }
        slot_after_ = game_thread_slots[0];
        return n;
    }

    Kept kept_;
    GameThreadSlot slot_after_{};
};

}  // namespace galvo
