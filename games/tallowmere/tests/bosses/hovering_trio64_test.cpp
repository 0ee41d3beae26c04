// The hovering trio (list-A type 64): the start of members 1 and 2 (both or
// neither, list A short), their start values and the entrance 48 frames
// apart that ends only at the owner's third arrival, the hover steering's
// lane moves, home and dive line, the bounce off a wall of the map, the last
// member's eight-way moves, the dive out and back with its turn and strike,
// the lunge's flash and its shot on a full list C, the recovery into the
// hop, the knock-outs (regroup, the survivor's range, the defeat message),
// the end's wait for list F and the partner whose slot another object took.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/tallowmere/data/animations/trio_acrobat_animations.h"
#include "games/tallowmere/program/missiles/missiles.h"
#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/objects/object_handle.h"
#include "games/tallowmere/program/objects/player_records.h"
#include "games/tallowmere/program/stage/stage_timer.h"
#include "games/tallowmere/tests/bosses/trio_fixture.h"

namespace tallowmere_test {
namespace {

using namespace trio64;
using HoveringTrio = TrioTest;

uint8_t phase(uint32_t m) { return obj_b(m, obj::sub_state); }
uint8_t step(uint32_t m) { return obj_b(m, obj::sub_state2); }
int16_t vitality_of_index14() { return kVitalityTable[14 * 24]; }  // one player, difficulty 0

// Member 0 makes members 1 and 2 beside it and every member takes its start
// values; their entrances set off 48 frames apart.
TEST_F(HoveringTrio, MemberZeroMakesItsPartnersAndTheThreeSetOff48FramesApart) {
    const uint32_t event = arena_fighting();
    const uint32_t m0 = member0_placed(event);
    frames_all(1);
    const std::vector<uint32_t> m = members();
    ASSERT_NE(m[1], 0u);
    ASSERT_NE(m[2], 0u);
    EXPECT_EQ(obj_l(event, arena80::bodies + 4), m[1]);
    EXPECT_EQ(obj_l(event, arena80::bodies + 8), m[2]);
    struct Want {
        uint32_t partner_a, partner_b;
        int16_t x, z;
        uint8_t palette;
        int16_t home, band_max, band_min, lane_max, lane_min;
    } wants[3] = {
        {m[1], m[2], 2304, 287, 29, kArenaCameraX + 256, 295, 272, 295, 266},
        {m0, m[2], 2352, 255, 31, kArenaCameraX + 304, 263, 248, 265, 248},
        {m0, m[1], 2400, 319, 30, kArenaCameraX + 224, 319, 304, 319, 296},
    };
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Want& w = wants[k];
        EXPECT_EQ(obj_l(m[k], partner_a), w.partner_a);
        EXPECT_EQ(obj_l(m[k], partner_b), w.partner_b);
        EXPECT_EQ(obj_l(m[k], trio64::owner), event);
        EXPECT_EQ(obj_ws(m[k], obj::x_pixel), w.x);
        EXPECT_EQ(obj_ws(m[k], obj::y_pixel), 224);
        EXPECT_EQ(obj_ws(m[k], obj::z_pixel), w.z);
        EXPECT_EQ(obj_b(m[k], obj::palette), w.palette);
        EXPECT_EQ(obj_ws(m[k], home_x), w.home);
        EXPECT_EQ(obj_ws(m[k], band_max), w.band_max);
        EXPECT_EQ(obj_ws(m[k], band_min), w.band_min);
        EXPECT_EQ(obj_ws(m[k], lane_max), w.lane_max);
        EXPECT_EQ(obj_ws(m[k], lane_min), w.lane_min);
        EXPECT_EQ(obj_ws(m[k], obj::vitality), vitality_of_index14());
        EXPECT_EQ(obj_b(m[k], obj::shadow), 13);
        EXPECT_EQ(obj_b(m[k], obj::draw_flags), 3);
        EXPECT_EQ(obj_w(m[k], trail) % 16, 0);
        EXPECT_EQ(phase(m[k]), kEntrance);
    }
    EXPECT_EQ(g_vitality_bar_step, 3 * vitality_of_index14() / 8) << "the gauge holds three members";
    // Each sets off (entrance step 4) after its delay.
    int set_off[3] = {-1, -1, -1};
    for (int f = 1; f < 200; ++f) {
        frame_all();
        for (int k = 0; k < 3; ++k)
            if (set_off[k] < 0 && phase(m[k]) == kEntrance && step(m[k]) >= 4) set_off[k] = f;
    }
    EXPECT_EQ(set_off[1] - set_off[0], 48);
    EXPECT_EQ(set_off[2] - set_off[1], 48);
}

// With room in list A for one member only, member 0 gives the slot back and
// waits in its start: no member is made twice, no slot is lost.
TEST_F(HoveringTrio, WithOneFreeSlotMemberZeroWaitsAndTakesBothLater) {
    const uint32_t event = arena_fighting();
    const uint32_t m0 = member0_placed(event);
    std::vector<uint32_t> taken = pool_fill(obj_alloc_a_low);
    const std::vector<uint32_t> upper = pool_fill(obj_alloc_a_high);
    taken.insert(taken.end(), upper.begin(), upper.end());
    const auto free_one = [&taken] {
        obj_set_b(taken.back(), obj::active, 0);
        M68kRegs.A0 = taken.back();
        obj_free_a();
        taken.pop_back();
    };
    free_one();
    const uint16_t free_before = a5_rw(kPoolCounts + 2 * kPoolALow) + a5_rw(kPoolCounts + 2 * kPoolAHigh);
    for (int f = 0; f < 5; ++f) {
        frame();
        EXPECT_EQ(obj_b(m0, obj::routine), 0) << f;
        EXPECT_EQ(list_a_of_type(kType).size(), 1u);
        EXPECT_EQ(a5_rw(kPoolCounts + 2 * kPoolALow) + a5_rw(kPoolCounts + 2 * kPoolAHigh), free_before);
    }
    free_one();
    frame();
    EXPECT_EQ(obj_b(m0, obj::routine), 2);
    const std::vector<uint32_t> m = members();
    EXPECT_EQ(list_a_of_type(kType).size(), 3u);
    EXPECT_NE(m[1], 0u);
    EXPECT_NE(m[2], 0u);
}

// The entrance holds each member at hover height until the owner has
// counted three arrivals.
TEST_F(HoveringTrio, TheEntranceEndsOnlyWhenTheOwnersCountReachesThree) {
    const uint32_t event = arena_fighting();
    member0_placed(event);
    frames_all(2);
    const std::vector<uint32_t> m = members();
    obj_set_w(m[2], delay, 1000);  // member 2 held back
    int f = 0;
    while ((step(m[0]) != 6 || step(m[1]) != 6) && f < 400) frame_all(), ++f;
    ASSERT_LT(f, 400);
    EXPECT_EQ(obj_b(event, arena80::arrivals), 2);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(obj_ws(m[k], obj::y_pixel), kHoverHeight);
    sound_ring_reset();
    frames_all(150);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(phase(m[k]), kEntrance);
        EXPECT_EQ(step(m[k]), 6) << "still waiting";
    }
    EXPECT_EQ(count_of(ring(kSoundRing), 53), 0);
    obj_set_w(m[2], delay, 0);
    f = 0;
    while (obj_b(event, arena80::arrivals) < 3 && f < 400) frame_all(), ++f;
    frame_all();
    EXPECT_EQ(count_of(ring(kSoundRing), 53), 3) << "each cries as it arrives";
    for (int k = 0; k < 3; ++k) EXPECT_EQ(step(m[k]), 8);
    frames_all(30);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(phase(m[k]), kHover);
}

