// The clinging leaper (list-A type 112): the tremble and the leap by the
// player's distance, the series' length by difficulty, the seize, the drain
// on the first clinging frame and then every 11 frames, the shake-off by 16
// quick presses (a pause of 9 frames starts the count again), the drain
// that fells a player, the hopping mode that seizes no one, no player, and
// the blows: the break-up with its report and hazards, the capture's item.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/tallowmere/program/enemies/raiders/clinging_leaper112.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using Leaper = EnemiesTest;
using namespace leaper112;

constexpr uint16_t kCamera = 1000;

uint32_t leaper_at(int16_t x, int16_t z) {
    a5_ww(kCameraX, kCamera);
    return EnemiesTest::spawn_a(kType, 0, static_cast<int16_t>(kCamera + x), z);
}
// Frames until the leaper clings (sub-state 4); the frames it took.
int until_clinging(uint32_t o, int most = 600) {
    for (int i = 1; i <= most; ++i) {
        EnemiesTest::play_frames(1);
        if (obj_b(o, obj::sub_state) == 4) return i;
    }
    return -1;
}
void press(int n, bool pressed) {
    a5_wb(static_cast<uint16_t>(kLatchPrevious + n), 0);
    a5_wb(static_cast<uint16_t>(kLatchInputs + n), pressed ? 0x01 : 0x00);
}

// A player 120 pixels to the side (within 112 +- 16) makes it tremble but
// not leap; one 100 away makes it leap on a frame whose counter AND 3 is 2.
TEST_F(Leaper, ANearPlayerMakesItTrembleAndACloserOneMakesItLeap) {
    player_in_play(0, kCamera + 320, 60);
    const uint32_t o = leaper_at(200, 60);
    bool trembled = false;
    for (int i = 0; i < 64; ++i) {
        play_frames(1);
        trembled = trembled || obj_b(o, tremble) != 0;
        ASSERT_EQ(obj_b(o, obj::sub_state), 0) << i;
        ASSERT_LE(std::abs(obj_ws(o, obj::x_pixel) - (kCamera + 200)), 3);
    }
    EXPECT_TRUE(trembled);
    obj_pools_init_all();
    players_out();
    player_in_play(0, kCamera + 300, 60);
    const uint32_t l = leaper_at(200, 60);
    a5_ww(kModeFrames, 2);
    play_frames(1);
    EXPECT_EQ(obj_b(l, obj::sub_state), 2);
    play_frames(1);  // the series starts: the first leap's take-off
    EXPECT_EQ(obj_ws(l, obj::vy), 0x0600);
    EXPECT_EQ(obj_ws(l, obj::ay), static_cast<int16_t>(0xFFA0));
}

