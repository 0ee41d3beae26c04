// The title and high-score screens: the prompt's blink, START on the title
// screen (not in its first four frames, the quit request while the exit
// request is clear, a cancelled play-mode scene going on), the title
// sequence's rise and stand, and the high-score table's rows.
#include <gtest/gtest.h>

#include <vector>

#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/screens/title_screens.h"
#include "games/galvo/tests/modes/flow_fixture.h"

namespace galvo {
namespace {

using TitleScreensTest = FlowTest;

constexpr int kPromptEntry = 190;

TEST_F(TitleScreensTest, ThePromptShowsSixtyFramesAndHidesThirty) {
    prompt_state = PromptBlink{};
    std::vector<int> changes;
    int8_t shown = -1;
    for (int frame = 1; frame <= 300; ++frame) {
        prompt_blink();
        const int8_t now = text_entries[kPromptEntry].page != 0;
        if (now != shown) changes.push_back(frame), shown = now;
    }
    ASSERT_GE(changes.size(), 4u);
    EXPECT_EQ(text_entries[kPromptEntry].code, uint16_t('P'));
    for (size_t i = 1; i + 1 < changes.size(); ++i) {
        const int span = changes[i + 1] - changes[i];
        // After a change to shown the next comes 61 frames on, to hidden 31.
        const bool was_shown = (i % 2) == 0;
        EXPECT_EQ(span, was_shown ? 61 : 31) << "change " << i;
    }
}

struct TitleRun {
    int32_t kind;
    int start_at;
    int32_t exit, request;
};
TitleRun g_run;
int g_frames;
GameThreadSlot g_after;

void title_run_task() {
    exit_request = g_run.exit;
    play_mode_request = g_run.request;
    title_screen_run(g_run.kind);
    task_end();
}

[[noreturn]] void title_pads() {
    for (g_frames = 0;; ++g_frames) {
        pad_states[0].pressed = g_frames == g_run.start_at ? 0x0800 : 0;
        task_sleep(1);
    }
}

TEST_F(TitleScreensTest, StartOnTheTitleScreen) {
    run_flow([&] {
        // START in the first frames does nothing; the screen ends after
        // 1500 frames with mode 4.
        g_run = {0, 3, 0, kPlayRequestNone};
        run_slot0_task(title_run_task, 3000, title_pads, g_after);
        EXPECT_EQ(quit_request, 0);
        EXPECT_EQ(game_flow.mode, 4);
        EXPECT_EQ(game_flow.phase, 0);
        EXPECT_EQ(exit_request, 0) << "cleared at its end";

        g_run = {0, 60, 0, kPlayRequestNone};
        quit_request = 0;
        run_slot0_task(title_run_task, 3000, title_pads, g_after);
        EXPECT_EQ(quit_request, 1) << "the exit request clear";

        // Kind 9 sets the exit request: the play-mode scene; none chosen, so
        // the request is set again and the screen goes on to its end.
        g_run = {9, 60, 0, kPlayRequestNone};
        quit_request = 0;
        run_slot0_task(title_run_task, 3000, title_pads, g_after);
        EXPECT_EQ(quit_request, 0);
        EXPECT_EQ(game_flow.mode, 4) << "the screen ran to its end";

        // A choice in the scene hands the task to the title menu.
        g_run = {9, 60, 0, 1};
        run_slot0_task(title_run_task, 3000, title_pads, g_after);
        EXPECT_EQ(g_after.entry, title_menu_task);
    });
}

TEST_F(TitleScreensTest, TheTitleRisesOneLineAFrameStandsAndEndsInModeFour) {
    struct Seen {
        int rise = -1, stand = -1, exit_set = -1, end = -1;
        int16_t origin_at_stand = 0;
        bool swapping_while_standing = true;
    };
    static Seen seen;
    seen = Seen{};
    run_flow([&] {
        run_slot0_task(
            [] {
                attract_flow_reset();
                game_flow.mode = 1;
                for (int frame = 1; frame < 3000; ++frame) {
                    title_sequence_step();
                    if (game_flow.phase == 2 && seen.rise < 0) seen.rise = frame;
                    if (game_flow.phase == 3 && seen.stand < 0) seen.stand = frame, seen.origin_at_stand = bg2_scroll.y_px();
                    if (game_flow.phase == 4 && exit_request && seen.exit_set < 0) seen.exit_set = frame;
                    if (game_flow.phase == 4 && frame_swap_flag == 0) seen.swapping_while_standing = false;
                    if (game_flow.mode == 4) {
                        seen.end = frame;
                        break;
                    }
                    task_sleep(1);
                }
                task_end();
            },
            4000, nullptr, g_after);
    });
    EXPECT_GE(seen.rise, 1);
    EXPECT_EQ(seen.stand - seen.rise, 256) << "layer 2 from 0 to 256, a line a frame";
    EXPECT_EQ(seen.origin_at_stand, 256);
    EXPECT_EQ(seen.exit_set - seen.stand, 1 + 180) << "the frame entering phase 3, then its 180";
    EXPECT_EQ(seen.end - seen.exit_set, kTitleScreenFrames - 1) << "1500 frames standing";
    EXPECT_EQ(exit_request, 0);
    EXPECT_TRUE(seen.swapping_while_standing) << "the background's fade leaves the title shown";
}

// The title sequence's set-up starts the ticker: 17 pieces of type 112 at
// y 0 across the screen and its 64 colours in rows 8 to 11 of set 8. Its
// pieces scroll 8 pixels a frame; once the last one has passed x -128 and
// ended, the sequence's entry is over and the title rises.
TEST_F(TitleScreensTest, TheTickerScrollsAcrossAndItsLastPieceLetsTheTitleRise) {
    struct Seen {
        int pieces_at_start = 0, rise = -1, last_gone = -1;
        bool all_at_top = true;
        int16_t first_x = 0, last_x = 0, last_x_next = 0, step_x = 0;
        int coloured = 0;
    };
    static Seen seen;
    seen = Seen{};
    static const auto pieces = [] {
        int n = 0;
        for (const EffectObject& o : effect_pool) n += o.in_use && o.type == 112 ? 1 : 0;
        return n;
    };
    static const auto piece = [](uint8_t sub_type) -> const EffectObject* {
        for (const EffectObject& o : effect_pool)
            if (o.in_use && o.type == 112 && o.sub_type == sub_type) return &o;
        return nullptr;
    };
    run_flow([&] {
        run_slot0_task(
            [] {
                attract_flow_reset();
                game_flow.mode = 1;
                for (int frame = 1; frame < 600; ++frame) {
                    title_sequence_step();
                    if (frame == 1) {
                        seen.pieces_at_start = pieces();
                        for (const EffectObject& o : effect_pool)
                            if (o.in_use && o.type == 112 && o.y_px() != 0) seen.all_at_top = false;
                        if (const EffectObject* p = piece(0)) seen.first_x = p->x_px();
                        for (int i = 0; i < 64; ++i) seen.coloured += source_palettes[8 * 256 + 128 + i] != 0;
                    }
                    if (frame == 20) seen.last_x = piece(16) ? piece(16)->x_px() : 0;
                    if (frame == 21) seen.last_x_next = piece(16) ? piece(16)->x_px() : 0;
                    if (seen.last_gone < 0 && frame > 1 && piece(16) == nullptr) seen.last_gone = frame;
                    if (game_flow.phase == 2 && seen.rise < 0) {
                        seen.rise = frame;
                        break;
                    }
                    task_sleep(1);
                }
                task_end();
            },
            1000, nullptr, g_after);
    });
    EXPECT_EQ(seen.pieces_at_start, 17);
    EXPECT_TRUE(seen.all_at_top);
    EXPECT_EQ(seen.first_x, 0) << "the first piece at the left edge";
    EXPECT_EQ(seen.coloured, 60) << "64 colours, the first of each row clear";
    EXPECT_EQ(seen.last_x - seen.last_x_next, 8) << "8 pixels a frame";
    ASSERT_GT(seen.last_gone, 64) << "the last piece crossed from x 384 to below -128";
    EXPECT_EQ(seen.rise, seen.last_gone + 1) << "its end lets the title rise";
}

TEST_F(TitleScreensTest, TheHighScoreTableShowsTheBestFiveFromTheTop) {
    static EngineScoreEntry table[6];
    for (int k = 0; k < 6; ++k) table[k] = {50000 - 5000 * k, {'A' + 64, uint8_t('B' + k + 64), 'Z' + 64}, 0};
    high_score_display = table;
    text_layer_clear();
    high_score_table_draw();
    for (int k = 0; k < 5; ++k) {
        const TextEntry& initial = text_entries[60 + 3 * k + 1];
        EXPECT_EQ(initial.y, 64 + 32 * k) << "row " << k;
        EXPECT_EQ(initial.x, 268);
        EXPECT_EQ(initial.code, uint16_t('B' + k));
        EXPECT_EQ(initial.attribute, 13);
        EXPECT_NE(initial.page, 0);
        EXPECT_EQ(text_entries[20 + 8 * k].y, 63 + 32 * k) << "the score's digits";
    }
    for (int i = 60 + 15; i < 60 + 18; ++i) EXPECT_EQ(text_entries[i].page, 0) << "no sixth row";
}

}  // namespace
}  // namespace galvo
