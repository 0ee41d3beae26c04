// Keeps the loaders' and the boot task's state as a test found them (the
// buffers, video memory, palettes, records, the edition bytes and the
// stand-ins' counts), runs a body on the console with a disc of the module's
// data files, and runs a body as the task of game-task slot 0.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "console/io/io_testhooks.h"
#include "console/kernel/kernel_testhooks.h"
#include "games/galvo/data/writer/disc_files.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/boot/overlay_files.h"
#include "games/galvo/engine/core/random.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/pending_g-boot.h"
#include "games/galvo/tests/video/vram_fixture.h"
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
        kept_.keep(side_order);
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
        kept_.keep(*reinterpret_cast<uint8_t(*)[kHotStateClearBytes]>(hot_state_base()));
        kept_.keep(boot_state());
        pending::reset();
    }
    void TearDown() override {
        pending::reset();
        pending_threads_reset();
        kept_.restore();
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
            console::test::keep_logs(true);
            body();
        });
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

    // Runs body as slot 0's task, one scheduler pass a frame, until the task
    // ends or `passes` have run; the passes it took.
    static int run_as_task(void (*body)(), int passes) {
        game_thread_set(0, body);
        int n = 0;
        while (n < passes && pending_slot_busy(0)) {
            game_thread_scheduler();
            ++n;
        }
        return n;
    }

    Kept kept_;
};

}  // namespace galvo
