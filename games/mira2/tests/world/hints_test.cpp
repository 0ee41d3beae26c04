// The idle hint signs: the mean position of the players in use, the cell of
// the stage's hint map, values that show nothing, stages and cells past the
// maps; the sign objects; the task's timing by frames.
#include <gtest/gtest.h>

#include <array>

#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/bunker/bunker_data.h"
#include "games/mira2/objects/hints/hints.h"
#include "games/mira2/tests/task_fixture.h"
#include "games/mira2/tests/world/world_fixture.h"

namespace {

using namespace mira2;
using mira2_test::WorldTest;

using Mira2Hints = WorldTest;

// Stage 1's (file 2's) hint map: 4 columns, column c row r holding 10 c + r
// mod 8 (so 1-5 shows a sign, 0 and 6-9 none).
void hint_map_of_stage1() {
    writer::StageContent c;
    for (int col = 0; col < 4; ++col) {
        std::vector<uint8_t> column(24);
        for (int r = 0; r < 24; ++r) column[static_cast<size_t>(r)] = static_cast<uint8_t>((10 * col + r) % 8);
        c.hint_columns.push_back(column);
    }
    const writer::Bytes f = writer::stage_lists_file(c);
    stage_lists_take(2, f.data(), static_cast<uint32_t>(f.size()), "S_STAGE2.BIN");
    game_state.flow.stage_number = 1;
}

void player(int i, int x, int y) {
    game_state.players[i].head.state = kPlayerNormal;
    game_state.players[i].head.x = x << 16;
    game_state.players[i].head.y = y << 16;
}

// The sign shown, 0 none (pool A's slot 0, its script's place in the block).
int sign_shown() {
    const GameObject& o = game_state.objects.pool_a[0];
    if (o.head.state == kObjFree) return 0;
    return static_cast<int>((o.script & 0xFFFF) / kHintScriptBytes) + 1;
}

void clear_signs() { std::memset(game_state.objects.pool_a, 0, sizeof game_state.objects.pool_a); }

TEST_F(Mira2Hints, TheMeanPositionOfThePlayersPicksTheCell) {
    hint_map_of_stage1();
    struct Case {
        std::vector<std::array<int, 3>> players;  // index, x, y
        int scroll_x, scroll_y;
        int sign;
    };
    // Cell (c, r) = ((mean x + scroll x) / 32, (mean y + scroll y) / 32),
    // value (10 c + r) mod 8.
    const Case cases[] = {
        {{{0, 40, 40}}, 0, 0, 3},                        // (1, 1): 11
        {{{0, 40, 40}}, 32, 0, 5},                       // (2, 1): 21
        {{{0, 0, 0}, {2, 64, 96}}, 0, 0, 3},             // players 1 and 3: ((0 + 64) / 2, 48) -> (1, 1)
        {{{1, 70, 40}}, 0, 0, 5},                        // player 2 alone is the reference: (2, 1)
        {{{0, 0, 0}, {1, 0, 0}, {2, 130, 0}}, 0, 0, 4},  // the third weighs half: x 65 -> (2, 0): 20
        {{{0, 40, 40}}, 0, 64, 5},                       // (1, 3): 13
        {{{0, 40, 200}}, 0, 0, 0},                       // (1, 6): 16 mod 8 = 0
        {{{0, 40, 150}}, 0, 0, 0},                       // (1, 4): 14 mod 8 = 6
        {{{0, 40, 180}}, 0, 0, 0},                       // (1, 5): 15 mod 8 = 7
        {{{0, 200, 40}}, 0, 0, 0},                       // column 6: past the map
        {{{0, 40, 40}}, 0, 736, 0},                      // row 24: past the column
        {{{0, -40, 40}}, 0, 0, 0},                       // x -40 is column 2046
        {{{0, -20, 40}, {2, 100, 40}}, 0, 0, 0},         // the unsigned halving: x 16424, far past the map
        {{}, 0, 0, 0},                                   // nobody in use
    };
    for (const Case& c : cases) {
        clear_signs();
        for (PlayerState& p : game_state.players) p.head = {};
        for (const auto& [i, x, y] : c.players) player(i, x, y);
        scroll_a(c.scroll_x, c.scroll_y);
        game_state.stage.hint_ref_x = game_state.stage.hint_ref_y = -1;
        hint_check();
        EXPECT_EQ(sign_shown(), c.sign) << c.players.size() << " players, first at " << (c.players.empty() ? 0 : c.players[0][1]);
        if (c.players.empty()) {
            EXPECT_EQ(game_state.stage.hint_ref_x, -1);
        } else {
            EXPECT_EQ(game_state.stage.hint_ref_x, c.players[0][1]);
            EXPECT_EQ(game_state.stage.hint_ref_y, c.players[0][2]);
        }
    }
}

TEST_F(Mira2Hints, SignsStandAtTheRightHandSideAndEndAfter60Frames) {
    for (int mode : {0, 1, 2}) {
        clear_signs();
        const uint8_t before = current_display_mode;
        current_display_mode = static_cast<uint8_t>(mode);
        GameObject* o = hint_sign_3();
        current_display_mode = before;
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->head.param, 900);
        EXPECT_EQ(whole_pixels(o->head.x), mode == 1 ? 264 : 288);
        EXPECT_EQ(whole_pixels(o->head.y), 128);
        EXPECT_EQ(o->layer, 0);
        EXPECT_EQ(o->flags, 0x1e);
        EXPECT_EQ(o->hp, 0);
        EXPECT_EQ(o->touch_w, 0);
        EXPECT_EQ(o->shot_w, 0);
    }
    clear_signs();
    GameObject* o = hint_sign_1();
    std::vector<int> sprites;
    int frames = 0;
    while (o->head.state != kObjFree && frames < 100) {
        obj_anim_step(*o);
        if (o->head.state != kObjFree) sprites.push_back(o->sprite);
        ++frames;
    }
    EXPECT_EQ(frames, 61);  // the 61st frame reads the end
    ASSERT_EQ(sprites.size(), 60u);
    EXPECT_EQ(sprites[0], sprites[59]);
    EXPECT_EQ(sprites[20], 14);
    EXPECT_EQ(sprites[39], 14);
    EXPECT_EQ(o->frame_attr, 4431);
    // A full pool: no sign.
    for (GameObject& s : game_state.objects.pool_a) s.head.state = kObjActive;
    EXPECT_EQ(hint_sign_5(), nullptr);
}

