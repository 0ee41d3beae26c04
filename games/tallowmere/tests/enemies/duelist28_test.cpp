// The duelist (list-A type 28): set-up by variant and its companion, the
// decision table's blocks, the reach test, the drop-in, each kind of hit,
// the dodge and its bar, the knock-back's edge stop, the high jump's turn,
// the death, the award, the removal and a stale companion.
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/enemies/duelist28.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/enemies/enemies_fixture.h"

namespace tallowmere_test {
namespace {

using Duelist = EnemiesTest;
using namespace duelist;

constexpr uint16_t kDuelistType = 28;

uint32_t duelist_set_up(uint8_t v, int16_t x, int16_t depth, uint16_t mode = 0) {
    const uint32_t o = EnemiesTest::spawn_a(kDuelistType, v, x, depth);
    obj_set_w(o, entrance, mode);
    EnemiesTest::frame();
    return o;
}
// Holds it standing (action 3, its timer long) so that a test meets it in
// a known state.
void hold_standing(uint32_t o) {
    obj_set_b(o, obj::routine, 2);
    obj_set_b(o, action, kDuelStand);
    obj_set_b(o, obj::sub_state, 2);
    obj_set_b(o, timer, 200);
    obj_set_w(o, obj::hitbox, kBodyBox);
    obj_set_b(o, obj::hit_flags, 3);
    obj_set_b(o, obj::hit_reaction, 0);
}
uint32_t list_b_slot(int i) { return a5_address(kListBSlots) + static_cast<uint32_t>(i) * 128; }

TEST_F(Duelist, SetUpTakesTheVariantsRowAndItsCompanion) {
    struct Case {
        uint8_t variant;
        uint16_t difficulty;
        bool list_b_full;
        int16_t vitality, attack;
        uint8_t palette, drop;
        uint16_t points;
        bool companion;
    } cases[] = {
        {0, 0, false, 14, 15, 20, 3, 18, false},  {0, 15, false, 14, 22, 20, 3, 18, false},
        {2, 0, false, 30, 22, 21, 4, 28, true},   {2, 6, false, 30, 24, 21, 4, 28, true},
        {4, 0, false, 60, 26, 23, 5, 35, true},   {4, 4, false, 70, 28, 23, 5, 35, true},
        {4, 14, false, 80, 34, 23, 5, 35, true},  {2, 0, true, 30, 22, 21, 4, 28, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " difficulty " << c.difficulty);
        obj_pools_init_all();
        a5_ww(kDifficultyWord, c.difficulty);
        if (c.list_b_full)
            for (int i = 0; i < 16; ++i) obj_alloc_b();
        player_in_play(0, 100, 40);
        const uint32_t o = duelist_set_up(c.variant, 300, 40);
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_ws(o, obj::vitality), c.vitality);
        EXPECT_EQ(obj_w(o, half_vitality), c.vitality / 2);
        EXPECT_EQ(obj_b(o, obj::palette), c.palette);
        EXPECT_EQ(obj_b(o, drop_table), c.drop);
        EXPECT_EQ(obj_w(o, points), c.points);
        EXPECT_EQ(obj_w(o, growl), 60);
        EXPECT_EQ(obj_b(o, obj::flip), 0) << "the target stands to its left";
        if (c.companion) {
            const uint32_t b = list_b_slot(15);
            EXPECT_EQ(obj_l(o, companion), b);
            EXPECT_EQ(obj_b(b, obj::active), 1);
            EXPECT_EQ(obj_w(b, obj::type), 0);
            EXPECT_EQ(obj_l(b, companion_owner), o);
        } else {
            EXPECT_EQ(obj_l(o, companion), 0u);
            for (int i = 0; i < 16; ++i) EXPECT_EQ(obj_b(list_b_slot(i), obj::active), 0);
        }
        obj_set_b(o, action, kDuelSwing);
        obj_set_b(o, obj::sub_state, 0);
        frame();
        EXPECT_EQ(obj_ws(o, obj::attack), c.attack);
        obj_set_b(o, obj::active, 0);
    }
}

// The block is 3 x X band + depth band, the entry by the random nibble; a
// code below 8 walks that direction (mirrored facing increasing X), 8 and
// above start action code - 7.
TEST_F(Duelist, TheDecisionReadsTheBlockOfTheXAndDepthBands) {
    struct Case {
        uint8_t variant;
        int16_t dx, dz;  // duelist less target
        uint16_t nibble;
        uint8_t timer, act, code;
        int16_t vx, vz;
    } cases[] = {
        {0, -32, 5, 0, 12, kDuelWalk, 1, -325, 135},      // near, level
        {0, 32, 5, 14, 0, kDuelHop, 9, 0, 0},             // near, level: code 9
        {0, 33, 9, 14, 0, kDuelJump, 12, 0, 0},           // mid, beyond
        {0, 33, 9, 11, 20, kDuelWalk, 6, -460, 0},        // mid, beyond
        {0, 68, 8, 6, 12, kDuelWalk, 2, 460, 0},          // mid, level (8 is level)
        {0, 69, -9, 15, 0, kDuelStand, 10, 0, 0},         // far, short
        {0, -69, -8, 15, 0, kDuelStand, 10, 0, 0},        // far, level: one 10
        {2, 40, 5, 12, 0, kDuelLunge, 13, 0, 0},          // mid, level
        {2, 40, 5, 14, 0, kDuelHighJump, 14, 0, 0},
        {2, -40, 5, 8, 8, kDuelWalk, 6, 512, 0},          // facing increasing X: mirrored
        {4, 100, 0, 0, 4, kDuelWalk, 5, -271, -271},      // far, level, set A
        {4, -100, 0, 0, 4, kDuelWalk, 5, 271, -271},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " dx " << c.dx << " dz " << c.dz
                                        << " nibble " << c.nibble);
        obj_pools_init_all();
        player_in_play(0, 200, 40);
        a5_ww(kRandom16, c.nibble);
        const uint32_t o = duelist_set_up(c.variant, static_cast<int16_t>(200 + c.dx), static_cast<int16_t>(40 + c.dz));
        EXPECT_EQ(obj_b(o, action), c.act);
        EXPECT_EQ(obj_b(o, obj::direction), c.code);
        if (c.act == kDuelWalk) {
            EXPECT_EQ(obj_b(o, timer), c.timer);
            EXPECT_EQ(obj_ws(o, obj::vx), c.vx);
            EXPECT_EQ(obj_ws(o, obj::vz), c.vz);
        }
        obj_set_b(o, obj::active, 0);
    }
}

