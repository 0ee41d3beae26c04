// The body hit area (type 28): it sits on its player for 36 frames with its
// hit fields refreshed every fourth, goes back to the pool in the 37th, and
// does not count among the player's attacks; spawners fail cleanly on an
// empty pool.
#include "games/tallowmere/tests/attacks/attacks_fixture.h"

namespace tallowmere_test {
namespace {

using BodyHitArea = AttacksTest;

TEST_F(BodyHitArea, SitsThirtySixFramesRefreshedEveryFourthOnItsPlayer) {
    const uint32_t p = player_at(2, 3, 150);
    // Starting at 1 instead of 0 shows both errors: a spawn that counted would make it 2, and a
    // release that counted down would make it 0.
    set_pb(p, pl::kAttacksAlive, 1);
    const uint32_t a = spawn(spawn_attack_type28, p);
    ASSERT_NE(a, 0u);
    EXPECT_EQ(pb(p, pl::kAttacksAlive), 1);
    // The pool holds ten slots, so one spawn leaves nine.
    EXPECT_EQ(pool_count(2), 9);
    std::vector<int> refreshed;
    for (int run = 1; run <= 36; ++run) {
        set_pw(p, pl::kXPixel, static_cast<uint16_t>(150 + run));  // the player moves
        // Cleared before each frame, so a value of 10 afterwards proves that this very frame set
        // the hit fields.
        obj_set_b(a, obj::hit_flags, 0);
        attack_frame();
        ASSERT_EQ(obj_b(a, obj::active), 1) << "run " << run;
        if (obj_b(a, obj::hit_flags) == 10) {
            refreshed.push_back(run);
            // The player has moved one pixel since the last run, so a position kept from the spawn
            // or an earlier frame would fail here. It is checked just in the frames that refresh.
            EXPECT_EQ(obj_ws(a, obj::x_pixel), 150 + run);
            EXPECT_EQ(obj_w(a, obj::hitbox), 1740);
            EXPECT_EQ(obj_ws(a, obj::attack), 4);
            EXPECT_EQ(obj_w(a, 68), 1);
        }
    }
    // Nine refreshes, beginning with the first run: 1 + 4 * 8 = 33 is the last, and the next would
    // fall in run 37, when the object goes.
    EXPECT_EQ(refreshed, (std::vector<int>{1, 5, 9, 13, 17, 21, 25, 29, 33}));
    attack_frame();
    EXPECT_EQ(obj_b(a, obj::active), 0);
    EXPECT_EQ(pool_count(2), 10);
    EXPECT_EQ(pb(p, pl::kAttacksAlive), 1);
}

TEST_F(BodyHitArea, EverySpawnerTakesItsPlayersPoolAndFailsCleanlyWhenEmpty) {
    struct Case {
        M68kRoutine spawner;
        uint16_t type;
        // What one spawn adds to the player's count of live attacks. It is multiplied by the ten
        // spawns below, so type 28 must leave the count at 0.
        int counted;
    };
    const Case kCases[] = {{spawn_attack_type0, 0, 1}, {spawn_attack_type4, 4, 1}, {spawn_attack_type8, 8, 1},
                           {spawn_attack_type28, 28, 0}};
    for (const Case& k : kCases) {
        for (int n = 0; n < 3; ++n) {
            attacks_clear();
            const uint32_t p = player_at(n, 2, 100);
            set_pb(p, pl::kAttacksAlive, 0);
            // Ten spawns use up the pool exactly, which sets up the failing eleventh below.
            for (int i = 1; i <= 10; ++i) {
                const uint32_t a = spawn(k.spawner, p);
                ASSERT_NE(a, 0u);
                // Each player owns a block of 0x500 bytes, ten slots of 128. Player 1's slots
                // therefore lie from +0x500 up to, but not including, +0xA00.
                const uint32_t first = a5_address(static_cast<uint16_t>(kPlayerAttackSlots + 0x500 * n));
                EXPECT_TRUE(a >= first && a < first + 0x500) << "player " << n;
                EXPECT_EQ(obj_w(a, obj::type), k.type);
                EXPECT_EQ(obj_b(a, 54), n);
                EXPECT_EQ(obj_l(a, 96), p);
            }
            EXPECT_EQ(pb(p, pl::kAttacksAlive), 10 * k.counted);
            const uint32_t a1 = 0x12345678;
            // A marker value that is no slot address: a failed spawn must leave A1 alone, and
            // `spawn` returns 0 just when the carry flag reports the failure.
            M68kRegs.A1 = a1;
            EXPECT_EQ(spawn(k.spawner, p), 0u) << "type " << k.type << " player " << n;
            EXPECT_EQ(M68kRegs.A1, a1);
            EXPECT_EQ(pb(p, pl::kAttacksAlive), 10 * k.counted) << "an empty pool changes nothing";
            EXPECT_EQ(pool_count(n), 0);
        }
    }
}

TEST_F(BodyHitArea, ATypeWordTheTableDoesNotNameFreesTheSlotIntoItsPlayersPool) {
    // The spawners tested above use 0, 4, 8 and 28. Here 2 falls between two multiples of four,
    // and 0xFFFC is -4 when read as a signed word, so both ends of the type check are covered.
    for (uint16_t type : {2, 36, 40, 0xFFFC}) {
        attacks_clear();
        const uint32_t p = player_at(1, 2, 100);
        const uint32_t a = spawn(spawn_attack_type28, p);
        obj_set_w(a, obj::type, type);
        attack_frame();
        EXPECT_EQ(obj_b(a, obj::active), 0) << "type " << type;
        EXPECT_EQ(pool_count(1), 10);
        // The count alone would not show which slot came back; the pool's top entry must be this
        // very one.
        EXPECT_EQ(m68k_read_l(pool_top(1)), a);
    }
}

}  // namespace
}  // namespace tallowmere_test

namespace tallowmere_test {
namespace {

TEST_F(BodyHitArea, ADamagedOwnerLongReadsAsTheRecordOfTheAttacksPlayer) {
    for (uint32_t owner : {0u, 0x12345678u, 0xFFFFFFFFu}) {
        attacks_clear();
        const uint32_t p = player_at(1, 2, 140);
        // The spawn of type 4 raises this to 2, so the 1 expected at the end means that exactly
        // one was taken off again.
        set_pb(p, pl::kAttacksAlive, 1);
        const uint32_t a = spawn(spawn_attack_type4, p);
        // Replaces the player's address at +96 after the spawn. The player number at +54 stays
        // intact and is still 1.
        obj_set_l(a, 96, owner);
        attack_frames(8);  // the launch takes the owner's place and power
        // 156 can come just from player 1's own x of 140, so the place was not read through the
        // damaged address.
        EXPECT_EQ(obj_ws(a, obj::x_pixel), 140 + 16) << std::hex << owner;
        // Forces the object into the step that ends it, so the next frame has to find the right
        // player for the count and the right pool for the slot.
        obj_set_b(a, obj::routine, 6);
        attack_frame();
        EXPECT_EQ(obj_b(a, obj::active), 0);
        EXPECT_EQ(pb(p, pl::kAttacksAlive), 1) << "the spawn's count given back";
        EXPECT_EQ(pool_count(1), 10);
    }
}

}  // namespace
}  // namespace tallowmere_test
