// The lobber and the lobber squad (list-A types 32 and 36): the decision
// tables by screen and depth band, the throw's length and missiles by stage,
// the leave after the last throw, the squad's entrance, followers, copying
// and hand-over, the fall and the item departure, full pools, the removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/tallowmere/program/enemies/throwers/lobber.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/records/player_fields.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"
#include "games/tallowmere/tests/enemies/list_scan.h"

namespace tallowmere_test {
namespace {

using Lobber = EnemiesTest;
using namespace lobber;

// A member in its active routine doing `act` from its start.
void acting(uint32_t o, uint8_t act, uint8_t timer_value = 0) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, action, act);
    obj_set_b(o, obj::sub_state, 0);
    obj_set_b(o, timer, timer_value);
}
void run_once(uint32_t o, void (*handler)()) {
    M68kRegs.A0 = o;
    M68kRegs.D7 = 0;
    handler();
}

// Type 32's row is 3 x screen band + depth band: centre |c| <= 112, middle
// <= 160; beyond Z - target Z > 8, short < -8. Timer 40 walks 13 frames at
// (768, 0), the direction byte keeping the code; vx is turned when it faces
// increasing X.
TEST_F(Lobber, TheDecisionReadsTheScreenAndDepthBands) {
    struct Case {
        int16_t x, z;  // the target stands at (100, 40), the camera at 0
        uint16_t nibble;
        uint8_t timer, direction, act;
        int16_t vx, vz;
    } cases[] = {
        {192, 60, 0, 13, 2, kLobberWalkAction, 768, 0},      // centre, beyond: 40/2
        {192, 60, 6, 12, 3, kLobberWalkAction, 542, -542},   // 12/3
        {192, 60, 12, 0, 8, kLobberThrowAction, 0, 0},       // 0/8
        {192, 48, 0, 12, 1, kLobberWalkAction, 542, 542},    // Z - target Z = 8 is level: 12/1
        {192, 49, 0, 13, 2, kLobberWalkAction, 768, 0},      // 9 is beyond
        {80, 40, 4, 13, 2, kLobberWalkAction, -768, 0},      // c = 112 centre, facing the target on its right
        {305, 40, 0, 4, 0, kLobberWalkAction, 0, 358},       // c = -113 middle, level: 4/0
        {305, 40, 14, 0, 9, kLobberWaitAction, 0, 0},        // 0/9
        {32, 40, 15, 0, 9, kLobberWaitAction, 0, 0},         // c = 160 middle
        {31, 20, 0, 12, 6, kLobberWalkAction, 768, 0},       // c = 161 edge, short: 12/6 turned
        {400, 60, 15, 0, 9, kLobberWaitAction, 0, 0},        // edge, beyond: 0/9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " z " << c.z << " nibble " << c.nibble);
        obj_pools_init_all();
        player_in_play(0, 100, 40);
        a5_ww(kRandom16, c.nibble);
        const uint32_t o = spawn_a(kType, 0, c.x, c.z);
        frame();
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_ws(o, obj::vitality), 1);
        EXPECT_EQ(obj_b(o, obj::hit_flags), 3);
        EXPECT_EQ(obj_b(o, timer), c.timer);
        EXPECT_EQ(obj_b(o, obj::direction), c.direction);
        EXPECT_EQ(obj_b(o, action), c.act);
        if (c.act == kLobberWalkAction) {
            EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
            EXPECT_EQ(obj_ws(o, obj::vz), c.vz);
        }
        EXPECT_EQ(obj_l(o, target), a5_address(player_record(0)));
    }
}

