// The opening: the story pages' timing up to the scroll, the characters'
// introductions (two free slots, the map standing still, the caption, the x
// negated again), the finale waiting for four free slots, the planes' columns
// from the opening maps through the block tables, the events of the scroll,
// the walker's pairs, the props and parallax pieces.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/mira2/framework/frame/clears.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/engine/object_run.h"
#include "games/mira2/objects/opening/opening.h"
#include "games/mira2/objects/opening/opening_data.h"
#include "games/mira2/objects/segments/screens_ids.h"
#include "games/mira2/data/writer/stage_lists_file.h"
#include "games/mira2/framework/loaders/stage_load.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/tests/screens/screens_fixture.h"

namespace {

using namespace mira2;
using mira2_test::g_frame;
using mira2_test::run_body;
using mira2_test::run_cycle;

constexpr int32_t kPx = 65536;

class Opening : public mira2_test::ScreensTest {
protected:
    // No title data is loaded, so the scroll finds no lists and its finale
    // runs at once; the next stage load reads its files again.
    void SetUp() override {
        ScreensTest::SetUp();
        saved_ = game_state;
        stage_lists_forget();
        loaded_stage = kNoStage;
    }
    void TearDown() override {
        game_state = saved_;
        loaded_stage = kNoStage;
        ScreensTest::TearDown();
    }

private:
    GameState saved_{};
};

uint16_t glyph_at(int column, int row, int plane = 0) {
    return text_cell_glyph(text_cell_address(column, row, plane));
}

TEST_F(Opening, TheStoryPagesTakeTheirFramesAndTheScrollFollows) {
    std::vector<int> pages;
    int scroll = -1, chain = -1;
    uint8_t slot1 = 0, slot6_during = 0, slot6_after = 1;
    int actors = 0;
    const int length = run_body(opening_sequence, 3000, [&](int f) {
        // Each page's fifth character, in the cell of the first line it falls in.
        const size_t n = pages.size();
        if (n < 5 && glyph_at(story_pages[n][0], story_pages[n][1] + 4) == story_pages[n][8]) pages.push_back(f);
        if (chain < 0 && game_state.flow.chain_stop == kGameTrue) chain = f;
        if (f == 400) {
            slot1 = task_slot(1)->state;
            slot6_during = task_slot(6)->state;
            for (int k = 0; k < 3; ++k) actors += game_state.objects.pool_a[k].head.param == 880 + k;
        }
        if (scroll < 0 && frame_state.opening_scroll == 1) {
            scroll = f;
            slot6_after = task_slot(6)->state;
        }
    });
    // 1 + 12 + 1 frames, a fade-in of 2 a step, 60, 1: the first page.
    const int first = 1 + 12 + 1 + 30 + 60 + 1;
    EXPECT_GE(length, scroll);
    ASSERT_EQ(pages.size(), 5u);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(pages[k], first + 300 * k) << k;  // 30 + 240 + 30 a page
    EXPECT_EQ(chain, 1 + 12);
    EXPECT_NE(slot1, kTaskFree);
    EXPECT_NE(slot6_during, kTaskFree);
    EXPECT_EQ(actors, 3);
    // 2 frames, a fade-out of 2 a step (and one more wait), 1: the scroll.
    EXPECT_EQ(scroll, first + 1500 + 2 + 32 + 1);
    EXPECT_EQ(slot6_after, kTaskFree);
}

// What a body left in the work block before the cycle's end cleared it.
GameState g_after;

TEST_F(Opening, AnIntroductionStopsTheMapWaitsForTwoFreeSlotsAndNegatesTheXAgain) {
    current_display_mode = 1;
    static int result, x_during, b_during;
    result = x_during = b_during = -1;
    const int frames = run_body(
        [] {
            game_state.screens.opening_x_negated = 1;
            game_state.world.plane_a.x = -200 * kPx;
            game_state.world.plane_a.prev_x = -198 * kPx;
            // Slots 0, 2 and 4 taken: the first two free consecutive are 5 and 6.
            for (const int k : {0, 2, 4}) game_state.objects.pool_a[k].head.state = kObjActive;
            result = opening_introduce(nullptr);
            g_after = game_state;
        },
        600, [&](int f) {
            if (f == 1) x_during = game_state.world.plane_a.x, b_during = game_state.world.plane_b.prev_x;
        });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(x_during, 200 * kPx);
    EXPECT_EQ(b_during, 200 * kPx);
    EXPECT_EQ(g_after.screens.opening_step, 1);
    EXPECT_EQ(g_after.screens.opening_x_negated, 1);
    EXPECT_EQ(g_after.world.plane_a.x, -200 * kPx);
    EXPECT_EQ(g_after.world.plane_a.prev_x, -200 * kPx);
    const GameObject* pool = g_after.objects.pool_a;
    EXPECT_EQ(pool[5].head.param, 885);
    EXPECT_EQ(pool[5].head.x, intro_place_885[1].x * kPx);
    EXPECT_EQ(pool[6].head.param, 886);
    EXPECT_EQ(pool[6].head.y, intro_place_886[1].y * kPx);
    EXPECT_EQ(pool[6].script, introductions[0].script_886);
    // 3 + 26 + 5 steps of 3 + 60, the caption typed 3 frames a character, 60.
    int chars = 0;
    for (const uint8_t* c = introductions[0].caption + 6; *c != '@'; ++c) chars += *c != '/';
    EXPECT_EQ(frames, 3 + 26 + 15 + 60 + 3 * chars + 60);
    EXPECT_EQ(glyph_at(introductions[0].caption[0], introductions[0].caption[1]), introductions[0].caption[6]);
}

TEST_F(Opening, TheFinaleWaitsAsLongAsItTakesForFourFreeConsecutiveSlots) {
    static int result, moved_y;
    static ScriptPos restarted;
    result = -1;
    int pieces_at = -1;
    const int frames = run_body(
        [] {
            GameObject* pool = game_state.objects.pool_a;
            // Every third slot taken: no four free in a row anywhere.
            for (int k = 0; k < kPoolASlots; k += 3) {
                pool[k].head.state = kObjActive;
                pool[k].head.y = 100 * kPx;
                const ScriptPos later = script_pos(screens_id(kScriptOpeningProp), 0);
                std::memcpy(&pool[k].area[kAreaLaterScript], &later, sizeof later);
            }
            result = opening_finale(nullptr);
            g_after = game_state;
        },
        1400, [&](int f) {
            GameObject* pool = game_state.objects.pool_a;
            if (f == 1) moved_y = pool[3].head.y, restarted = pool[3].script;
            // Room comes at frame 300: slots 12 and 15 freed (10-14 free),
            // which the finale finds at its next turn.
            if (f == 300) pool[12].head.state = pool[15].head.state = kObjFree;
            if (pieces_at < 0 && pool[10].head.param == 886 && pool[10].head.state == kObjActive) pieces_at = f;
        });
    EXPECT_EQ(moved_y, 68 * kPx);  // 32 pixels up
    EXPECT_EQ(restarted, script_pos(screens_id(kScriptOpeningProp), 0));
    EXPECT_EQ(pieces_at, 301);
    EXPECT_EQ(result, 0);
    EXPECT_GT(frames, 300);
    EXPECT_EQ(g_after.flow.chain_stop, 0);
    EXPECT_EQ(g_after.game_flags, 0x12ce);
}

TEST_F(Opening, TheFinalesLogoPiecesTakeTheirPlaces) {
    static int placed[4][3];
    run_body([] { opening_finale(nullptr); }, 130, [&](int f) {
        if (f == 120)
            for (int k = 0; k < 4; ++k) {
                const GameObject& o = game_state.objects.pool_a[k];
                placed[k][0] = o.head.param, placed[k][1] = o.head.x >> 16, placed[k][2] = o.head.y >> 16;
            }
    });
    const int expected[4][3] = {{886, 92, 97}, {887, 92, 113}, {888, 76, 97}, {889, 76, 113}};
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(placed[k][j], expected[k][j]) << k << " " << j;
}

TEST_F(Opening, ColumnsComeFromTheOpeningMapsThroughTheBlockTables) {
    struct ACase {
        int32_t x;
        int32_t column;  // ((x + 63) / 16) & 63
        int32_t source;  // b x 1024 + ((384 - x) & 0xf0) x 4, or -1 for none
    } a_cases[] = {
        {384, 27, 0},
        {304, 22, 80 * 4},
        {384 - 256 * 9, ((384 - 2304 + 63) >> 4) & 63, 6 * 1024},         // block 9 -> 6
        {384 - 256 * 3 - 32, ((384 - 800 + 63) >> 4) & 63, 3 * 1024 + 32 * 4},
        {384 - 256 * 16, 0, -1},                                            // past the table
        {400, 0, -1},                                                       // before it
    };
    for (const ACase& c : a_cases) {
        std::memset(plane_a_window, 0, sizeof plane_a_window);
        opening_plane_a_refill(c.x);
        if (c.source < 0) {
            for (const uint8_t b : plane_a_window) ASSERT_EQ(b, 0) << c.x;
            continue;
        }
        EXPECT_EQ(std::memcmp(&plane_a_window[plane_a_cell_offset(c.column, 0)], &opening_map_a[c.source], 64), 0)
            << c.x;
    }
    struct BCase {
        int32_t x;
        int32_t byte;    // (x + 63) & 0x7e0
        int32_t source;  // b x 256 + ((384 - x) & 0xe0)
    } b_cases[] = {
        {384, 416, 0},
        {288, 320, 96},
        {384 - 256 * 10, (384 - 2560 + 63) & 0x7e0, 10 * 256},   // block 10 -> 10
        {384 - 256 * 12 - 64, (384 - 3136 + 63) & 0x7e0, 64},     // block 12 -> 0
        {384 - 256 * 16, 0, -1},
    };
    for (const BCase& c : b_cases) {
        std::memset(plane_b_window, 0, sizeof plane_b_window);
        opening_plane_b_refill(c.x);
        if (c.source < 0) {
            for (const uint8_t b : plane_b_window) ASSERT_EQ(b, 0) << c.x;
            continue;
        }
        EXPECT_EQ(std::memcmp(&plane_b_window[c.byte], &opening_map_b[c.source], 32), 0) << c.x;
    }
    // The steps refill only when the plane has crossed its boundary.
    PlanePosition& a = game_state.world.plane_a;
    std::memset(plane_a_window, 0, sizeof plane_a_window);
    a.prev_x = 370 * kPx, a.x = 368 * kPx;  // 16-pixel boundary not crossed (bit 4 the same)
    opening_plane_a_step();
    EXPECT_EQ(plane_a_window[plane_a_cell_offset(26, 0)], 0);
    a.prev_x = 368 * kPx, a.x = 366 * kPx;  // crossed
    opening_plane_a_step();
    EXPECT_EQ(std::memcmp(&plane_a_window[plane_a_cell_offset(((366 + 63) >> 4) & 63, 0)], &opening_map_a[16 * 4], 64), 0);
}

TEST_F(Opening, TheScrollsEventsSetFlagsAndTheWhiteBackdrop) {
    for (const uint8_t mode : {0, 1}) {
        current_display_mode = mode;
        game_state.world.plane_b = {100 * kPx, 0, 101 * kPx, 0};
        EXPECT_EQ(opening_flags_event(nullptr), 1);
        EXPECT_EQ(game_state.game_flags, 0x12ce);
        EXPECT_EQ(game_state.world.plane_b.x, (mode == 0 ? 96 : 100) * kPx) << int(mode);
        EXPECT_EQ(game_state.world.plane_b.prev_x, (mode == 0 ? 97 : 101) * kPx);
    }
    game_state.screens.text_column_clear = kGameTrue;
    text_cell_put(text_cell_address(10, 10, 0), 'X', 1);
    EXPECT_EQ(opening_clear_event(nullptr), 1);
    EXPECT_EQ(game_state.display.backdrop, 0xFFFF);
    EXPECT_EQ(game_state.display.brightness, 0xFFFF);
    EXPECT_EQ(game_state.screens.text_column_clear, 0);
    EXPECT_EQ(glyph_at(10, 10), kBlankGlyph);
}

TEST_F(Opening, TheWalkerFollowsItsPairs) {
    GameObject& o = game_state.objects.pool_a[0];
    obj_init(o, opening_actor_kind, 880);
    o.handler_active = screens_id(kOpeningWalkStep);
    o.script = opening_actor_scripts[0];  // frames that keep the pairs' velocity
    o.speed_class = 8;                    // a class that moves
    o.head.x = 336 * kPx;                 // where the opening places it, on screen
    o.head.y = 264 * kPx;
    // Pairs: 40 frames direction 16, 30 frames keep (still), 20 direction 24,
    // 60 direction 16, end.
    std::vector<int> direction(200), moving(200);
    for (int f = 0; f < 200; ++f) {
        obj_run(o);
        direction[f] = o.direction;
        moving[f] = o.vx != 0 || o.vy != 0;
    }
    EXPECT_EQ(direction[0], 16);
    EXPECT_TRUE(moving[0]);
    EXPECT_TRUE(moving[39]);
    EXPECT_EQ(direction[40], 16);  // 254: the direction kept, the actor still
    EXPECT_FALSE(moving[40]);
    EXPECT_FALSE(moving[69]);
    EXPECT_EQ(direction[70], 24);
    EXPECT_TRUE(moving[70]);
    EXPECT_EQ(direction[90], 16);
    EXPECT_TRUE(moving[149]);
    EXPECT_FALSE(moving[150]);  // the list's end: still for good
    EXPECT_FALSE(moving[199]);
}

TEST_F(Opening, PropsWaitUntilOnScreenAndParallaxPiecesMoveTwiceThePlane) {
    game_state.world.spawn_x = 400, game_state.world.spawn_y = 50;
    opening_prop_spawn(prop_scripts[0]);
    GameObject& prop = game_state.objects.pool_a[0];
    EXPECT_EQ(prop.head.param, 890);
    EXPECT_EQ(prop.head.x, -16 * kPx);
    EXPECT_EQ(prop.head.y, 50 * kPx);
    EXPECT_EQ(prop.flags, 0x1f);
    EXPECT_EQ(prop.handler_active, screens_id(kOpeningPropWait));
    obj_run(prop);
    EXPECT_EQ(prop.flags, 0x1f);  // still left of the screen
    prop.head.x = 0;
    obj_run(prop);
    EXPECT_EQ(prop.flags, 0x1d);
    EXPECT_EQ(prop.handler_active, kHandlerAnimStep);

    game_state.world.plane_a.y = 10 * kPx;
    game_state.world.spawn_x = 100, game_state.world.spawn_y = 20;
    opening_parallax_spawn(parallax_scripts[1][0], parallax_scripts[1][1]);
    GameObject& piece = game_state.objects.pool_a[1];
    EXPECT_EQ(piece.head.param, 891);
    EXPECT_EQ(piece.head.x, 284 * kPx);
    EXPECT_EQ(piece.head.y, 40 * kPx);  // 20 + 2 x 10
    ScriptPos later;
    std::memcpy(&later, &piece.area[kAreaLaterScript], sizeof later);
    EXPECT_EQ(later, parallax_scripts[1][1]);
    game_state.world.plane_a.prev_y = 10 * kPx, game_state.world.plane_a.y = 13 * kPx;
    const int32_t before = piece.head.y;
    piece.vy = 0;
    piece.anim_timer = 100;  // no new frame record this frame
    obj_run(piece);
    // Twice the plane's 3 pixels from the step, less the 3 it follows the map by.
    EXPECT_EQ(piece.head.y - before, (6 - 3) * kPx);
}

TEST_F(Opening, TheTitleDatasListsIntroduceTheCharactersAndTheFinaleEndsTheScroll) {
    const std::vector<uint8_t> file = writer::stage_lists_file(writer::stage_content(writer::kTitleDataStage));
    stage_lists_take(writer::kTitleDataStage, file.data(), static_cast<uint32_t>(file.size()), "S_STAGE8.BIN");
    int logo = -1;
    uint8_t step = 0, chain = 0, slot1 = 0;  // as the frames go, the last after the opening's end
    const int length = run_body(opening_sequence, 20000, [&](int f) {
        step = game_state.screens.opening_step;
        chain = game_state.flow.chain_stop;
        slot1 = task_slot(1)->state;
        for (const GameObject& o : game_state.objects.pool_a)
            if (logo < 0 && o.head.state != kObjFree && o.head.param == 889) logo = f;
    });
    stage_lists_forget();
    ASSERT_GT(length, 0) << "the finale ends the opening";
    EXPECT_EQ(step, 3) << "each of the three characters introduced once";
    EXPECT_GT(logo, 0) << "the logo is built";
    EXPECT_EQ(chain, 0);
    EXPECT_EQ(slot1, kTaskFree) << "the cut scene's object task is gone";
}

}  // namespace