TEST_F(Duelist, TheReachTestSwingsAtATargetFrom25To68AheadAndLevel) {
    struct Case {
        int16_t dx, dz;  // duelist less target
        uint8_t flip;
        bool swings;
    } cases[] = {
        {24, 0, 0, false},  {25, 0, 0, true},   {68, 0, 0, true},   {69, 0, 0, false},
        {-25, 0, 32, true}, {-68, 0, 32, true}, {-24, 0, 32, false}, {40, 2, 0, true},
        {40, -2, 0, true},  {40, 3, 0, false},  {40, -3, 0, false}, {40, 0, 32, false},
        {-40, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dx " << c.dx << " dz " << c.dz << " flip " << int(c.flip));
        obj_pools_init_all();
        const uint32_t p = player_in_play(0, 200, 40);
        const uint32_t o = duelist_set_up(0, 400, 40);
        hold_standing(o);
        place(p, static_cast<int16_t>(400 - c.dx), 0, static_cast<int16_t>(40 - c.dz));
        obj_set_b(o, obj::flip, c.flip);
        frame();
        EXPECT_EQ(obj_b(o, action) == kDuelSwing, c.swings);
        obj_set_b(o, obj::active, 0);
    }
}

// Dropped in from camera Y + 256 - Z: faster by 4 a frame from -256, never
// past -1280; 8 frames after landing it acts.
TEST_F(Duelist, TheDropInSpeedsUpBy4UpTo1280) {
    player_in_play(0, 100, 40);
    const uint32_t o = duelist_set_up(2, 300, 40, 2);
    EXPECT_EQ(obj_b(o, obj::routine), 0);
    frame();
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 216);
    EXPECT_EQ(obj_ws(o, obj::vy), -256);
    EXPECT_EQ(obj_l(o, companion), list_b_slot(15)) << "made as the drop starts";
    obj_set_l(o, obj::y, 2000u << 16);
    int16_t last = -256;
    int n = 0;
    while (obj_b(o, obj::sub_state) == 4 && n < 1000) {
        frame(), ++n;
        if (obj_b(o, obj::sub_state) != 4) break;
        const int16_t vy = obj_ws(o, obj::vy);
        EXPECT_EQ(vy, last > -1280 ? last - 4 : -1280);
        last = vy;
    }
    EXPECT_EQ(last, -1280);
    EXPECT_EQ(obj_b(o, obj::sub_state), 6);
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 0);
    frames(7);
    EXPECT_EQ(obj_b(o, obj::routine), 0);
    frame();
    EXPECT_EQ(obj_b(o, obj::routine), 2);
}

