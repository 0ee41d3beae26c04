// The frame task and its input: button words into the input byte and the
// system byte, the press filter of play, the pause request's conditions; in
// a pass on the test disc, the picture the frame task presents in each of
// the three display layouts (the layers' pixels in the frame image), and the
// pause task freezing the game's slots and dimming the layers until the
// player goes back to the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "console/graphics/display.h"
#include "console/graphics/ge_testhooks.h"
#include "console/host/headless/headless_testhooks.h"
#include "console/input/pad.h"
#include "games/vantrel/program/core/main.h"
#include "games/vantrel/program/core/tasks.h"
#include "games/vantrel/program/flow/game_flow.h"
#include "games/vantrel/program/frame/frame_task.h"
#include "games/vantrel/program/frame/layers.h"
#include "games/vantrel/program/frame/scroll.h"
#include "games/vantrel/program/frame/text.h"
#include "games/vantrel/program/player/player.h"
#include "games/vantrel/tests/layers_fixture.h"
#include "games/vantrel/tests/pass_fixture.h"
#include "shell/platform/draw/draw_layout.h"
#include "shell/platform/psx/vram.h"

namespace {

using namespace vantrel;

// Circle the shot (action 1), cross the loop (action 2), the rest nothing.
void simple_keys() {
    std::memset(key_table, 0xFF, sizeof key_table);
    std::memset(extra_key_table, 0xFF, sizeof extra_key_table);
    key_table[0][0] = key_table[1][0] = kActionMasks[1];
    key_table[0][1] = key_table[1][1] = kActionMasks[2];
}

TEST(PadInput, ButtonWordsBecomeTheInputByte) {
    simple_keys();
    struct Case {
        const char* what;
        uint32_t buttons;
        uint8_t input;
    } cases[] = {
        {"nothing", 0, 0xFF},
        {"up and left", kPadUp | kPadLeft, 0xF5},
        {"down and right", kPadDown | kPadRight, 0xFA},
        {"circle and cross", kPadCircle | kPadCross, 0xCF},
        {"buttons without an action", kPadSquare | kPadTriangle | kPadL1 | kPadR2, 0xFF},
        {"START and SELECT are no input", kPadStart | kPadSelect, 0xFF},
    };
    for (const Case& c : cases) {
        uint8_t system = 0xFF;
        EXPECT_EQ(pad_to_input(c.buttons, &system, 0), c.input) << c.what;
    }
}

TEST(PadInput, StartAndSelectClearTheirSystemBits) {
    simple_keys();
    struct Case {
        const char* what;
        uint32_t pad1, pad2;
        uint8_t system;
    } cases[] = {
        {"none", 0, 0, 0xFF},
        {"START on pad 1", kPadStart, 0, 0xFE},
        {"START on pad 2", 0, kPadStart, 0xFD},
        {"START on both", kPadStart, kPadStart, 0xFC},
        {"SELECT on pad 1", kPadSelect, 0, 0x7F},
        {"SELECT on pad 2", 0, kPadSelect, 0x7F},
        {"SELECT and START on pad 2", 0, kPadSelect | kPadStart, 0x7D},
    };
    for (const Case& c : cases) {
        uint8_t system = 0xFF;
        pad_to_input(c.pad1, &system, 0);
        pad_to_input(c.pad2, &system, 1);
        EXPECT_EQ(system, c.system) << c.what;
    }
}

// The filter's frames: the words of both pads in, the words it leaves out.
std::vector<uint32_t> filtered(int pad, const std::vector<uint32_t>& words) {
    pad_held[0] = pad_held[1] = 0;
    press_filter();  // everything released: the filter starts afresh
    std::vector<uint32_t> out;
    for (uint32_t w : words) {
        pad_held[pad] = w;
        press_filter();
        out.push_back(pad_held[pad]);
    }
    return out;
}

TEST(PressFilter, AHeldButtonPassesInItsFirstFrameOnly) {
    const std::vector<uint32_t> held(10, kPadCross);
    std::vector<uint32_t> expected(10, 0);
    expected[0] = kPadCross;
    EXPECT_EQ(filtered(0, held), expected);
    // Released, then pressed again: once more.
    EXPECT_EQ(filtered(0, {kPadCross, kPadCross, 0, kPadCross, kPadCross}),
              (std::vector<uint32_t>{kPadCross, 0, 0, kPadCross, 0}));
    // A direction is filtered as a button is.
    EXPECT_EQ(filtered(1, {kPadLeft, kPadLeft | kPadCross}), (std::vector<uint32_t>{kPadLeft, 0}));
}

TEST(PressFilter, StartWinsOverAllButSelect) {
    EXPECT_EQ(filtered(1, {kPadSelect | kPadStart | kPadCross}), (std::vector<uint32_t>{kPadSelect | kPadCross}))
        << "SELECT removes START";
    EXPECT_EQ(filtered(0, {kPadStart | kPadCross | kPadUp, kPadStart | kPadCross}),
              (std::vector<uint32_t>{kPadStart, kPadStart}))
        << "START removes the rest, every frame";
    pad_held[0] = kPadCircle;
    pad_held[1] = kPadSelect | kPadStart;
    press_filter();
    EXPECT_EQ(pad_held[1], kPadSelect);
    EXPECT_EQ(pad_held[0], kPadCircle) << "pad 1's word is its own";
}

TEST(PauseRequest, StartsAPauseOnlyForAPlayerInAGame) {
    struct Case {
        const char* what;
        uint8_t players, state, dying, current;
        int player;
        uint8_t after;
    } cases[] = {
        {"player 1 in a game", 1, 0, 0, 1, 0, 1},
        {"player 2 while player 2 plays", 2, 0, 0, 2, 1, 2},
        {"player 2 while player 1 plays", 1, 0, 0, 1, 1, 0},
        {"current player 2 takes either pad", 3, 0, 0, 2, 0, 1},
        {"no game", 0x80, 0, 0, 1, 0, 0},
        {"a pause runs", 1, 0x81, 0, 1, 0, 0x81},
        {"the ship is hit", 1, 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        players_in_game = c.players;
        pause_state = c.state;
        player_dying = c.dying;
        current_player = c.current;
        pause_request(c.player);
        EXPECT_EQ(pause_state, c.after) << c.what;
    }
    players_in_game = 0;
    pause_state = 0;
    player_dying = 0;
    current_player = 1;
}

// ---- A pass on the test disc ------------------------------------------------------

constexpr uint16_t kRed = 0x801F, kGreen = 0x83E0, kBlue = 0xFC00, kGrey = 0xA108;

// Textures of our own over the disc's: sprite 0 of bank 0 with a red left
// half and a green right half, tile 0 of the first tile sheet grey, and
// character code 200 solid blue; each in palette 0 of its row.
void paint_known_textures() {
    uint16_t sprite[16 * 4], tile[16 * 4], glyph[8 * 2];
    for (int y = 0; y < 16; ++y)
        for (int u = 0; u < 4; ++u) {
            sprite[y * 4 + u] = u < 2 ? 0x9999 : 0xAAAA;
            tile[y * 4 + u] = 0x2222;
        }
    for (uint16_t& g : glyph) g = 0x1111;
    psx_load_tpage(sprite, 0, 0, 640, 128, 16, 16);
    psx_load_tpage(tile, 0, 0, 640, 256, 16, 16);
    psx_load_tpage(glyph, 0, 0, 656, 96, 8, 8);
    uint16_t sprites[16] = {}, tiles[16] = {}, text[16] = {};
    sprites[9] = kRed;
    sprites[10] = kGreen;
    tiles[2] = kGrey;
    text[1] = kBlue;
    psx_load_clut16(sprites, 0, 486);
    psx_load_clut16(tiles, 0, 484);
    psx_load_clut16(text, 0, 480);
}

constexpr int kTextCell = 5 * kLineStep + 10;  // column 5, row 10

// One sprite at (100, 100), one text cell, one status cell, every tile 0.
void known_layers() {
    vantrel_test::blank_layers();
    sprite_table[0] = SpriteEntry{0, 0, 100, 100};
    text_codes[kTextCell] = 200;
    status1_codes[0] = 200;
}

uint16_t frame_pixel(int x, int y) { return console::test::edram_pixel16(kEdramFrameImage, x, y) & 0x7FFF; }

bool same_colour(uint16_t a, uint16_t b) {
    for (int s = 0; s < 15; s += 5)
        if (std::abs(((a >> s) & 31) - ((b >> s) & 31)) > 1) return false;
    return true;
}

struct Spot {
    const char* what;
    int x, y;
    uint16_t colour;
};

// Where each layout puts the layers: the sprite's two halves (the turned
// layout puts the texture's left edge along the top), the text cell, the
// status cell (none on the turned screen), the tiles, and black outside the
// game area.
const std::vector<Spot> kSpots[3] = {
    {{"sprite left", 137, 135, kRed & 0x7FFF}, {"sprite right", 146, 135, kGreen & 0x7FFF},
     {"text cell", 100, 81, kBlue & 0x7FFF}, {"status cell", 260, 12, kBlue & 0x7FFF},
     {"tiles", 200, 200, kGrey & 0x7FFF}, {"beside the game area", 30, 120, 0}},
    {{"sprite left", 103, 139, kRed & 0x7FFF}, {"sprite right", 112, 139, kGreen & 0x7FFF},
     {"text cell", 59, 75, kBlue & 0x7FFF}, {"status cell", 260, 12, kBlue & 0x7FFF},
     {"tiles", 200, 200, kGrey & 0x7FFF}, {"beside the game area", 300, 200, 0}},
    {{"sprite top", 108, 95, kRed & 0x7FFF}, {"sprite bottom", 108, 104, kGreen & 0x7FFF},
     {"text cell", 171, 51, kBlue & 0x7FFF}, {"no status cell", 196, 12, kGrey & 0x7FFF},
     {"tiles", 30, 120, kGrey & 0x7FFF}, {"above the game area", 128, 4, 0}},
};

uint16_t g_seen[3][6];

TEST(FrameTask, PresentsTheLayersInEachDisplayLayout) {
    std::memset(g_seen, 0xFF, sizeof g_seen);
    const console::RunResult r = vantrel_test::run_pass([] {
        vantrel_test::attract_stop();
        paint_known_textures();
        known_layers();
        for (int layout = 0; layout < 3; ++layout) {
            display_layout = static_cast<uint8_t>(layout);
            screen_refresh();
            task_sleep(3);
            for (size_t i = 0; i < kSpots[layout].size(); ++i)
                g_seen[layout][i] = frame_pixel(kSpots[layout][i].x, kSpots[layout][i].y);
        }
        vantrel_test::end_pass();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    for (int layout = 0; layout < 3; ++layout)
        for (size_t i = 0; i < kSpots[layout].size(); ++i) {
            const Spot& s = kSpots[layout][i];
            EXPECT_TRUE(same_colour(g_seen[layout][i], s.colour))
                << "layout " << layout << ", " << s.what << ": 0x" << std::hex << g_seen[layout][i] << " for 0x"
                << s.colour;
        }
}

struct Sample {
    int blank;
    uint8_t pause_state;
    int suspended;  // game slots 0-15 suspended
    uint8_t brightness;
    uint16_t sprite_pixel;
};
std::vector<Sample> g_samples;
std::vector<int> g_test_task_turns;
int g_pause_asked_at = -1;

TEST(FrameTask, ThePauseFreezesTheGameAndDimsTheLayers) {
    g_samples.clear();
    g_test_task_turns.clear();
    const auto observer = [](int blank) {
        int suspended = 0;
        for (int s = 0; s < 16; ++s) suspended += task_slots[s].state == kTaskSuspended ? 1 : 0;
        g_samples.push_back({blank, pause_state, suspended, frame_records[frame_record_index].sprites[0].r,
                             frame_pixel(103, 139)});
        // Asked again while the pause runs: nothing changes.
        if ((pause_state & 0x80) != 0) pause_request(0);
    };
    vantrel_test::run_pass(
        [] {
            vantrel_test::attract_stop();
            paint_known_textures();
            known_layers();
            display_layout = 1;
            screen_refresh();
            players_in_game = 1;
            current_player = 1;
            pause_state = 0;  // a game is on: pauses may start
            task_sleep(2);
            g_pause_asked_at = vantrel_test::g_observed_blank;
            pause_request(0);
            // The player goes back to the game 60 frames on (past the 30 frames
            // the scene manager holds pad 1 back at the pass's start).
            const uint32_t now = console::display::GetVcount();
            console::test::pad_press(console::ctrl::kCross, now + 60, 3);
            for (int i = 0; i < 30; ++i) {
                g_test_task_turns.push_back(vantrel_test::g_observed_blank);
                task_sleep(1);
            }
            players_in_game = 0;
            vantrel_test::end_pass();
        },
        observer);
    ASSERT_FALSE(g_samples.empty());
    int paused = 0, resumed_at = -1;
    for (const Sample& s : g_samples) {
        if (s.blank <= g_pause_asked_at) continue;
        if ((s.pause_state & 0x80) != 0) {
            ++paused;
            EXPECT_EQ(s.pause_state, 0x81) << "blank " << s.blank;
            EXPECT_EQ(s.suspended, 2) << "the test task and the game flow: blank " << s.blank;
            EXPECT_EQ(s.brightness, 48) << "blank " << s.blank;
            EXPECT_TRUE(same_colour(s.sprite_pixel, 0x000C)) << std::hex << s.sprite_pixel;  // red at 48/128
        } else if (paused > 0 && resumed_at < 0) {
            resumed_at = s.blank;
        }
    }
    EXPECT_GE(paused, 15) << "the pause lasts until cross is pressed and let go";
    ASSERT_GT(resumed_at, 0) << "the game goes on";
    // The test task did not run while paused.
    for (int turn : g_test_task_turns)
        EXPECT_FALSE(turn > g_pause_asked_at + 2 && turn < resumed_at - 1) << "ran at blank " << turn;
    const Sample& last = g_samples.back();
    EXPECT_EQ(last.pause_state, 0);
    EXPECT_EQ(last.brightness, 128);
    EXPECT_EQ(last.suspended, 0);
}

// What an earlier test of the process left: a game in progress and a stage
// end begun. A pass starts as the program loads, so the first pass shows
// neither and nothing pauses it.
struct LeftOver {
    uint8_t players = 0xFF, end = 0xFF;
    uint8_t pause_after = 0xFF;
    bool ran_through = false;
};
LeftOver g_left;

TEST(FrameTask, APassStartsWithNoGameInProgressWhateverTheLastGameLeft) {
    g_left = LeftOver{};
    players_in_game = 0x81;
    current_player = 1;
    end_state = 1;
    const console::RunResult r = vantrel_test::run_pass([] {
        vantrel_test::attract_stop();
        g_left.players = players_in_game;
        g_left.end = end_state;
        task_sleep(60);
        g_left.pause_after = pause_state;
        g_left.ran_through = true;
        vantrel_test::end_pass();
    });
    EXPECT_EQ(r.end, console::RunEnd::EntryReturned) << r.message;
    EXPECT_EQ(g_left.players, 0) << "no game in progress";
    EXPECT_EQ(g_left.end, 0) << "no stage end begun";
    EXPECT_TRUE(g_left.ran_through) << "the pass's tasks were never frozen";
    EXPECT_EQ(g_left.pause_after & 0x7F, 0) << "no pause";
}

}  // namespace
