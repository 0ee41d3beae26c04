// Byte copies of the engine's state for fixtures that boot, load or run the
// game tasks: `Kept` copies blocks and puts them back when asked, and
// `keep_engine_state` copies the blocks the loaders, the boot task and the
// task threads touch (the buffers, palettes, records, the edition bytes, the
// run state, the fighters, the task slots, the frame counter and the sound
// state). Also here,
// what those fixtures ask of a run: the files opened since the logs were
// turned on, and a body run as game-task slot 0's task.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/io/io_testhooks.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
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
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/tests/battle/battle_state_kept.h"

namespace galvo {

// Byte copies of blocks, put back in the order they were kept.
class Kept {
public:
    template <typename T>
    void keep(T& block) {
        keep_bytes(&block, sizeof block);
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

inline void keep_engine_state(Kept& kept) {
    kept.keep(overlay_buffers);
    kept.keep(side_graphics);
    kept.keep(stage_program);
    kept.keep(stage_data_block);
    kept.keep(stage_data_pointers);
    kept.keep(palette_file);
    kept.keep(extra_chr);
    kept.keep(extra_chr_pointers);
    kept.keep(extra_chr_request);
    kept.keep(shadow_pattern);
    kept.keep(debug_font);
    kept.keep(common_font_psr);
    kept.keep(common_font_pat);
    kept.keep(screen_files);
    kept.keep(side_mode);
    kept.keep(player_picture_flag);
    kept.keep(source_palettes);
    kept.keep(working_palettes);
    kept.keep(palette_dirty_count);
    kept.keep(palette_fade_running);
    kept.keep(stage_palette_copy);
    kept.keep(engine_records);
    kept.keep(edition_byte);
    kept.keep(edition_tail);
    kept.keep(rules_edition);
    kept.keep(front_mode);
    kept.keep(return_mark);
    kept.keep(booted_once);
    kept.keep(first_reset_flag);
    kept.keep(backup_reload_flag);
    kept.keep(edition_screen_data);
    kept.keep(random_state);
    kept.keep(run_state);
    kept.keep(menu_hold);
    kept.keep(frame_counter);
    kept.keep(frame_swap_flag);
    kept.keep(text_font_mode);
    kept.keep(text_slot);
    kept.keep(text_picture);
    kept.keep(engine_state_words);
    kept.keep(title_next_flag);
    kept.keep(demo_next_flag);
    kept.keep(backup_silent);
    galvo_test::keep_battle_state([&kept](void* where, size_t bytes) { kept.keep_bytes(where, bytes); });
    kept.keep(fighters);
    kept.keep(draw_buffers);
    kept.keep(vibration_records);
    kept.keep(game_task_latch);
    kept.keep(game_thread_slots);
    kept.keep(game_thread_pass_slot);
    kept.keep(game_thread_current);
    kept.keep(game_thread_live);
    kept.keep(sound_state);
}

// The file parts of the files opened since the logs were turned on.
inline std::vector<std::string> opened_files() {
    std::vector<std::string> parts;
    for (const std::string& path : console::test::open_log()) parts.push_back(path.substr(path.rfind('/') + 1));
    return parts;
}

// Runs body as slot 0's task on fresh task threads, one scheduler pass a
// frame (each frame closed after it, as the frame loop closes it), until the task ends, hands its slot to another task or `passes` have
// run; the passes it took. `slot2`, when given, runs in slot 2 (the select or
// fight task's slot). A task waiting in a file read has not handed back yet
// (its slot stays running): the passes made meanwhile are not the task's.
// The slot's state and task at the end are left in `after`. With `drawn`
// each pass is the engine loop's frame around the tasks: the frame end (the
// draw buffer built the pass before drawn and shown) before them, the screen
// layers and the queued uploads after.
inline int run_slot0_task(void (*body)(), int passes, GameTaskEntry slot2, GameThreadSlot& after,
                          bool drawn = false) {
    game_threads_kill();
    game_threads_init();
    game_thread_set(0, body);
    if (slot2 != nullptr) game_thread_set(2, slot2);
    const auto busy = [&] { return game_thread_slots[0].state != kSlotFree && game_thread_slots[0].entry == body; };
    int n = 0;
    for (int waits = 0; n < passes && busy() && waits < 100 * passes;) {
        const bool still_in_read = game_thread_slots[0].state == kSlotRunning && game_thread_slots[0].frames == 0;
        if (drawn) frame_end();
        game_thread_scheduler();
        game_frame_close();
        if (drawn) {
            screen_layers_draw();
            vram_upload_flush();
        }
        console::display::WaitVblankStart();
        if (still_in_read) {
            ++waits;
        } else {
            ++n;
        }
    }
    after = game_thread_slots[0];
    return n;
}

}  // namespace galvo
