// The stomping boss (list-A type 104) with its two limbs (list-B type 28):
// the entrance showing off limb 2 then limb 1 (with list B short of two
// slots: neither taken, asked for again, the wait bounded), the move choice
// from its table, the hops and jumps, the limb orders (a missing limb neither
// ordered nor awaited), the leap toward the centre with its three strikes,
// the hits with the flash, the steady frames and the freeze, the stagger, the
// idle without players, the defeat (in view and from outside it, with lists D
// and F full) and the limbs flying off.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "games/tallowmere/data/animations/heavy_boss_animations.h"
#include "games/tallowmere/program/bosses/boss_kit.h"
#include "games/tallowmere/program/bosses/stomping_boss104.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/animation.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/program/parts/parts.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/bosses/heavy_boss_fixture.h"

namespace tallowmere_test {
namespace {

using namespace stomper;

constexpr int16_t kCam = 1000, kCentre = kCam + 192;

class Stomper : public HeavyBossTest {
protected:
    void SetUp() override {
        HeavyBossTest::SetUp();
        a5_ww(kCameraX, kCam);
        a5_ww(kCameraY, 0);
        a5_wb(kStageNumber, 13);
        a5_wb(kTimerFreeze, 0);
        for (uint32_t flag : {kImageIntroFlag20, kImageIntroFlag100}) m68k_write_w(image_address(flag), 0);
    }

public:
    // Lists A and B, as the play frame runs them.
    static void frame_ab() {
        draw_lists_reset_all();
        objects_run();
        objects_run_b();
        a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
    }
    // A boss in a cleared slot of list A's lower half at (x, 0, z), standing
    // in mode 4 for `frames` frames: hit flags 3, vitality 1000, no limbs.
    static uint32_t boss_standing(int16_t x, int16_t z, uint8_t frames = 250) {
        obj_alloc_a_low();
        const uint32_t b = M68kRegs.A1;
        std::memset(m68k_host(b), 0, kObjectBytes);
        obj_set_b(b, obj::active, 1);
        obj_set_w(b, obj::type, kType);
        obj_set_w(b, obj::vitality, 1000);
        obj_set_b(b, obj::draw_flags, 2);
        place(b, x, 0, z);
        stand_for(b, frames);
        return b;
    }
    static void stand_for(uint32_t b, uint8_t frames) {
        obj_set_b(b, obj::routine, 2);
        obj_set_b(b, obj::sub_state, 2);
        obj_set_b(b, mode, 4);
        obj_set_b(b, timer, frames);
        obj_set_b(b, obj::hit_flags, 3);
        anim_start(b, heavy_boss_anim_table(kStomperStand), 0);
    }
    // Mode `m` with variant `v` from its start on the next frame.
    static void mode_next(uint32_t b, uint8_t m, uint8_t v) {
        obj_set_b(b, mode, m);
        obj_set_b(b, variant, v);
        obj_set_b(b, obj::sub_state, 0);
    }
    // Two limbs made as the entrance makes them, out of entrance mode.
    static void limbs_give(uint32_t b) {
        for (auto [field, side] : {std::pair<uint32_t, uint8_t>{limb1, 0}, {limb2, 2}}) {
            obj_alloc_b();
            const uint32_t l = M68kRegs.A1;
            obj_set_b(l, obj::active, 1);
            obj_set_w(l, obj::type, kLimbType);
            obj_set_b(l, part::side, side);
            obj_set_l(l, part::parent2, b);
            obj_set_l(b, field, l);
        }
        frame_ab();  // the limbs' set-up
    }
    // Frames of lists A and B until `done` holds (at most `most`); the frames run.
    static int ab_until(const std::function<bool()>& done, int most) {
        int n = 0;
        while (!done() && n < most) frame_ab(), ++n;
        return n;
    }
    static uint32_t limb(uint32_t b, uint32_t field) { return obj_l(b, field); }
    static bool armed(uint32_t b, uint32_t field) { return obj_b(limb(b, field), part::armed) != 0; }
};

// The entrance: the boss bytes, sound 6, its vitality (entry 17) on the
// gauge, both limbs in entrance mode (+54 = 0 and 2, +112 the boss); limb 2
// is ordered after 16 frames, limb 1 64 frames after limb 2 has cleared its
// flag; 60 frames after limb 1 has cleared its flag both leave entrance mode
// and the leap toward the centre starts. The two intro words are set on the
// entrance's 20th and 100th frames.
TEST_F(Stomper, TheEntranceShowsOffLimbTwoThenLimbOneAndEndsInTheLeap) {
    const uint32_t p = player_in_play(0, kCam + 100, 96);
    sound_ring_reset();
    const uint32_t b = spawn_a(kType, 0, kCam + 250, 96);
    frame_ab();
    EXPECT_EQ(a5_b(kBossFight), 1);
    EXPECT_EQ(a5_b(kCameraMode), 1);
    EXPECT_EQ(obj_b(b, obj::palette), 30);
    EXPECT_EQ(count_of(ring(kSoundRing), 6), 1);
    EXPECT_EQ(obj_ws(b, obj::vitality), 448) << "our row of entry 17, one player, difficulty 0";
    EXPECT_EQ(g_vitality_bar_step, 448 / 8);
    const std::vector<uint32_t> limbs = list_b_of_type(kLimbType);
    ASSERT_EQ(limbs.size(), 2u);
    EXPECT_EQ(obj_b(limb(b, limb1), part::side), 0);
    EXPECT_EQ(obj_b(limb(b, limb2), part::side), 2);
    for (uint32_t field : {limb1, limb2}) {
        EXPECT_EQ(obj_b(limb(b, field), part::no_contact), 1);
        EXPECT_EQ(obj_l(limb(b, field), part::parent2), b);
    }
    int n = 1, two_armed = 0, two_cleared = 0, one_armed = 0, one_cleared = 0, fighting = 0, flag20 = 0, flag100 = 0;
    while (n < 600 && fighting == 0) {
        frame_ab();
        ++n;
        if (two_armed == 0 && armed(b, limb2)) two_armed = n;
        if (two_armed != 0 && two_cleared == 0 && !armed(b, limb2)) two_cleared = n;
        if (one_armed == 0 && armed(b, limb1)) one_armed = n;
        if (one_armed != 0 && one_cleared == 0 && !armed(b, limb1)) one_cleared = n;
        if (flag20 == 0 && m68k_read_w(image_address(kImageIntroFlag20)) == 1) flag20 = n;
        if (flag100 == 0 && m68k_read_w(image_address(kImageIntroFlag100)) == 1) flag100 = n;
        if (obj_b(b, obj::routine) == 2) fighting = n;
        if (one_cleared == 0) {
            EXPECT_EQ(obj_b(limb(b, limb1), part::no_contact), 1);
        }
    }
    EXPECT_EQ(two_armed, 17);
    ASSERT_GT(two_cleared, two_armed);
    EXPECT_EQ(one_armed, two_cleared + 65) << "seen the next frame, then 64";
    ASSERT_GT(one_cleared, one_armed);
    EXPECT_EQ(fighting, one_cleared + 61) << "seen the next frame, then 60";
    EXPECT_EQ(flag20, 20);
    EXPECT_EQ(flag100, 100);
    for (uint32_t field : {limb1, limb2}) EXPECT_EQ(obj_b(limb(b, field), part::no_contact), 0);
    EXPECT_EQ(obj_b(b, mode), 6);
    EXPECT_EQ(obj_l(b, target), p);
    EXPECT_EQ(obj_b(b, obj::flip), 0) << "the player stands left of it";
}

// With list B short of two slots the entrance takes neither and asks again
// each frame; a second free slot brings both. A list B that stays full holds
// it 600 frames; then it goes on without limbs, orders none, waits for none,
// and fights.
TEST_F(Stomper, WithListBShortOfTwoSlotsItTakesNeitherAsksAgainAndItsWaitIsBounded) {
    player_in_play(0, kCam + 100, 96);
    std::vector<uint32_t> taken = take_all(obj_alloc_b);
    M68kRegs.A0 = taken.back();
    obj_free_b();
    taken.pop_back();
    const uint32_t b = spawn_a(kType, 0, kCam + 250, 96);
    frames(30);
    EXPECT_EQ(pool_free_slots(kPoolB), 1) << "the one free slot left alone";
    EXPECT_EQ(obj_b(b, limbs_owed), 1);
    EXPECT_EQ(obj_l(b, limb2), 0u);
    M68kRegs.A0 = taken.back();
    obj_free_b();
    taken.pop_back();
    frame();
    EXPECT_EQ(list_b_of_type(kLimbType).size(), 2u);
    EXPECT_EQ(obj_b(b, limbs_owed), 0);
    EXPECT_EQ(obj_b(b, obj::sub_state), 4);

    lists_clear();
    take_all(obj_alloc_b);
    const uint32_t c = spawn_a(kType, 0, kCam + 250, 96);
    frames(600);
    EXPECT_EQ(obj_b(c, obj::sub_state), 1) << "600 frames of asking";
    const int rest = frames_until([&] { return obj_b(c, obj::routine) == 2; }, 400);
    EXPECT_EQ(rest, 1 + 16 + 1 + 64 + 1 + 60) << "the timers alone";
    EXPECT_TRUE(list_b_of_type(kLimbType).empty());
    for (int i = 0; i < 16; ++i) EXPECT_EQ(obj_b(a5_address(kListBSlots) + 128u * i, obj::active), 0);
}

// The move choice: the row by |dx| (72, 112) and dz (9, 17 and the side),
// the column four bits of A5+0x8F16 (stepped by 9041); timer and variant take
// the entry's first byte, codes below 8 walk by motion table B 44 (X negated
// while it faced +X before turning to the target), 8-11 are modes 1-4; a move
// chosen more than 204 from the screen's centre becomes the leap.
TEST_F(Stomper, TheMoveChoiceReadsItsTableByDistanceAndDepth) {
    struct Case {
        int16_t dx, dz;  // boss - target
        uint16_t random;
        uint8_t faced;
        uint8_t timer, mode;
        int16_t vx, vz;
    } cases[] = {
        {-50, 0, 6, 0, 8, 0, 512, 0},        // row 64: 8/2
        {100, 12, 4, 0x20, 8, 0, 512, 0},    // row 192: 8/6, X negated
        {100, 12, 1, 0x20, 8, 0, -512, 0},   // row 192: 8/2, X negated
        {150, -30, 10, 0, 2, 2, 0, 0},       // row 448: 2/9
        {0, 30, 12, 0, 0, 3, 0, 0},          // row 0: 0/10
        {0, -14, 15, 0, 2, 3, 0, 0},         // row 96: 2/10
        {80, 20, 15, 0, 0, 4, 0, 0},         // row 160: 0/11
        {-72, -9, 0, 0x20, 4, 0, -361, 150}, // row 64: 4/1, X negated
        {113, 18, 0, 0, 4, 0, -361, -150},   // row 320: 4/5
        {112, 18, 0, 0, 4, 0, 361, -150},    // row 160: 4/3
        {73, -18, 8, 0, 4, 0, -361, 150},    // row 288: 4/7
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << " " << c.dz << " " << c.random);
        lists_clear();
        players_out();
        const uint32_t b = boss_standing(kCentre, 96, 1);
        player_in_play(0, static_cast<int16_t>(kCentre - c.dx), static_cast<int16_t>(96 - c.dz));
        obj_set_b(b, obj::flip, c.faced);
        a5_ww(kRandom16, c.random);
        frame();
        EXPECT_EQ(a5_rw(kRandom16), static_cast<uint16_t>(c.random + 9041));
        EXPECT_EQ(obj_b(b, timer), c.timer);
        EXPECT_EQ(obj_b(b, variant), c.timer);
        EXPECT_EQ(obj_b(b, mode), c.mode);
        if (c.mode == 0) {
            EXPECT_EQ(obj_ws(b, obj::vx), c.vx);
            EXPECT_EQ(obj_ws(b, obj::vz), c.vz);
        }
        EXPECT_EQ(obj_b(b, obj::flip), c.dx < 0 ? 0x20 : 0) << "turned to the target";
    }
    // Far from the centre every move becomes the leap.
    for (int16_t off : {-205, 205}) {
        lists_clear();
        players_out();
        const uint32_t b = boss_standing(static_cast<int16_t>(kCentre + off), 96, 1);
        player_in_play(0, static_cast<int16_t>(kCentre + off - 50), 96);
        a5_ww(kRandom16, 6);
        frame();
        EXPECT_EQ(obj_b(b, mode), 6) << off;
    }
    lists_clear();
    players_out();
    const uint32_t b = boss_standing(static_cast<int16_t>(kCentre + 204), 96, 1);
    player_in_play(0, static_cast<int16_t>(kCentre + 154), 96);
    a5_ww(kRandom16, 6);
    frame();
    EXPECT_EQ(obj_b(b, mode), 0) << "204 away still walks";
}

// Hops and jumps: the speeds by mode, variant, facing and (for the big jump
// forward) the difficulty's mask; 16 frames of crouch, the flight, a landing
// with sound 69 and the shake only for +97 = 0, the ground dust (four list-F
// type-24 objects) at the landing and whenever the 32-frame wait's value AND
// 7 becomes 0, then the next choice.
TEST_F(Stomper, HopsAndJumpsTakeTheirSpeedsAndHeavyLandingsShakeTheScreen) {
    struct Case {
        uint8_t mode, variant, facing;
        uint16_t difficulty, random;
        int16_t vy, vx;
        bool heavy;
    } cases[] = {
        {1, 0, 0x20, 0, 0, 1152, -640, true},  {1, 2, 0, 0, 0, 560, 640, false},
        {2, 0, 0x20, 0, 10, 1152, 768, true},  {2, 0, 0x20, 0, 9, 560, 640, true},
        {2, 0, 0, 14, 0, 560, -640, true},     {2, 0, 0, 15, 1, 1152, -768, true},
        {2, 4, 0, 0, 0, 560, -640, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.mode) << " " << int(c.variant) << " " << c.difficulty);
        lists_clear();
        players_out();
        player_in_play(0, kCentre - 60, 96);
        sound_ring_reset();
        a5_ww(kCountdown, 0);
        a5_ww(kDifficultyWord, c.difficulty);
        a5_ww(kRandom16, c.random);
        const uint32_t b = boss_standing(kCentre, 96);
        obj_set_b(b, obj::flip, c.facing);
        mode_next(b, c.mode, c.variant);
        frame();
        EXPECT_EQ(obj_ws(b, obj::vy), c.vy);
        EXPECT_EQ(obj_ws(b, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(b, obj::ay), -48);
        EXPECT_EQ(obj_b(b, obj::shadow), 5);
        frames(16);
        EXPECT_EQ(obj_ws(b, obj::x_pixel), kCentre) << "the crouch";
        frames_until([&] { return obj_b(b, obj::sub_state) == 6; }, 200);
        EXPECT_EQ(obj_ws(b, obj::y_pixel), 0);
        EXPECT_EQ(obj_b(b, obj::shadow), 0);
        EXPECT_EQ(count_of(ring(kSoundRing), 69), c.heavy ? 1 : 0);
        EXPECT_EQ(a5_rw(kCountdown), c.heavy ? 4 : 0);
        EXPECT_EQ(list_f_of_type(24).size(), 4u);
        const int wait = frames_until([&] { return obj_b(b, obj::sub_state) != 6; }, 100);
        EXPECT_EQ(wait, 32);
        EXPECT_EQ(list_f_of_type(24).size(), 16u) << "again at 24, 16 and 8";
    }
}

// Limb orders: order set 0 orders limb 1, 2 limb 2, 4 both (strike words
// 0), 16 frames after the start with sound 78; the boss waits until the
// limb (for both: limb 1) has cleared its flag. A limb whose slot another
// object took is neither ordered nor waited for.
TEST_F(Stomper, LimbOrdersWaitForTheLimbAndAMissingLimbIsNeitherOrderedNorAwaited) {
    struct Case {
        uint8_t set;
        bool one, two;
    } cases[] = {{0, true, false}, {2, false, true}, {4, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.set));
        lists_clear();
        players_out();
        player_in_play(0, kCentre - 60, 96);
        const uint32_t b = boss_standing(kCentre, 96);
        limbs_give(b);
        for (uint32_t field : {limb1, limb2}) obj_set_w(limb(b, field), part::attack_number, 6);
        sound_ring_reset();
        mode_next(b, 3, c.set);
        frame_ab();
        EXPECT_EQ(ab_until([&] { return armed(b, c.one ? limb1 : limb2); }, 40), 16);
        EXPECT_EQ(obj_b(b, timer), 0);
        EXPECT_EQ(armed(b, limb1), c.one);
        EXPECT_EQ(armed(b, limb2), c.two);
        EXPECT_EQ(count_of(ring(kSoundRing), 78), 1);
        EXPECT_EQ(obj_w(limb(b, limb1), part::attack_number), c.one ? 0 : 6);
        EXPECT_EQ(obj_w(limb(b, limb2), part::attack_number), c.two ? 0 : 6);
        const uint32_t waited = c.one ? limb1 : limb2;
        int cleared = 0, left = 0;
        for (int n = 1; n < 60 && left == 0; ++n) {
            frame_ab();
            if (cleared == 0 && !armed(b, waited)) cleared = n;
            if (obj_b(b, obj::sub_state) != 4 || obj_b(b, mode) != 3) left = n;
        }
        EXPECT_GT(cleared, 0);
        EXPECT_EQ(left, cleared + 1);
    }
    // Limb 2's slot taken by another part, or by a limb of another parent:
    // not written, not waited for.
    for (bool retyped : {true, false}) {
        SCOPED_TRACE(retyped);
        lists_clear();
        player_in_play(0, kCentre - 60, 96);
        const uint32_t b = boss_standing(kCentre, 96);
        limbs_give(b);
        const uint32_t other = limb(b, limb2);
        if (retyped) obj_set_w(other, obj::type, 12);
        else obj_set_l(other, part::parent2, a5_address(kListASlots) + 31u * kObjectBytes);
        mode_next(b, 3, 2);
        for (int n = 0; n < 17; ++n) frame();
        EXPECT_EQ(obj_b(other, part::armed), 0);
        EXPECT_EQ(obj_b(b, obj::sub_state), 4);
        frame();
        EXPECT_FALSE(obj_b(b, obj::sub_state) == 4 && obj_b(b, mode) == 3) << "no wait";
    }
}

