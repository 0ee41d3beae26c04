// The input step (the real game's pads, the attract demo's replay and its
// end), the display step (the scroll step, the frames by situation, the blink
// while protected, the splash), the life bars and the players' script calls.
#include <gtest/gtest.h>

#include "games/mira2/framework/flow/game_flow.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/engine/scripts.h"
#include "games/mira2/objects/players/life_bar.h"
#include "games/mira2/objects/players/player_frames.h"
#include "games/mira2/objects/players/player_ids.h"
#include "games/mira2/tests/players/players_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::PlayersTest;

// The stream's first pair would put 0x04 on the pads and move the stream pointer on, so an
// unchanged 0x09 and an unmoved pointer together show that the replay never ran. The two passes
// reach that by different conditions: a running game, or no running game but a set chain_stop.
TEST_F(PlayersTest, InARealGameOrACutSceneTheInputStepLeavesThePadsAndClearsTheCost) {
    const uint8_t stream[] = {1, 0x04, 0xFF, 0xFF};
    for (bool real_game : {true, false}) {
        game_state.flow.play_state = real_game ? kPlayRunning : 0;
        game_state.flow.chain_stop = real_game ? 0 : kGameTrue;  // a demo's cut scene pauses its replay
        game_state.flow.demo_input[0] = stream;
        game_state.flow.demo_runs[0] = 1;
        game_state.objects.draw_cost = 77;
        game_state.sound_pads.control_current[0] = 0x09;
        game_state.flow.continue_state[0] = 32;  // only the demo ends on it
        EXPECT_EQ(player_input_step().next, player_update);
        EXPECT_EQ(game_state.objects.draw_cost, 0);
        EXPECT_EQ(game_state.sound_pads.control_current[0], 0x09);
        EXPECT_EQ(game_state.flow.demo_input[0], stream);
    }
}

// A stream is a row of byte pairs, a frame count and the buttons held for that long, closed by
// 0xFF 0xFF. The first stream holds 0x08 for two frames, 0x18 for one and nothing for three, which
// gives the six entries of held.
TEST_F(PlayersTest, TheDemoReplaysEachPlayersStreamUntilItsEndWord) {
    const uint8_t stream1[] = {2, 0x08, 1, 0x18, 3, 0x00, 0xFF, 0xFF};
    const uint8_t stream2[] = {10, 0x04, 0xFF, 0xFF};
    const uint8_t stream3[] = {20, 0x01, 0xFF, 0xFF};
    GameFlowWords& w = game_state.flow;
    w.demo_input[0] = stream1;
    w.demo_input[1] = stream2;
    w.demo_input[2] = stream3;
    // A run count of 1 is used up by the next step, so the very first step already takes the
    // stream's first pair.
    w.demo_runs[0] = w.demo_runs[1] = w.demo_runs[2] = 1;
    const SoundPadState& pads = game_state.sound_pads;
    const uint8_t held[6] = {0x08, 0x08, 0x18, 0x00, 0x00, 0x00};
    // Presses are the bits that were not down a frame earlier: going from 0x08 to 0x18 reports
    // 0x10 alone, and a button that stays held reports nothing.
    const uint8_t pressed[6] = {0x08, 0x00, 0x10, 0x00, 0x00, 0x00};
    for (int f = 0; f < 6; ++f) {
        EXPECT_EQ(player_input_step().next, player_update) << f;
        EXPECT_EQ(pads.control_current[0], held[f]) << f;
        EXPECT_EQ(pads.control_presses[0], pressed[f]) << f;
        EXPECT_EQ(pads.control_current[1], 0x04);
    }
    // Frame 7: the first stream reaches its end word.
    EXPECT_EQ(player_input_step().next, demo_end);
}

// The runs of 100 frames are far longer than the test, so no end word can be what ends the demo
// here.
TEST_F(PlayersTest, TheDemoEndsWhenAnyPlayerGoesOut) {
    const uint8_t stream[] = {100, 0x08, 0xFF, 0xFF};
    GameFlowWords& w = game_state.flow;
    for (int i = 0; i < 3; ++i) {
        w.demo_input[i] = stream;
        w.demo_runs[i] = 1;
    }
    EXPECT_EQ(player_input_step().next, player_update);
    // The third player is used so that a check of the first player alone would not pass.
    game_state.flow.continue_state[2] = 32;
    EXPECT_EQ(player_input_step().next, demo_end);
    // A demo without its streams ends instead of reading nowhere.
    game_state.flow.continue_state[2] = 0;
    w.demo_input[1] = nullptr;
    // The count of 1 makes the step want a new pair at once, which is when it meets the null
    // stream. The continue state was put back to 0 first, so it can't be the cause of this end.
    w.demo_runs[1] = 1;
    EXPECT_EQ(player_input_step().next, demo_end);
}