// Stages 0-9: 20 frames, one missile (delay 1) on the 9th; stage 10 on:
// 36 frames, two (delays 1 and 11) on the 9th. The 4th throw of a lobber
// and the 2nd of a squad member lead to the leave, the others to the wait.
TEST_F(Lobber, TheThrowByStageAndTheLeaveAfterTheLastOne) {
    struct Case {
        uint16_t type;
        uint8_t stage, throws_before;
        int length;
        std::vector<uint8_t> delays;
        uint8_t next;
    } cases[] = {
        {kType, 0, 0, 20, {1}, kLobberWaitAction},       {kType, 9, 3, 20, {1}, kLobberLeaveAction},
        {kType, 10, 0, 36, {1, 11}, kLobberWaitAction},  {kType, 15, 2, 36, {1, 11}, kLobberWaitAction},
        {kSquadType, 5, 0, 20, {1}, kLobberWaitAction},  {kSquadType, 12, 1, 36, {1, 11}, kLobberLeaveAction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " stage " << int(c.stage));
        obj_pools_init_all();
        a5_wb(kStageNumber, c.stage);
        player_in_play(0, 100, 40);
        const uint32_t o = spawn_a(c.type, 4, 192, 40);
        acting(o, kLobberThrowAction);
        obj_set_b(o, throws, c.throws_before);
        frames(8);
        EXPECT_TRUE(list_c_of_type(kMissileType).empty());
        frame();
        std::vector<uint8_t> delays;
        for (uint32_t m : list_c_of_type(kMissileType)) {
            EXPECT_EQ(obj_l(m, 96), o);
            delays.push_back(obj_b(m, 54));
        }
        std::sort(delays.begin(), delays.end());
        EXPECT_EQ(delays, c.delays);
        frames(c.length - 10);
        EXPECT_EQ(obj_b(o, action), kLobberThrowAction);
        frame();
        EXPECT_EQ(obj_b(o, action), c.next);
        EXPECT_EQ(obj_b(o, throws), c.throws_before + 1);
        EXPECT_EQ(list_c_of_type(kMissileType).size(), c.delays.size()) << "no missile after the release frame";
    }
    a5_wb(kStageNumber, 0);
}

// The leave walks at 3 pixels a frame out of the nearer side: right from
// the middle on (camera X + 192 - X <= 0), else left.
TEST_F(Lobber, TheLeaveWalksOutOfTheNearerSide) {
    struct Case {
        int16_t x, step;
    } cases[] = {{192, 3}, {250, 3}, {191, -3}, {20, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        obj_pools_init_all();
        player_in_play(0, 100, 40);
        const uint32_t o = spawn_a(kType, 0, c.x, 40);
        acting(o, kLobberLeaveAction);
        frame();
        EXPECT_EQ(obj_b(o, obj::flip), c.step > 0 ? 32 : 0);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), c.x + c.step);
        frames(4);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), c.x + 5 * c.step);
    }
}

// While the freeze byte is set the lobber holds still; the squad does not.
TEST_F(Lobber, TheFreezeHoldsTheLobberButNotTheSquad) {
    for (uint16_t type : {kType, kSquadType}) {
        SCOPED_TRACE(type);
        obj_pools_init_all();
        player_in_play(0, 100, 40);
        const uint32_t o = spawn_a(type, 4, 192, 40);
        acting(o, kLobberWaitAction);
        a5_wb(kFreezeByte, 1);
        frames(3);
        EXPECT_EQ(obj_b(o, timer), type == kType ? 0 : 37);
        a5_wb(kFreezeByte, 0);
    }
}

// The leader makes two followers at (-16, +16) and (+16, -16) with its
// direction and a link back; the group walks in at 3 pixels a frame for 31
// frames and 2 on the 32nd (the last one on entry 27), then throws.
TEST_F(Lobber, TheSquadLeaderMakesTwoFollowersAndWalksIn) {
    player_in_play(0, 100, 40);
    const uint32_t leader = spawn_a(kSquadType, 0, 300, 40);
    frame();
    const uint32_t f1 = obj_l(leader, link1), f2 = obj_l(leader, link2);
    ASSERT_NE(f1, 0u);
    ASSERT_NE(f2, 0u);
    struct Expect {
        uint32_t slot;
        uint8_t role;
        int16_t x, z;
    } followers[] = {{f1, 4, 284, 56}, {f2, 8, 316, 24}};
    for (const Expect& f : followers) {
        EXPECT_EQ(obj_w(f.slot, obj::type), kSquadType);
        EXPECT_EQ(obj_b(f.slot, role), f.role);
        EXPECT_EQ(obj_l(f.slot, link1), leader);
        EXPECT_EQ(obj_b(f.slot, obj::direction), 6);
        EXPECT_EQ(obj_b(f.slot, obj::pool_half), 0);
    }
    EXPECT_EQ(obj_ws(f1, obj::z_pixel), 56);
    EXPECT_EQ(obj_ws(f2, obj::z_pixel), 24);
    EXPECT_EQ(obj_ws(leader, obj::x_pixel), 300);
    frames(31);
    EXPECT_EQ(obj_b(leader, obj::routine), 0);
    EXPECT_EQ(obj_ws(leader, obj::x_pixel), 300 - 31 * 3);
    frame();
    EXPECT_EQ(obj_b(leader, obj::routine), 2);
    EXPECT_EQ(obj_b(leader, action), kLobberThrowAction);
    EXPECT_EQ(obj_ws(leader, obj::x_pixel), 300 - 31 * 3 - 2);
    EXPECT_EQ(obj_ws(leader, obj::vz), 0);
    frame();
    for (uint32_t f : {f1, f2}) EXPECT_EQ(obj_b(f, obj::routine), 2);
}