// The hover steering's lane moves by the distance band and four random bits,
// the way home without a player in the lane, and the dive line.
TEST_F(HoveringTrio, TheLaneMovesFollowTheTablesAndTheDiveLine) {
    struct Case {
        const char* name;
        int16_t x, dx;      // the member's X; its X less the player's
        int16_t player_z;   // in member 2's lane (319-296) or not
        uint8_t entry;
        int16_t vx;         // after the choice
        uint8_t timer, phase_after;
    } cases[] = {
        {"A 0: right 16 frames", 2100, 40, 300, 0, 512, 16, kHover},
        {"A 12: the dive", 2100, 95, 300, 12, 0, 0, kDive},
        {"A 14: the lunge", 2100, 0, 300, 14, 0, 0, kLunge},
        {"A 15: still 64", 2100, -50, 300, 15, 0, 64, kHover},
        {"B 12: left 28", 2100, 96, 300, 12, -512, 28, kHover},
        {"B 7: still 64", 2100, 143, 300, 7, 0, 64, kHover},
        {"C 3: the dive", 2100, 144, 300, 3, 0, 0, kDive},
        {"C 5: left 28", 2100, 300, 300, 5, -512, 28, kHover},
        {"home from the right", 2200, 0, 200, 0, -256, 0, kHover},
        {"home from the left", 2100, 0, 200, 0, 256, 0, kHover},
        {"at home", 2144, 0, 200, 0, 0, 0, kHover},
        {"still at the line: a lunge becomes a dive", 2272, 0, 300, 14, 0, 0, kDive},
        {"moving right at the line: no dive", 2280, 40, 300, 0, 512, 16, kHover},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        players_out();
        player_in_play(0, static_cast<int16_t>(c.x - c.dx), c.player_z);
        const uint32_t m = member_alone(2, c.x, kHoverHeight, 310, kHover, 2);
        obj_set_w(m, home_x, 2144);
        obj_set_b(m, move_timer, 0);
        a5_ww(kRandom16, static_cast<uint16_t>(c.entry << 1));
        frame();
        EXPECT_EQ(obj_ws(m, obj::vx), c.vx);
        EXPECT_EQ(obj_b(m, move_timer), c.timer);
        EXPECT_EQ(phase(m), c.phase_after);
    }
}

