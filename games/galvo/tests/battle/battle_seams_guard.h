// Keeps what the battle engine's seams change (the flow words and bytes of
// the fight, the side-enable mask, the join request and continue mask, the
// task slots, pads, fighter records, the sprite banks, the palettes, the
// display buffers and the draw buffers) as a test found it.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "games/galvo/engine/battle/battle_screen_seam.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/battle/player_task_seam.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/pending_f-score.h"
#include "games/galvo/engine/pending_f-task.h"
#include "games/galvo/engine/pending_g-boot.h"
#include "games/galvo/engine/pending_g-loop.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo_test {

// Holds a copy of the fight's global state while a test runs the battle screen and player task
// seams, then writes it back. SetUp copies first and only then resets the pending task state;
// TearDown restores and resets it again, so that state is reset around each test rather than kept.
// The log of loop calls is handled by length: its size is noted and the log is later resized to
// it. A member added to Saved needs a line in both methods.
class BattleSeamsGuard : public ::testing::Test {
protected:
    // An overriding fixture calls this before changing anything, as the copies are taken here.
    void SetUp() override {
        using namespace galvo;
        s_ = std::make_unique<Saved>();
        Saved& s = *s_;
        s.flow = game_flow;
        s.sides = active_sides, s.mark = game_over_mark, s.join = join_request, s.mask = continue_mask;
        s.continuing = continuing_side, s.kind = play_kind;
        s.intro = round_intro_active, s.done = intro_done, s.shown = battle_screen_shown;
        std::memcpy(s.start_flags, round_start_flags, sizeof s.start_flags);
        std::memcpy(s.slots, game_thread_slots, sizeof s.slots);
        s.live = game_thread_live, s.current = game_thread_current, s.pass = game_thread_pass_slot;
        s.pads[0] = pad_states[0], s.pads[1] = pad_states[1];
        for (int i = 0; i < 2; ++i) s.fighters[i] = fighters[i];
        std::memcpy(s.banks, sprite_banks, sizeof s.banks);
        std::memcpy(s.source, source_palettes, sizeof s.source);
        std::memcpy(s.working, working_palettes, sizeof s.working);
        s.dirty = palette_dirty_count, s.fading = palette_fade_running;
        std::memcpy(s.displays, display_buffers, sizeof s.displays);
        s.display_index = display_buffer_index;
        s.order = screen_layer_order;
        // The address of the draw buffer in use, not a copy of what it holds.
        s.draw_buffer = draw_state().draw_buffer.get();
        // Just the length, as new entries land behind it: with 5 calls logged before the test and
        // 3 during it, TearDown takes the log from 8 back to 5.
        s.calls = pending::loop_calls.size();
        pending::task_reset();
    }
    void TearDown() override {
        using namespace galvo;
        const Saved& s = *s_;
        game_flow = s.flow;
        active_sides = s.sides, game_over_mark = s.mark, join_request = s.join, continue_mask = s.mask;
        continuing_side = s.continuing, play_kind = s.kind;
        round_intro_active = s.intro, intro_done = s.done, battle_screen_shown = s.shown;
        std::memcpy(round_start_flags, s.start_flags, sizeof s.start_flags);
        std::memcpy(game_thread_slots, s.slots, sizeof s.slots);
        game_thread_live = s.live, game_thread_current = s.current, game_thread_pass_slot = s.pass;
        pad_states[0] = s.pads[0], pad_states[1] = s.pads[1];
        for (int i = 0; i < 2; ++i) fighters[i] = s.fighters[i];
        std::memcpy(sprite_banks, s.banks, sizeof s.banks);
        std::memcpy(source_palettes, s.source, sizeof s.source);
        std::memcpy(working_palettes, s.working, sizeof s.working);
        palette_dirty_count = s.dirty, palette_fade_running = s.fading;
        std::memcpy(display_buffers, s.displays, sizeof s.displays);
        display_buffer_index = s.display_index;
        // Derived from the index restored just above; without this line the pointer could stay on
        // the buffer a test had switched to.
        display_buffer_cur = &display_buffers[display_buffer_index];
        screen_layer_order = s.order;
        draw_state().draw_buffer = s.draw_buffer;
        // Relies on the test not shortening the log: resize would fill a shorter one up with
        // default entries instead of bringing the old ones back.
        pending::loop_calls.resize(s.calls);
        pending::task_reset();
    }

private:
    // The lengths for memcpy are sizeof these members, so a member's element type and count have
    // to match the variable it keeps.
    struct Saved {
        galvo::GameFlowState flow;
        uint8_t sides, mark, join, mask, continuing, kind, intro, done, shown;
        uint8_t start_flags[3];
        galvo::GameThreadSlot slots[galvo::kGameThreadSlots];
        int32_t live, current, pass;
        galvo::PadState pads[2];
        galvo::FighterRecord fighters[2];
        galvo::SpriteBank banks[galvo::kSpriteBanks];
        uint16_t source[galvo::kPaletteColours], working[galvo::kPaletteColours];
        uint8_t dirty, fading;
        galvo::DisplayBuffer displays[2];
        int32_t display_index;
        uint16_t order;
        galvo::DrawBuffer* draw_buffer;
        size_t calls;
    };
    std::unique_ptr<Saved> s_;
};

}  // namespace galvo_test