// The leap toward the centre: speeds 1280 up (acceleration -40), 1408 toward
// the centre, depth 64 toward camera Y + 84; the landing sounds 69 and shakes;
// 16 frames later the three strikes begin facing the target: three orders to
// both limbs with strike words 2, 4, 6, each after 16 frames and limb 1's
// clearing; then a walk of 24 frames in direction A5+0x8F1A AND 7.
TEST_F(Stomper, TheLeapTowardTheCentreEndsInThreeStrikesThenAWalk) {
    const uint32_t p = player_in_play(0, kCam + 300, 40);
    const uint32_t b = boss_standing(kCam + 420, 96);
    limbs_give(b);
    sound_ring_reset();
    mode_next(b, 6, 0);
    frame_ab();
    EXPECT_EQ(obj_ws(b, obj::vy), 1280);
    EXPECT_EQ(obj_ws(b, obj::ay), -40);
    EXPECT_EQ(obj_ws(b, obj::vx), -1408);
    EXPECT_EQ(obj_ws(b, obj::vz), -64) << "depth 96 lies past camera Y + 84";
    EXPECT_EQ(obj_b(b, obj::flip), 0);
    ab_until([&] { return obj_b(b, obj::sub_state) == 6; }, 200);
    EXPECT_EQ(count_of(ring(kSoundRing), 69), 1);
    EXPECT_EQ(a5_rw(kCountdown), 4);
    EXPECT_EQ(ab_until([&] { return obj_b(b, mode) == 3; }, 100), 16);
    EXPECT_EQ(obj_b(b, variant), 6);
    EXPECT_EQ(obj_b(b, obj::sub_state), 8);
    EXPECT_EQ(obj_b(b, obj::flip), obj_ws(p, obj::x_pixel) > obj_ws(b, obj::x_pixel) ? 0x20 : 0);
    std::vector<uint16_t> strikes;
    for (int n = 0; n < 300 && obj_b(b, mode) == 3; ++n) {
        const bool before = armed(b, limb1);
        frame_ab();
        if (!before && armed(b, limb1)) {
            EXPECT_TRUE(armed(b, limb2));
            EXPECT_EQ(obj_w(limb(b, limb2), part::attack_number), obj_w(limb(b, limb1), part::attack_number));
            strikes.push_back(obj_w(limb(b, limb1), part::attack_number));
        }
    }
    EXPECT_EQ(strikes, (std::vector<uint16_t>{2, 4, 6}));
    EXPECT_EQ(count_of(ring(kSoundRing), 78), 3);
    // The leap left it near the centre: the walk goes on.
    EXPECT_EQ(obj_b(b, mode), 0);
    EXPECT_EQ(obj_b(b, timer), 24);
}

