// The giant's patterns: the grab that slams the held player up to twice and
// throws him (or lets him go when he breaks free), the hold offsets by class
// with a class past the five read as class 0, the grab that finds nobody,
// the guarded blow's hold after an impact, the rush's speed, the jumps with
// their thrown object, falling objects and lunges (with list C full too).
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/bosses/groups/giant_run.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/bosses/giant_fixture.h"

namespace tallowmere_test {
namespace {

using namespace giant;
using GiantPatterns = GiantTest;

int16_t attack_of(int entry) { return kAttackTable[static_cast<size_t>(entry) * 24]; }  // one player, difficulty 0

// A giant facing left at camera + 200 with player 0 in its grip's reach (64
// to its left), the grab starting on the next frame.
struct GrabScene {
    uint32_t g, p;
};
GrabScene grab_scene(int16_t vitality, uint8_t player_class) {
    GiantTest::lists_clear();
    GiantTest::players_out();
    const uint32_t p = GiantTest::player_in_play(0, kGiantCamera + 136, 96);
    obj_set_w(p, obj::vitality, static_cast<uint16_t>(vitality));
    obj_set_b(p, 54, player_class);
    const uint32_t g = GiantTest::giant_pausing(200, 96);
    obj_set_l(g, target, p);
    GiantTest::pattern_next(g, 3);
    return {g, p};
}

// The grab takes the player in its reach step: held (routine 4, sub-state 4,
// +88 = the giant). Each slam takes the giant's attack less the player's
// defence; a player left without vitality is thrown at once (routine 4,
// sub-state 12, sound 50), a stronger one after the second slam, whose
// attack is entry 35; one whose presses pass 15 breaks free before a slam.
TEST_F(GiantPatterns, TheGrabSlamsTheHeldPlayerUpToTwiceAndThrowsHimOrHeBreaksFree) {
    const int16_t first = attack_of(32), second = attack_of(35);
    struct Case {
        int16_t vitality;
        bool breaks_free;
        int slams;
        int16_t left;
        bool thrown;
        int slam_sounds;  // 48 at each slam, once more after the first of two
    } cases[] = {
        {static_cast<int16_t>(first - 5), false, 1, 0, true, 1},
        {static_cast<int16_t>(first + second + 7), false, 2, 7, true, 3},
        {100, true, 0, 100, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vitality);
        const GrabScene s = grab_scene(c.vitality, 0);
        sound_ring_reset();
        const int reach = frames_until([&] { return obj_b(s.g, obj::sub_state) == 4; }, 60);
        EXPECT_EQ(reach, 28) << "step 0's frame, the 26 animation ticks to the reach, its frame";
        EXPECT_EQ(obj_b(s.p, obj::routine), 4);
        EXPECT_EQ(obj_b(s.p, obj::sub_state), 4);
        EXPECT_EQ(obj_l(s.p, 88), s.g);
        EXPECT_EQ(obj_b(s.g, grabbed), 1);
        if (c.breaks_free) obj_set_b(s.p, 87, 16);
        int slams = 0;
        for (int i = 0; i < 130 && obj_b(s.g, obj::sub_state) == 4; ++i) {
            const int16_t before = obj_ws(s.p, obj::vitality);
            frame();
            slams += obj_ws(s.p, obj::vitality) != before;
        }
        EXPECT_EQ(obj_b(s.g, obj::sub_state), 6) << "released";
        EXPECT_EQ(slams, c.slams);
        EXPECT_EQ(obj_ws(s.p, obj::vitality), c.left);
        EXPECT_EQ(count_of(ring(kSoundRing), 48), c.slam_sounds);
        EXPECT_EQ(obj_b(s.p, obj::sub_state), c.thrown ? 12 : 4);
        EXPECT_EQ(count_of(ring(kSoundRing), 50), c.thrown ? 1 : 0);
    }
}

// The held player sits at the giant's hand: the offset of his class's table
// at row +49 / 4, X mirrored for a giant facing left; classes 0, 2 and 3
// share a table and a class past the five reads as class 0.
TEST_F(GiantPatterns, TheHeldPlayerSitsByTheHoldOffsetsOfHisClass) {
    struct Case {
        uint8_t player_class;
        int16_t dx0, dy0, dx1, dy1;  // rows 0 and 1
    } cases[] = {{0, 72, 0, 72, 36}, {3, 72, 0, 72, 36}, {1, 72, 0, 68, 40}, {4, 76, 12, 72, 58}, {7, 72, 0, 72, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.player_class));
        const GrabScene s = grab_scene(500, c.player_class);
        frames_until([&] { return obj_b(s.g, obj::sub_state) == 4; }, 60);
        frame();
        ASSERT_EQ(obj_b(s.g, mark), 0);
        EXPECT_EQ(obj_ws(s.p, obj::x_pixel), kGiantCamera + 200 - c.dx0);
        EXPECT_EQ(obj_ws(s.p, obj::y_pixel), c.dy0);
        EXPECT_EQ(obj_ws(s.p, obj::z_pixel), 97);
        frames_until([&] { return obj_b(s.g, mark) == 4; }, 20);
        EXPECT_EQ(obj_ws(s.p, obj::x_pixel), kGiantCamera + 200 - c.dx1);
        EXPECT_EQ(obj_ws(s.p, obj::y_pixel), c.dy1);
    }
}

// A grab that finds nobody in reach ends 36 frames after it began.
TEST_F(GiantPatterns, AGrabThatFindsNobodyEndsAfter36Frames) {
    const GrabScene s = grab_scene(100, 0);
    obj_set_w(s.p, obj::x_pixel, kGiantCamera + 99);  // 37 left of the reach point, 1 too far
    frame();
    EXPECT_EQ(frames_until([&] { return obj_b(s.g, pattern) != 3 || obj_b(s.g, obj::sub_state) != 2; }, 60), 36);
    EXPECT_EQ(obj_b(s.g, obj::sub_state), 0) << "the next pattern chosen";
    EXPECT_EQ(obj_b(s.p, obj::routine), 2);
}

// The guarded blow: struck in its first live step (+49 = 2) it holds 30
// frames and goes on with the blow; struck in its later live steps (+49 =
// 18) it holds and then ends.
TEST_F(GiantPatterns, TheGuardedBlowHoldsAfterAnImpactAndEndsOnlyIfItStruckLate) {
    for (bool late : {false, true}) {
        SCOPED_TRACE(late);
        lists_clear();
        players_out();
        const uint32_t p = player_in_play(0, kGiantCamera + (late ? 0 : 136), 96);
        const uint32_t g = giant_pausing(200, 96);
        obj_set_l(g, target, p);
        pattern_next(g, 2);
        int held_at_mark = -1;
        for (int i = 0; i < 80 && held_at_mark < 0; ++i) {
            if (late && obj_b(g, mark) == 18) obj_set_w(p, obj::x_pixel, kGiantCamera + 136);
            frame();
            if (obj_b(g, obj::sub_state) == 8) held_at_mark = obj_b(g, mark);
        }
        ASSERT_EQ(held_at_mark, late ? 18 : 2);
        EXPECT_EQ(obj_b(g, obj::hit_flags), 3) << "blow off while it holds";
        EXPECT_EQ(obj_b(p, obj::sub_state), 8) << "the player knocked back";
        frames(29);
        EXPECT_EQ(obj_b(g, obj::sub_state), 8);
        frame();
        EXPECT_EQ(obj_b(g, obj::sub_state), late ? 0 : 6);
        EXPECT_EQ(obj_b(g, impact), late ? 1 : 0);
    }
}

// The rush: after its wind-up (80 frames at difficulty 0) and three frames
// it runs 23 frames with its blow live, slowing by 40 a frame from 1792 to
// 872, raising dust every fourth count.
TEST_F(GiantPatterns, TheRushRuns23FramesWithItsBlowLiveDownTo872) {
    const uint32_t p = player_in_play(0, kGiantCamera + 20, 140);
    const uint32_t g = giant_pausing(250, 96);
    obj_set_l(g, target, p);
    pattern_next(g, 8);
    frame();
    EXPECT_EQ(obj_b(g, count), 80);
    frames_until([&] { return obj_b(g, obj::sub_state) == 6; }, 100);
    int live = 0;
    while (obj_b(g, obj::sub_state) == 6 && live < 40) {
        frame();
        live += obj_b(g, obj::hit_flags) == 7;
    }
    EXPECT_EQ(live, 23);
    EXPECT_EQ(obj_ws(g, obj::vx), -872);
    EXPECT_EQ(obj_b(g, obj::hit_flags), 3);
    EXPECT_EQ(list_f_of_type(24).size(), 5u) << "counts 20, 16, 12, 8 and 4";
}

// The jump: the thrown object (list C type 36 linked to the giant, word +72
// = 0) at the top with sound 85, three falling objects of list F type 24
// (Y acceleration -16) and three of type 28 on the descent, the landing; then
// no lunge when the depth gap is 16 or less, else lunges until a landing
// leaves it within 16, at most four. With list C full no object is thrown.
TEST_F(GiantPatterns, TheJumpThrowsCrashesAmidFallingObjectsAndLungesUpToFourTimes) {
    struct Case {
        int16_t gap;
        bool list_c_full;
        int lunges;
    } cases[] = {{16, false, 0}, {17, false, 1}, {-17, false, 1}, {250, false, 4}, {0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gap << " " << c.list_c_full);
        lists_clear();
        players_out();
        sound_ring_reset();
        std::vector<uint32_t> c_slots;
        if (c.list_c_full)
            for (;;) {
                obj_alloc_c_low();
                if (M68kRegs.C != 0) break;
                c_slots.push_back(M68kRegs.A1);
            }
        const uint32_t p = player_in_play(0, kGiantCamera + 200, static_cast<int16_t>(96 + c.gap));
        const uint32_t g = giant_pausing(200, 96);
        obj_set_l(g, target, p);
        pattern_next(g, 1);
        frames_until([&] { return obj_b(g, obj::sub_state) == 6; }, 100);
        const std::vector<uint32_t> thrown = list_c_of_type(kThrownType);
        if (c.list_c_full) {
            EXPECT_TRUE(thrown.empty());
        } else {
            ASSERT_EQ(thrown.size(), 1u);
            EXPECT_EQ(obj_l(thrown[0], 96), g);
            EXPECT_EQ(obj_w(thrown[0], 72), 0);
        }
        EXPECT_EQ(count_of(ring(kSoundRing), 85), 1);
        for (uint32_t t : thrown) obj_set_b(t, obj::active, 0);
        frames_until([&] { return obj_b(g, obj::sub_state) != 8 && obj_b(g, obj::sub_state) != 6; }, 100);
        const std::vector<uint32_t> falling = list_f_of_type(24);
        int from_above = 0;
        for (uint32_t f : falling) from_above += obj_ws(f, obj::ay) == -16;
        EXPECT_EQ(from_above, 3);
        EXPECT_EQ(list_f_of_type(28).size(), 3u);
        int lunges = 0;
        uint8_t last = 0;
        for (int i = 0; i < 400 && obj_b(g, pattern) == 1; ++i) {
            frame();
            if (obj_b(g, obj::sub_state) == 16 && last != 16) ++lunges;
            last = obj_b(g, obj::sub_state);
        }
        EXPECT_NE(obj_b(g, pattern), 1) << "ended";
        EXPECT_EQ(lunges, c.lunges);
        EXPECT_EQ(obj_ws(g, obj::y_pixel), 0);
        for (uint32_t s : c_slots) EXPECT_EQ(obj_b(s, obj::active), 0) << "no full slot written";
    }
}

// The jump back heads for the middle of the view (from the right half:
// facing left at -1152) and throws its object on its 24th frame in the air.
TEST_F(GiantPatterns, TheJumpBackHeadsForTheMiddleAndThrowsOnItsTwentyFourthFrameAloft) {
    const uint32_t p = player_in_play(0, kGiantCamera + 100, 96);
    const uint32_t g = giant_pausing(300, 96);
    obj_set_l(g, target, p);
    pattern_next(g, 7);
    frames_until([&] { return obj_b(g, obj::sub_state) == 4; }, 60);
    EXPECT_EQ(obj_b(g, obj::flip), 0);
    EXPECT_EQ(obj_ws(g, obj::vx), -1152);
    int aloft = 0;
    while (list_c_of_type(kThrownType).empty() && aloft < 60) frame(), ++aloft;
    EXPECT_EQ(aloft, 24);
    EXPECT_EQ(obj_w(list_c_of_type(kThrownType)[0], 72), 0);
}

}  // namespace
}  // namespace tallowmere_test
