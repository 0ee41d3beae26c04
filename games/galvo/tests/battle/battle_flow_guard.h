// Keeps what the battle engine's flow services and the player task change (the flow
// words and bytes of the fight, the side-enable mask, the panels' bytes, the
// task slots, pads, the fighter records, the text layer, the sprite banks,
// the palettes, the display buffers and the draw buffers) as a test found it.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/text/text_layer.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/sprite_banks.h"
#include "games/galvo/engine/fight/fight_state.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/fight/training.h"
#include "games/galvo/engine/select/select_screens.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/sound/sound.h"
#include "shell/save/play_recorder.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/screens/between_fights.h"
#include "games/galvo/engine/palettes/palette_anim.h"
#include "games/galvo/engine/battle/title/title_objects.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/backup/card_device.h"
#include "games/galvo/engine/wireless/net_link.h"
#include "games/galvo/engine/ending/ending_text.h"
#include "games/galvo/engine/judge/judge.h"
#include "games/galvo/engine/battle/camera/round_intro.h"
#include "games/galvo/engine/threads/game_threads.h"

namespace galvo_test {

// Copies the engine's global state into a heap block before a test and writes it back afterwards,
// so changes to it do not reach the next test. SetUp fills the members of Saved and TearDown
// assigns them in the other direction, so the two lists and the struct must change together. A
// derived fixture has to call this SetUp before it changes any of the state, and this TearDown
// after its own clean-up. Two pointers get special care: the current display buffer is worked out
// again from its index, and the draw buffer is kept by address.
class BattleFlowGuard : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace galvo;
        // A fresh block for each test; GoogleTest builds a new fixture object every time, so
        // nothing is carried over from an earlier one.
        s_ = std::make_unique<Saved>();
        Saved& s = *s_;
        s.flow = game_flow;
        s.sides = active_sides, s.mark = game_over_mark, s.kind = play_kind;
        s.intro = round_intro_active, s.done = intro_done;
        std::memcpy(s.start_flags, round_start_flags, sizeof s.start_flags);
        // Copied as raw bytes, with the length taken from the array in Saved; this holds only
        // while GameThreadSlot can be copied bytewise.
        std::memcpy(s.slots, game_thread_slots, sizeof s.slots);
        s.live = game_thread_live, s.current = game_thread_current, s.pass = game_thread_pass_slot;
        s.pads[0] = pad_states[0], s.pads[1] = pad_states[1];
        for (int i = 0; i < 2; ++i) s.fighters[i] = fighters[i];
        std::memcpy(s.text, text_entries, sizeof s.text);
        // Packed by position: credits, the fifth entry, is panel[4], and TearDown reads it back by
        // that index. A new entry goes at the end, with the array size raised to match. The braces
        // also refuse a variable wider than a byte, since that would be a narrowing conversion.
        s.panel = {panels_off, join_request, continue_sides, player_count, credits, credit_cost, free_play,
                   continue_offered, ranking_allowed, joins_deferred, paused_side, menu_state};
        std::memcpy(s.banks, sprite_banks, sizeof s.banks);
        std::memcpy(s.source, source_palettes, sizeof s.source);
        std::memcpy(s.working, working_palettes, sizeof s.working);
        s.dirty = palette_dirty_count, s.fading = palette_fade_running;
        std::memcpy(s.displays, display_buffers, sizeof s.displays);
        s.display_index = display_buffer_index;
        s.order = plane_order;
        // Only the pointer is kept, not the contents of the buffer it names.
        s.draw_buffer = draw_state().draw_buffer.get();
        // Comes after the copies, so whatever the reset changes is not taken for the state found.
        round_intro_reset();
    }
    // GoogleTest calls this even when a failed ASSERT ended the test body early, so the state is
    // put back then too.
    void TearDown() override {
        using namespace galvo;
        const Saved& s = *s_;
        game_flow = s.flow;
        active_sides = s.sides, game_over_mark = s.mark, play_kind = s.kind;
        round_intro_active = s.intro, intro_done = s.done;
        std::memcpy(round_start_flags, s.start_flags, sizeof s.start_flags);
        std::memcpy(game_thread_slots, s.slots, sizeof s.slots);
        game_thread_live = s.live, game_thread_current = s.current, game_thread_pass_slot = s.pass;
        pad_states[0] = s.pads[0], pad_states[1] = s.pads[1];
        for (int i = 0; i < 2; ++i) fighters[i] = s.fighters[i];
        std::memcpy(text_entries, s.text, sizeof s.text);
        panels_off = s.panel[0], join_request = s.panel[1], continue_sides = s.panel[2], player_count = s.panel[3];
        credits = s.panel[4], credit_cost = s.panel[5], free_play = s.panel[6], continue_offered = s.panel[7];
        ranking_allowed = s.panel[8], joins_deferred = s.panel[9], paused_side = s.panel[10], menu_state = s.panel[11];
        std::memcpy(sprite_banks, s.banks, sizeof s.banks);
        std::memcpy(source_palettes, s.source, sizeof s.source);
        std::memcpy(working_palettes, s.working, sizeof s.working);
        palette_dirty_count = s.dirty, palette_fade_running = s.fading;
        std::memcpy(display_buffers, s.displays, sizeof s.displays);
        display_buffer_index = s.display_index;
        // The pointer is not in Saved; it follows from the index, which must be restored first.
        // With index 1 it points at display_buffers[1].
        display_buffer_cur = &display_buffers[display_buffer_index];
        plane_order = s.order;
        draw_state().draw_buffer = s.draw_buffer;
        round_intro_reset();
    }

private:
    // The pool-sized arrays take their bounds from the engine's constants, so a changed pool size
    // also changes the copies, whose lengths are sizeof these members.
    struct Saved {
        galvo::GameFlowState flow;
        uint8_t sides, mark, kind, intro, done;
        uint8_t start_flags[3];
        galvo::GameThreadSlot slots[galvo::kGameThreadSlots];
        int32_t live, current, pass;
        galvo::PadState pads[2];
        galvo::FighterRecord fighters[2];
        galvo::TextEntry text[galvo::kTextEntries];
        std::array<uint8_t, 12> panel;
        galvo::SpriteBank banks[galvo::kSpriteBanks];
        uint16_t source[galvo::kPaletteColours], working[galvo::kPaletteColours];
        uint8_t dirty, fading;
        galvo::DisplayBuffer displays[2];
        int32_t display_index;
        uint16_t order;
        galvo::DrawBuffer* draw_buffer;
    };
    std::unique_ptr<Saved> s_;
};

}  // namespace galvo_test