// The depth: aimed at the nearest player every 31 frames and held in the
// band, whose edges turn it back.
TEST_F(HoveringTrio, TheDepthIsReAimedEvery31FramesAndHeldInTheBand) {
    player_in_play(0, 1900, 100);  // far below the lanes
    const uint32_t m = member_alone(2, 2144, kHoverHeight, 310, kHover, 2);
    obj_set_w(m, home_x, 2144);
    frame();
    EXPECT_EQ(obj_ws(m, obj::vz), -32) << "toward the player";
    int reaims = 0, lowest = 400;
    for (int f = 0; f < 93; ++f) {
        const uint8_t before = obj_b(m, aim_timer);
        frame();
        if (obj_b(m, aim_timer) == 30 && before == 0) ++reaims;
        lowest = std::min<int>(lowest, obj_ws(m, obj::z_pixel));
    }
    EXPECT_EQ(reaims, 3);
    EXPECT_GE(lowest, 304) << "the band's minimum holds it";
}

// A wall of the stage map (attribute 4) turns the depth speed back, and for
// six frames after it the depth moves twice a frame.
TEST_F(HoveringTrio, AWallOfTheMapTurnsTheDepthAndDoublesItsSpeedForSixFrames) {
    player_in_play(0, 2100, 280);
    const uint32_t m = member_alone(0, 2144, kHoverHeight, 280, kHover, 2);
    obj_set_b(m, move_timer, 100);
    obj_set_b(m, aim_timer, 100);
    obj_set_w(m, obj::vz, 32);
    map_attr_at(2144, 280, 4);
    frame();
    EXPECT_EQ(obj_ws(m, obj::vz), -32);
    EXPECT_EQ(obj_b(m, bounce), 6);
    map_attr_at(2144, 280, 0);
    std::vector<int32_t> steps;
    for (int f = 0; f < 8; ++f) {
        const auto before = static_cast<int32_t>(obj_l(m, obj::z));
        frame();
        steps.push_back(static_cast<int32_t>(obj_l(m, obj::z)) - before);
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{-16384, -16384, -16384, -16384, -16384, -16384, -8192, -8192}));
}

// The last member (two lost) moves eight ways from the table of its zones.
TEST_F(HoveringTrio, TheLastMemberMovesEightWaysByItsZones) {
    struct Case {
        const char* name;
        int16_t dx, dz;
        uint8_t entry;
        uint8_t direction, timer, phase_after;
        int16_t vx, vz;
    } cases[] = {
        {"zones 0, 0: table 0", -20, 20, 3, 8, 22, kHover, 563, 0},
        {"zones 1, 1: table 4, still", 50, 0, 12, 8, 64, kHover, 0, 0},
        {"zones 1, 1: table 4, the dive", 50, 10, 14, 0, 255, kDive, 0, 0},
        {"zones 2, 1: table 7, the lunge", 100, -10, 0, 0, 0, kLunge, 0, 0},
        {"zones 3, 2: table 11", 200, -11, 4, 28, 7, kHover, -398, 398},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        players_out();
        const uint32_t event = arena_fighting();
        obj_set_b(event, arena80::losses, 2);
        const uint32_t m = member_alone(2, 2100, kHoverHeight, 290, kHover, 2, event);
        player_in_play(0, static_cast<int16_t>(2100 - c.dx), static_cast<int16_t>(290 - c.dz));
        obj_set_b(m, move_timer, 0);
        a5_ww(kRandom16, static_cast<uint16_t>(c.entry << 1));
        frame();
        EXPECT_EQ(obj_b(m, obj::direction), c.direction);
        EXPECT_EQ(obj_b(m, move_timer), c.timer);
        EXPECT_EQ(phase(m), c.phase_after);
        if (c.phase_after == kHover) {
            EXPECT_EQ(obj_ws(m, obj::vx), c.vx);
            EXPECT_EQ(obj_ws(m, obj::vz), c.vz);
        }
    }
}

