// Keeps the engine state that QV2's start-up and graphics routines touch as a
// test found it (the buffers, video memory, palettes, records, the edition
// bytes, the hot state, the task slots and the stand-ins' counts), runs a body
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
#include "games/galvo/engine/pending_f-module.h"
#include "games/galvo/engine/pending_g-boot.h"
#include "games/galvo/engine/pending_g-loop.h"
#include "games/galvo/engine/pending_g-objects.h"
#include "games/galvo/engine/pending_g-video.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/engine/video/vram.h"
#include "testing/harness/run_console.h"

namespace qv2 {

// Byte copies of blocks, put back when asked.
class Kept {
public:
    template <typename T>
    void keep(T& block) {
        auto* at = reinterpret_cast<uint8_t*>(&block);
        blocks_.push_back({at, std::vector<uint8_t>(at, at + sizeof block)});
    }
    void keep_bytes(void* at, size_t bytes) {
        auto* p = static_cast<uint8_t*>(at);
        blocks_.push_back({p, std::vector<uint8_t>(p, p + bytes)});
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
        kept_.keep(overlay_buffers);
        kept_.keep(side_graphics);
        kept_.keep(side_graphics_state);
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
        kept_.keep(edition_tail);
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
        kept_.keep(fighters);
        kept_.keep(draw_buffers);
        kept_.keep(vibration_records);
        kept_.keep(game_task_latch);
        kept_.keep(game_thread_slots);
        kept_.keep(game_thread_pass_slot);
        kept_.keep(game_thread_current);
        kept_.keep(game_thread_live);
        kept_.keep(sound_state);
        kept_.keep(pending::module_descriptors);
        kept_.keep(pending::module_inits);
        pending::reset();
        game_threads_init();
        // The common banks of the standard set stand as loaded: a bank refresh
        // with the remix off reads no file.
        sound_state.set_byte[0] = sound_state.set_byte[1] = 0x11;
    }
    void TearDown() override {
        galvo::pending::reset();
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
    static std::vector<std::string> opened() {
        std::vector<std::string> parts;
        for (const std::string& path : console::test::open_log()) parts.push_back(path.substr(path.rfind('/') + 1));
        return parts;
    }
    static void forget_opened() { console::test::keep_logs(true); }

    // Runs body as slot 0's task, one scheduler pass a frame, until the task
    // ends, hands its slot to another task or `passes` have run; the passes
    // it took. A task waiting in a file read has not handed back yet: those
    // passes are not counted.
    int run_as_task(void (*body)(), int passes) {
        using namespace galvo;
        game_threads_kill();
        game_threads_init();
        game_thread_set(0, body);
        const auto busy = [&] { return game_thread_slots[0].state != kSlotFree && game_thread_slots[0].entry == body; };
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
    galvo::GameThreadSlot slot_after_{};
};

}  // namespace qv2
