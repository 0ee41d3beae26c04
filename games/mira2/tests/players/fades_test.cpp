// The palette fades (15 steps of one brightness level, a wait after each),
// the game level's values, the frame counter's tick, the continue count and
// the prompt tasks, in cycles of play where they wait.
#include <gtest/gtest.h>

#include <functional>

#include "games/mira2/framework/pads/pads.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/fades/fades.h"
#include "games/mira2/objects/opening/opening.h"
#include "games/mira2/tests/players/players_fixture.h"
#include "games/mira2/tests/task_fixture.h"
#include "shell/save/system_data.h"
#include "shell/wireless/net_lobby_state.h"

namespace {

using namespace mira2;
using mira2_test::g_frame;
using mira2_test::PlayersTest;

std::function<void()> g_body;
int g_done = -1;

// Runs `body` as a task of a cycle of play; the frame it returned in.
int run_task(int frames, const std::function<void()>& body, const std::function<void()>& after = {}) {
    uint8_t buffers[kPorts][kPortBufferBytes];
    std::memcpy(buffers, port_buffers, sizeof buffers);
    std::memset(port_buffers, 0xFF, sizeof port_buffers);
    g_body = body;
    g_done = -1;
    mira2_test::run_cycle(
        frames,
        [] {
            task_create(9, [] {
                g_body();
                g_done = g_frame;
                for (;;) task_sleep(100);
            });
        },
        after);
    std::memcpy(port_buffers, buffers, sizeof buffers);
    return g_done;
}

uint8_t g_flags_seen[4];

void fill_banks(uint16_t colour) {
    for (auto& bank : palette_memory)
        for (uint16_t& c : bank) c = colour;
}

TEST(PaletteBlack, KeepsTheColourBits) {
    uint16_t block[512];
    for (int i = 0; i < 512; ++i) block[i] = static_cast<uint16_t>(i * 129);
    palette_black(block);
    for (int i = 0; i < 512; ++i) EXPECT_EQ(block[i], static_cast<uint16_t>(i * 129) & 0x0FFF) << i;
}

TEST_F(PlayersTest, AFadeInFromBlackTakes30FramesAndEndsAtFullBrightness) {
    int seen_mid = -1;
    const int done = run_task(100, [&] {
        fill_banks(0x0ABC);
        palette_changed[0] = palette_changed[1] = palette_changed[2] = palette_changed[3] = 0;
        palette_fade_in(2);
    }, [&] { seen_mid = palette_memory[2][300]; });
    EXPECT_EQ(done, 30);
    EXPECT_EQ(seen_mid, 0xFABC);
    for (const auto& bank : palette_memory) EXPECT_EQ(bank[511], 0xFABC);
}

TEST_F(PlayersTest, AFadeOutTakes16WaitsAndStepsTheTintIntoTheBackdrop) {
    uint16_t backdrop = 0, tint = 0, colour = 0;
    const int done = run_task(40, [] {
        fill_banks(0xF123);
        game_state.display.brightness = 0x3456;  // the second tint word
        game_state.display.backdrop = 0x0777;
        palette_fade_out(1);
    }, [&] {
        backdrop = game_state.display.backdrop;
        tint = game_state.display.brightness;
        colour = palette_memory[0][0];
    });
    EXPECT_EQ(done, 16);
    EXPECT_EQ(colour, 0x0123);
    // 0x3456, 0x2456, 0x1456, then 0x0456 copied and the tint cleared.
    EXPECT_EQ(backdrop, 0x0456);
    EXPECT_EQ(tint, 0);
}

// The opening's white backdrop (its clear event sets the backdrop word and
// the second tint word to full white) goes down with the next fade-out, so
// the title that follows starts on black.
TEST_F(PlayersTest, TheOpeningsWhiteBackdropGoesDownWithTheNextFadeOut) {
    uint16_t backdrop = 0xFFFF, second_tint = 0xFFFF;
    run_task(40, [] {
        fill_banks(0xF123);
        opening_clear_event(nullptr);
        palette_fade_out(1);
    }, [&] {
        backdrop = game_state.display.backdrop;
        second_tint = game_state.display.brightness;
    });
    EXPECT_EQ(backdrop >> 12, 0) << "the backdrop's brightness at 0: black";
    EXPECT_EQ(second_tint, 0);
}

TEST_F(PlayersTest, TheBlockFadesStepTheirBlocksAndOnlyThePairSetsFlags) {
    struct Case {
        const char* name;
        std::function<void()> fade;
        uint16_t from;  // every colour of the three blocks before
        int frames;
        uint16_t a, b, c;  // the blocks' colours after
        uint8_t flags[4];
    };
    static uint16_t one[512], two[512], three[512];
    const Case cases[] = {
        {"in, one", [] { palette_fade_in_one(1, one); }, 0x0000, 15, 0xF000, 0x0000, 0x0000, {0, 0, 0, 0}},
        {"in, pair", [] { palette_fade_in_pair(1, one, two); }, 0x0000, 15, 0xF000, 0xF000, 0x0000, {1, 1, 0, 0}},
        {"in, three", [] { palette_fade_in_three(2, one, two, three); }, 0x0000, 30, 0xF000, 0xF000, 0xF000, {0, 0, 0, 0}},
        {"out, one", [] { palette_fade_out_one(1, one); }, 0xF000, 16, 0x0000, 0xF000, 0xF000, {0, 0, 0, 0}},
        {"out, pair", [] { palette_fade_out_pair(1, one, two); }, 0xF000, 16, 0x0000, 0x0000, 0xF000, {0, 0, 0, 0}},
        {"out, three", [] { palette_fade_out_three(1, one, two, three); }, 0xF000, 16, 0x0000, 0x0000, 0x0000, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (uint16_t* block : {one, two, three})
            for (int i = 0; i < 512; ++i) block[i] = c.from;
        std::memset(palette_changed, 0, sizeof palette_changed);
        std::memset(g_flags_seen, 0, sizeof g_flags_seen);
        static std::function<void()> fade;
        fade = c.fade;
        EXPECT_EQ(run_task(40, [] {
            // The renderer takes the flags each frame: a task after the
            // fade's notes what it set.
            task_create(10, [] {
                for (;;) {
                    for (int i = 0; i < 4; ++i) g_flags_seen[i] |= palette_changed[i];
                    task_sleep(1);
                }
            });
            fade();
        }), c.frames) << c.name;
        EXPECT_EQ(one[0], c.a) << c.name;
        EXPECT_EQ(two[0], c.b) << c.name;
        EXPECT_EQ(three[511], c.c) << c.name;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(g_flags_seen[i], c.flags[i]) << c.name << i;
    }
}

TEST_F(PlayersTest, TheGameLevelSetsTheBasesAndTheContactBonus) {
    const int8_t rows[8][4] = {{2, 2, 3, 0}, {3, 3, 3, 0}, {4, 4, 4, 0}, {5, 4, 4, 0},
                               {6, 5, 5, 1}, {7, 6, 6, 2}, {9, 6, 6, 3}, {10, 7, 7, 5}};
    struct Case {
        uint8_t level;
        int row;
    };
    // A saved level past the table (signed: 200 is -56) takes its nearest row.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 7}, {127, 7}, {200, 0}, {255, 0}};
    for (const Case& c : cases) {
        image_.game_level = c.level;
        difficulty_apply();
        const PlayerWords& w = game_state.player_words;
        EXPECT_EQ(w.class_a_base, rows[c.row][0]) << int(c.level);
        EXPECT_EQ(w.class_b_base, rows[c.row][1]) << int(c.level);
        EXPECT_EQ(w.enemy_base, rows[c.row][2]) << int(c.level);
        EXPECT_EQ(w.contact_bonus, rows[c.row][3]) << int(c.level);
    }
}

TEST_F(PlayersTest, TheFrameTickWrapsAt8Bits) {
    game_state.frame_counter = 254;
    frame_tick();
    EXPECT_EQ(game_state.frame_counter, 255);
    frame_tick();
    EXPECT_EQ(game_state.frame_counter, 0);
}

// The continue count of player 2 in a cycle: its digit byte and START byte
// are the test's; a START press at the frame given.
uint8_t g_digit = 0;
uint8_t g_start = 0;
int g_press_frame = -1;
int g_result = -2;
int g_call_frame = -1;
std::vector<std::pair<int, int>> g_digits;  // (frame, digit byte) at each change

constexpr uint8_t kContinueText[] = {20, 10, 3, 0, 'C', 'O', 'N', 'T', 'I', 'N', 'U', 'E', '@'};

TextCursor continue_cells[3];

void run_continue_body();

void continue_reset() {
    g_digit = 0xEE;
    g_start = 0;
    g_result = -2;
    g_digits.clear();
    for (int p = 0; p < 3; ++p) continue_cells[p] = text_cell_address(24, 12, p);
}

uint8_t g_stage_running_after = 0xEE;

int run_continue(int frames) {
    continue_reset();
    return run_task(frames, run_continue_body, [] { g_stage_running_after = game_state.flow.stage_running; });
}

// The watcher runs before the count in each frame: it presses START in the
// frame given and notes the digit byte the count left the frame before.
void run_continue_body() {
    {
        task_create(8, [] {
            for (uint8_t last = 0xEE;;) {
                if (g_digit != last) g_digits.emplace_back(g_frame, g_digit);
                last = g_digit;
                g_start = g_frame == g_press_frame ? 0x80 : 0;
                task_sleep(1);
            }
        });
        task_sleep(1);
        g_call_frame = g_frame;
        // A stage runs; a continue taken clears its word.
        game_state.flow.stage_running = 1;
        g_result = continue_countdown(64, &g_digit, &g_start, kContinueText, continue_cells);
    }
}

TEST_F(PlayersTest, WithTheJoinSwitchOffTheContinueCountEndsAtOnceShowingNothing) {
    image_.join_switch = 0;
    std::memset(text_planes, 0, sizeof text_planes);
    const int done = run_continue(20);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(g_result, 1);
    EXPECT_EQ(g_digit, 0);
    for (int p = 0; p < 3; ++p)
        for (uint16_t w : text_planes[p]) ASSERT_EQ(w, 0);
}

TEST_F(PlayersTest, TheContinueCountRuns1000FramesDigitByDigit) {
    image_.join_switch = 1;
    g_press_frame = -1;
    const int done = run_continue(1100);
    EXPECT_EQ(done, g_call_frame + 1000);
    EXPECT_EQ(g_result, 1);
    ASSERT_EQ(g_digits.size(), 10u);
    // 9 from the first frame, one less every 100 frames, 0 at the end.
    for (int d = 9; d >= 0; --d) {
        EXPECT_EQ(g_digits[9 - d].second, d);
        EXPECT_EQ(g_digits[9 - d].first, g_call_frame + 1 + (9 - d) * 100) << d;
    }
}

TEST_F(PlayersTest, ContinueTakesAStartPressEvenInTheLastFrameOfDigitZero) {
    image_.join_switch = 1;
    // The count's frames are its call frame and the 999 after it; a press
    // in the one after them comes too late.
    for (int press : {150, 1000, 1001}) {
        g_press_frame = press;
        const int done = run_continue(1100);
        EXPECT_EQ(g_call_frame, 1);
        const bool in_time = press <= g_call_frame + 999;
        EXPECT_EQ(g_result, in_time ? 0 : 1) << press;
        EXPECT_EQ(done, in_time ? press + 1 : g_call_frame + 1000) << press;
        EXPECT_EQ(g_digit, 0);
        EXPECT_EQ(g_stage_running_after, in_time ? 0 : 1);
    }
}

TEST_F(PlayersTest, TheContinueCountDrawsItsDigitsAndHoldsTheWorldWhenNobodyPlays) {
    // At frame 150 the second digit, 8, stands in the three planes' cells
    // (tall glyph 679 over 695); with no player playing or joining the world
    // is held.
    image_.join_switch = 1;
    g_press_frame = -1;
    uint8_t hold = 0;
    uint16_t upper[3] = {}, lower[3] = {};
    run_task(150, [] {
        for (int p = 0; p < 3; ++p) continue_cells[p] = text_cell_address(24, 12, p);
        g_start = 0;
        g_result = continue_countdown(128, &g_digit, &g_start, kContinueText, continue_cells);
    }, [&] {
        hold = game_state.world.world_hold;
        for (int p = 0; p < 3; ++p) {
            upper[p] = text_cell_glyph(continue_cells[p]);
            lower[p] = text_cell_glyph(text_cell_prev_column(continue_cells[p]));
        }
    });
    EXPECT_EQ(hold, kGameTrue);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(upper[p], 679) << p;
        EXPECT_EQ(lower[p], 695) << p;
    }
}

TEST_F(PlayersTest, AContinueWhileOthersPlayLeavesTheWorldRunningAndEndsOnTheLastStage) {
    image_.join_switch = 1;
    g_press_frame = -1;
    uint8_t hold = 1;
    int done = run_task(50, [] {
        game_state.flow.continue_state[0] = kContinueInPlay;
        game_state.world.world_hold = 0;
        g_result = continue_countdown(64, &g_digit, &g_start, kContinueText, continue_cells);
    }, [&] { hold = game_state.world.world_hold; });
    EXPECT_EQ(done, -1);  // still counting
    EXPECT_EQ(hold, 0);
    // The last stage cleared meanwhile: no continue.
    done = run_task(200, [] {
        task_create(11, [] {
            task_sleep(60);
            game_state.flow.final_cleared = kGameTrue;
            for (;;) task_sleep(100);
        });
        g_result = continue_countdown(32, &g_digit, &g_start, kContinueText, continue_cells);
    });
    EXPECT_EQ(g_result, 1);
    EXPECT_EQ(done, 61);
    EXPECT_EQ(g_digit, 0);
}

TEST_F(PlayersTest, InWirelessPlayADigitWhoseSlotIsUnsettledIsShownAgain) {
    // Player 2's slot reads 0 from frame 250 to 450: digit 7 (frames 201-300)
    // is shown twice more, so the count lasts 1200 frames.
    image_.join_switch = 1;
    g_press_frame = -1;
    SystemDataRef sd;
    const int32_t mode = sd->playMode;
    const int32_t slot = net_lobby().slot_state[1];
    sd->playMode = 1;
    continue_reset();
    const int done = run_task(1300, [] {
        task_create(11, [] {
            for (;;) {
                if (g_frame == 250) net_lobby().slot_state[1] = 0;
                if (g_frame == 450) net_lobby().slot_state[1] = 3;
                task_sleep(1);
            }
        });
        run_continue_body();
    });
    sd->playMode = mode;
    net_lobby().slot_state[1] = slot;
    EXPECT_EQ(g_result, 1);
    EXPECT_EQ(done, g_call_frame + 1200);
    ASSERT_EQ(g_digits.size(), 10u);
    EXPECT_EQ(g_digits[2].second, 7);
    EXPECT_EQ(g_digits[3].second, 6);
    EXPECT_EQ(g_digits[3].first - g_digits[2].first, 300);
}

uint16_t g_prompt_glyph[3][4];  // per player, at frames 10, 40, 70, 100

TEST_F(PlayersTest, TheJoinPromptsBlinkForPlayersNotInPlay) {
    struct Case {
        uint8_t join_switch;
        uint8_t credits[3];
        uint8_t continue_state[3];
        uint8_t stage, collisions_off;
        bool shown[3];
    };
    const Case cases[] = {
        {1, {0, 0, 0}, {0, 0, 0}, 0, 0, {true, true, true}},
        {1, {0, 0, 0}, {128, 0, 32}, 0, 0, {false, true, false}},
        {0, {0, 1, 0}, {0, 0, 0}, 0, 0, {false, true, false}},
        {1, {0, 0, 0}, {0, 0, 0}, 6, 136, {false, false, false}},  // the last stage's boss dies
        {1, {0, 0, 0}, {0, 0, 0}, 5, 136, {true, true, true}},
    };
    for (const Case& c : cases) {
        image_.join_switch = c.join_switch;
        static Case current;
        current = c;
        std::memset(g_prompt_glyph, 0, sizeof g_prompt_glyph);
        run_task(110, [] {
            std::memcpy(game_state.player_words.entry_credits, current.credits, 3);
            std::memcpy(game_state.flow.continue_state, current.continue_state, 3);
            game_state.flow.stage_number = current.stage;
            game_state.flow.collisions_off = current.collisions_off;
            task_create(13, join_prompt_blink_task);
            for (int k = 0; k < 4; ++k) {
                wait_frames(k == 0 ? 10 : 30);
                for (int p = 0; p < 3; ++p) {
                    const int8_t* item = reinterpret_cast<const int8_t*>(join_prompts[p]);
                    g_prompt_glyph[p][k] = text_cell_glyph(text_cell_address(item[0], item[1], 0));
                }
            }
        });
        for (int p = 0; p < 3; ++p) {
            const uint16_t first = static_cast<uint16_t>(join_prompts[p][4]);
            EXPECT_EQ(g_prompt_glyph[p][0] == first, c.shown[p]) << p;
            EXPECT_NE(g_prompt_glyph[p][1], first) << p;  // erased
            EXPECT_EQ(g_prompt_glyph[p][2] == first, c.shown[p]) << p;
            EXPECT_NE(g_prompt_glyph[p][3], first) << p;
        }
    }
}

TEST_F(PlayersTest, ThePressStartPromptBlinksEvery30Frames) {
    static bool shown[4];
    run_task(130, [] {
        task_create(13, press_start_blink_task);
        for (int k = 0; k < 4; ++k) {
            wait_frames(k == 0 ? 10 : 30);
            const int x = press_start_prompt[0] & 0xFF, y = press_start_prompt[0] >> 8;
            shown[k] = text_cell_glyph(text_cell_address(x, y, 0)) == press_start_prompt[2];
        }
    });
    EXPECT_TRUE(shown[0]);
    EXPECT_FALSE(shown[1]);
    EXPECT_TRUE(shown[2]);
    EXPECT_FALSE(shown[3]);
}

}  // namespace