// The dive climbs off the screen, comes back in at the right edge at the
// height 256 over the player's depth, its direction by the player's X, and
// swoops round to direction 14 before it hovers at 104 again.
TEST_F(HoveringTrio, TheDiveComesBackAtThePlayerAndTurnsToFourteen) {
    struct Case {
        int16_t player_x;
        uint8_t direction;
    } cases[] = {{2032, 22}, {2128, 21}, {2216, 20}, {2224, 19}, {2225, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player_x);
        obj_pools_init_all();
        players_out();
        player_in_play(0, c.player_x, 250);  // below member 2's band: the depth is held at 304
        const uint32_t m = member_alone(2, 2200, kHoverHeight, 310, kDive, 0);
        sound_ring_reset();
        int f = 0;
        while (step(m) != 4 && f < 200) frame(), ++f;
        ASSERT_EQ(step(m), 4);
        EXPECT_EQ(obj_ws(m, obj::x_pixel), kArenaCameraX + 480);
        EXPECT_EQ(obj_ws(m, obj::y_pixel), 256);
        EXPECT_EQ(obj_ws(m, obj::z_pixel), 304);
        EXPECT_EQ(obj_b(m, obj::direction), c.direction);
        EXPECT_EQ(count_of(ring(kSoundRing), 84), 1);
        bool struck_flags_cleared = false;
        f = 0;
        while (phase(m) == kDive && f < 600) {
            frame(), ++f;
            EXPECT_TRUE(obj_b(m, obj::direction) <= 14 || obj_b(m, obj::direction) >= 18);
            if (obj_b(m, dive_stage) == 2 && obj_b(m, obj::hit_flags) == 0) struck_flags_cleared = true;
        }
        ASSERT_EQ(phase(m), kHover);
        EXPECT_EQ(obj_b(m, obj::direction), 14) << "the turn stops at 14";
        EXPECT_EQ(obj_ws(m, obj::y_pixel), kHoverHeight);
        EXPECT_EQ(obj_ws(m, obj::vy), 128);
        EXPECT_TRUE(struck_flags_cleared);
    }
}

// The swoop turns on five frames of eight (its count climbs by 3 in the
// word's high byte and holds the turn whenever it shows bit 3).
TEST_F(HoveringTrio, TheSwoopTurnsOnFiveFramesOfEight) {
    const uint32_t m = member_alone(2, 2200, 60, 310, kDive, 4);
    obj_set_b(m, dive_stage, 1);
    obj_set_b(m, obj::direction, 20);
    obj_set_w(m, flash, 0);
    on_object(m, [] {
        m68k_set_low_w(M68kRegs.D0, 12);
        obj_set_motion_table_a();
    });
    int turned = 0;
    for (int f = 0; f < 8; ++f) {
        const uint8_t before = obj_b(m, obj::direction);
        frame();
        turned += obj_b(m, obj::direction) != before;
    }
    EXPECT_EQ(turned, 5);
}

// A strike in the dive throws the struck player up and back and arms the
// attack again.
TEST_F(HoveringTrio, ADiveStrikeThrowsThePlayerAndReArmsTheAttack) {
    const uint32_t p = player_in_play(0, 2100, 300);
    const uint32_t m = member_alone(2, 2100, 90, 300, kDive, 4);
    obj_set_b(m, dive_stage, 1);
    obj_set_b(m, obj::direction, 24);
    obj_set_b(m, obj::hit_flags, 4);
    on_object(m, [] {
        m68k_set_low_w(M68kRegs.D0, 12);
        obj_set_motion_table_a();
    });
    obj_set_w(m, obj::hitbox, kTrioBodyBox);
    obj_set_w(m, obj::attack, 7);  // the contact uses it up
    sound_ring_reset();
    frame();
    EXPECT_NE(obj_w(m, obj::hit_result) & 0x40, 0) << "it touched the player";
    EXPECT_EQ(obj_b(p, obj::contact_effect), 1);
    EXPECT_EQ(obj_ws(p, obj::vx), -0x500);
    EXPECT_EQ(obj_ws(p, obj::vy), 0x500);
    EXPECT_EQ(obj_ws(p, obj::ay), -32);
    EXPECT_EQ(count_of(ring(kSoundRing), 50), 1);
    EXPECT_EQ(obj_ws(m, obj::attack), kAttackTable[75 * 24]);
}

