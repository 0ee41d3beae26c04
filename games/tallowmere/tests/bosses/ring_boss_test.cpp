// The ring: the list-F controller (type 104) and its eight orbiting
// satellites (list-A type 108): the set-up and the satellites' entry at
// delays 1 + 36n, the descent together and the fight started only by the
// satellite of place 0, the satellites made again while list A's lower half
// is short of them, the launch check's edges and its one hazard at a time,
// a blow's power handed to the controller, the contact test and the last
// cell, the gathering during a hop and the ring's last palette, the end with
// its panel and crate, the fall and burst of the satellites.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "games/tallowmere/program/bosses/groups/satellite_ring.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/bosses/late_boss_fixture.h"

namespace tallowmere_test {
namespace {

using namespace ring;

constexpr uint16_t kCamera = 1000, kCameraDepth = 40;
// The fight's start: the last satellite (place 0) comes out on frame 253,
// sees the start flag the controller set that frame on the next and ends its
// 72 frames of descent on frame 326.
constexpr int kFightFrame = 326;

class Ring : public LateBossTest {
protected:
    Ring() : LateBossTest(kCamera) {}
    void SetUp() override {
        LateBossTest::SetUp();
        a5_ww(kCameraY, kCameraDepth);
        critter_count_set(0);
    }
    void TearDown() override {
        critter_count_set(0);
        LateBossTest::TearDown();
    }

public:
    static uint32_t controller_make() {
        obj_alloc_f();
        const uint32_t c = M68kRegs.A1;
        obj_set_b(c, obj::active, 1);
        obj_set_w(c, obj::type, kControllerType);
        return c;
    }
    static uint32_t satellite_of_place(uint8_t p) {
        for (uint32_t s : list_a_of_type(kSatelliteType))
            if (obj_b(s, ring::place) == p) return s;
        return 0;
    }
    // The controller set up (frame 0) and run to the frame on which the
    // fight starts.
    static uint32_t fight_started() {
        const uint32_t c = controller_make();
        frames_all(kFightFrame + 1);
        EXPECT_EQ(obj_b(c, obj::routine), 2);
        return c;
    }
    // A satellite alone in orbit, held still, with a controller slot that is
    // not run (the fixture's `frame` runs list A only).
    static uint32_t satellite_alone(int16_t x, int16_t z, uint32_t* boss_out) {
        obj_alloc_f();
        const uint32_t b = M68kRegs.A1;
        obj_set_b(b, obj::active, 1);
        obj_set_w(b, obj::type, kControllerType);
        obj_set_b(b, obj::routine, 2);
        const uint32_t s = spawn_a(kSatelliteType, 3, x, z);
        obj_set_l(s, boss, b);
        obj_set_w(s, countdown, 1);
        frame();  // its appearance: the initial values
        obj_set_b(s, obj::routine, 2);
        obj_set_b(s, obj::sub_state, 0);
        obj_set_b(s, turn, 200);
        obj_set_w(s, sway_delay, static_cast<uint16_t>(-30000));
        obj_set_l(s, obj::vx, 0);
        obj_set_l(s, obj::vz, 0);
        place(s, x, 9, z);
        *boss_out = b;
        return s;
    }
};

TEST_F(Ring, TheSetUpMakesEightSatellitesThatComeOutAtDelaysOf1Plus36n) {
    critter_count_set(3);
    player_in_play(0, kCamera + 50, 100);
    const uint32_t c = controller_make();
    frame_all();
    EXPECT_EQ(obj_b(c, obj::routine), 0);
    EXPECT_EQ(obj_b(c, obj::sub_state), 2);
    EXPECT_EQ(obj_ws(c, obj::x_pixel), kCamera + 192);
    EXPECT_EQ(obj_ws(c, obj::y_pixel), 152);
    EXPECT_EQ(obj_ws(c, obj::z_pixel), kCameraDepth + 152);
    EXPECT_EQ(obj_ws(c, obj::vitality), kVitalityTable[kControllerVitality * 24]);
    EXPECT_EQ(g_vitality_bar_step, kVitalityTable[kControllerVitality * 24] / 8);
    EXPECT_EQ(obj_w(c, parts), 8) << "the gauge's cells";
    EXPECT_EQ(a5_b(kBossFight), 1);
    EXPECT_EQ(a5_b(kCameraMode), 1);
    EXPECT_EQ(critter_count(), 0) << "the hazards' count is cleared";
    EXPECT_EQ(count_of(ring(kSoundRing), 10), 1);
    ASSERT_EQ(list_a_of_type(kSatelliteType).size(), 8u);
    for (int n = 0; n < kSatellites; ++n) {
        SCOPED_TRACE(n);
        const uint32_t s = satellite_of_place(static_cast<uint8_t>(7 - n));
        ASSERT_NE(s, 0u);
        EXPECT_EQ(obj_w(s, countdown), 1 + 36 * n);
        EXPECT_EQ(obj_ws(s, sway_delay), -8 * n);
        EXPECT_EQ(obj_l(s, boss), c);
        EXPECT_EQ(obj_ws(s, obj::x_pixel), kCamera + 192);
        EXPECT_EQ(obj_ws(s, obj::y_pixel), 152);
        EXPECT_EQ(obj_b(s, obj::pool_half), 0);
    }
    // Each comes out (sub-state 2, drawn from then on) on frame 1 + 36n.
    std::map<uint32_t, int> out;
    for (int f = 1; f <= 260; ++f) {
        frame_all();
        for (uint32_t s : list_a_of_type(kSatelliteType))
            if (obj_b(s, obj::sub_state) == 2 && out.count(s) == 0) out[s] = f;
    }
    for (int n = 0; n < kSatellites; ++n) EXPECT_EQ(out[satellite_of_place(static_cast<uint8_t>(7 - n))], 1 + 36 * n) << n;
    EXPECT_EQ(obj_b(c, start), 1) << "from frame 253 on";
}

// The ring descends together once the controller's 253 frames are out; the
// satellite of place 0 alone starts the fight when its descent ends: held
// back 50 frames, it starts it 50 frames later, while the seven others
// orbit already.
TEST_F(Ring, OnlyTheSatelliteOfPlaceZeroStartsTheFight) {
    for (int held_back : {0, 50}) {
        SCOPED_TRACE(held_back);
        obj_pools_init_all();
        const uint32_t c = controller_make();
        frame_all();
        const uint32_t last = satellite_of_place(0);
        obj_set_w(last, countdown, static_cast<uint16_t>(obj_w(last, countdown) + held_back));
        int started = 0, others_done = 0;
        for (int f = 1; f <= kFightFrame + held_back + 2; ++f) {
            frame_all();
            if (started == 0 && obj_b(c, obj::routine) == 2) started = f;
            if (others_done == 0 && obj_b(satellite_of_place(1), obj::routine) == 2) others_done = f;
        }
        EXPECT_EQ(others_done, kFightFrame);
        EXPECT_EQ(started, kFightFrame + held_back);
        for (uint32_t s : list_a_of_type(kSatelliteType)) {
            EXPECT_EQ(obj_b(s, obj::routine), 2);
            EXPECT_EQ(obj_ws(s, obj::y_pixel), 9) << "just above the floor";
        }
    }
}

// With list A's lower half short at the set-up the missing satellites are
// made as slots come free: freed on frame 10 they still come out at 1 + 36n
// and the fight starts as ever; freed after the entry (frame 300) they come
// out at once, and the fight starts when the last ends its descent.
TEST_F(Ring, SatellitesListAHadNoRoomForAreMadeLaterAndTheFightStillStarts) {
    struct Case {
        int free_at, fight_at;
    } cases[] = {{10, kFightFrame}, {300, 300 + 2 + 72}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.free_at);
        obj_pools_init_all();
        std::vector<uint32_t> fill = pool_fill(obj_alloc_a_low);
        for (int i = 0; i < 3; ++i) {
            M68kRegs.A0 = fill.back();
            fill.pop_back();
            obj_free_a_low();
        }
        const uint32_t c = controller_make();
        frame_all();
        EXPECT_EQ(list_a_of_type(kSatelliteType).size(), 3u);
        EXPECT_NE(satellite_of_place(7), 0u);
        EXPECT_EQ(satellite_of_place(0), 0u);
        std::map<uint8_t, int> out;
        int started = 0;
        for (int f = 1; f <= k.fight_at + 2; ++f) {
            if (f == k.free_at)
                for (uint32_t s : fill) {
                    M68kRegs.A0 = s;
                    obj_free_a_low();
                }
            frame_all();
            for (uint32_t s : list_a_of_type(kSatelliteType))
                if (obj_b(s, obj::sub_state) == 2 && obj_b(s, obj::routine) == 0 && out.count(obj_b(s, ring::place)) == 0)
                    out[obj_b(s, ring::place)] = f;
            if (started == 0 && obj_b(c, obj::routine) == 2) started = f;
        }
        EXPECT_EQ(list_a_of_type(kSatelliteType).size(), 8u);
        EXPECT_EQ(obj_b(c, made), 8);
        EXPECT_EQ(started, k.fight_at);
        // Freed early each keeps its frame 1 + 36n; freed late the five come out at once.
        for (int n = k.free_at == 10 ? 0 : 3; n < kSatellites; ++n)
            EXPECT_EQ(out[static_cast<uint8_t>(7 - n)], k.free_at == 10 ? 1 + 36 * n : 301) << n;
    }
}

// The launch: the nearest player on the satellite's depth line (within 2)
// and more than 80 away in x, no hazard flying, and bit 0 of the random
// word; then a list-C type-48 hazard at the satellite's X and Z, height 32,
// with the boss, the count raised, palette 6 and sound 73. With list C's
// lower half full nothing is launched and the count stays.
TEST_F(Ring, TheLaunchCheckFiresOneHazardAtAPlayer81AwayOnItsDepthLine) {
    struct Case {
        int dx, dz;
        uint16_t count, random;
        bool c_full, launches, draws;
    } cases[] = {
        {81, 0, 0, 1, false, true, true},    {-81, 0, 0, 1, false, true, true},  {80, 0, 0, 1, false, false, false},
        {-80, 0, 0, 1, false, false, false}, {81, 2, 0, 1, false, true, true},   {81, -2, 0, 1, false, true, true},
        {81, 3, 0, 1, false, false, false},  {81, 0, 1, 1, false, false, false}, {81, 0, 0, 2, false, false, true},
        {81, 0, 0, 1, true, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << " " << k.dz << " count " << k.count << " full " << k.c_full);
        obj_pools_init_all();
        players_out();
        sound_ring_reset();
        g_vitality_bar_cells = 8;
        uint32_t b = 0;
        const uint32_t s = satellite_alone(kCamera + 200, 100, &b);
        player_in_play(0, static_cast<int16_t>(kCamera + 200 + k.dx), static_cast<int16_t>(100 + k.dz));
        critter_count_set(k.count);
        if (k.c_full) pool_fill(obj_alloc_c_low);
        a5_ww(kRandom16, k.random);
        obj_set_b(s, obj::palette, 0);
        frame();
        const std::vector<uint32_t> hazards = list_c_of_type(kMissileType);
        EXPECT_EQ(hazards.size(), k.launches ? 1u : 0u);
        EXPECT_EQ(critter_count(), k.count + (k.launches ? 1 : 0));
        EXPECT_EQ(a5_rw(kRandom16), k.draws ? static_cast<uint16_t>(k.random + 10357) : k.random);
        EXPECT_EQ(obj_b(s, obj::palette), k.launches ? 6 : 0);
        EXPECT_EQ(count_of(ring(kSoundRing), 73), k.launches ? 1 : 0);
        if (!k.launches) continue;
        EXPECT_EQ(obj_w(hazards[0], obj::x_pixel), obj_w(s, obj::x_pixel));
        EXPECT_EQ(obj_ws(hazards[0], obj::y_pixel), 32);
        EXPECT_EQ(obj_w(hazards[0], obj::z_pixel), obj_w(s, obj::z_pixel));
        EXPECT_EQ(obj_l(hazards[0], boss), b);
    }
}

// Only one hazard flies for the whole ring: a fight's satellites launch the
// next only once the one flying has ended.
TEST_F(Ring, OneHazardFliesAtATimeForTheWholeRing) {
    player_in_play(0, kCamera + 60, kCameraDepth + 100);
    fight_started();
    int most = 0, launched = 0;
    for (int f = 0; f < 1500; ++f) {
        const size_t before = list_c_of_type(kMissileType).size();
        obj_set_w(a5_address(kPlayerRecord1), obj::vitality, 100);
        obj_set_b(a5_address(kPlayerRecord1), obj::routine, 2);
        frame_all();
        const size_t now = list_c_of_type(kMissileType).size();
        most = std::max<int>(most, static_cast<int>(now));
        launched += now > before;
        EXPECT_EQ(critter_count(), now) << f;
    }
    EXPECT_EQ(most, 1);
    EXPECT_GT(launched, 1);
}

// A player's blow on a satellite hands that player's attack word (+66 of his
// record, not the blow's power) to the controller, which takes it off its
// vitality in the same frame's damage step; the satellite keeps vitality 0,
// turns to its struck pose in palette 29 for 64 frames and cannot be struck
// again meanwhile.
TEST_F(Ring, ABlowOnASatelliteHandsTheAttacksPowerToTheBoss) {
    const uint32_t p = player_in_play(0, kCamera + 10, kCameraDepth + 20);
    obj_set_w(p, obj::attack, 37);
    const uint32_t c = fight_started();
    const int16_t before = obj_ws(c, obj::vitality);
    const uint32_t s = satellite_of_place(4);
    attack_at(obj_ws(s, obj::x_pixel), obj_ws(s, obj::z_pixel), 1, 5, 0);
    obj_set_w(a5_address(kPlayerAttackSlots), obj::y_pixel, 0);
    frame_all();
    attack_clear();
    EXPECT_EQ(obj_b(s, obj::sub_state), 2) << "struck";
    EXPECT_EQ(obj_ws(s, obj::vitality), 0);
    EXPECT_EQ(obj_b(s, obj::palette), 29);
    EXPECT_EQ(obj_b(s, struck), 64);
    EXPECT_EQ(count_of(ring(kSoundRing), 80), 1);
    EXPECT_EQ(obj_ws(c, obj::vitality), before - 37);
    EXPECT_EQ(obj_w(c, damage), 0);
    EXPECT_EQ(obj_w(c, hitter) & 0x300, 0);
    // Struck again while struck: nothing.
    attack_at(obj_ws(s, obj::x_pixel), obj_ws(s, obj::z_pixel), 1, 5, 0);
    frame_all();
    attack_clear();
    EXPECT_EQ(obj_ws(c, obj::vitality), before - 37);
    frames_all(62);
    EXPECT_EQ(obj_b(s, obj::sub_state), 2);
    frame_all();
    EXPECT_EQ(obj_b(s, obj::sub_state), 0) << "64 frames later back in orbit";
    EXPECT_EQ(obj_b(s, obj::draw_flags), 2);
}

// The contact test: every touched player loses the attack less his defence,
// at least 1 and never below 0, and is hurt (4, 8) or, at 0, knocked down
// (4, 12); while the gauge shows its last cell the orbit neither tests nor
// hurts, the last phase always does.
TEST_F(Ring, ContactHurtsEveryTouchedPlayerAndTheLastCellSparesTheOrbit) {
    struct Case {
        uint16_t cells;
        uint8_t sub_state, step2;
        bool hurts;
    } cases[] = {{8, 0, 0, true}, {1, 0, 0, false}, {1, 6, 2, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.cells << " " << int(k.sub_state));
        obj_pools_init_all();
        players_out();
        sound_ring_reset();
        uint32_t b = 0;
        const uint32_t s = satellite_alone(kCamera + 200, 100, &b);
        obj_set_b(s, obj::sub_state, k.sub_state);
        obj_set_b(s, step2, k.step2);
        obj_set_b(s, turn, 200);
        g_vitality_bar_cells = k.cells;
        const int16_t attack = obj_ws(s, obj::attack);
        const uint32_t p1 = player_in_play(0, kCamera + 200, 98);
        const uint32_t p2 = player_in_play(1, kCamera + 204, 98);
        obj_set_w(p1, 68, 5);
        obj_set_w(p2, 68, 1000);
        obj_set_w(p2, obj::vitality, 1);
        frame();
        EXPECT_EQ(obj_ws(p1, obj::vitality), k.hurts ? 100 - (attack - 5) : 100);
        EXPECT_EQ(obj_ws(p2, obj::vitality), k.hurts ? 0 : 1) << "at least 1, never below 0";
        EXPECT_EQ(obj_b(p1, obj::routine), k.hurts ? 4 : 2);
        EXPECT_EQ(obj_b(p1, obj::sub_state), k.hurts ? 8 : 0);
        EXPECT_EQ(obj_b(p2, obj::sub_state), k.hurts ? 12 : 0);
        EXPECT_EQ(count_of(ring(kSoundRing), 48), k.hurts ? 1 : 0);
        EXPECT_EQ(count_of(ring(kSoundRing), 50), k.hurts ? 1 : 0);
    }
}

// A lost gauge cell makes the controller hop; its satellites gather (palette
// 29, height 9) while the hop runs and orbit again after it; after the hop
// that leaves the last cell the ring takes its last palette and the last
// phase with the fast turn.
TEST_F(Ring, TheRingGathersWhileTheControllerHopsAndTurnsFasterAtTheLastCell) {
    player_in_play(0, kCamera - 300, kCameraDepth + 20);
    const uint32_t c = fight_started();
    const int16_t eighth = static_cast<int16_t>(g_vitality_bar_step);
    obj_set_w(c, damage, static_cast<uint16_t>(eighth + 1));
    frame_all();
    EXPECT_EQ(obj_b(c, obj::sub_state), 2) << "the hop starts";
    EXPECT_EQ(obj_b(c, hopping), 1);
    frame_all();
    for (uint32_t s : list_a_of_type(kSatelliteType)) {
        EXPECT_EQ(obj_b(s, obj::sub_state), 4);
        EXPECT_EQ(obj_b(s, obj::palette), 29);
    }
    int hop = 0;
    while (obj_b(c, hopping) != 0 && hop < 400) frame_all(), ++hop;
    EXPECT_LT(hop, 400);
    frame_all();
    for (uint32_t s : list_a_of_type(kSatelliteType)) {
        EXPECT_EQ(obj_b(s, obj::sub_state), 0);
        EXPECT_EQ(obj_ws(s, obj::y_pixel), 9);
    }
    // Down to the last cell.
    obj_set_w(c, damage, static_cast<uint16_t>(obj_ws(c, obj::vitality) - 1));
    frame_all();
    hop = 0;
    while (obj_b(c, hopping) != 0 && hop < 400) frame_all(), ++hop;
    EXPECT_EQ(g_vitality_bar_cells, 1);
    constexpr uint16_t kLast[3] = {0xF0F0, 0xFFDC, 0xFFAA};
    for (uint32_t k = 0; k < 3; ++k)
        EXPECT_EQ(m68k_read_w(image_address(kImagePalette + 2 * (kRingPaletteEntry + k))), kLast[k]) << k;
    EXPECT_EQ(m68k_read_w(image_address(kImagePalette + 2 * (kRingPaletteEntry + 14))), 0xF605);
    frames_all(12);
    for (uint32_t s : list_a_of_type(kSatelliteType)) {
        EXPECT_EQ(obj_b(s, obj::sub_state), 6);
        EXPECT_EQ(obj_b(s, step2), 2) << "after its next full turn";
        EXPECT_EQ(obj_b(s, turn_period), 4);
        EXPECT_EQ(obj_b(s, motion_entry), 24);
    }
}

// The end: the gauge cleared and the boss-defeated byte the frame after the
// vitality ran out, the stage-clear panel 20 frames later and the reward
// crate (content 5) 70 after that; the satellites hop, fall and burst, each
// leaving one item, and are freed.
TEST_F(Ring, ThePanelComes20FramesAfterTheGaugeEmptiesAndTheCrate70Later) {
    a5_wb(kTimerFreeze, 0);
    player_in_play(0, kCamera - 300, kCameraDepth + 20);
    const uint32_t c = fight_started();
    obj_set_w(c, damage, 30000);
    frame_all();
    EXPECT_EQ(obj_b(c, obj::routine), 4);
    frame_all();  // routine 4: the gauge cleared
    EXPECT_EQ(obj_b(c, obj::routine), 6);
    EXPECT_EQ(g_vitality_bar_cells, 0);
    EXPECT_EQ(a5_b(kTimerFreeze), 1);
    EXPECT_EQ(obj_b(c, destroyed), 1);
    int panel = 0, crate = 0;
    for (int f = 1; f <= 120; ++f) {
        frame_all();
        if (panel == 0 && panel_shown()) panel = f;
        if (crate == 0 && !list_d_of_type(32).empty()) crate = f;
    }
    EXPECT_EQ(panel, 20);
    EXPECT_EQ(crate, 90);
    ASSERT_EQ(list_d_of_type(32).size(), 1u);
    EXPECT_EQ(obj_w(list_d_of_type(32)[0], 72), kRewardContent);
    EXPECT_EQ(obj_b(c, obj::active), 0) << "the controller freed with the crate";
    EXPECT_TRUE(list_a_of_type(kSatelliteType).empty()) << "burst and freed";
    EXPECT_EQ(list_f_of_type(212).size(), 8u) << "one item each";
}

}  // namespace
}  // namespace tallowmere_test