// The three strikes' hop back: 512 up, 640 away from the facing, a light
// landing (no sound 69) and 16 frames before the first order.
TEST_F(Stomper, TheThreeStrikesBeginWithALightHopBack) {
    player_in_play(0, kCentre + 60, 96);
    const uint32_t b = boss_standing(kCentre, 96);
    obj_set_b(b, obj::flip, 0x20);
    sound_ring_reset();
    mode_next(b, 3, 6);
    frame();
    EXPECT_EQ(obj_ws(b, obj::vy), 512);
    EXPECT_EQ(obj_ws(b, obj::vx), -640);
    frames_until([&] { return obj_b(b, obj::sub_state) == 6; }, 200);
    EXPECT_EQ(count_of(ring(kSoundRing), 69), 0);
    EXPECT_EQ(list_f_of_type(24).size(), 4u);
    EXPECT_EQ(frames_until([&] { return obj_b(b, obj::sub_state) == 8; }, 100), 16);
}

// Hits: a blow counts only when the three-frame flash has run out; on a frame
// whose animation word's low byte is 2 it costs vitality and flashes but does
// not stagger; the freeze holds the moves but not the hits; in mode 3 the
// flash turns it to the striker and pushes it 4 pixels a frame away.
TEST_F(Stomper, BlowsCountOnlyAfterTheFlashAndSteadyFramesAndTheFreezeDoNotStagger) {
    player_in_play(0, kCentre - 80, 96);
    const uint32_t b = boss_standing(kCentre, 96);
    a5_wb(kFreezeByte, 1);
    obj_set_b(b, mode, 3);
    anim_start(b, heavy_boss_anim_table(kStomperLanding), 0);
    sound_ring_reset();
    std::vector<int16_t> vitality;
    for (int n = 0; n < 9; ++n) {
        attack_at(obj_ws(b, obj::x_pixel), 96, 1, 5, 0);
        frame();
        vitality.push_back(obj_ws(b, obj::vitality));
        EXPECT_TRUE(drawn(b));
    }
    attack_clear();
    EXPECT_EQ(vitality, (std::vector<int16_t>{995, 995, 995, 995, 990, 990, 990, 990, 985}));
    EXPECT_EQ(obj_b(b, obj::routine), 2) << "steady frames";
    EXPECT_EQ(obj_b(b, obj::sub_state), 2) << "frozen";
    EXPECT_EQ(count_of(ring(kSoundRing), 99), 3);
    EXPECT_EQ(obj_b(b, obj::flip), 0) << "the striker stands left";
    EXPECT_EQ(obj_ws(b, obj::x_pixel), kCentre + 6 * 4) << "pushed away on the flash's frames";
    frame();
    EXPECT_EQ(obj_b(b, obj::draw_flags), 3);
    frames(3);
    EXPECT_EQ(obj_b(b, obj::draw_flags), 2);
    a5_wb(kFreezeByte, 0);
    anim_start(b, heavy_boss_anim_table(kStomperStand), 0);
    stand_for(b, 200);
    ASSERT_TRUE(strike(b, 5));
    EXPECT_EQ(obj_b(b, obj::routine), 4);
    EXPECT_EQ(obj_b(b, obj::sub_state), 0) << "the stagger";
}