// The first series has 1 + 2, 3, 4 or 6 leaps by difficulty / 4; then, after
// 120 frames, it hops on without end and never seizes.
TEST_F(Leaper, TheFirstSeriesLengthGrowsWithTheDifficultyThenItHopsOn) {
    struct Case {
        uint16_t difficulty;
        int leaps;
    } cases[] = {{0, 3}, {3, 3}, {4, 4}, {8, 5}, {12, 7}, {15, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        obj_pools_init_all();
        players_out();
        a5_ww(kDifficultyWord, c.difficulty);
        const uint32_t p = player_in_play(0, kCamera + 260, 60);
        obj_set_b(p, 52, 1);  // passes: never seized
        const uint32_t o = leaper_at(200, 60);
        int leaps = 0;
        int16_t vy_before = 0;
        for (int i = 0; i < 2000 && obj_b(o, hopping) == 0; ++i) {
            play_frames(1);
            if (obj_ws(o, obj::vy) == 0x0600 && vy_before != 0x0600) ++leaps;
            vy_before = obj_ws(o, obj::vy);
            // The player keeps ahead of it, the camera with it.
            obj_set_w(p, obj::x_pixel, static_cast<uint16_t>(obj_ws(o, obj::x_pixel) + 60));
            a5_ww(kCameraX, static_cast<uint16_t>(obj_ws(o, obj::x_pixel) - 200));
        }
        EXPECT_EQ(leaps, c.leaps);
        EXPECT_EQ(obj_b(o, hopping), 1);
        EXPECT_EQ(obj_w(o, timer), 120);
        // Hopping: the player no longer passes, yet is never seized.
        obj_set_b(p, 52, 0);
        for (int i = 0; i < 600; ++i) {
            play_frames(1);
            ASSERT_NE(obj_b(o, obj::sub_state), 4);
            obj_set_w(p, obj::x_pixel, obj_w(o, obj::x_pixel));
            a5_ww(kCameraX, static_cast<uint16_t>(obj_ws(o, obj::x_pixel) - 200));
        }
        EXPECT_EQ(obj_b(o, obj::active), 1);
    }
}

// Seized, the player loses one point on the first clinging frame and one
// every 11 frames after it; the drain marks his +94.
TEST_F(Leaper, TheDrainComesOnTheFirstClingingFrameThenEvery11Frames) {
    const uint32_t p = player_in_play(0, kCamera + 260, 60);
    const uint32_t o = leaper_at(200, 60);
    ASSERT_GT(until_clinging(o), 0);
    EXPECT_EQ(obj_l(o, seized), p);
    EXPECT_EQ(obj_ws(p, obj::vitality), 100) << "seized in the air";
    play_frames(1);  // the first clinging frame
    EXPECT_EQ(obj_ws(p, obj::vitality), 99);
    EXPECT_EQ(obj_b(p, 94), 1);
    EXPECT_EQ(obj_ws(o, obj::z_pixel), obj_ws(p, obj::z_pixel) - 1);
    std::vector<int> drains;
    for (int i = 1; i <= 40; ++i) {
        const int16_t before = obj_ws(p, obj::vitality);
        play_frames(1);
        if (obj_ws(p, obj::vitality) < before) drains.push_back(i);
    }
    EXPECT_EQ(drains, (std::vector<int>{11, 22, 33}));
}

// 16 presses, each within 8 frames of the one before, shake it off; it
// falls off and hops from then on. Presses 9 frames apart never do.
TEST_F(Leaper, SixteenQuickPressesShakeItOffAndANinthFramePauseStartsAgain) {
    for (int gap : {8, 9}) {
        SCOPED_TRACE(gap);
        obj_pools_init_all();
        players_out();
        const uint32_t p = player_in_play(1, kCamera + 260, 60);
        const uint32_t o = leaper_at(200, 60);
        ASSERT_GT(until_clinging(o), 0);
        int presses = 0, freed_at = -1;
        for (int i = 0; i < 20 * gap && freed_at < 0; ++i) {
            const bool now = i % gap == 0;
            press(1, now);
            presses += now;
            play_frames(1);
            if (obj_b(o, obj::sub_state2) == 4) freed_at = presses;
        }
        press(1, false);
        EXPECT_EQ(freed_at, gap == 8 ? 16 : -1);
        if (gap == 8) {
            EXPECT_GT(obj_ws(p, obj::vitality), 0);
            for (int i = 0; i < 200 && obj_b(o, obj::sub_state) == 4; ++i) play_frames(1);
            EXPECT_EQ(obj_b(o, obj::sub_state), 0);
            EXPECT_EQ(obj_b(o, hopping), 1);
        }
    }
}

// A drain that takes the last point puts the player in routine 4, sub-state
// 12 and the leaper lets go.
TEST_F(Leaper, ADrainToNoVitalityFellsThePlayerAndItLetsGo) {
    const uint32_t p = player_in_play(0, kCamera + 260, 60);
    obj_set_w(p, obj::vitality, 2);
    const uint32_t o = leaper_at(200, 60);
    ASSERT_GT(until_clinging(o), 0);
    play_frames(1);
    EXPECT_EQ(obj_ws(p, obj::vitality), 1);
    play_frames(11);
    EXPECT_EQ(obj_ws(p, obj::vitality), 0);
    EXPECT_EQ(obj_b(p, obj::routine), 4);
    EXPECT_EQ(obj_b(p, obj::sub_state), 12);
    EXPECT_EQ(obj_b(o, obj::sub_state2), 4) << "letting go";
}

// With no player in play a leap series ends at once: it waits again.
TEST_F(Leaper, WithNoPlayerTheSeriesEndsAtOnce) {
    const uint32_t o = leaper_at(200, 60);
    play_frames(1);
    obj_set_b(o, obj::sub_state, 2);
    obj_set_b(o, obj::sub_state2, 0);
    play_frames(1);
    EXPECT_EQ(obj_b(o, obj::sub_state), 0);
    EXPECT_EQ(obj_b(o, obj::sub_state2), 0) << "waiting again from its start";
    EXPECT_EQ(obj_ws(o, obj::vy), 0) << "no leap";
}

// One blow: knocked back and blinking for 8 frames, then four pieces, the
// striker's report 0x25 and the removal; three hazards at difficulty 12 on
// or when the striker's vitality is full. The capture blows leave an item.
TEST_F(Leaper, OneBlowBreaksItUpOrTurnsItIntoAnItem) {
    struct Case {
        uint8_t kind, code;
        uint16_t difficulty;
        bool full;
        size_t hazards;
    } cases[] = {{1, 0, 0, false, 0}, {1, 0, 12, false, 3}, {1, 0, 0, true, 3}, {6, 4, 0, false, 0}, {6, 5, 0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " " << int(c.code) << " " << c.difficulty);
        obj_pools_init_all();
        players_out();
        score_award_queue_reset();
        a5_ww(kDifficultyWord, c.difficulty);
        const uint32_t striker = player_in_play(2, kCamera + 100, 20);
        obj_set_w(striker, 70, c.full ? 100 : 120);
        const uint32_t o = leaper_at(200, 60);
        play_frames(1);
        for (int i = 0; i < 8 && obj_b(o, obj::routine) == 2; ++i) {
            attack_at(obj_ws(o, obj::x_pixel), 60, c.kind, 1, 2, c.code);
            play_frames(1);
        }
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::routine), 4);
        const bool capture = c.kind == 6;
        if (!capture) {
            EXPECT_EQ(obj_ws(o, obj::vx), static_cast<int16_t>(0x0400)) << "away from the striker";
        }
        play_frames(capture ? 16 : 8);
        EXPECT_EQ(obj_b(o, obj::active), 1);
        play_frames(1);
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(list_f_of_type(4).size(), capture ? 0u : 4u);
        int hazards = 0;
        for (int i = 0; i < 40; ++i) {
            const uint32_t s = a5_address(static_cast<uint16_t>(kListCSlots + i * kObjectBytes));
            hazards += obj_b(s, obj::active) != 0 && obj_w(s, obj::type) == 92;
        }
        EXPECT_EQ(static_cast<size_t>(hazards), c.hazards);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{0x0225});
        if (capture) {
            const uint32_t item = a5_address(kListGSlots + 9 * kObjectBytes);
            EXPECT_EQ(obj_b(item, obj::active), 1);
            EXPECT_EQ(obj_b(item, 54), c.code == 4 ? 0 : 3);
        }
    }
}

}  // namespace
}  // namespace tallowmere_test