// With list A's lower half full the leader goes with fewer followers; the
// failed allocation writes nowhere (the player record A1 last held is kept).
TEST_F(Lobber, AFullLowerHalfGivesFewerFollowers) {
    struct Case {
        int free_slots;
        int followers;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free_slots);
        obj_pools_init_all();
        const uint32_t p = player_in_play(0, 100, 40);
        const uint32_t leader = spawn_a(kSquadType, 0, 300, 40);
        std::vector<uint32_t> taken;
        for (;;) {
            obj_alloc_a_low();
            if (M68kRegs.C != 0) break;
            taken.push_back(M68kRegs.A1);
        }
        for (int i = 0; i < c.free_slots; ++i) {
            M68kRegs.A0 = taken[static_cast<size_t>(i)];
            obj_free_a_low();
        }
        std::vector<uint8_t> record(256);
        for (uint32_t i = 0; i < 256; ++i) record[i] = obj_b(p, i);
        frame();
        EXPECT_EQ(list_a_of_type(kSquadType).size(), static_cast<size_t>(1 + c.followers));
        EXPECT_EQ(obj_l(leader, link1) != 0, c.followers >= 1);
        EXPECT_EQ(obj_l(leader, link2) != 0, c.followers >= 2);
        for (uint32_t i = 0; i < 256; ++i) {
            if (i != 1) {
                EXPECT_EQ(obj_b(p, i), record[i]) << "player byte " << i;
            }
        }
    }
}

// A follower copies its leader's vx, timer and action while that slot holds
// a live squad member; otherwise it decides as a leader (centre row: 6/2).
TEST_F(Lobber, AFollowerCopiesOnlyALiveLeader) {
    struct Case {
        const char* name;
        uint8_t active, routine;
        uint16_t type;
        bool linked, copies;
    } cases[] = {
        {"live leader", 1, 2, kSquadType, true, true},    {"leader falling", 1, 4, kSquadType, true, false},
        {"slot reused", 1, 2, 8, true, false},            {"slot free", 0, 2, kSquadType, true, false},
        {"no link", 1, 2, kSquadType, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        player_in_play(0, 100, 40);
        const uint32_t leader = spawn_a(kSquadType, 0, 250, 40);
        acting(leader, kLobberWaitAction, 77);
        obj_set_b(leader, obj::sub_state, 2);
        obj_set_w(leader, obj::vx, 1234);
        obj_set_b(leader, obj::active, c.active);
        obj_set_b(leader, obj::routine, c.routine);
        obj_set_w(leader, obj::type, c.type);
        const uint32_t f = spawn_a(kSquadType, 4, 192, 40);
        acting(f, kLobberWaitAction, 1);
        obj_set_b(f, obj::sub_state, 2);
        obj_set_l(f, link1, c.linked ? leader : 0);
        run_once(f, squad_run);
        if (c.copies) {
            EXPECT_EQ(obj_ws(f, obj::vx), 1234);
            EXPECT_EQ(obj_b(f, timer), 77);
            EXPECT_EQ(obj_b(f, action), kLobberWaitAction);
        } else {
            EXPECT_EQ(obj_ws(f, obj::vx), 768);
            EXPECT_EQ(obj_b(f, timer), 6);
            EXPECT_EQ(obj_b(f, action), kLobberWalkAction);
        }
    }
}

// After 180 frames in routine 2 every decision of the leader is a throw
// (edge row: 6/6 walks otherwise).
TEST_F(Lobber, AfterOneHundredAndEightyFramesTheLeaderAlwaysThrows) {
    struct Case {
        uint16_t frames_active;
        uint8_t act;
    } cases[] = {{0, kLobberWalkAction}, {180, kLobberWalkAction}, {181, kLobberThrowAction}, {900, kLobberThrowAction}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames_active);
        obj_pools_init_all();
        player_in_play(0, 100, 40);
        const uint32_t leader = spawn_a(kSquadType, 0, 400, 40);
        acting(leader, kLobberWaitAction, 1);
        obj_set_b(leader, obj::sub_state, 2);
        obj_set_w(leader, active_frames, c.frames_active);
        run_once(leader, squad_run);
        EXPECT_EQ(obj_b(leader, action), c.act);
        EXPECT_EQ(obj_w(leader, active_frames), c.frames_active + 1);
    }
}