TEST_F(PlayersTest, TheDisplayStepMovesPlayersWithTheScrollUnlessAScriptedScrollHoldsThem) {
    struct Case {
        bool background_driven, scripted;
        int dx, dy;  // the player's move
    };
    // Players move against the scroll to keep their place on the ground. Plane A goes from 100 to
    // 103 and from 42 to 40, giving (-3, 2); plane B goes from 20 to 15 and from 0 to 1, giving
    // (5, -1). bg_scroll_hold picks plane B, and a scripted scroll gives no move at all.
    const Case cases[] = {{false, false, -3, 2}, {true, false, 5, -1}, {false, true, 0, 0}};
    for (const Case& c : cases) {
        game_state.world = {};
        game_state.world.plane_a.x = fixed(103);
        game_state.world.plane_a.prev_x = fixed(100);
        game_state.world.plane_a.y = fixed(40);
        game_state.world.plane_a.prev_y = fixed(42);
        game_state.world.plane_b.x = fixed(15);
        game_state.world.plane_b.prev_x = fixed(20);
        game_state.world.plane_b.y = fixed(1);
        game_state.world.bg_scroll_hold = c.background_driven;
        game_state.stage.scroll_scripted_b = c.scripted ? kGameTrue : 0;
        PlayerState& p = put_player(0, 200, 120);
        // The place of death has to shift by the same amount as the player, or it would slide over
        // the ground while the screen scrolls.
        p.death_x = fixed(50);
        p.death_y = fixed(60);
        player_display(p);
        EXPECT_EQ(p.head.x, fixed(200 + c.dx));
        EXPECT_EQ(p.head.y, fixed(120 + c.dy));
        EXPECT_EQ(p.death_x, fixed(50 + c.dx));
        EXPECT_EQ(p.death_y, fixed(60 + c.dy));
    }
}

TEST_F(PlayersTest, AProtectedPlayerIsDrawnOnEvenCountsOnly) {
    PlayerState& p = put_player(1, 200, 120);
    p.standing = kGameTrue;
    for (uint8_t timer : {90, 89, 2, 1, 0}) {
        // The count grows with each object drawn, so it is cleared to judge one display call at a
        // time. Timer 0 is even as well, which is why an unprotected player is drawn on each call.
        game_state.objects.draw_counts[4] = 0;
        p.invuln_timer = timer;
        player_display(p);
        EXPECT_EQ(game_state.objects.draw_counts[4], timer % 2 == 0 ? 1 : 0) << int(timer);
    }
    EXPECT_EQ(game_state.objects.draw_lists[4][0], &player_object(p));
}

TEST_F(PlayersTest, TheFrameFollowsTheSituation) {
    const PlayerFrameSet& set = player_frame_sets[1];
    const PlayerHurtSet& hurt = player_hurt_sets[1];
    PlayerState& p = put_player(1, 200, 120);
    // Directions come in steps of four per table column, so 20 reads column 5.
    p.direction = 20;
    // Standing, on land and in water: the standing frame of the direction.
    p.standing = kGameTrue;
    player_display(p);
    EXPECT_EQ(p.sprite, set.standing[0][5].sprite);
    EXPECT_EQ(p.frame_attr, set.standing[0][5].attr | 1);
    p.in_water = kGameTrue;
    player_display(p);
    EXPECT_EQ(p.sprite, set.standing[1][5].sprite);
    // Walking: the cycle steps 48 bytes a step and restarts at its end.
    p.in_water = 0;
    p.standing = 0;
    p.anim_step = 0;
    p.anim_timer = 0;
    player_display(p);
    EXPECT_EQ(p.sprite, set.walk[0].by_direction[5].sprite);
    // anim_step is a byte offset that already points at the step to load next, so it reads 48
    // while step 0 is on show.
    EXPECT_EQ(p.anim_step, 48);
    int steps = 0;
    while (set.walk[steps].by_direction[0].duration != kFramesEnd) ++steps;
    int frames = 0;
    for (int s = 0; s < steps; ++s) frames += set.walk[s].by_direction[5].duration;
    // The call above has already loaded step 0, so one full cycle of further calls lands on step 0
    // again. With durations 2 and 3, call 1 shows step 0, call 3 step 1 and call 6 step 0.
    for (int f = 0; f < frames; ++f) player_display(p);
    EXPECT_EQ(p.sprite, set.walk[0].by_direction[5].sprite);
    EXPECT_EQ(p.anim_step, 48);
    // Hurt: the light-hurt frame of the direction.
    p.state_timer = 5;
    p.hurt_kind = 1;
    player_display(p);
    EXPECT_EQ(p.sprite, hurt.light[5].sprite);
    // The mega-crash pose plays its frames, then ends.
    p.state_timer = 0;
    p.crash_pose = 65;
    p.anim_step = 0;
    p.anim_timer = 0;
    player_display(p);
    EXPECT_EQ(p.sprite, set.crash_pose[0].sprite);
    int pose = 0;
    for (int i = 0; set.crash_pose[i].duration != kFramesEnd; ++i) pose += set.crash_pose[i].duration;
    // Counting from 1 allows for the display call already made. If the durations add up to 10,
    // calls 1 to 10 leave the pose at 65 and call 11 sets it to 0.
    for (int f = 1; f < pose; ++f) player_display(p);
    EXPECT_EQ(p.crash_pose, 65);
    player_display(p);
    EXPECT_EQ(p.crash_pose, 0);
}