// The stagger: 448 up (acceleration -32), motion table A 31 in the direction
// of the table at four bits of A5+0x8F16, +8 and facing +X when the striker
// stands right of it; on landing 12 frames with a list-F type-20 dust on the
// even ones, then the fight again with a new choice.
TEST_F(Stomper, TheStaggerSlidesAwayFromTheStrikerAndLies12Frames) {
    struct Case {
        uint16_t random;
        int16_t striker_dx;
        uint8_t direction, facing;
        int16_t vx, vz;
    } cases[] = {{0, -80, 3, 0, 472, 195}, {7, 80, 12, 0x20, -512, 0}, {15, 80, 13, 0x20, -472, 195}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.random);
        lists_clear();
        players_out();
        const uint32_t p = player_in_play(0, static_cast<int16_t>(kCentre + c.striker_dx), 96);
        const uint32_t b = boss_standing(kCentre, 96);
        obj_set_l(b, striker, p);
        a5_ww(kRandom16, c.random);
        obj_set_b(b, obj::routine, 4);
        obj_set_b(b, obj::sub_state, 0);
        obj_set_b(b, obj::sub_state2, 0);
        frame();
        EXPECT_EQ(obj_b(b, obj::direction), c.direction);
        EXPECT_EQ(obj_b(b, obj::flip), c.facing);
        EXPECT_EQ(obj_ws(b, obj::vx), c.vx);
        EXPECT_EQ(obj_ws(b, obj::vz), c.vz);
        EXPECT_EQ(obj_ws(b, obj::vy), 448);
        EXPECT_EQ(obj_ws(b, obj::ay), -32);
        frames_until([&] { return obj_b(b, obj::sub_state2) == 4; }, 100);
        EXPECT_EQ(obj_ws(b, obj::y_pixel), 0);
        EXPECT_EQ(frames_until([&] { return obj_b(b, obj::routine) == 2; }, 100), 12);
        EXPECT_EQ(list_f_of_type(20).size(), 5u) << "timer 10, 8, 6, 4, 2";
    }
}