// Each kind of hit on a standing duelist struck by player 1 from its left.
TEST_F(Duelist, EachKindOfHitHasItsAnswer) {
    struct Case {
        const char* name;
        uint8_t variant;
        uint8_t kind, code;
        int16_t power;
        uint8_t reaction, act, barred;
        uint16_t nibble;  // dodge: bit 0 of both masks is set, bit 1 clear
        uint8_t routine, state_after, step_after;
        int16_t vitality_lost;
        bool sound;
    } cases[] = {
        {"small hop at half or more", 0, 1, 0, 7, 0, kDuelStand, 0, 0, 4, kDuelHurt, 8, 7, true},
        {"knock-back below half", 0, 1, 0, 8, 0, kDuelStand, 0, 0, 4, kDuelHurt, 0, 8, true},
        {"variant 0 never dodges", 0, 1, 0, 2, 0, kDuelStand, 0, 0, 4, kDuelHurt, 8, 2, true},
        {"dodge", 2, 1, 0, 5, 0, kDuelStand, 0, 0, 2, 0, 0, 0, false},
        {"dodge missed", 2, 1, 0, 5, 0, kDuelStand, 0, 1, 4, kDuelHurt, 8, 5, true},
        {"dodge barred", 4, 1, 0, 5, 0, kDuelStand, 1, 0, 4, kDuelHurt, 8, 5, true},
        {"in the air", 2, 1, 0, 5, 0, kDuelHop, 0, 0, 4, kDuelHurt, 8, 5, true},
        // The damage classes 4 and 8 take no vitality in the hit check.
        {"attack frame: clash", 2, 1, 0, 5, 4, kDuelStand, 0, 0, 4, kDuelClash, 0, 0, false},
        {"while dodging", 2, 1, 0, 5, 8, kDuelDodge, 0, 0, 2, 0, 0, 0, false},
        {"no vitality while dodging", 2, 1, 0, 5, 8, kDuelDodge, 0, 0, 4, kDuelDeath, 0, 0, true},
        {"item kind 4", 2, 7, 4, 5, 0, kDuelStand, 0, 0, 4, kDuelItem, 0, 5, false},
        {"item kind 5", 2, 7, 5, 5, 0, kDuelStand, 0, 0, 4, kDuelItem, 0, 5, false},
        {"marked, other code", 2, 7, 0, 5, 0, kDuelStand, 0, 0, 4, kDuelHurt, 8, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        sound_ring_reset();
        player_in_play(1, 100, 40);
        const uint32_t o = duelist_set_up(c.variant, 200, 40);
        hold_standing(o);
        obj_set_b(o, action, c.act);
        if (c.act == kDuelHop) obj_set_b(o, obj::sub_state, 4);
        if (c.act == kDuelDodge) obj_set_b(o, obj::sub_state, 4), obj_set_b(o, timer, 100);
        obj_set_b(o, obj::hit_reaction, c.reaction);
        obj_set_b(o, dodge_barred, c.barred);
        obj_set_b(o, barred_frames, 100);
        if (c.state_after == kDuelDeath) obj_set_w(o, obj::vitality, 0);
        const int16_t before = obj_ws(o, obj::vitality);
        a5_ww(kRandom16, c.nibble);
        attack_at(200, 40, c.kind, c.power, 1, c.code);
        frame();
        attack_clear();
        EXPECT_EQ(obj_b(o, obj::routine), c.routine);
        if (c.routine == 4) {
            EXPECT_EQ(obj_b(o, obj::sub_state), c.state_after);
            EXPECT_EQ(obj_b(o, obj::sub_state2), c.step_after);
        } else if (c.act != kDuelDodge) {
            EXPECT_EQ(obj_b(o, action), kDuelDodge);
        }
        EXPECT_EQ(before - obj_ws(o, obj::vitality), c.vitality_lost);
        EXPECT_EQ(obj_l(o, hitter), a5_address(player_record(1)));
        EXPECT_EQ(count_of(ring(kSoundRing), 99), c.sound ? 1 : 0);
        if (c.state_after == kDuelItem && c.routine == 4) { EXPECT_EQ(obj_b(o, item_kind), c.code == 4 ? 0 : 3); }
        obj_set_b(o, obj::active, 0);
    }
}

// The dodge slides away from the hitter, then swings or lunges, and bars the
// next dodge for 180 frames.
TEST_F(Duelist, TheDodgeSlidesAwayAndBarsTheNextFor180Frames) {
    player_in_play(1, 100, 40);
    const uint32_t o = duelist_set_up(2, 200, 40);
    hold_standing(o);
    a5_ww(kRandom16, 0);
    attack_at(200, 40, 1, 5, 1);
    frame();
    attack_clear();
    ASSERT_EQ(obj_b(o, action), kDuelDodge);
    a5_ww(kRandom1C, 1);  // odd: the lunge follows
    frame();
    EXPECT_EQ(obj_ws(o, obj::vx), 1024) << "away from the hitter on its left";
    EXPECT_EQ(obj_b(o, obj::hit_reaction), 8);
    const int16_t start = obj_ws(o, obj::x_pixel);
    int n = 1;
    while (obj_b(o, action) == kDuelDodge && n < 40) frame(), ++n;
    EXPECT_EQ(n, 17);
    EXPECT_EQ(obj_ws(o, obj::x_pixel) - start, 4 * 6);
    EXPECT_EQ(obj_b(o, action), kDuelLunge);
    EXPECT_EQ(obj_b(o, dodge_barred), 1);
    // 180, counted down from the frame it is set in.
    EXPECT_EQ(obj_b(o, barred_frames), 179);
    frames(179);
    EXPECT_EQ(obj_b(o, barred_frames), 0);
    EXPECT_EQ(obj_b(o, dodge_barred), 1);
    frame();
    EXPECT_EQ(obj_b(o, dodge_barred), 0);
    obj_set_b(o, obj::active, 0);
}

// A knock-back that carries it past the right edge of the view stops its
// sideways motion there; it then lies 18 frames and acts again.
TEST_F(Duelist, AKnockBackStopsAtTheEdgeOfTheView) {
    a5_ww(kCameraX, 0);
    player_in_play(0, 300, 40);
    const uint32_t o = duelist_set_up(0, 376, 40);
    hold_standing(o);
    obj_set_w(o, obj::vitality, 5);  // below half after the blow
    obj_set_w(o, half_vitality, 7);
    attack_at(376, 40, 1, 1, 0);
    frame();
    attack_clear();
    ASSERT_EQ(obj_b(o, obj::sub_state2), 0);
    int16_t furthest = 0;
    int n = 0;
    while (obj_b(o, obj::routine) == 4 && n < 200) {
        frame(), ++n;
        if (obj_ws(o, obj::x_pixel) > furthest) furthest = obj_ws(o, obj::x_pixel);
    }
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_GT(furthest, 384);
    EXPECT_LE(furthest, 384 + 3);
    obj_set_b(o, obj::active, 0);
}

// The high jump turns toward the target at its top when the target has
// passed under it.
TEST_F(Duelist, TheHighJumpTurnsAtTheTop) {
    const uint32_t p = player_in_play(0, 300, 40);
    const uint32_t o = duelist_set_up(0, 200, 40);
    hold_standing(o);
    obj_set_b(o, action, kDuelHighJump);
    obj_set_b(o, obj::sub_state, 0);
    frame();
    EXPECT_EQ(obj_b(o, obj::flip), 32);
    EXPECT_EQ(obj_ws(o, obj::vx), 864);
    place(p, 100, 0, 40);
    int n = 0;
    while (obj_b(o, obj::sub_state) != 8 && n < 200) frame(), ++n;
    EXPECT_EQ(obj_b(o, obj::flip), 0);
    EXPECT_LT(obj_ws(o, obj::vy), 0);
    while (obj_b(o, action) == kDuelHighJump && n < 400) frame(), ++n;
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 0);
    obj_set_b(o, obj::active, 0);
}

