// Runs the ending as the all clear's step in game-task slot 0 on the test
// disc (the flow fixture's state kept, and the ending's, the credits' and the
// roll call's besides), watching every frame; the edition's reload at the
// ending's end hands the slot to the game task, which here ends at once.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "console/io/io_testhooks.h"
#include "games/galvo/tests/support/game_task_override.h"
#include "games/galvo/engine/battle/ending/ending.h"
#include "games/galvo/engine/boot/overlay_files.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/draw/sprite_cache.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/ending/credits_fights.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/ending/ending_objects.h"
#include "games/galvo/engine/ending/ending_shared.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/ending/roll_call.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/scores/typewriter.h"
#include "games/galvo/engine/video/vram.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {

class EndingFlowTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Kept& k = ending_kept_;
        k.keep(ending_flow_state), k.keep(ending_text), k.keep(ending_character), k.keep(ending_text_running);
        k.keep(ending_mode), k.keep(fight_running), k.keep(ending_join_flag), k.keep(ending_working);
        k.keep(palette_set_sources), k.keep(palette_set_number), k.keep(ending_palette_block);
        k.keep(credits_state), k.keep(roll_call), k.keep(flow_signal), k.keep(message_state);
        k.keep(live_captions), k.keep(caption_spawner_done), k.keep(camera_hold_once), k.keep(run_complete);
        k.keep(sprite_banks), k.keep(ending_line_phase), k.keep(side_mode), k.keep(run_state);
        k.keep(game_task_override), k.keep(galvo::ending_state), k.keep(staff_roll), k.keep(text_roll_done);
        k.keep(fighters_frozen), k.keep(screen_files), k.keep(palette_fade_running), k.keep(random_state);
        k.keep(source_palettes), k.keep(game_flow);
        ending_flow_state = EndingFlowState{};
        ending_text_stop();
        g_watch = nullptr;
        before_frame = nullptr;
    }
    void TearDown() override {
        if (!vram_kept_.empty()) std::copy(vram_kept_.begin(), vram_kept_.end(), vram_page(0));
        if (!clut_kept_.empty()) std::copy(clut_kept_.begin(), clut_kept_.end(), clut_slot(0));
        ending_kept_.restore();
        FlowTest::TearDown();
    }

public:
    // What a run of the ending saw, frame by frame.
    struct Frame {
        int16_t step, sub_step, detail;
        int16_t credits_stage;
        uint8_t side0, side1;
        uint32_t roll_steps;
        int16_t typed;
        int8_t caption_shown;  // entries of the roll call's closing caption shown
    };
    struct Watch {
        std::vector<Frame> frames;
        int stop_at_step = 99;  // the run ends when the ending's phase reaches it
    };

protected:
    // Clears a run of character c and plays its ending (with the round-lost
    // flag as given) until the game task takes over or the phase reaches
    // `stop_at_step`, at most `passes` frames. The ending's files opened
    // meanwhile, in order.
    std::vector<std::string> play_ending(uint8_t c, bool round_lost, Watch& w, int passes = 40000, uint8_t kind = 0,
                                         uint8_t join = 0) {
        std::vector<std::string> files;
        run_flow([&] {
            console::test::keep_logs(true);
            game_flow = GameFlowState{};
            game_flow.mode = 1, game_flow.phase = 3;
            match_state.round_lost = round_lost ? 1 : 0;
            no_player = 0;
            play_kind = kind;
            active_sides = 0;  // the player's panel has left play
            clearing_side = 0, clearing_character = c;
            ending_started = 0;
            ending_join_flag = join;
            fighters[0].pad_driven = 1;
            fighters[1].pad_driven = 0;
            run_state.player_side = 0;
            handed_to_game_task = false;
            game_task_override = [] { task_end(); };
            g_watch = &w;
            const size_t before = console::test::open_log().size();
            if (drawn_frames) drawn_run_prepare();
            if (before_run != nullptr) before_run();
            run_slot0_task(body, passes, nullptr, after_, drawn_frames);
            if (after_.entry == game_task) handed_to_game_task = true;
            const std::vector<std::string> log = console::test::open_log();
            for (size_t i = before; i < log.size(); ++i) {
                const std::string part = log[i].substr(log[i].rfind('/') + 1);
                if (ending_file(part)) files.push_back(part);
            }
            g_watch = nullptr;
            game_task_override = nullptr;
        });
        return files;
    }

    static bool ending_file(const std::string& part) {
        for (const char* p : {"G_E", "K_KANJI", "ENDCMN", "GLE", "ZLE", "MOJI", "GURA", "QURA", "Z_E", "Z_S"})
            if (part.rfind(p, 0) == 0) return true;
        return false;
    }

    static inline Watch* g_watch = nullptr;
    // Called before each frame's all clear step.
    static inline void (*before_frame)() = nullptr;
    static inline bool handed_to_game_task = false;
    // Set, the run draws and shows every frame as the engine loop does, from
    // what the boot leaves: the draw buffers prepared, GALVO's fighter colour
    // file loaded (the edition's set-up), the display's buffers set up.
    bool drawn_frames = false;
    // Called on the console before the run's first frame.
    void (*before_run)() = nullptr;
    GameThreadSlot after_{};

private:
    // The drawn run's set-up; what it and the frames change is put back at
    // the test's end (video memory, the sprite cache, the display buffers).
    void drawn_run_prepare() {
        Kept& k = ending_kept_;
        const uint16_t* pages = vram_page(0);
        vram_kept_.assign(pages, pages + kPageSlots * kPageBytes / 2);
        const uint16_t* cluts = clut_slot(0);
        clut_kept_.assign(cluts, cluts + kClutSlots * kClutSlotColours);
        k.keep(cell_cache), k.keep(display_buffers), k.keep(display_buffer_index), k.keep(display_buffer_cur);
        k.keep(palette_file), k.keep(draw_state());
        draw_buffers_reset();
        palette_file_load(kGalvoColourRow);
        display_buffers_init();
    }
    static constexpr int32_t kGalvoColourRow = 1;  // the palette-file table's "plxxg.col"
    std::vector<uint16_t> vram_kept_, clut_kept_;

    static int8_t caption_shown() {
        int8_t n = 0;
        for (int i = kRollCaptionEntry; i < kRollCaptionEntry + kRollCaptionCells; ++i)
            if (text_entries[i].page != 0 && text_entries[i].code != 96) ++n;
        return n;
    }
    static void body() {
        for (;;) {
            if (before_frame != nullptr) before_frame();
            all_clear_step();
            // The ending handed back to the flow (play kind 2).
            if (game_flow.phase != 3) task_end();
            if (g_watch != nullptr) {
                g_watch->frames.push_back({game_flow.step, game_flow.sub_step, game_flow.detail, credits_state.stage,
                                           fighters[0].character, fighters[1].character, roll_call.steps,
                                           roll_call.typed, caption_shown()});
                if (game_flow.step >= g_watch->stop_at_step) task_end();
            }
            task_sleep(1);
        }
    }
    Kept ending_kept_;
};

}  // namespace galvo
