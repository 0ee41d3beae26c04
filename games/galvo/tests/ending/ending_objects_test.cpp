// The ending's objects run by its runner alone: other types left alone, the
// shutter bars and their signal, the bouncing background, the shared
// ending's captions; and the data's placement for a computer side 0.
#include <gtest/gtest.h>

#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/tests/ending/ending_fixture.h"

namespace galvo {
namespace {

using EndingObjectsTest = EndingFlowTest;

void run_frames(int n) {
    for (int i = 0; i < n; ++i) ending_objects_run();
}

TEST_F(EndingObjectsTest, AnObjectOfAnotherTypeNeitherMovesNorIsDrawnDuringTheEnding) {
    obj_pools_reset();
    EffectObject* ours = ending_spawn(36, 4, 10, 10);
    EffectObject* other = ending_spawn(50, 0, 10, 10);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(other, nullptr);
    other->vx = 256;
    run_frames(3);
    EXPECT_EQ(ours->state, 1);
    EXPECT_EQ(ours->layer, 3);
    EXPECT_EQ(other->state, 0);
    EXPECT_EQ(other->x_px(), 10);
}

TEST_F(EndingObjectsTest, ShutterBarsSlideInAndSignalOnceBothHaveStopped) {
    obj_pools_reset();
    flow_signal = 0;
    EffectObject* leader = ending_spawn(42, 1, 0, 0);
    ASSERT_NE(leader, nullptr);
    run_frames(1);  // the leader spawns its partner
    EffectObject* partner = nullptr;
    for (EffectObject& o : effect_pool)
        if (o.in_use && o.type == 42 && &o != leader) partner = &o;
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(leader->sub_type, 2);
    EXPECT_EQ(partner->sub_type, 3);
    int signalled_at = -1;
    for (int f = 1; f < 60 && signalled_at < 0; ++f) {
        ending_objects_run();
        if (flow_signal == 1) signalled_at = f;
    }
    // The leader rises from -48 by 2 for 24 frames, the partner falls from
    // 240 by 2 for 32: the signal follows the partner's stop.
    EXPECT_EQ(leader->y_px(), -48 + 2 * 24);
    EXPECT_EQ(partner->y_px(), 240 - 2 * 32);
    EXPECT_GE(signalled_at, 33);
    EXPECT_LE(signalled_at, 35);
}

TEST_F(EndingObjectsTest, AShutterLeaderWithoutAPartnerSignalsAsSoonAsItsOwnSlideEnds) {
    obj_pools_reset();
    flow_signal = 0;
    EffectObject* leader = ending_spawn(42, 1, 0, 0);
    ASSERT_NE(leader, nullptr);
    for (EffectObject* o = obj_alloc(); o != nullptr; o = obj_alloc()) o->in_use = 1;
    int signalled_at = -1;
    for (int f = 0; f < 60 && signalled_at < 0; ++f) {
        ending_objects_run();
        if (flow_signal == 1) signalled_at = f;
    }
    EXPECT_EQ(leader->param, 0xff);
    EXPECT_GE(signalled_at, 24);
    EXPECT_LE(signalled_at, 27);
}

TEST_F(EndingObjectsTest, TheBouncingBackgroundClampsAtItsStopHeightAndRests30Frames) {
    obj_pools_reset();
    bg2_scroll.set_y_px(20);
    const int32_t stop = bg2_scroll.y;
    ASSERT_NE(ending_spawn(36, 0, 0, 0), nullptr);
    run_frames(1);
    bool rose = false;
    int landed = -1;
    for (int f = 0; f < 200 && landed < 0; ++f) {
        ending_objects_run();
        rose |= bg2_scroll.y < stop;
        EXPECT_LE(bg2_scroll.y, stop) << "never past the stop height";
        if (rose && bg2_scroll.y == stop) landed = f;
    }
    ASSERT_GE(landed, 0);
    for (int f = 0; f < 29; ++f) {
        ending_objects_run();
        EXPECT_EQ(bg2_scroll.y, stop) << "resting, frame " << f;
    }
    run_frames(2);
    EXPECT_LT(bg2_scroll.y, stop) << "bouncing again";
}

TEST_F(EndingObjectsTest, TheSharedEndingsCaptionsRiseFadeAndSignalAfterTheLast) {
    obj_pools_reset();
    for (TextEntry& e : text_entries) e = TextEntry{};
    ending_character = 9;  // 17 captions, the spawner's limit
    flow_signal = 0;
    ASSERT_NE(ending_spawn(78, 0, 0, 0), nullptr);
    run_frames(2);
    EXPECT_EQ(live_captions, kCaptionsMax);
    int shown_before = 0;
    int signalled_at = -1;
    bool wrote_below_48 = false;
    for (int f = 0; f < 4000 && signalled_at < 0; ++f) {
        ending_objects_run();
        // Entries are written from y 48 up only (their row 256 - y).
        for (int i = 100; i < 100 + 9 * kCaptionsMax; ++i)
            wrote_below_48 |= text_entries[i].page != 0 && text_entries[i].y > 256 - 48;
        if (f == 100)
            for (int i = 100; i < 100 + 9; ++i) shown_before += text_entries[i].page != 0;
        if (flow_signal == 1) signalled_at = f;
    }
    EXPECT_GT(shown_before, 0) << "the first caption shows early";
    EXPECT_FALSE(wrote_below_48);
    // The last caption starts 16 x 36 pixels below the first, at 48 - 576,
    // climbs 0.3125 a frame to 224 and counts 13 down.
    const int climb = int((224 - (48 - 36 * 16)) / 0.3125);
    EXPECT_GE(signalled_at, climb);
    EXPECT_LE(signalled_at, climb + 16);
    EXPECT_EQ(live_captions, 0);
}

TEST_F(EndingObjectsTest, WithAComputerSideZeroTheEndingDataLie0x50000Lower) {
    fighters[0].pad_driven = 0;
    ending_file_list_restore(3);
    const uint32_t before = ending_working[3].entries[1].destination;
    uint8_t* base = ending_file_list_place(ending_working[3]);
    EXPECT_EQ(base, work_area() + kEndingDataOffset - kComputerPlaceShift);
    EXPECT_EQ(ending_working[3].entries[1].destination, before - kComputerPlaceShift);
    ending_file_list_restore(3);
    EXPECT_EQ(ending_working[3].entries[1].destination, before);
    // A map copy takes its source as low.
    uint8_t* placed = const_cast<uint8_t*>(ending_file_address(3, 1)) - kComputerPlaceShift;
    placed[0] = 0x5A;
    uint8_t* to = stage_buffer();
    to[0] = 0;
    ending_map_copy(to, ending_file_address(3, 1), 1);
    EXPECT_EQ(to[0], 0x5A);
    fighters[0].pad_driven = 1;
    EXPECT_EQ(ending_file_list_place(ending_working[3]), work_area() + kEndingDataOffset);
}

TEST_F(EndingObjectsTest, TheSidesStillInPlayGoToTheNameEntryAsThePhaseAfterTheScenesBegins) {
    struct Case {
        uint8_t ranking;
        uint8_t state;
    } const cases[] = {{1, 3}, {0, 4}};
    for (const Case& c : cases) {
        obj_pools_reset();
        game_flow = GameFlowState{};
        game_flow.step = 2;
        active_sides = 1;
        ranking_allowed = c.ranking;
        fighters[0].side = 0, fighters[0].panel_state = 1, fighters[0].panel_active = 2;
        fighters[1].side = 1, fighters[1].panel_state = 0;
        ending_phase_after();
        EXPECT_EQ(fighters[0].panel_state, c.state) << "ranking " << int(c.ranking);
        EXPECT_EQ(fighters[0].panel_active, 0);
        EXPECT_EQ(fighters[1].panel_state, 0) << "a side out of play is left alone";
        EXPECT_EQ(game_flow.sub_step, 0) << "waiting while the side is in play";
        active_sides = 0;
        ending_phase_after();
        EXPECT_EQ(game_flow.sub_step, 1);
        EXPECT_EQ(game_flow.timers[3], 300);
    }
}

TEST_F(EndingObjectsTest, AJoinDuringTheRunRaisesTheJoinFlagAndAContinueDoesNot) {
    // In a console run: a join notes itself with the shell's play recorder.
    uint8_t after_continue = 9, after_join = 9;
    run_flow([&] {
        ending_join_flag = 0;
        panel_join(fighters[1], true);
        after_continue = ending_join_flag;
        panel_join(fighters[1], false);
        after_join = ending_join_flag;
    });
    EXPECT_EQ(after_continue, 0) << "a continue";
    EXPECT_EQ(after_join, 1) << "a join";
}

}  // namespace
}  // namespace galvo
