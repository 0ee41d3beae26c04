// The sliding missile, the deflectable fast missile, the rising emitter and
// its followers, and the owners they test.
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/tests/missiles/missiles_fixture.h"

namespace tallowmere_test {
namespace {

// Steps list-C missiles and a list-B emitter frame by frame, changing players, attacks, the freeze
// byte or an owner between frames. The emitter holds its list-A owner at +98 and each follower
// holds the emitter at its own +98, so an ending passes down the chain. frame() runs list B before
// list C, so followers answer to what the emitter did in the same frame. A fresh emitter reaches
// its drift after 24 frames: one for set-up, 22 of rising and one that sets out the followers.
class SlidingMissilesTest : public MissilesTest {
public:
    // The emitters' owner: a list-A type-24 slot in sub-state 2.
    static uint32_t owner() {
        // Type, sub-state and active byte all matter here, because the emitter checks each of them
        // on its owner and ends when one is wrong.
        const uint32_t a = spawn_a(24, 0, 200, 100);
        obj_set_b(a, obj::sub_state, 2);
        return a;
    }
    static uint32_t emitter(uint32_t a) {
        const uint32_t e = make_b(8, 0, 200, 100);
        obj_set_l(e, 98, a);
        return e;
    }
};

TEST_F(SlidingMissilesTest, SlidingMissileMovesSixWholePixelsAFrameUntilItsFlightEnds) {
    for (uint8_t facing : {0, 32}) {
        obj_pools_init_all();
        // Facing 0 travels right from 100 and facing 32 travels left from 400. The full 288 pixels
        // would end at 388 or 112.
        const int16_t x = facing ? 400 : 100;  // 48 x 6 pixels stay on the screen
        const uint32_t m = make_c(12, 2, x, 0, 100);
        obj_set_b(m, obj::flip, facing);
        frame();
        EXPECT_EQ(px(m), x);
        const int step = facing ? -6 : 6;
        int flying = 0;
        while (obj_b(m, obj::active) != 0 && flying < 100) {
            frame();
            ++flying;
            // The 48th frame frees the missile, so the position is compared only on the 47 before
            // it, the last at 100 + 6 x 47 = 382 when facing right.
            if (obj_b(m, obj::active) != 0) {
                EXPECT_EQ(px(m), x + step * flying);
            }
        }
        EXPECT_EQ(flying, 48) << "its flight animation: 4 frames of 12";
    }
}

TEST_F(SlidingMissilesTest, SlidingMissileThatHitsPlaysItsHitAnimationThenGoes) {
    const uint32_t m = make_c(12, 1, 200, 0, 100);
    frame();
    // The player comes in after the set-up frame, 12 pixels ahead, so the next frame's move is the
    // first that can hit him.
    player_in_play(0, 212, 100);
    frame();
    EXPECT_EQ(obj_b(m, obj::routine), 4);
    EXPECT_TRUE(drawn(m));
    EXPECT_EQ(frames_until_gone(m, 50), 3 * 4) << "3 frames of 4 ticks";
}

TEST_F(SlidingMissilesTest, FastMissileStandsStillWhileFrozenButAnimatesTestsAndIsDrawn) {
    const uint32_t m = make_c(40, 0, 200, -44, 100);
    obj_set_b(m, obj::flip, 32);
    frame();
    EXPECT_EQ(py(m), 0);
    EXPECT_EQ(obj_ws(m, obj::vx), 3840);
    // The freeze is set after set-up has given the missile its speed, so staying at 200 below is
    // the freeze at work and not a missile without speed.
    a5_wb(kFreezeByte, 1);
    const uint32_t timer = obj_b(m, obj::anim_timer);
    frame();
    EXPECT_EQ(px(m), 200);
    EXPECT_NE(obj_b(m, obj::anim_timer), timer);
    EXPECT_TRUE(drawn(m));
    attack_at(200, 100, 1, 5, 2);
    frame();
    EXPECT_EQ(obj_b(m, obj::routine), 4) << "a player's attack still strikes it";
    // The strike was taken while frozen. The freeze is lifted before the frame in which the
    // missile goes and leaves its figure and fragment in list F.
    a5_wb(kFreezeByte, 0);
    frame();
    attack_clear();
    EXPECT_EQ(obj_b(m, obj::active), 0);
    const std::vector<uint32_t> figures = list_f(176), fragments = list_f(96);
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(obj_b(figures[0], 54), 1);
    // Only the two bits under 0x300 are compared, and the rest of the word is left open.
    EXPECT_EQ(obj_w(figures[0], obj::hit_result) & 0x300, 0x200);
    ASSERT_EQ(fragments.size(), 1u);
    EXPECT_EQ(obj_b(fragments[0], 54), 1);
    EXPECT_EQ(obj_b(fragments[0], obj::flip), 0) << "flies back the other way";
    EXPECT_EQ(px(fragments[0]), 200);
}

TEST_F(SlidingMissilesTest, FastMissileThatHitsAStandingPlayerPlaysItsContactAndSpawnsNothing) {
    const uint32_t m = make_c(40, 0, 230, -44, 100);
    frame();
    EXPECT_EQ(obj_ws(m, obj::vx), -3840);
    player_in_play(0, 205, 100);
    frame();
    frame();
    EXPECT_EQ(obj_b(m, obj::routine), 4);
    // A struck missile also goes to routine 4, so sub-state 2 and the lack of list-F objects below
    // are what mark this as a contact.
    EXPECT_EQ(obj_b(m, obj::sub_state), 2);
    EXPECT_LT(frames_until_gone(m, 50), 50);
    EXPECT_TRUE(list_f(176).empty());
    EXPECT_TRUE(list_f(96).empty());
}

TEST_F(SlidingMissilesTest, EmitterRisesSetsOutFourFollowersAndDriftsTheirDepth) {
    const uint32_t e = emitter(owner());
    frame();  // set-up
    int rising = 0;
    while (obj_b(e, obj::routine) == 2 && rising < 100) frame(), ++rising;
    EXPECT_EQ(rising, 22) << "1.5 pixels a frame to 32";
    // The rise goes past 32: 21 frames reach 31.5, still short of it, and the 22nd reaches 33,
    // where the emitter stays.
    EXPECT_EQ(obj_l(e, obj::y), 33u << 16);
    frame();
    const std::vector<uint32_t> followers = list_c(16);
    ASSERT_EQ(followers.size(), 4u);
    std::vector<std::vector<int>> seen;
    for (uint32_t f : followers) {
        EXPECT_EQ(obj_l(f, 98), e);
        EXPECT_EQ(obj_b(f, obj::pool_half), 0);
        // The followers stand 8 and 24 pixels to each side of the emitter's 200. The inner pair
        // carries 1 at +54 and the outer pair 0, and those on the left face 32.
        seen.push_back({px(f), obj_b(f, 54), obj_b(f, obj::flip)});
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::vector<int>>{{176, 0, 32}, {192, 1, 32}, {208, 1, 0}, {224, 0, 0}}));
    int drifting = 0;
    while (obj_b(e, obj::active) != 0 && drifting < 100) frame(), ++drifting;
    EXPECT_EQ(drifting, 23);
    // This holds on the very frame the emitter is freed, because list C runs after list B.
    for (uint32_t f : followers) EXPECT_EQ(obj_b(f, obj::active), 0) << "they end with it";
}

TEST_F(SlidingMissilesTest, FollowersKeepToTheEmittersDepth) {
    const uint32_t e = emitter(owner());
    // The byte at +54 picks the direction of the drift and is written before set-up runs.
    obj_set_b(e, 54, 1);
    frames(24);
    ASSERT_EQ(obj_b(e, obj::routine), 6);
    frames(10);
    const std::vector<uint32_t> followers = list_c(16);
    ASSERT_EQ(followers.size(), 4u);
    EXPECT_LT(pz(e), 100) << "drifts toward smaller depth";
    // The inner followers, with 1 at +54, stand one pixel less deep than the emitter, and the
    // outer ones stand level with it.
    for (uint32_t f : followers) EXPECT_EQ(pz(f), pz(e) - obj_b(f, 54));
}

TEST_F(SlidingMissilesTest, FollowersTakeWhatListCsLowerHalfHas) {
    struct Case {
        // The rows show the order in which followers are made: 192, 208, 176 and last 224. A short
        // pool therefore loses the outer ones first.
        int free;
        std::vector<int> xs;
    } cases[] = {{0, {}}, {1, {192}}, {2, {192, 208}}, {3, {176, 192, 208}}};
    for (const Case& c : cases) {
        obj_pools_init_all();
        const std::vector<uint32_t> taken = fill(obj_alloc_c_low, kPoolCLow, c.free);
        const uint32_t e = emitter(owner());
        frames(24);
        std::vector<int> xs;
        for (uint32_t f : list_c(16)) xs.push_back(px(f));
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, c.xs) << c.free;
        EXPECT_EQ(pool_free(kPoolCHigh), 20) << "never the upper half";
        EXPECT_TRUE(untouched(taken));
        // The emitter goes on to its drift even when no follower could be made.
        EXPECT_EQ(obj_b(e, obj::routine), 6);
    }
}