// With no player active it idles in mode 5, animating in place, and chooses
// a move on the frame a player joins.
TEST_F(Stomper, WithNoPlayerItIdlesUntilOneJoins) {
    players_out();
    const uint32_t b = boss_standing(kCentre, 96, 1);
    frame();
    EXPECT_EQ(obj_b(b, mode), 5);
    frames(50);
    EXPECT_EQ(obj_b(b, mode), 5);
    EXPECT_EQ(obj_ws(b, obj::x_pixel), kCentre);
    const uint32_t p = player_in_play(0, kCentre + 50, 96);
    frame();
    EXPECT_NE(obj_b(b, mode), 5);
    EXPECT_EQ(obj_l(b, target), p);
    EXPECT_EQ(obj_b(b, obj::flip), 0x20);
}

// The defeat: the boss-defeated byte; flung 1024 up (acceleration -24) and
// 192 away from the striker with sound 52 in the pose that sends its limbs
// flying; the panel on its 16th frame; a bounce of 640 with sound 56; on the
// second landing sound 56, the reward group (list-F type 212); 32 frames
// later the crate (list-D type 32, waiting while list D is full); 120 frames
// drawn while bit 1 of the timer is set; then it is freed. Its flight stops
// along X 176 from the screen's centre. With list F full it makes no dust
// and no items and still ends.
TEST_F(Stomper, TheDefeatIsFlungAwayBouncesDropsTheCrateBlinksAndEnds) {
    struct Case {
        bool d_full, f_full;
        int16_t x_off;
    } cases[] = {{false, false, 0}, {true, false, 0}, {false, true, 170}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d_full << c.f_full);
        lists_clear();
        players_out();
        panel_reset();
        a5_wb(kTimerFreeze, 0);
        player_in_play(0, kCentre - 60, 96);
        const uint32_t b = boss_standing(static_cast<int16_t>(kCentre + c.x_off), 96);
        limbs_give(b);
        std::vector<uint32_t> d;
        if (c.d_full) {
            d = take_all(obj_alloc_d_low);
            for (uint32_t s : take_all(obj_alloc_d_high)) d.push_back(s);
        }
        if (c.f_full) take_all(obj_alloc_f);
        sound_ring_reset();
        obj_set_w(b, obj::vitality, 5);
        ASSERT_TRUE(strike(b, 5));
        ASSERT_EQ(obj_b(b, obj::routine), 4);
        ASSERT_EQ(obj_b(b, obj::sub_state), 2);
        frame_ab();
        EXPECT_EQ(a5_b(kTimerFreeze), 1);
        frame_ab();
        EXPECT_EQ(obj_ws(b, obj::vy), 1024);
        EXPECT_EQ(obj_ws(b, obj::vx), 192) << "away from the striker on its left";
        EXPECT_EQ(count_of(ring(kSoundRing), 52), 1);
        frame_ab();
        for (uint32_t field : {limb1, limb2}) EXPECT_EQ(obj_b(limb(b, field), obj::routine), 4) << "flying off";
        frames(14);
        EXPECT_EQ(panel_runs(), 0);
        frame();
        EXPECT_EQ(panel_runs(), 1) << "the 16th frame of the flight";
        frames_until([&] { return obj_b(b, obj::sub_state2) == 12; }, 200);
        if (c.x_off != 0) {
            EXPECT_EQ(obj_ws(b, obj::x_pixel), kCentre + 177);
        } else {
            EXPECT_LT(obj_ws(b, obj::x_pixel), kCentre + 176);
        }
        EXPECT_EQ(obj_ws(b, obj::vy), 640);
        EXPECT_EQ(count_of(ring(kSoundRing), 56), 1);
        frames_until([&] { return obj_b(b, obj::sub_state2) == 14; }, 200);
        EXPECT_EQ(count_of(ring(kSoundRing), 56), 2);
        EXPECT_EQ(list_f_of_type(212).empty(), c.f_full);
        EXPECT_EQ(list_f_of_type(24).empty(), c.f_full);
        frames(31);
        EXPECT_TRUE(list_d_of_type(32).empty());
        frame();
        if (c.d_full) {
            frames(20);
            EXPECT_EQ(obj_b(b, obj::sub_state2), 14) << "the crate waits";
            EXPECT_TRUE(list_d_of_type(32).empty());
            M68kRegs.A0 = d.back();
            obj_free_d();
            frame();
        }
        ASSERT_EQ(list_d_of_type(32).size(), 1u);
        EXPECT_EQ(obj_b(b, obj::sub_state2), 16);
        int shown = 0;
        for (int n = 0; n < 120; ++n) frame(), shown += drawn(b);
        EXPECT_EQ(shown, 60);
        EXPECT_EQ(obj_b(b, obj::routine), 6);
        frame();
        EXPECT_EQ(obj_b(b, obj::active), 0);
    }
}