// A falling leader hands over: both followers alive, the first leads the
// second; one alive, that one leads alone. A falling follower hands nothing.
TEST_F(Lobber, AFallingLeaderHandsOverToALiveFollower) {
    struct Case {
        const char* name;
        uint8_t faller_role;
        bool a_alive, b_alive;
        uint8_t a_role, b_role;
        bool a_links_b, b_links_a;
    } cases[] = {
        {"both alive", 0, true, true, 0, 4, true, true},
        {"first alone", 0, true, false, 0, 8, false, false},
        {"second alone", 0, false, true, 4, 0, false, false},
        {"none", 0, false, false, 4, 8, false, false},
        {"a follower falls", 4, true, true, 4, 8, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        player_in_play(0, 100, 40);
        const uint32_t faller = spawn_a(kSquadType, c.faller_role, 200, 40);
        const uint32_t a = spawn_a(kSquadType, 4, 184, 56), b = spawn_a(kSquadType, 8, 216, 24);
        obj_set_b(a, obj::routine, c.a_alive ? 2 : 4);
        obj_set_b(b, obj::routine, c.b_alive ? 2 : 4);
        obj_set_l(a, link1, faller);
        obj_set_l(b, link1, faller);
        obj_set_l(faller, link1, a);
        obj_set_l(faller, link2, b);
        obj_set_b(faller, obj::routine, 4);
        run_once(faller, squad_run);
        EXPECT_EQ(obj_b(faller, obj::sub_state2), 2) << "the fall has begun";
        EXPECT_EQ(obj_b(a, role), c.a_role);
        EXPECT_EQ(obj_b(b, role), c.b_role);
        EXPECT_EQ(obj_l(a, link1), c.a_links_b ? b : faller);
        EXPECT_EQ(obj_l(b, link1), c.b_links_a ? a : faller);
    }
}

// Any plain hit fells it: the fall sound, the fallen sound, a dust puff on
// landing, and after lying the points of its variant to the striker (twice
// with the award cheat); the slot returns.
TEST_F(Lobber, APlainHitFellsItAndItsVariantsPointsGoToTheStriker) {
    struct Case {
        uint16_t variant;
        uint8_t owner;
        bool cheat;
        uint16_t award;
    } cases[] = {{0, 0, false, 18}, {2, 1, false, 0x100 | 30}, {4, 2, false, 0x200 | 35}, {0, 1, true, (0x100 | 18) + 96},
                 {9, 0, false, 18}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " owner " << int(c.owner));
        obj_pools_init_all();
        sound_ring_reset();
        score_award_queue_reset();
        set_cheat(26, 1, c.cheat ? 1 : 0);
        player_in_play(c.owner, 100, 40);
        const uint32_t o = spawn_a(kType, 0, 200, 40);
        obj_set_w(o, variant, c.variant);
        frame();
        acting(o, kLobberWaitAction, 200);
        frame();
        attack_at(200, 40, 1, 10, c.owner);
        frame();
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::routine), 4);
        EXPECT_EQ(obj_b(o, obj::sub_state), 0);
        EXPECT_EQ(obj_l(o, striker), a5_address(player_record(c.owner)));
        bool landed = false;
        int n = 0;
        while (obj_b(o, obj::active) != 0 && n < 300) {
            frame(), ++n;
            if (obj_b(o, obj::sub_state2) == 6 && !landed) {
                landed = true;
                EXPECT_EQ(obj_ws(o, obj::y_pixel), 0);
                EXPECT_EQ(obj_b(o, obj::shadow), 0);
            }
        }
        EXPECT_TRUE(landed);
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{c.award});
        const std::vector<uint16_t> sounds = ring(kSoundRing);
        EXPECT_EQ(count_of(sounds, 99), 1);
        EXPECT_EQ(count_of(sounds, 110), 1);
        set_cheat(26, 1, 0);
    }
}