// A blow in the lunge with vitality left flashes the member for two frames;
// the lunge goes on.
TEST_F(HoveringTrio, ALungeHitWithVitalityLeftOnlyFlashes) {
    const uint32_t m = member_alone(2, 2100, kHoverHeight, 300, kLunge, 0);
    frame();
    const int16_t before = obj_ws(m, obj::vitality);
    sound_ring_reset();
    strike(m, 5);
    frame();
    attack_clear();
    EXPECT_EQ(obj_ws(m, obj::vitality), before - 5);
    EXPECT_EQ(obj_b(m, obj::routine), 2);
    EXPECT_EQ(phase(m), kLunge);
    EXPECT_EQ(count_of(ring(kSoundRing), 99), 1);
    for (int f = 0; f < 2; ++f) {
        frame();
        EXPECT_EQ(obj_b(m, obj::draw_flags), 0) << f;
    }
    frame();
    EXPECT_EQ(obj_b(m, obj::draw_flags), 1);
    EXPECT_EQ(phase(m), kLunge);
}

// The lunge leaves a trail (list-F type 36) on the frames its count, from 96
// down, shows bit 2 clear: 49 pieces in its 97 frames; then it stops for
// the shot.
TEST_F(HoveringTrio, TheLungeLeavesATrailWhileItsCountShowsBitTwoClear) {
    const uint32_t m = member_alone(1, 2100, kHoverHeight, 256, kLunge, 0);
    frame();
    EXPECT_EQ(obj_ws(m, obj::vx), 768);
    EXPECT_EQ(obj_ws(m, obj::ax), -16);
    int f = 0;
    while (step(m) == 2 && f < 200) frame(), ++f;
    EXPECT_EQ(f, 97);
    const std::vector<uint32_t> trail_pieces = list_f_of_type(36);
    EXPECT_EQ(trail_pieces.size(), 49u);
    for (uint32_t t : trail_pieces) EXPECT_EQ(obj_b(t, 54), 1) << "the member's index";
    EXPECT_EQ(step(m), 4);
    EXPECT_EQ(obj_ws(m, obj::vx), 0);
    EXPECT_EQ(obj_ws(m, obj::ax), 0);
}

// The lunge's shot waits for list C's lower half while its release frame
// shows; a release that passes with the list full ends the lunge without it.
TEST_F(HoveringTrio, TheLungesShotWaitsForListCWhileItsFrameShows) {
    for (bool freed : {true, false}) {
        SCOPED_TRACE(freed);
        obj_pools_init_all();
        const uint32_t m = member_alone(2, 2100, kHoverHeight, 300, kLunge, 0);
        frame();
        obj_set_w(m, trail, 0);
        std::vector<uint32_t> taken = pool_fill(obj_alloc_c_low);
        int f = 0;
        while (obj_w(m, obj::anim_signal) == 0 && f < 100) frame(), ++f;
        ASSERT_EQ(step(m), 4);
        frames(2);
        EXPECT_EQ(step(m), 4) << "waiting for a slot";
        if (freed) {
            M68kRegs.A0 = taken.back();
            obj_free_c_low();
            frame();
            EXPECT_EQ(list_c_of_type(28).size(), 1u);
            EXPECT_EQ(step(m), 6);
        }
        f = 0;
        while (phase(m) == kLunge && f < 100) frame(), ++f;
        EXPECT_EQ(phase(m), kHover) << "the lunge ends";
        if (!freed) {
            EXPECT_TRUE(list_c_of_type(28).empty());
        }
    }
}