// Defeated outside the view it first leaps back in: 1024 up, 704 toward the
// centre, 16 frames of crouch, the flight, 16 frames on the floor; then it is
// flung as in the view.
TEST_F(Stomper, DefeatedOutsideTheViewItLeapsBackInBeforeItIsFlung) {
    for (int16_t x : {static_cast<int16_t>(kCam - 40), static_cast<int16_t>(kCam + 430)}) {
        SCOPED_TRACE(x);
        lists_clear();
        players_out();
        const uint32_t p = player_in_play(0, kCentre, 96);
        const uint32_t b = boss_standing(x, 96);
        obj_set_l(b, striker, p);
        obj_set_w(b, obj::vitality, 0);
        obj_set_b(b, obj::routine, 4);
        obj_set_b(b, obj::sub_state, 2);
        obj_set_b(b, obj::sub_state2, 0);
        frame();
        const bool rightward = x < kCentre;
        EXPECT_EQ(obj_b(b, obj::sub_state2), 2);
        EXPECT_EQ(obj_ws(b, obj::vy), 1024);
        EXPECT_EQ(obj_ws(b, obj::ay), -24);
        EXPECT_EQ(obj_ws(b, obj::vx), rightward ? 704 : -704);
        EXPECT_EQ(obj_b(b, obj::flip), rightward ? 0x20 : 0);
        EXPECT_EQ(frames_until([&] { return obj_b(b, obj::sub_state2) == 4; }, 50), 16);
        frames_until([&] { return obj_b(b, obj::sub_state2) == 6; }, 200);
        EXPECT_GE(obj_ws(b, obj::x_pixel), kCam);
        EXPECT_LE(obj_ws(b, obj::x_pixel), kCam + 384);
        EXPECT_EQ(frames_until([&] { return obj_b(b, obj::sub_state2) == 10; }, 50), 17) << "16, then step 8";
    }
}

}  // namespace
}  // namespace tallowmere_test