TEST_F(Mira2Hints, StagesPastSixAndValuesPastFiveShowNothing) {
    hint_map_of_stage1();
    EXPECT_EQ(hint_cell(1, 0, 3), 3);
    EXPECT_EQ(hint_cell(1, 0, 6), 0);
    EXPECT_EQ(hint_cell(1, 0, 7), 0);
    EXPECT_EQ(hint_cell(1, 4, 0), 0);
    EXPECT_EQ(hint_cell(1, 0, 24), 0);
    EXPECT_EQ(hint_cell(7, 0, 3), 0);
    EXPECT_EQ(hint_cell(-1, 0, 3), 0);
}

}  // namespace

namespace {

using mira2_test::g_frame;
using mira2_test::g_log;
using mira2_test::note;

int g_moving_from = -1, g_moving_to = -1;

// Slot 8: plane A's x velocity non-zero in the frames of the case.
[[noreturn]] void scroll_task() {
    for (;;) {
        game_state.world.scroll_vel_x = g_frame >= g_moving_from && g_frame <= g_moving_to ? 256 : 0;
        task_sleep(1);
    }
}
// Slot 10: notes each new sign.
[[noreturn]] void sign_watch() {
    int shown = 0;
    for (;;) {
        int used = 0;
        for (const GameObject& o : game_state.objects.pool_a) used += o.head.state != kObjFree;
        if (used > shown) note("sign");
        shown = used;
        task_sleep(1);
    }
}

TEST_F(Mira2Hints, TheTaskChecks120FramesAfterTheLastMovementAndThenEvery80) {
    struct Case {
        int from, to;  // frames with x scrolling
        std::vector<std::string> signs;
    };
    const Case cases[] = {
        {-1, -1, {"sign@120", "sign@200", "sign@280"}},
        {30, 35, {"sign@152", "sign@232"}},  // sampled at frame 32: 15 steps again from there
        {33, 38, {"sign@120", "sign@200", "sign@280"}},  // between two samples: unnoticed
    };
    for (const Case& c : cases) {
        g_moving_from = c.from;
        g_moving_to = c.to;
        hint_map_of_stage1();
        mira2_test::run_cycle(300, [] {
            player(0, 40, 40);  // the cell of sign 3
            game_state.flow.stage_number = 1;
            task_create(8, scroll_task);
            task_create(9, hint_task);
            task_create(10, sign_watch);
        });
        EXPECT_EQ(g_log, c.signs) << c.from;
    }
}

}  // namespace