// The special item hits (codes 4 and 5) make it leave an item of kind 0 or 3
// 32 higher, 32 frames after the departure begins.
TEST_F(Lobber, TheItemHitsLeaveAnItem) {
    for (uint8_t code : {4, 5}) {
        SCOPED_TRACE(int(code));
        obj_pools_init_all();
        score_award_queue_reset();
        player_in_play(0, 100, 40);
        const uint32_t o = spawn_a(kType, 0, 200, 40);
        frame();
        acting(o, kLobberWaitAction, 200);
        frame();
        attack_at(200, 40, 7, 10, 0, code);
        frame();
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::routine), 4);
        ASSERT_EQ(obj_b(o, obj::sub_state), 2);
        frames(32);
        EXPECT_EQ(obj_b(o, obj::routine), 4);
        frame();
        EXPECT_EQ(obj_b(o, obj::routine), 6);
        const uint32_t item = a5_address(0x0C00 + 9 * 128);
        EXPECT_EQ(obj_w(item, obj::type), 4);
        EXPECT_EQ(obj_b(item, 54), code == 4 ? 0 : 3);
        EXPECT_EQ(obj_ws(item, obj::y_pixel), 32);
        frame();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_TRUE(ring(kAwardRing).empty());
    }
}

// With list C's lower half full the throw makes nothing and writes nowhere.
TEST_F(Lobber, AFullMissileListGivesNoMissile) {
    const uint32_t p = player_in_play(0, 100, 40);
    a5_wb(kStageNumber, 12);
    const uint32_t o = spawn_a(kType, 0, 192, 40);
    acting(o, kLobberThrowAction);
    for (;;) {
        obj_alloc_c_low();
        if (M68kRegs.C != 0) break;
    }
    std::vector<uint8_t> before;
    for (uint32_t i = 0; i < 40 * kObjectBytes; ++i) before.push_back(obj_b(a5_address(kListCSlots), i));
    const uint16_t player_type = obj_w(p, obj::type);
    frames(36);
    for (uint32_t i = 0; i < 40 * kObjectBytes; ++i) ASSERT_EQ(obj_b(a5_address(kListCSlots), i), before[i]) << i;
    EXPECT_EQ(obj_w(p, obj::type), player_type);
    EXPECT_EQ(obj_b(o, action), kLobberWaitAction);
    a5_wb(kStageNumber, 0);
}

// The drop tables of the variants, by the 32 draws: table 18 two of kind 6,
// sixteen of kind 12, treasures 0 and 1, twelve nothing; 19 ten of kind 13;
// 20 six of kind 1, eight of kind 2, two treasures 1.
TEST_F(Lobber, TheVariantsDropTablesHoldTheirCounts) {
    struct Case {
        uint16_t table;
        std::map<int, int> drops;  // item kind, or 100 + treasure kind
    } cases[] = {{18, {{6, 2}, {12, 16}, {100, 1}, {101, 1}}}, {19, {{13, 10}}}, {20, {{1, 6}, {2, 8}, {101, 2}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        std::map<int, int> drops;
        for (uint16_t w = 0; w < 32; ++w) {
            obj_pools_init_all();
            const uint32_t o = spawn_a(kType, 0, 200, 40);
            a5_ww(kRandom18, w);
            M68kRegs.A0 = o;
            m68k_set_low_w(M68kRegs.D3, c.table);
            obj_drop_random();
            for (int i = 0; i < 10; ++i) {
                const uint32_t g = a5_address(static_cast<uint16_t>(kListGSlots + i * kObjectBytes));
                if (obj_b(g, obj::active) == 0) continue;
                ++drops[obj_w(g, obj::type) == 4 ? obj_b(g, 54) : 100 + obj_b(g, 54)];
            }
        }
        EXPECT_EQ(drops, c.drops);
    }
}

// The removal lowers the placing object's count, not below 0, while it is
// active.
TEST_F(Lobber, TheRemovalLowersTheOwnersCount) {
    struct Case {
        uint8_t owner_active;
        uint16_t count, after;
    } cases[] = {{1, 2, 1}, {1, 0, 0}, {0, 2, 2}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        const uint32_t s = a5_address(0xE900);
        obj_set_b(s, obj::active, c.owner_active);
        obj_set_w(s, 92, c.count);
        const uint32_t o = spawn_a(kSquadType, 4, 200, 40);
        obj_set_l(o, 88, s);
        obj_set_b(o, obj::routine, 6);
        frame();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(obj_w(s, 92), c.after);
    }
}

}  // namespace
}  // namespace tallowmere_test