// The death: sound 51 on the 8th frame of the fall, 30 frames at rest, the
// award of the variant's entry to the last striker; the companion is sent
// to its routine 4 and, at the removal, 6.
TEST_F(Duelist, TheDeathAwardsTheStrikerAndSendsTheCompanion) {
    struct Case {
        uint8_t variant, owner;
        uint16_t award;
    } cases[] = {{0, 0, 18}, {2, 1, 0x100 + 28}, {4, 2, 0x200 + 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant));
        obj_pools_init_all();
        score_award_queue_reset();
        player_in_play(c.owner, 100, 40);
        const uint32_t o = duelist_set_up(c.variant, 200, 40);
        hold_standing(o);
        obj_set_w(o, obj::vitality, 1);
        attack_at(200, 40, 1, 10, c.owner);
        frame();
        attack_clear();
        ASSERT_EQ(obj_b(o, obj::sub_state), kDuelDeath);
        const uint32_t b = obj_l(o, companion);
        sound_ring_reset();
        frame();  // the launch
        if (b != 0) { EXPECT_EQ(obj_b(b, obj::routine), 4); }
        int falling = 0;
        while (count_of(ring(kSoundRing), 51) == 0 && falling < 50) frame(), ++falling;
        EXPECT_EQ(falling, 8);
        while (obj_b(o, obj::sub_state2) != 6) frame();
        int resting = 0;
        while (obj_b(o, obj::routine) == 4) frame(), ++resting;
        EXPECT_EQ(resting, 30);
        EXPECT_EQ(ring(kAwardRing), std::vector<uint16_t>{c.award});
        frame();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        if (b != 0) { EXPECT_EQ(obj_b(b, obj::routine), 6); }
    }
}

