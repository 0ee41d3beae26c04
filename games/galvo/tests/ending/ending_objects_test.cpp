// The ending's objects run by its runner alone: other types left alone, the
// shutter bars and their signal, the bouncing background, the shared
// ending's captions; and the data's placement for a computer side 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/panels/panels.h"
#include "games/galvo/engine/battle/planes/plane_lists.h"
#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/ending/ending_objects.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/tests/ending/ending_fixture.h"

namespace galvo {
namespace {

using EndingObjectsTest = EndingFlowTest;

// Steps every object through the ending's runner n times and checks nothing, so a test can stop on
// an exact frame and compare there.
void run_frames(int n) {
    for (int i = 0; i < n; ++i) ending_objects_run();
}

TEST_F(EndingObjectsTest, AnObjectOfAnotherTypeNeitherMovesNorIsDrawnDuringTheEnding) {
    obj_pools_reset();
    EffectObject* ours = ending_spawn(36, 4, 10, 10);
    EffectObject* other = ending_spawn(50, 0, 10, 10);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(other, nullptr);
    // The speed gives the object something to move by. If the runner did step it, x_px would leave
    // 10 or state would leave 0.
    other->vx = 256;
    run_frames(3);
    EXPECT_EQ(ours->state, 1);
    EXPECT_EQ(ours->layer, 3);
    EXPECT_EQ(other->state, 0);
    EXPECT_EQ(other->x_px(), 10);
}

// The stage objects an ending scene shows run the battle engine's routines:
// type 13 the scenery tiles (started), 23 the group
// debris (its sprite bank and a drawn layer), 24 the group object (placed at
// its group's spot).
TEST_F(EndingObjectsTest, TheSceneryTilesGroupDebrisAndGroupObjectRunTheirRoutines) {
    obj_pools_reset();
    EffectObject* tiles = ending_spawn(13, 1, 10, 10);
    EffectObject* debris = ending_spawn(23, 0, 10, 10);
    EffectObject* group = ending_spawn(24, 1, 10, 10);
    ASSERT_NE(tiles, nullptr);
    ASSERT_NE(debris, nullptr);
    ASSERT_NE(group, nullptr);
    // One frame is enough, because each of the three routines leaves state 0 on its first run. The
    // group object was spawned at 10, 10, so the position checked below can only come from its own
    // routine.
    run_frames(1);
    EXPECT_EQ(tiles->state, 1) << "the tiles started";
    EXPECT_EQ(debris->state, 1);
    EXPECT_NE(debris->bank, 0) << "drawn from the stage sprites";
    EXPECT_EQ(group->state, 1);
    EXPECT_EQ(group->x_px(), 836);
    EXPECT_EQ(group->y_px(), 228);
}

TEST_F(EndingObjectsTest, ShutterBarsSlideInAndSignalOnceBothHaveStopped) {
    obj_pools_reset();
    // Cleared first because the loop below takes the first frame on which this reads 1 as the
    // moment of the signal.
    flow_signal = 0;
    EffectObject* leader = ending_spawn(42, 1, 0, 0);
    ASSERT_NE(leader, nullptr);
    run_frames(1);  // the leader spawns its partner
    EffectObject* partner = nullptr;
    // The partner is found by scanning the pool for a second object of type 42. The reset at the
    // top leaves no stale one that could be mistaken for it.
    for (EffectObject& o : effect_pool)
        if (o.in_use && o.type == 42 && &o != leader) partner = &o;
    ASSERT_NE(partner, nullptr);
    // The leader was spawned as sub type 1. Its first run turns it into 2 and gives the partner 3,
    // so 1 is only the starting form.
    EXPECT_EQ(leader->sub_type, 2);
    EXPECT_EQ(partner->sub_type, 3);
    int signalled_at = -1;
    // Counting starts at 1 because the run that spawned the partner has already gone by. If no
    // signal comes within the limit, signalled_at stays -1 and fails the lower bound below.
    for (int f = 1; f < 60 && signalled_at < 0; ++f) {
        ending_objects_run();
        if (flow_signal == 1) signalled_at = f;
    }
    // The leader rises from -48 by 2 for 24 frames, the partner falls from
    // 240 by 2 for 32: the signal follows the partner's stop.
    EXPECT_EQ(leader->y_px(), -48 + 2 * 24);
    // This gives 176, while the leader above ends at 0. The leader's 24 frames are over 8 frames
    // before the partner's 32, so a signal sent at the leader's stop would come before frame 33
    // and fail.
    EXPECT_EQ(partner->y_px(), 240 - 2 * 32);
    EXPECT_GE(signalled_at, 33);
    EXPECT_LE(signalled_at, 35);
}

TEST_F(EndingObjectsTest, AShutterLeaderWithoutAPartnerSignalsAsSoonAsItsOwnSlideEnds) {
    obj_pools_reset();
    flow_signal = 0;
    EffectObject* leader = ending_spawn(42, 1, 0, 0);
    ASSERT_NE(leader, nullptr);
    // Takes every remaining slot, so the leader finds none when it tries to spawn its partner.
    // Marking each slot in use keeps it taken and lets the loop reach null. The leader has to be
    // spawned before this, or it would get no slot either.
    for (EffectObject* o = obj_alloc(); o != nullptr; o = obj_alloc()) o->in_use = 1;
    int signalled_at = -1;
    for (int f = 0; f < 60 && signalled_at < 0; ++f) {
        ending_objects_run();
        if (flow_signal == 1) signalled_at = f;
    }
    // With no partner to point at, the leader's param holds 0xff. The signal then depends on its
    // own 24-frame slide alone, well before the 33 frames or more that a pair needs.
    EXPECT_EQ(leader->param, 0xff);
    EXPECT_GE(signalled_at, 24);
    EXPECT_LE(signalled_at, 27);
}

TEST_F(EndingObjectsTest, TheBouncingBackgroundClampsAtItsStopHeightAndRests30Frames) {
    obj_pools_reset();
    bg2_scroll.set_y_px(20);
    // The raw scroll value is kept, not the pixel, so the comparisons below also notice a
    // difference smaller than a pixel. A smaller y means higher up.
    const int32_t stop = bg2_scroll.y;
    ASSERT_NE(ending_spawn(36, 0, 0, 0), nullptr);
    run_frames(1);
    bool rose = false;
    int landed = -1;
    for (int f = 0; f < 200 && landed < 0; ++f) {
        ending_objects_run();
        rose |= bg2_scroll.y < stop;
        EXPECT_LE(bg2_scroll.y, stop) << "never past the stop height";
        // The background starts at the stop height, so equality alone would count as a landing on
        // the first frame. It must have been seen above that height first.
        if (rose && bg2_scroll.y == stop) landed = f;
    }
    ASSERT_GE(landed, 0);
    // The landing frame is the first of the 30 at rest, which leaves 29 to check here. Two more
    // frames then take it off the stop height again.
    for (int f = 0; f < 29; ++f) {
        ending_objects_run();
        EXPECT_EQ(bg2_scroll.y, stop) << "resting, frame " << f;
    }
    run_frames(2);
    EXPECT_LT(bg2_scroll.y, stop) << "bouncing again";
}

TEST_F(EndingObjectsTest, TheSharedEndingsCaptionsRiseFadeAndSignalAfterTheLast) {
    obj_pools_reset();
    // Emptied so that a nonzero page further down can only be an entry written by these captions.
    for (TextEntry& e : text_entries) e = TextEntry{};
    ending_character = 9;  // 17 captions, the spawner's limit
    flow_signal = 0;
    ASSERT_NE(ending_spawn(78, 0, 0, 0), nullptr);
    run_frames(2);
    EXPECT_EQ(live_captions, kCaptionsMax);
    int shown_before = 0;
    int signalled_at = -1;
    bool wrote_below_48 = false;
    // The last caption needs about 2,400 frames, so the limit leaves ample room and still ends the
    // loop if no signal comes. Each caption has nine text entries, starting at entry 100.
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
    // The climb is 224 + 528 = 752 pixels, and 752 / 0.3125 = 2406.4, cut to 2406. The signal may
    // come from frame 2406 to 2422, which covers the 13 counts of the fade and a few frames of
    // starting and ending.
    EXPECT_GE(signalled_at, climb);
    EXPECT_LE(signalled_at, climb + 16);
    EXPECT_EQ(live_captions, 0);
}

TEST_F(EndingObjectsTest, WithAComputerSideZeroTheEndingDataLie0x50000Lower) {
    fighters[0].pad_driven = 0;
    ending_file_list_restore(3);
    // Read from a freshly restored list, because placing rewrites the destinations inside the
    // working copy. The same value later shows that a restore undoes the shift.
    const uint32_t before = ending_working[3].entries[1].destination;
    uint8_t* base = ending_file_list_place(ending_working[3]);
    EXPECT_EQ(base, work_area() + kEndingDataOffset - kComputerPlaceShift);
    EXPECT_EQ(ending_working[3].entries[1].destination, before - kComputerPlaceShift);
    ending_file_list_restore(3);
    EXPECT_EQ(ending_working[3].entries[1].destination, before);
    // A map copy takes its source as low.
    uint8_t* placed = const_cast<uint8_t*>(ending_file_address(3, 1)) - kComputerPlaceShift;
    // The mark is written only at the lowered address, while ending_map_copy is handed the
    // unshifted one. Finding 0x5A in the target proves that the copy applies the shift to its
    // source itself.
    placed[0] = 0x5A;
    uint8_t* to = stage_buffer();
    to[0] = 0;
    ending_map_copy(to, ending_file_address(3, 1), 1);
    EXPECT_EQ(to[0], 0x5A);
    // With the side driven by a pad again, the same call must return the unshifted base, so the
    // choice is made at each call from pad_driven.
    fighters[0].pad_driven = 1;
    EXPECT_EQ(ending_file_list_place(ending_working[3]), work_area() + kEndingDataOffset);
}

// Each case calls ending_phase_after twice: once with a side in play, which is sent to state 3 if
// ranking is allowed and to 4 if not, and once with none, which lets the flow move on and sets its
// timer to 300.
TEST_F(EndingObjectsTest, TheSidesStillInPlayGoToTheNameEntryAsThePhaseAfterTheScenesBegins) {
    struct Case {
        uint8_t ranking;
        uint8_t state;
    } const cases[] = {{1, 3}, {0, 4}};
    for (const Case& c : cases) {
        // Everything is set up afresh for each case, since the one before leaves sub_step at 1 and
        // side 0 already moved on.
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
        // The continue has to come first. The flag is cleared only once, so a join made earlier
        // would leave it at 1 and hide what the continue does.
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

namespace galvo {
namespace {

// The scene objects' walkers, waiters, riser and rider, and their pictures.
class EndingWalkersTest : public EndingFlowTest {
protected:
    // The fixture's own set-up runs first and its tear-down last, so the values saved here are put
    // back while the base is still in place. The expected x values in these tests are worked out
    // with camera.x at 0.
    void SetUp() override {
        EndingFlowTest::SetUp();
        saved_fighters_[0] = fighters[0], saved_fighters_[1] = fighters[1];
        saved_width_ = bg2_lists.width;
        walkers_kept_.keep(working_palettes);
        obj_pools_reset();
        camera.x = 0;
        run_state.player_side = 0;
    }
    void TearDown() override {
        fighters[0] = saved_fighters_[0], fighters[1] = saved_fighters_[1];
        bg2_lists.width = saved_width_;
        walkers_kept_.restore();
        EndingFlowTest::TearDown();
    }
    Kept walkers_kept_;
    FighterRecord saved_fighters_[2];
    uint16_t saved_width_ = 0;
};

TEST_F(EndingWalkersTest, SceneObjectsStartTheirPicturesAndAnimateThoseOfSeveralFrames) {
    EffectObject* still = ending_spawn(36, 7, 192, 136, 2, 0, 0xff);  // entry 7, param 2
    EffectObject* moving = ending_spawn(37, 1, 104, 80);              // entry 14
    ASSERT_NE(still, nullptr);
    ASSERT_NE(moving, nullptr);
    run_frames(1);
    EXPECT_NE(still->anim.get(), nullptr);
    EXPECT_NE(still->image, 0);
    EXPECT_NE(moving->anim.get(), nullptr);
    // Both pictures are noted after the first frame, once the routines have chosen them. The still
    // object must keep its picture on every frame, while the moving one needs to differ only once
    // in 40, so the test does not depend on the animation's timing.
    const uint16_t first = moving->image, fixed = still->image;
    std::vector<uint16_t> seen;
    for (int i = 0; i < 40; ++i) {
        run_frames(1);
        seen.push_back(moving->image);
        EXPECT_EQ(still->image, fixed) << "a one-picture object stays";
    }
    EXPECT_NE(std::find_if(seen.begin(), seen.end(), [&](uint16_t v) { return v != first; }), seen.end())
        << "an object of two pictures animates";
}

TEST_F(EndingWalkersTest, TheWalkerHopsInFromTheFarSideAndStandsWithin48PixelsOfThePlayer) {
    struct Case {
        int16_t player_x;
        int16_t start_x;
        uint8_t facing;
    };
    // At most 192 right of layer 1's x: from x + 416 leftward; else from x - 32.
    for (const Case k : {Case{192, 416, 0}, Case{193, -32, 1}, Case{300, -32, 1}}) {
        obj_pools_reset();
        fighters[0].set_x_px(k.player_x);
        EffectObject* w = ending_spawn(37, 9, 0, 0);  // entry 22
        run_frames(1);
        EXPECT_EQ(w->x_px(), k.start_x) << k.player_x;
        EXPECT_EQ(w->facing, k.facing);
        int16_t low = 999;
        // State 1 is the walk and 2 the stand. The lowest height is gathered on the way, because a
        // hop may dip below 64 for a frame before it is renewed.
        for (int i = 0; i < 600 && w->state == 1; ++i) {
            run_frames(1);
            low = std::min(low, w->y_px());
        }
        ASSERT_EQ(w->state, 2) << k.player_x;
        EXPECT_GE(low, 62) << "it hops from 64, renewed below it";
        EXPECT_EQ(w->y_px(), 64);
        EXPECT_LE(std::abs(w->x_px() - k.player_x), 48);
        // Together the two bounds allow a distance of 41 to 48. For the player at 192, coming from
        // the right, the walker must stop between 233 and 240.
        EXPECT_GT(std::abs(w->x_px() - k.player_x), 40) << "it stopped as it came within 48";
        const int16_t x = w->x_px();
        run_frames(30);
        EXPECT_EQ(w->x_px(), x) << "and stands";
    }
}

TEST_F(EndingWalkersTest, TheWaiterWalksInAfter360FramesAndItsFollower60FramesLater) {
    FighterRecord& owner = fighters[0];
    owner.set_x_px(300);  // more than 144 right of layer 1: both come from the left
    owner.facing = 1;
    owner.ending_walk_start = 0;
    EffectObject* waiter = ending_spawn(37, 11, 0, 0);    // entry 24
    EffectObject* follower = ending_spawn(37, 12, 0, 0);  // entry 25
    // Both must share one owner, because the waiter announces its start through the owner's
    // ending_walk_start and the follower counts its 60 frames from that byte.
    waiter->owner = &owner;
    follower->owner = &owner;
    run_frames(1);  // the start
    // The wait is split at 359 and 1 to pin the exact frame: the byte is still 0 after 359 and
    // becomes 1 on the next. The follower's wait is split the same way, at 59 and 1.
    run_frames(359);
    EXPECT_EQ(owner.ending_walk_start, 0);
    run_frames(1);
    EXPECT_EQ(owner.ending_walk_start, 1) << "360 frames";
    EXPECT_EQ(waiter->x_px(), -32);
    EXPECT_EQ(waiter->y_px(), 56);
    run_frames(59);
    EXPECT_EQ(follower->state, 1) << "neither run nor drawn yet";
    run_frames(1);
    EXPECT_EQ(follower->state, 2) << "60 frames after the start byte";
    EXPECT_EQ(follower->x_px(), -32);
    for (int i = 0; i < 800 && (waiter->state != 3 || follower->state != 3); ++i) run_frames(1);
    ASSERT_EQ(waiter->state, 3);
    ASSERT_EQ(follower->state, 3);
    // With the owner at 300, the waiter must stand between 252 and 269 and the follower between
    // 212 and 229, so the second always stops behind the first.
    EXPECT_LE(300 - waiter->x_px(), 48) << "same facing: within 48";
    EXPECT_GT(300 - waiter->x_px(), 30);
    EXPECT_LE(300 - follower->x_px(), 88) << "same facing: within 88";
    EXPECT_GT(300 - follower->x_px(), 70);
}

// GALVO's walkers both take their colours into row 126 and upload them at
// once; its riser draws on layer 6.
TEST_F(EndingWalkersTest, BothWalkersColourRow126AtOnceAndTheRiserDrawsOnLayerSix) {
    for (uint8_t sub_type : {9, 10}) {  // entries 22 and 23
        obj_pools_reset();
        // Row 126 is colours 2016 to 2031. Both tables are zeroed so that a nonzero source colour
        // after one frame must have come from the walker.
        for (int i = 0; i < 16; ++i) source_palettes[16 * 126 + i] = 0, working_palettes[16 * 126 + i] = 0;
        EffectObject* w = ending_spawn(37, sub_type, 0, 0);
        ASSERT_NE(w, nullptr);
        w->owner = &fighters[0];
        run_frames(1);
        int coloured = 0, uploaded = 0;
        for (int i = 0; i < 16; ++i) {
            coloured += source_palettes[16 * 126 + i] != 0;
            // Equal entries alone would prove nothing, since two untouched zeros also match. The
            // count of nonzero source colours is what gives this one its meaning.
            uploaded += working_palettes[16 * 126 + i] == source_palettes[16 * 126 + i];
        }
        EXPECT_EQ(coloured, 16) << int(sub_type);
        EXPECT_EQ(uploaded, 16) << int(sub_type);
    }
    obj_pools_reset();
    EffectObject* riser = ending_spawn(37, 15, 200, 140);  // entry 28
    run_frames(1);
    EXPECT_EQ(riser->layer, 6);
}

TEST_F(EndingWalkersTest, TheRiserComesDownTo112BobsAndLetsItsRiderDropOnTheSixthBob) {
    EffectObject* riser = ending_spawn(37, 15, 200, 140);  // entry 28
    run_frames(1);
    // The riser keeps the rider it spawned in its owner field, which is declared for another type,
    // hence the cast.
    auto* rider = reinterpret_cast<EffectObject*>(riser->owner.get());
    ASSERT_NE(rider, nullptr);
    EXPECT_EQ(rider->type, 45);
    EXPECT_EQ(rider->y_px(), 156) << "16 above it";
    run_frames(14);  // 2 pixels a frame, 140 to 112
    EXPECT_EQ(riser->y_px(), 112);
    EXPECT_EQ(rider->y_px(), 128) << "the rider comes with it";
    std::vector<int16_t> heights;
    int released_at = -1;
    for (int i = 0; i < 70; ++i) {
        run_frames(1);
        heights.push_back(riser->y_px());
        // The riser moves between 112 and 114, and the rider stays 16 above it, at 128 or more. A
        // height under 128 therefore shows that it has been let go.
        if (released_at < 0 && rider->y_px() < 128) released_at = i;
    }
    EXPECT_EQ(heights[8], 112);
    // Index i holds the height after frame i + 1, so index 9 is the tenth frame. With a bob every
    // 10 frames, the sixth falls on index 59.
    EXPECT_EQ(heights[9], 114) << "the first bob after 10 frames";
    EXPECT_EQ(heights[19], 112) << "the second";
    EXPECT_GE(released_at, 59) << "the sixth bob lets it go";
    EXPECT_LE(released_at, 61);
    for (int i = 0; i < 400 && rider->state != 4; ++i) run_frames(1);
    EXPECT_EQ(rider->state, 4) << "it lands, hops and stands";
    EXPECT_LE(rider->y_px(), 35);
}

}  // namespace
}  // namespace galvo

namespace galvo {
namespace {

// Kept outside the test because the hook is a lambda without captures, which can reach only
// variables of static storage.
std::vector<uint16_t> widths_seen;

TEST_F(EndingObjectsTest, Character2sFirstPictureSetsLayer2sWidthWord288AndTheOthers256) {
    const uint16_t saved = bg2_lists.width;
    for (const uint8_t c : {uint8_t(2), uint8_t(3)}) {
        widths_seen.clear();
        bg2_lists.width = 0;
        before_frame = [] {
            // Notes a width only during step 1 and only when it differs from the last one noted.
            // Zero is skipped because it is the value the test put there, not one the ending
            // chose. A picture that sets the same width again therefore adds nothing.
            if (game_flow.step == 1 && (widths_seen.empty() || widths_seen.back() != bg2_lists.width) &&
                bg2_lists.width != 0)
                widths_seen.push_back(bg2_lists.width);
        };
        Watch w;
        w.stop_at_step = 2;
        play_ending(c, true, w);
        // The hook is removed before the results are checked, so that it does not go on recording
        // in whatever runs next.
        before_frame = nullptr;
        if (c == 2) {
            EXPECT_EQ(widths_seen, (std::vector<uint16_t>{288, 256})) << "the first picture, then the second";
        } else {
            EXPECT_EQ(widths_seen, (std::vector<uint16_t>{256}));
        }
    }
    bg2_lists.width = saved;
}

}  // namespace
}  // namespace galvo

namespace galvo {
namespace {

TEST_F(EndingObjectsTest, TheWaterPictureBuildsItsStripsAndItsWaveMovesOneStripEveryFourFrames) {
    const int16_t saved_x = ending_water_base_x, saved_y = ending_water_base_y;
    ending_water_base_x = 80, ending_water_base_y = 64;
    ending_line_table_init();
    for (int b = 0; b < 2; ++b) {
        for (int i = 32; i < 256; ++i) EXPECT_EQ(ending_wave[b][i], ending_wave[b][i % 32]) << "a 32-value pattern";
        for (int i = 256; i < kWaterWaveEntries; ++i) ASSERT_EQ(ending_wave[b][i], 0);
    }
    bg_lists_clear();
    ending_line_scroll_build();
    for (int b = 0; b < 2; ++b) {
        const EndingWaterPrims& p = ending_water[b];
        for (int i = 0; i < kWaterStrips; ++i) {
            EXPECT_EQ(p.strips[i].y, 64 + i);
            EXPECT_EQ(p.strips[i].v, i) << "texture row i";
            EXPECT_EQ(p.strips[i].w, 224);
            EXPECT_EQ(p.strips[i].h, 1);
            // A colour table id packs y above bit 6 and x / 16 below it: 2 << 6 is 128 and 256 >>
            // 4 is 16, which makes 144.
            EXPECT_EQ(p.strips[i].clut, (2 << 6) | (256 >> 4)) << "the colour table at (256, 2)";
        }
        EXPECT_EQ(p.top.h, 16);
        EXPECT_EQ(p.top.v, 240);
        EXPECT_EQ(p.column.w, 1);
        EXPECT_EQ(p.column.h, 64);
        EXPECT_EQ(psx_link_target(extra_plane.ot[b][0] & 0xFFFFFF) == &p.pages[0] ||
                      psx_link_target(extra_plane.ot[b][0]) == &p.pages[0],
                  true)
            << "linked into the extra plane";
    }
    ending_line_phase = 0xFFFF;  // just below the next step of the wave
    // Holds the work to buffer 0, the one whose strips are read below. Otherwise the strips placed
    // could belong to the other buffer.
    plane_buffer_force(0);
    ending_line_scroll_place();
    std::vector<int16_t> before;
    for (const PsxSprite& s : ending_water[0].strips) before.push_back(s.x);
    for (int i = 0; i < kWaterStrips; ++i) EXPECT_EQ(before[i], 80 + ending_wave[0][i]);
    for (int frame = 1; frame <= 4; ++frame) {
        // Four steps of 0x4000 make one whole unit. From 0xFFFF the phase goes to 0xBFFF, 0x7FFF
        // and 0x3FFF with its whole part still 0, and the fourth step takes it below zero, which
        // moves the wave.
        ending_line_phase -= 0x4000;
        ending_line_scroll_place();
        const bool moved = ending_water[0].strips[1].x == before[0] && ending_water[0].strips[2].x == before[1];
        EXPECT_EQ(moved, frame == 4) << "frame " << frame;
    }
    // Each strip now has the x its upper neighbour had before. Strip 0 is left out because it has
    // no neighbour above to compare with.
    for (int i = 1; i < kWaterStrips; ++i) EXPECT_EQ(ending_water[0].strips[i].x, before[i - 1]);
    plane_buffer_force(-1);
    bg_lists_clear();
    ending_water_base_x = saved_x, ending_water_base_y = saved_y;
}

}  // namespace
}  // namespace galvo