// A knocked member with vitality left stops and goes on hovering, or hops
// when four random bits are at most the recovery entry: the difficulty, plus
// 8 once two members are lost, held at the table's last entry.
TEST_F(HoveringTrio, ARecoveredMemberHopsByTheRecoveryTable) {
    struct Case {
        uint16_t difficulty;
        uint8_t losses;
        uint16_t bits;
        bool hops;
    } cases[] = {{0, 0, 0, true},  {0, 0, 1, false}, {7, 0, 4, true},   {7, 0, 5, false},
                 {3, 2, 2, true},  {3, 2, 3, false}, {15, 2, 4, true},  {15, 2, 5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.difficulty << " " << int(c.losses) << " " << c.bits);
        obj_pools_init_all();
        a5_ww(kDifficultyWord, c.difficulty);
        const uint32_t event = arena_fighting();
        obj_set_b(event, arena80::losses, c.losses);
        const uint32_t m = member_alone(2, 2100, kHoverHeight, 300, kHover, 2, event);
        obj_set_b(m, obj::routine, 4);
        obj_set_b(m, obj::sub_state, 2);
        obj_set_w(m, obj::vx, 10);
        obj_set_w(m, obj::ax, static_cast<uint16_t>(-24));
        a5_ww(kRandom16, static_cast<uint16_t>(0x1230 | c.bits));
        frame();
        EXPECT_EQ(obj_b(m, obj::routine), 2);
        EXPECT_EQ(phase(m), c.hops ? trio64::kHop : kHover);
        EXPECT_EQ(a5_rw(kRandom16), 0x1230 | c.bits) << "read, not stepped";
    }
}

// The hop rises 8 frames, shoots on its marked frames and glides down to
// hover height.
TEST_F(HoveringTrio, TheHopRisesShootsAndGlidesBack) {
    const uint32_t m = member_alone(2, 2100, kHoverHeight, 300, trio64::kHop, 0);
    frame();
    frames(9);
    EXPECT_EQ(obj_ws(m, obj::x_pixel), 2100 + 64);
    EXPECT_EQ(obj_ws(m, obj::y_pixel), kHoverHeight + 32);
    int f = 0;
    while (phase(m) == trio64::kHop && f < 200) frame(), ++f;
    EXPECT_EQ(list_c_of_type(28).size(), 2u);
    EXPECT_EQ(phase(m), kHover);
    EXPECT_EQ(obj_ws(m, obj::y_pixel), kHoverHeight);
}

// The last member to end waits unseen while list F is full, then clears the
// gauge, sets the owner's routine and starts the closing actor. A partner
// slot another object has taken counts as no partner.
TEST_F(HoveringTrio, TheLastToEndWaitsForListFAndAReusedPartnerSlotIsNoPartner) {
    const uint32_t event = arena_fighting();
    const uint32_t m = member_alone(2, 2100, 0, 300, kHover, 0, event);
    obj_set_b(m, obj::routine, 6);
    obj_alloc_c_low();  // a shot of list C in the slot the partner named
    const uint32_t other = M68kRegs.A1;
    obj_set_b(other, obj::active, 1);
    obj_set_w(other, obj::type, 28);
    obj_set_w(other, obj::vitality, 50);
    obj_set_l(m, partner_a, other);
    std::vector<uint32_t> f_slots = pool_fill(obj_alloc_f);
    g_vitality_bar_cells = 9;
    frames(3);
    EXPECT_EQ(obj_b(m, obj::active), 1) << "it waits for list F";
    EXPECT_EQ(obj_b(event, obj::routine), 2);
    M68kRegs.A0 = f_slots.back();
    obj_free_f();
    frame();
    EXPECT_EQ(obj_b(m, obj::active), 0);
    EXPECT_EQ(obj_b(event, obj::routine), 4);
    EXPECT_EQ(list_f_of_type(68).size(), 1u);
    EXPECT_EQ(g_vitality_bar_cells, 0);
    EXPECT_EQ(obj_w(other, obj::type), 28) << "the other object is left alone";
    obj_set_b(other, obj::active, 0);
}