// A companion slot freed and taken by another object is left alone; the
// spawner's count falls only while it is a live ambush spawner.
TEST_F(Duelist, TheRemovalTouchesOnlyItsOwnCompanionAndALiveSpawner) {
    struct Case {
        const char* name;
        uint16_t companion_type;
        bool names_it;
        uint16_t spawner_type;
        uint8_t routine_after;
        uint16_t count_after;
    } cases[] = {
        {"its own", 0, true, 16, 6, 0},
        {"another type", 8, true, 16, 2, 0},
        {"another owner", 0, false, 12, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        obj_pools_init_all();
        player_in_play(0, 100, 40);
        const uint32_t o = duelist_set_up(2, 200, 40);
        const uint32_t b = obj_l(o, companion);
        ASSERT_NE(b, 0u);
        obj_set_w(b, obj::type, c.companion_type);
        obj_set_b(b, obj::routine, 2);
        if (!c.names_it) obj_set_l(b, companion_owner, a5_address(kListASlots));
        const uint32_t s = a5_address(kListDSlots);
        obj_set_b(s, obj::active, 1);
        obj_set_w(s, obj::type, c.spawner_type);
        obj_set_w(s, 92, 1);
        obj_set_l(o, spawner, s);
        obj_set_b(o, obj::routine, 6);
        frame();
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(obj_b(b, obj::routine), c.routine_after);
        EXPECT_EQ(obj_w(s, 92), c.count_after);
        obj_set_b(s, obj::active, 0);
    }
}

}  // namespace
}  // namespace tallowmere_test