TEST_F(PlayersTest, AnAnimationSetOutsideTheTablesShowsTheFirstSet) {
    PlayerState& p = put_player(0, 200, 120);
    // The set number indexes the frame tables, so one beyond them has to fall back to set 0.
    // Direction 8 then reads column 2 of that set.
    p.anim_set[0] = 99;
    p.direction = 8;
    p.standing = kGameTrue;
    player_display(p);
    EXPECT_EQ(p.sprite, player_frame_sets[0].standing[0][2].sprite);
}

TEST_F(PlayersTest, TheSplashIsDrawnOnePixelLeftOfTheWadingPlayer) {
    PlayerState& p = put_player(0, 200, 120);
    p.standing = kGameTrue;
    p.splash.state = 128;
    p.splash.layer = 4;
    p.splash.frames_standing = kSplashStanding;
    p.splash.frames_walking = kSplashWalking;
    // A countdown of 1 runs out in this call, so the splash loads its first frame at once. Player
    // and splash share layer 4, and the splash comes second in that list.
    p.splash.frame_countdown = 1;
    player_display(p);
    EXPECT_EQ(p.splash.x, fixed(199));
    EXPECT_EQ(p.splash.y, fixed(120));
    EXPECT_EQ(p.splash.sprite, splash_frames(kSplashStanding)[0].sprite);
    ASSERT_EQ(game_state.objects.draw_counts[4], 2);
    EXPECT_EQ(reinterpret_cast<void*>(game_state.objects.draw_lists[4][1]), &p.splash);
}

TEST_F(PlayersTest, TheLifeBarStepsTowardTheHealthAndFillsItsCells) {
    PlayerState& p = put_player(1, 200, 120);
    p.max_health = 36;
    p.health = 20;
    p.bar_health = 22;
    TextCursor cells[3];
    player_bar_cells(1, cells);
    hud_life_bar_step(p, cells);
    EXPECT_EQ(p.bar_health, 21);
    // 21 points in cells of 8 in the frame of 36 (frame 1): 8, 8, 5, 0, then a
    // cell of 4 left empty, then one past the maximum.
    const uint16_t frame = kBarGlyphs + kBarFrameCodes;
    const uint16_t expected[6] = {static_cast<uint16_t>(frame + 8), static_cast<uint16_t>(frame + 8),
                                  static_cast<uint16_t>(frame + 5), frame, frame, kBarOutsideGlyph};
    for (int plane = 0; plane < 3; ++plane) {
        TextCursor c = cells[plane];
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(text_cell_glyph(c), expected[i]) << plane << " " << i;
            EXPECT_EQ(text_cell_attribute(c) & 31, kBarAttribute);
            // The bar is two columns thick: the column before holds the matching glyph, 16 codes
            // further on.
            EXPECT_EQ(text_cell_glyph(text_cell_prev_column(c)), expected[i] + 16);
            c = text_cell_next(c);
        }
    }
    // The bar also climbs by one point when it is below the health, here from 10 toward 20.
    p.bar_health = 10;
    hud_life_bar_step(p, cells);
    EXPECT_EQ(p.bar_health, 11);
    // A shield switches the bar to its own glyph set; the first cell then shows that set's glyph
    // 8.
    p.shield = 3;
    hud_life_bar_step(p, cells);
    EXPECT_EQ(text_cell_glyph(cells[0]), kShieldGlyphs + 8);
}

TEST_F(PlayersTest, ARiddenVehicleWithAGaugeShowsItsHitPoints) {
    for (uint8_t kind : {14, 15, 18, 21, 16}) {
        // Without clearing, the gauge drawn for kind 21 would still be there when kind 16 expects
        // empty cells.
        std::memset(text_planes, 0, sizeof text_planes);
        PlayerState& p = put_player(0, 200, 120);
        p.max_health = 32;
        p.riding = kPlayerRiding;
        p.ride_kind = kind;
        // 12 hit points fill one cell of 8 and leave 4 for the next. The gauge lies two columns
        // before the bar.
        p.vehicle_hp = 12;
        TextCursor cells[3];
        player_bar_cells(0, cells);
        hud_life_bar_draw(p, cells[0]);
        const TextCursor gauge = text_cell_prev_column(text_cell_prev_column(cells[0]));
        const bool shown = kind != 16;
        EXPECT_EQ(text_cell_glyph(gauge), shown ? kGaugeGlyphs + 8 : 0) << int(kind);
        EXPECT_EQ(text_cell_glyph(text_cell_next(gauge)), shown ? kGaugeGlyphs + 4 : 0) << int(kind);
    }
}