// At its regroup point a member waits while its partner still has a regroup
// to come (here in a dive); a partner knocked out meanwhile is not waited
// for, and its state is left alone.
TEST_F(HoveringTrio, AtItsRegroupPointItWaitsOnlyForAPartnerStillComing) {
    player_in_play(0, 1950, 100);
    const uint32_t m2 = member_alone(2, 2100, kHoverHeight, 300, kDive, 0);
    const uint32_t m1 = member_alone(1, 2240, kHoverHeight, 265, kRegroup, 4);
    obj_set_l(m1, partner_b, m2);
    obj_set_b(m1, point, 4);
    obj_set_b(m2, regroup, 1);
    frames_all(5);
    EXPECT_EQ(step(m1), 4) << "waiting for the partner's regroup";
    obj_set_w(m2, obj::vitality, 0);
    obj_set_b(m2, obj::routine, 4);
    obj_set_b(m2, obj::sub_state, 4);  // its fall
    obj_set_b(m2, obj::sub_state2, 0);
    frame_all();
    EXPECT_EQ(step(m1), 6) << "a partner knocked out is not waited for";
    EXPECT_EQ(step(m2), 0) << "nor is its state raised";
    frame_all();
    EXPECT_EQ(phase(m1), kHover);
    EXPECT_EQ(obj_ws(m1, band_max), 279);
    EXPECT_EQ(obj_ws(m1, band_min), 248);
}

// The fight: the first knock-out sends the other two to their regroup
// points, whose bands they take; the second gives the survivor the whole
// range and the last member's steering; the third, falling below height 48,
// shows the defeat message; the last to end sets the owner's routine.
TEST_F(HoveringTrio, KnockOutsRegroupThenGiveTheSurvivorTheRangeAndTheLastEndsTheFight) {
    player_in_play(0, 1950, 100);  // in no lane: the members stay in their hover
    const uint32_t event = arena_fighting();
    const uint32_t m0 = member0_placed(event);
    int f = 0;
    std::vector<uint32_t> m;
    do frame_all(), ++f, m = members();
    while ((m[1] == 0 || m[2] == 0 || phase(m[0]) != kHover || phase(m[1]) != kHover || phase(m[2]) != kHover) &&
           f < 600);
    ASSERT_LT(f, 600);
    ASSERT_EQ(m[0], m0);
    const auto knock_out = [](uint32_t who) {
        obj_set_w(who, obj::vitality, 1);
        for (int n = 0; n < 600 && obj_b(who, obj::routine) == 2; ++n) {
            if (phase(who) == kHover || phase(who) == kLunge) strike(who, 5);
            frame_all();
            attack_clear();
        }
        EXPECT_EQ(obj_b(who, obj::routine), 4);
    };
    knock_out(m[0]);
    f = 0;
    while (obj_b(event, arena80::losses) < 1 && f < 400) frame_all(), ++f;
    EXPECT_EQ(obj_b(m[1], regroup) + obj_b(m[2], regroup), 2) << "both asked to regroup";
    bool both_regrouped = false;
    for (f = 0; f < 600 && !both_regrouped; ++f) {
        frame_all();
        both_regrouped = phase(m[1]) == kHover && phase(m[2]) == kHover && obj_b(m[1], regroup) == 0 &&
                         obj_b(m[2], regroup) == 0 && obj_ws(m[1], band_min) == 248 && obj_ws(m[2], band_max) == 319;
    }
    ASSERT_TRUE(both_regrouped);
    EXPECT_EQ(obj_ws(m[1], band_max), 279);
    EXPECT_EQ(obj_ws(m[1], lane_max), 282);
    EXPECT_EQ(obj_ws(m[2], band_min), 287);
    EXPECT_EQ(obj_ws(m[2], lane_min), 283);
    EXPECT_EQ(obj_b(event, obj::routine), 2) << "one knock-out does not end the fight";
    knock_out(m[1]);
    f = 0;
    while (obj_b(event, arena80::losses) < 2 && f < 400) frame_all(), ++f;
    EXPECT_EQ(obj_ws(m[2], band_max), 319);
    EXPECT_EQ(obj_ws(m[2], band_min), 248);
    frames_all(2);
    EXPECT_EQ(a5_b(kTimerFreeze), 0);
    knock_out(m[2]);
    EXPECT_EQ(obj_b(m[2], last_member), 1);
    f = 0;
    while (a5_b(kTimerFreeze) == 0 && f < 600) frame_all(), ++f;
    EXPECT_EQ(a5_b(kTimerFreeze), 1);
    EXPECT_LE(obj_ws(m[2], obj::y_pixel), 48);
    EXPECT_TRUE(panel_shown());
    f = 0;
    while (!list_a_of_type(kType).empty() && f < 800) frame_all(), ++f;
    EXPECT_TRUE(list_a_of_type(kType).empty());
    EXPECT_EQ(obj_b(event, obj::routine), 4);
    EXPECT_EQ(list_f_of_type(68).size(), 1u);
}

}  // namespace
}  // namespace tallowmere_test
