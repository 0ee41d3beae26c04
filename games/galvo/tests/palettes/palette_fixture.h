// Keeps the palette stores, the fade channels and the engine's bytes as a
// test found them, and steps the game-task slots frame by frame.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/loop/engine_loop.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/tests/text/text_guard.h"
#include "games/galvo/engine/sound/music.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "testing/harness/run_console.h"

namespace galvo {

class PaletteTest : public ::testing::Test {
protected:
    struct Saved {
        uint16_t source[kPaletteColours], working[kPaletteColours], stage[2048];
        PaletteFadeChannel channels[2];
        uint8_t dirty, running, hold, menu, slot;
        int32_t swap;
        MusicState music;
        SoundState sound;
        GameFlowState flow;
        RunState run;
    };
    void SetUp() override {
        save(saved_);
        clear_state();
    }
    // A fresh start: stores, channels cleared, swapping on.
    static void clear_state() {
        game_threads_init();
        std::memset(source_palettes, 0, sizeof source_palettes);
        std::memset(working_palettes, 0, sizeof working_palettes);
        std::memset(palette_fade_channels, 0, sizeof palette_fade_channels);
        palette_dirty_count = palette_fade_running = display_hold = menu_hold = text_slot = 0;
        frame_swap_flag = 1;
        text_cleared = 0;
        draw_state().ot_layer = 0;
        sound_state_reset();
        game_flow = {};
        run_state = {};
    }
    void TearDown() override {
        game_threads_init();
        std::memcpy(source_palettes, saved_.source, sizeof source_palettes);
        std::memcpy(working_palettes, saved_.working, sizeof working_palettes);
        std::memcpy(stage_palette_copy, saved_.stage, sizeof stage_palette_copy);
        std::memcpy(palette_fade_channels, saved_.channels, sizeof palette_fade_channels);
        palette_dirty_count = saved_.dirty;
        palette_fade_running = saved_.running;
        display_hold = saved_.hold;
        menu_hold = saved_.menu;
        text_slot = saved_.slot;
        frame_swap_flag = saved_.swap;
        sound_state = saved_.sound;
        music_state = saved_.music;
        game_flow = saved_.flow;
        run_state = saved_.run;
    }
    static void save(Saved& s) {
        std::memcpy(s.source, source_palettes, sizeof s.source);
        std::memcpy(s.working, working_palettes, sizeof s.working);
        std::memcpy(s.stage, stage_palette_copy, sizeof s.stage);
        std::memcpy(s.channels, palette_fade_channels, sizeof s.channels);
        s.dirty = palette_dirty_count;
        s.running = palette_fade_running;
        s.hold = display_hold;
        s.menu = menu_hold;
        s.slot = text_slot;
        s.swap = frame_swap_flag;
        s.music = music_state;
        s.sound = sound_state;
        s.flow = game_flow;
        s.run = run_state;
    }

    // Runs `body` on the console (the fade task needs a console thread).
    static void on_console(const std::function<void()>& body) { harness::run_console(body); }

    // Scheduler passes until slot 3's fade task has ended, at most `limit`;
    // after each pass `each`(pass number). The number of passes, or limit + 1.
    static int run_fade(int limit, const std::function<void(int)>& each = nullptr) {
        for (int pass = 1; pass <= limit; ++pass) {
            game_thread_scheduler();
            if (each) each(pass);
            if (!slot_busy(kPaletteFadeSlot)) return pass;
        }
        return limit + 1;
    }

    // 1 while the slot holds a task that has not ended.
    static bool slot_busy(int32_t slot) { return game_thread_slots[slot].state != kSlotFree; }

    static uint16_t rgb(int r, int g, int b) { return static_cast<uint16_t>(0x8000 | r | g << 5 | b << 10); }
    static int red(uint16_t c) { return c & 31; }
    static int green(uint16_t c) { return c >> 5 & 31; }
    static int blue(uint16_t c) { return c >> 10 & 31; }
    // Every colour of sets 0-9 the same, colour 1 of each set 0.
    static void fill_source(uint16_t colour) {
        for (int i = 0; i < kPaletteColours; ++i) source_palettes[i] = i % kPaletteSetColours == 1 ? 0 : colour;
    }

    TextStateGuard text_guard_;  // the text layer and draw buffers
    Saved saved_;
};

}  // namespace galvo