TEST_F(SlidingMissilesTest, EmitterEndsWhenItsOwnerLeavesSubStateTwoOrIsNoLongerItsOwner) {
    enum Change { sub_state, freed, reused };
    for (Change c : {sub_state, freed, reused}) {
        obj_pools_init_all();
        const uint32_t a = owner();
        const uint32_t e = emitter(a);
        frames(5);
        if (c == sub_state) obj_set_b(a, obj::sub_state, 4);
        // Only the active byte changes, so type 24 and sub-state 2 remain in the slot and the
        // emitter must test the active byte itself.
        if (c == freed) obj_set_b(a, obj::active, 0);
        if (c == reused) obj_set_w(a, obj::type, 8);  // another object, by chance in sub-state 2
        frame();
        EXPECT_EQ(obj_b(e, obj::active), 0) << int(c);
        EXPECT_TRUE(list_c(16).empty()) << "never set out followers";
    }
}

TEST_F(SlidingMissilesTest, FollowerEndsWhenItsEmittersSlotHoldsAnotherObject) {
    const uint32_t e = emitter(owner());
    frames(24);
    const std::vector<uint32_t> followers = list_c(16);
    ASSERT_EQ(followers.size(), 4u);
    const int16_t z = pz(followers[0]);
    obj_set_w(e, obj::type, 4);  // the slot freed and taken by another list-B type
    // A depth of 300 would show up in any follower that copied its place before checking what the
    // slot now holds.
    obj_set_w(e, obj::z_pixel, 300);
    frame();
    for (uint32_t f : followers) {
        EXPECT_EQ(obj_b(f, obj::active), 0);
        EXPECT_NE(pz(f), 300);
    }
    (void)z;
}

}  // namespace
}  // namespace tallowmere_test