// Tables of the test (segment 0): after an end word (position 0 stands for
// no script), the ground pick followed by its land and water continuations,
// two frame records.
constexpr ScriptPos kPick = script_pos(0, 2), kLand = script_pos(0, 16), kWater = script_pos(0, 26);
// Script positions count bytes, two to a word. Eight words precede the land record, so it starts
// at 16, and its five words put the water record at 26. A word added here shifts kLand and kWater.
// A record begins with its duration, sprite and attribute.
const int16_t kTestScripts[] = {
    kScriptEnd,
    MIRA2_SCRIPT_CALL(routine_id(0, 0)), script_low(kLand), script_high(kLand), script_low(kWater), script_high(kWater),
    7, 301, 0x1100, 0, 0,  // 16: land
    9, 302, 0x1100, 0, 0,  // 26: water
};
const ScriptRoutine kTestCalls[] = {script_pick_ground_frames};
// The block's length is given in words, although positions inside it are in bytes.
const ScriptBlock kTestBlocks[] = {{kTestScripts, sizeof kTestScripts / 2}};
const ObjectRoutines kTestRoutines = {nullptr, 0, kTestCalls, 1, kTestBlocks, 1, nullptr, 0, nullptr, 0};

TEST_F(PlayersTest, PickGroundFramesGoesOnAtTheLandOrTheWaterScript) {
    use(kTestRoutines);
    for (bool wet : {false, true}) {
        std::memset(plane_a_window, 0, kPlaneWindowBytes);
        PlayerState& p = put_player(0, 200, 120);
        p.probe_dx = -18;
        p.probe_dy = 4;
        p.layer = 2;
        if (wet) water(200, 120);
        // The routine gets the position of its own call and reads the two continuations stored
        // behind it. Its choice goes into anim_set[2], where the player's script position is kept.
        script_pick_ground_frames(player_object(p), kPick);
        EXPECT_EQ(p.probe_dx, 0);
        EXPECT_EQ(p.probe_dy, 0);
        EXPECT_EQ(p.layer, 4);
        EXPECT_EQ(p.anim_set[2], wet ? kWater : kLand);
        EXPECT_EQ(p.head.x, fixed(200));
    }
}

TEST_F(PlayersTest, TheDeathScriptRunsItsCallsAndShowsTheFrameThatFollows) {
    use(kTestRoutines);
    water(200, 120);
    PlayerState& p = put_player(1, 200, 120);
    p.head.state = kPlayerDying;
    p.state_timer = 66;
    p.anim_set[2] = kPick;
    // With one frame left, this single display call runs the pick, jumps to the water record and
    // loads it: sprite 302 for 9 frames. The position is then already past that record, and the
    // attribute 0x1100 has gained its low bit for player 1.
    p.anim_timer = 1;
    player_display(p);
    EXPECT_EQ(p.sprite, 302);
    EXPECT_EQ(p.frame_attr, 0x1101);
    EXPECT_EQ(p.anim_timer, 9);
    EXPECT_EQ(p.anim_set[2], kWater + kScriptFrameBytes);
}

TEST_F(PlayersTest, PlayerScriptCallsFreeAnyOtherObject) {
    for (ScriptRoutine routine : {script_pick_ground_frames, script_player_out, script_scene_slot_release}) {
        // An object from pool_a is no player, so the routines must not treat its memory as player
        // state.
        GameObject& o = game_state.objects.pool_a[3];
        o.head.state = kObjActive;
        routine(o, 0);
        EXPECT_EQ(o.head.state, kObjFree);
    }
}

TEST_F(PlayersTest, TheSceneSlotReleaseFreesThePlayersSceneSlot) {
    PlayerState& p = put_player(2, 200, 120);
    GameObject* scenes = scene_slots(game_state.objects);
    for (int i = 0; i < 3; ++i) scenes[i].head.state = kObjActive;
    // The old position is replaced, not advanced: the result is the passed 100 plus one command,
    // whatever stood here before.
    p.anim_set[2] = 1234;
    script_scene_slot_release(player_object(p), 100);
    EXPECT_EQ(scenes[2].head.state, kObjFree);
    EXPECT_EQ(scenes[1].head.state, kObjActive);
    EXPECT_EQ(p.anim_set[2], 100u + kScriptCommandBytes);
}

}  // namespace
