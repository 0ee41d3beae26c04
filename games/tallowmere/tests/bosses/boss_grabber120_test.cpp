// The boss grabbers (list-A type 120) on a body of list-D type 84 that is
// not run: freed when the body's slot is freed or changes type, hidden while
// the body is off the floor and down again once it stands, side 0's one
// title banner (asked for again while list D is full; the ending's fight
// word set by the grabber itself), the hit test's rules and the reactions of
// both sides, the grab's carry and throw with the state bytes 4, 12 (the
// class clamped), the burst's volley and its companion, the defeat's panel
// shown once and both freed off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/tallowmere/data/animations/late_boss_animations.h"
#include "games/tallowmere/program/bosses/groups/boss_grabber120.h"
#include "games/tallowmere/program/bosses/hurling_brute116.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"
#include "games/tallowmere/tests/bosses/late_boss_fixture.h"

namespace tallowmere_test {
namespace {

using namespace grabber120;

constexpr uint16_t kCamera = 640;

class BossGrabber : public LateBossTest {
protected:
    BossGrabber() : LateBossTest(kCamera) {}

public:
    static uint32_t body_make() {
        obj_alloc_d_low();
        const uint32_t b = M68kRegs.A1;
        obj_set_b(b, obj::active, 1);
        obj_set_w(b, obj::type, kBodyType);
        obj_set_w(b, obj::vitality, 500);
        return b;
    }
    static uint32_t grabber_make(uint32_t body, uint8_t s) {
        M68kRegs.A0 = body;
        m68k_set_low_b(M68kRegs.D0, s);
        spawn_a_type120();
        return M68kRegs.A1;
    }
    static void fight_on() { m68k_write_w(message_ended_word(), 1); }
    // A grabber set up and brought to its sub-state `s`, held still, with
    // its side's still frame (as its descent leaves it).
    static uint32_t grabber_in(uint32_t body, uint8_t side_no, uint8_t s) {
        const uint32_t g = grabber_make(body, side_no);
        frame();
        anim_start(g, late_boss_anim_table(kGrabberFirst), side_no);
        obj_set_b(g, obj::sub_state, s);
        obj_set_b(g, step, 0);
        obj_set_l(g, obj::vx, 0);
        obj_set_l(g, obj::vy, 0);
        obj_set_l(g, obj::vz, 0);
        return g;
    }
};

TEST_F(BossGrabber, ItFreesItselfWhenTheBodysSlotIsFreedOrChangesType) {
    for (int how : {0, 1}) {
        SCOPED_TRACE(how);
        obj_pools_init_all();
        const uint32_t b = body_make();
        const uint32_t g0 = grabber_make(b, 0), g1 = grabber_make(b, 1);
        frames(3);
        ASSERT_EQ(obj_b(g0, obj::active) + obj_b(g1, obj::active), 2);
        if (how == 0) obj_set_w(b, obj::type, 36);
        else obj_set_b(b, obj::active, 0);
        frame();
        EXPECT_EQ(obj_b(g0, obj::active), 0);
        EXPECT_EQ(obj_b(g1, obj::active), 0);
    }
}

// While the body's height word is non-zero the grabbers climb out of view
// and then wait at their hiding places; they come down once it is 0.
TEST_F(BossGrabber, WhileTheBodyIsOffTheFloorTheyHideAndComeDownWhenItStands) {
    const uint32_t b = body_make();
    const uint32_t g0 = grabber_in(b, 0, kHover), g1 = grabber_in(b, 1, kHover);
    at(g0, kCamera + 200, 100, 100);
    at(g1, kCamera + 150, 70, 120);
    frames(2);
    obj_set_w(b, body_busy, 1);
    frame();
    EXPECT_EQ(obj_b(g0, obj::sub_state), kHidden);
    EXPECT_EQ(obj_b(g1, obj::sub_state), kHidden);
    const int16_t y0 = obj_ws(g0, obj::y_pixel);
    frames(5);
    EXPECT_GT(obj_ws(g0, obj::y_pixel), y0) << "climbing";
    frames(200);
    EXPECT_EQ(obj_ws(g0, obj::x_pixel), kCamera + 320);
    EXPECT_EQ(obj_ws(g0, obj::y_pixel), 256);
    EXPECT_EQ(obj_ws(g0, obj::z_pixel), 64);
    EXPECT_EQ(obj_ws(g1, obj::x_pixel), kCamera + 128);
    EXPECT_EQ(obj_ws(g1, obj::y_pixel), 129);
    EXPECT_EQ(obj_ws(g1, obj::z_pixel), 128);
    obj_set_w(b, body_busy, 0);
    frame();
    EXPECT_EQ(obj_b(g0, obj::sub_state), kComing);
    EXPECT_EQ(obj_b(g1, obj::sub_state), kComing);
}

// Side 0 arriving while the fight word is clear makes the title banner
// (list-D type 36, message 6); with list D's lower half full it asks again
// while it hovers, and never makes a second. In the ending it sets the word
// itself.
TEST_F(BossGrabber, SideZeroMakesOneBannerAndAsksAgainWhileListDIsFull) {
    for (bool d_full : {false, true}) {
        SCOPED_TRACE(d_full);
        obj_pools_init_all();
        const uint32_t b = body_make();
        std::vector<uint32_t> fill;
        if (d_full) fill = pool_fill(obj_alloc_d_low);
        const uint32_t g = grabber_make(b, 0);
        int f = 0;
        while (obj_b(g, obj::sub_state) <= kComing && f < 300) frame(), ++f;
        ASSERT_LT(f, 300);
        EXPECT_EQ(list_d_of_type(36).size(), d_full ? 0u : 1u);
        if (d_full) {
            frames(10);
            EXPECT_TRUE(list_d_of_type(36).empty());
            M68kRegs.A0 = fill.back();
            obj_free_d_low();
            frame();
        }
        ASSERT_EQ(list_d_of_type(36).size(), 1u);
        EXPECT_EQ(obj_b(list_d_of_type(36)[0], 54), 6);
        // Hidden and down again: no second banner.
        obj_set_w(b, body_busy, 1);
        frames(100);
        obj_set_w(b, body_busy, 0);
        f = 0;
        while (obj_b(g, obj::sub_state) <= kComing && f < 300) frame(), ++f;
        frames(5);
        EXPECT_EQ(list_d_of_type(36).size(), 1u);
    }
    obj_pools_init_all();
    a5_wb(kEndingFlag, 1);
    const uint32_t b = body_make();
    const uint32_t g = grabber_make(b, 0);
    int f = 0;
    while (obj_b(g, obj::sub_state) <= kComing && f < 300) frame(), ++f;
    EXPECT_TRUE(list_d_of_type(36).empty());
    EXPECT_EQ(m68k_read_w(message_ended_word()), 1);
}

// The hit test: only once the fight word is set, while the body stands, in
// sub-states from 4 on, on one frame in four; a hit hands its vitality and
// hit word to the body.
TEST_F(BossGrabber, ItTakesHitsOnlyInTheFightWhileTheBodyStandsOnOneFrameInFour) {
    player_in_play(1, kCamera, 60);
    const uint32_t b = body_make();
    const uint32_t g = grabber_in(b, 1, kHover);
    at(g, kCamera + 150, 0, 100);
    obj_set_l(g, obj::vy, 0);
    const auto strike = [g] {
        attack_at(obj_ws(g, obj::x_pixel), obj_ws(g, obj::z_pixel), 1, 7, 1);
        obj_set_w(a5_address(kPlayerAttackSlots), obj::y_pixel, static_cast<uint16_t>(obj_ws(g, obj::y_pixel)));
    };
    for (int f = 0; f < 8; ++f) {
        strike();
        at(g, kCamera + 150, 0, 100);
        frame();
    }
    EXPECT_EQ(obj_ws(b, obj::vitality), 500) << "the banner has not finished";
    fight_on();
    int hit_at = -1;
    for (int f = 0; f < 8 && hit_at < 0; ++f) {
        strike();
        at(g, kCamera + 150, 0, 100);
        frame();
        if (obj_ws(b, obj::vitality) != 500) hit_at = f;
    }
    attack_clear();
    ASSERT_GE(hit_at, 0);
    EXPECT_LT(hit_at, 4);
    EXPECT_EQ(obj_ws(b, obj::vitality), 493);
    EXPECT_EQ(obj_w(b, obj::hit_result) & 0x300, 0x100) << "player 2's blow";
    EXPECT_EQ(count_of(ring(kSoundRing), 99), 1);
}

// Side 1, struck lightly, is stunned by the difficulty's time and sways on;
// a heavy blow throws it up out of view. Side 0's light hits add 8 to a
// count that loses 1 a frame: one that brings it to 24 knocks it sideways.
TEST_F(BossGrabber, TheSidesAnswerLightAndHeavyBlowsDifferently) {
    struct Case {
        uint8_t side_no, kind, code, counter;
        bool knocked;
    } cases[] = {{1, 1, 0, 0, false}, {1, 7, 3, 0, true}, {0, 1, 0, 0, false}, {0, 1, 0, 19, true}, {0, 7, 3, 0, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.side_no) << " kind " << int(k.kind) << " counter " << int(k.counter));
        obj_pools_init_all();
        a5_ww(kDifficultyWord, 6);
        player_in_play(0, kCamera, 60);
        fight_on();
        const uint32_t b = body_make();
        const uint32_t g = grabber_in(b, k.side_no, kHover);
        obj_set_b(g, obj::sub_state, 20);  // an unknown sub-state: the choice
        frame();
        obj_set_b(g, obj::sub_state, k.side_no == 0 ? kLunge : kHover);
        obj_set_b(g, step, 0);
        obj_set_b(g, record, 8);  // a lunge toward +Z
        obj_set_w(g, timer, 500);
        obj_set_b(g, counter, k.counter);
        int f = 0;
        while (obj_ws(b, obj::vitality) == 500 && f < 8) {
            at(g, kCamera + 200, 60, 100);
            obj_set_l(g, obj::vx, 0);
            obj_set_l(g, obj::vy, 0);
            obj_set_l(g, obj::vz, 0);
            attack_at(kCamera + 200, 100, k.kind, 7, 0, k.code);
            obj_set_w(a5_address(kPlayerAttackSlots), obj::y_pixel, 60);
            frame(), ++f;
        }
        attack_clear();
        ASSERT_NE(obj_ws(b, obj::vitality), 500);
        if (!k.knocked) {
            EXPECT_EQ(obj_b(g, obj::routine), 2);
            EXPECT_EQ(obj_b(g, counter), k.side_no == 1 ? kStunTimes[6] : k.counter + 8);
            continue;
        }
        EXPECT_EQ(obj_b(g, obj::routine), 4);
        EXPECT_EQ(obj_b(g, hit_step), 2);
        if (k.side_no == 1) {
            EXPECT_EQ(obj_ws(g, obj::vy), 1024) << "thrown up";
            f = 0;
            while (obj_b(g, obj::routine) == 4 && f < 200) frame(), ++f;
            EXPECT_EQ(obj_b(g, obj::sub_state), kHover) << "sways again";
        } else {
            EXPECT_EQ(obj_ws(g, obj::vx), 1024);
            EXPECT_EQ(obj_ws(g, obj::ax), -96);
            f = 0;
            while (obj_b(g, obj::routine) == 4 && f < 200) frame(), ++f;
            EXPECT_EQ(obj_b(g, obj::routine), 2);
        }
    }
}

// The grab: within 6 of the hand (X + 16) and the depth, at the height of
// the player plus his class's (classes past 5 take 5's, 0), the player is
// held (bytes 4, 4, 0, 0), carried 16 ahead and his class height below, and
// thrown at camera X + 160: bytes 4, 12, 0, 0, struck away, damage of attack
// entry 70 less his defence.
TEST_F(BossGrabber, TheGrabCarriesThePlayerAndThrowsHimWithStateBytes4And12) {
    struct Case {
        uint8_t cls;
        int16_t height;
    } cases[] = {{3, 32}, {5, 0}, {7, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(int(k.cls));
        obj_pools_init_all();
        players_out();
        sound_ring_reset();
        const uint32_t b = body_make();
        const uint32_t g = grabber_in(b, 1, kGrab);
        const uint32_t p = player_in_play(0, kCamera + 276, 100);
        obj_set_b(p, 54, k.cls);
        obj_set_w(p, 68, 3);
        at(g, kCamera + 260, k.height, 100);
        obj_set_b(g, step, 4);
        obj_set_b(g, counter, 5);  // re-aiming: it does not move this frame
        obj_set_b(g, obj::flip, 0);
        frame();
        ASSERT_EQ(obj_b(g, step), 6) << "grabbed";
        EXPECT_EQ(obj_l(g, held), p);
        EXPECT_EQ(obj_l(p, 88), g);
        EXPECT_EQ(obj_b(p, obj::routine), 4);
        EXPECT_EQ(obj_b(p, obj::sub_state), 4);
        EXPECT_EQ(count_of(ring(kSoundRing), 48), 1);
        int f = 0;
        while (obj_b(p, obj::sub_state) == 4 && f < 200) {
            frame(), ++f;
            if (obj_b(p, obj::sub_state) != 4) break;
            EXPECT_EQ(obj_ws(p, obj::x_pixel), obj_ws(g, obj::x_pixel) + 16) << f;
            EXPECT_EQ(obj_ws(p, obj::y_pixel), obj_ws(g, obj::y_pixel) - k.height) << f;
            EXPECT_EQ(obj_ws(p, obj::z_pixel), obj_ws(g, obj::z_pixel) + 1) << f;
        }
        EXPECT_LE(obj_ws(g, obj::x_pixel), kCamera + 160);
        EXPECT_EQ(obj_b(p, obj::routine), 4);
        EXPECT_EQ(obj_b(p, obj::sub_state), 12);
        EXPECT_EQ(obj_b(p, obj::sub_state2), 0);
        EXPECT_EQ(obj_b(p, obj::sub_state3), 0);
        EXPECT_EQ(obj_b(p, 79), 1);
        EXPECT_EQ(obj_ws(p, obj::vy), 512);
        EXPECT_EQ(obj_ws(p, obj::vitality), 100 - (obj_ws(g, obj::attack) - 3));
        EXPECT_EQ(obj_ws(g, obj::attack), kAttackTable[70 * 24]);
        EXPECT_EQ(count_of(ring(kSoundRing), 50), 1);
    }
}

// A grabber that leaves its grab otherwise than by the throw (here the body
// leaves the floor while it carries) lets the held player go.
TEST_F(BossGrabber, AGrabberThatHidesWhileCarryingLetsThePlayerGo) {
    const uint32_t b = body_make();
    const uint32_t g = grabber_in(b, 1, kGrab);
    const uint32_t p = player_in_play(0, kCamera + 276, 100);
    obj_set_b(p, 54, 5);
    at(g, kCamera + 260, 0, 100);
    obj_set_b(g, step, 4);
    obj_set_b(g, counter, 5);
    frame();
    ASSERT_EQ(obj_b(g, step), 6);
    ASSERT_EQ(obj_b(p, obj::sub_state), 4);
    obj_set_w(b, body_busy, 1);
    frame();
    EXPECT_EQ(obj_b(g, obj::sub_state), kHidden);
    EXPECT_EQ(obj_b(p, obj::routine), 2);
    EXPECT_EQ(obj_l(p, 88), 0u);
}

// The burst: started with a timer (a player in line far away) it fires four
// shots on the volley frames, 11 frames apart, toward 24, 28, 20 and 24;
// with timer 0 it makes the list-C companion (type 52) instead.
TEST_F(BossGrabber, TheBurstFiresAVolleyOfFourOrMakesItsCompanion) {
    for (uint16_t t : {1, 0}) {
        SCOPED_TRACE(t);
        obj_pools_init_all();
        fight_on();
        const uint32_t b = body_make();
        const uint32_t g = grabber_in(b, 0, kSweep);
        at(g, kCamera + 200, 60, 100);
        obj_set_w(g, timer, t);
        std::vector<int> shot_frames;
        std::vector<uint8_t> directions;
        std::vector<uint32_t> seen;
        for (int f = 0; f < 200 && obj_b(g, obj::sub_state) == kSweep; ++f) {
            frame();  // list A only: the shots stay where they were made
            for (uint32_t s : list_c_of_type(60)) {
                if (std::find(seen.begin(), seen.end(), s) != seen.end()) continue;
                seen.push_back(s);
                shot_frames.push_back(f);
                directions.push_back(obj_b(s, obj::direction));
            }
        }
        EXPECT_EQ(list_c_of_type(52).size(), t == 0 ? 1u : 0u);
        if (t == 0) {
            EXPECT_TRUE(shot_frames.empty());
            continue;
        }
        ASSERT_EQ(shot_frames.size(), 4u);
        for (size_t k = 1; k < 4; ++k) EXPECT_EQ(shot_frames[k] - shot_frames[k - 1], 11);
        EXPECT_EQ(directions, (std::vector<uint8_t>{24, 28, 20, 24}));
        EXPECT_EQ(obj_b(g, obj::sub_state), kChoosing);
        EXPECT_EQ(obj_b(g, cool_down), 100 - 1) << "then it chooses again, after its cool-down";
    }
}

// At the boss's defeat (vitality 0, the body off the floor) side 0 shows the
// stage-clear panel, and both grabbers are freed once out of view.
TEST_F(BossGrabber, AtTheDefeatSideZeroShowsThePanelOnceAndBothLeave) {
    const uint32_t b = body_make();
    const uint32_t g0 = grabber_in(b, 0, kHover), g1 = grabber_in(b, 1, kHover);
    at(g0, kCamera + 200, 100, 100);
    at(g1, kCamera + 150, 70, 120);
    frames(2);
    obj_set_w(b, obj::vitality, 0);
    obj_set_w(b, body_busy, 1);
    int f = 0;
    while ((obj_b(g0, obj::active) != 0 || obj_b(g1, obj::active) != 0) && f < 400) frame(), ++f;
    EXPECT_LT(f, 400);
    EXPECT_TRUE(panel_shown());
}

}  // namespace
}  // namespace tallowmere_test
