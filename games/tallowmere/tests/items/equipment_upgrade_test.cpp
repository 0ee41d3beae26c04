// The equipment upgrade: who gets one and where it flies, the score item
// when nobody qualifies, the crate's links, the owner-only take and its
// effect, no take while rising, and its vanishing.
#include <gtest/gtest.h>

#include <tuple>

#include "games/tallowmere/program/items/equipment_upgrade.h"
#include "games/tallowmere/program/machine/m68k_flags.h"
#include "games/tallowmere/tests/items/items_fixture.h"

namespace tallowmere {
namespace {

class EquipmentUpgrade : public ItemsTest {
protected:
    // A crate content call: slot, the level offered minus one, at (200, 0, 60).
    static void offer(uint8_t slot, uint8_t level_minus_one, uint32_t crate = 0) {
        M68kRegs.A0 = crate;
        m68k_set_low_w(M68kRegs.D0, 200);
        M68kRegs.D1 = 0;
        m68k_set_low_w(M68kRegs.D2, 60);
        M68kRegs.D3 = slot;
        M68kRegs.D4 = level_minus_one;
        spawn_g_type8_for_players();
    }
    static std::vector<uint32_t> list_g(uint16_t type) {
        std::vector<uint32_t> out;
        for (int i = 9; i >= 0; --i)
            if (obj_b(slot_g(i), obj::active) != 0 && obj_w(slot_g(i), obj::type) == type) out.push_back(slot_g(i));
        return out;
    }
};

// The players whose level is not above the one offered minus one get one
// each, in record order, spread by the row of the number made at their
// place (2, 1, 0 for the three records); D3 counts by bit 0 only.
TEST_F(EquipmentUpgrade, OnlyQualifyingPlayersGetOneSpreadByTheirPlace) {
    struct Case {
        uint8_t slot;
        std::array<int8_t, 3> levels;  // -1: not active
        uint8_t offered;
        std::vector<int> owners;
        std::vector<int16_t> vx;
    };
    const Case cases[] = {
        {0, {3, 1, 0}, 1, {1, 2}, {256, 0}},
        {1, {3, 1, 0}, 1, {1, 2}, {256, 0}},
        {3, {0, 0, 0}, 4, {0, 1, 2}, {-320, 0, 320}},
        {0, {0, -1, 2}, 2, {0, 2}, {-256, 0}},
        {0, {5, 5, 2}, 4, {2}, {0}},
        {2, {0, 6, 6}, 6, {0, 1, 2}, {-320, 0, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << int(c.slot) << " offered " << int(c.offered));
        obj_pool_init_g();
        for (int n = 0; n < 3; ++n) {
            const uint32_t p = player(n, 100, 50, 50, 100, static_cast<uint8_t>(n + 1));
            if (c.levels[n] < 0) obj_set_b(p, pl::kActive, 0);
            obj_set_b(p, (c.slot & 1) == 0 ? pl::kWeapon : pr::kArmour, static_cast<uint8_t>(c.levels[n] < 0 ? 0 : c.levels[n]));
            obj_set_b(p, (c.slot & 1) == 0 ? pr::kArmour : pl::kWeapon, 7);  // the other slot never counts
        }
        offer(c.slot, c.offered);
        const std::vector<uint32_t> made = list_g(8);
        ASSERT_EQ(made.size(), c.owners.size());
        frame_g();
        for (size_t i = 0; i < made.size(); ++i) {
            const uint32_t o = made[i];
            EXPECT_EQ(obj_b(o, 98), c.owners[i]);
            EXPECT_EQ(obj_b(o, 97), c.owners[i] + 1);  // the owner's class
            EXPECT_EQ(obj_b(o, 99), c.owners.size());
            EXPECT_EQ(obj_b(o, 100), 2 - c.owners[i]);
            EXPECT_EQ(obj_b(o, 54), c.slot & 1);
            EXPECT_EQ(obj_b(o, 96), c.offered);
            EXPECT_EQ(obj_b(o, obj::contact_target), c.owners[i] + 1);
            EXPECT_EQ(obj_ws(o, obj::vx), c.vx[i]);
            EXPECT_EQ(obj_ws(o, obj::z_pixel), 59);
        }
    }
}

// Nobody qualifies: a kind-1 score item one unit nearer; a crate dropped
// from above (list-D type 32, kind 9) keeps it, or the upgrades at its longs
// +98 + 4 x place.
TEST_F(EquipmentUpgrade, NobodyQualifiesAScoreItemAndTheCratesLinks) {
    const uint32_t crate = a5_address(kListDSlots + 3 * kObjectBytes);
    obj_set_b(crate, obj::active, 1);
    obj_set_w(crate, obj::type, 32);
    obj_set_b(crate, 54, 9);
    for (int n = 0; n < 3; ++n) obj_set_b(player(n, 100, 50), pl::kWeapon, 4);
    offer(0, 3, crate);
    ASSERT_EQ(list_g(4).size(), 1u);
    const uint32_t item = list_g(4)[0];
    EXPECT_EQ(obj_b(item, 54), 1);
    EXPECT_EQ(obj_ws(item, obj::z_pixel), 59);
    EXPECT_EQ(obj_l(crate, 98), item);
    EXPECT_TRUE(list_g(8).empty());

    obj_pool_init_g();
    obj_set_b(record(1), pl::kWeapon, 1);
    obj_set_b(record(2), pl::kWeapon, 0);
    offer(0, 3, crate);
    const std::vector<uint32_t> made = list_g(8);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(obj_l(crate, 98 + 4 * 1), made[0]);  // player 2, place 1
    EXPECT_EQ(obj_l(crate, 98 + 4 * 0), made[1]);  // player 3, place 0

    // Not a dropped crate: nothing is written into the caller.
    obj_pool_init_g();
    obj_set_b(crate, 54, 8);
    obj_set_l(crate, 98, 0);
    offer(0, 3, crate);
    EXPECT_EQ(obj_l(crate, 98), 0u);
}

// Only the owner, in play below sub-mode 8, takes it once it falls: sound 24,
// the level byte set to the one offered, the pose of state 0, sub-state 8
// with +7 = the slot, and the slot back in list G.
TEST_F(EquipmentUpgrade, OnlyTheOwnerTakesItOnceItFalls) {
    for (uint8_t slot : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "slot " << int(slot));
        obj_pool_init_g();
        sound_ring_reset();
        const uint32_t owner = player(1, 400, 50);
        const uint32_t other = player(0, 200, 59);
        obj_set_b(owner, pl::kWeapon, 0);
        obj_set_b(owner, pr::kArmour, 0);
        obj_set_b(other, pl::kWeapon, 7);
        obj_set_b(other, pr::kArmour, 7);
        offer(slot, 2);
        const uint32_t o = list_g(8).at(0);
        int first_fall = 0, taken = 0;
        for (int f = 1; f <= 200 && taken == 0; ++f) {
            // The other player stands on it all the time; the owner joins it
            // from frame 60.
            place(other, obj_ws(o, obj::x_pixel), obj_ws(o, obj::y_pixel), obj_ws(o, obj::z_pixel));
            if (f >= 60) place(owner, obj_ws(o, obj::x_pixel), obj_ws(o, obj::y_pixel), obj_ws(o, obj::z_pixel));
            frame_g();
            if (first_fall == 0 && obj_ws(o, obj::vy) < 0) first_fall = f;
            if (obj_b(o, obj::active) == 0) taken = f;
        }
        // vy 1024 with ay -32: rising for 32 frames.
        EXPECT_EQ(first_fall, 33);
        EXPECT_GE(taken, 60);
        EXPECT_LE(taken, 63);  // the owner test runs every fourth frame
        EXPECT_EQ(sounds(), (std::vector<uint16_t>{24}));
        EXPECT_EQ(obj_b(owner, slot == 0 ? pl::kWeapon : pr::kArmour), 3);
        EXPECT_EQ(obj_b(other, slot == 0 ? pl::kWeapon : pr::kArmour), 7);
        EXPECT_EQ(obj_l(owner, pl::kMode), player_mode_long(kModeScripted, 8, 0, slot));
        EXPECT_EQ(pool_count(kPoolG), 10);
    }
}

// While rising it is never taken, even by its owner standing on it.
TEST_F(EquipmentUpgrade, NotTakenWhileRising) {
    const uint32_t owner = player(0, 200, 59);
    offer(0, 0);
    const uint32_t o = list_g(8).at(0);
    for (int f = 1; f <= 32; ++f) {
        place(owner, obj_ws(o, obj::x_pixel), obj_ws(o, obj::y_pixel), obj_ws(o, obj::z_pixel));
        frame_g();
        ASSERT_EQ(obj_b(o, obj::active), 1) << f;
        ASSERT_GE(obj_ws(o, obj::vy), 0) << f;
    }
}

// It vanishes once its owner has left or has passed the level another way;
// at the level it offers, or with its owner outside play, it waits.
TEST_F(EquipmentUpgrade, ItVanishesOnceTheOwnerIsGoneOrAbove) {
    const std::tuple<const char*, bool, uint8_t, uint8_t, bool> cases[] = {
        {"left", false, 0, kModeControl, false}, {"above", true, 4, kModeControl, false},
        {"at it", true, 3, kModeControl, true},  {"hurt", true, 0, kModeHit, true},
    };
    for (auto [name, active, level, mode, stays] : cases) {
        SCOPED_TRACE(name);
        obj_pool_init_g();
        const uint32_t owner = player(2, 300, 50);
        obj_set_b(owner, pl::kWeapon, 0);
        offer(0, 2);
        const uint32_t o = list_g(8).at(0);
        for (int f = 0; f < 70; ++f) frame_g();  // landed, owner far away
        ASSERT_EQ(obj_b(o, obj::active), 1);
        obj_set_b(owner, pl::kActive, active ? 1 : 0);
        obj_set_b(owner, pl::kWeapon, level);
        obj_set_b(owner, pl::kMode, mode);
        for (int f = 0; f < 4; ++f) frame_g();
        EXPECT_EQ(obj_b(o, obj::active), stays ? 1 : 0);
        EXPECT_EQ(obj_b(owner, pl::kWeapon), level);
    }
    // An owner byte of 3 names no player (damaged): the upgrade is freed.
    obj_pool_init_g();
    obj_set_b(record(2), pl::kActive, 0);
    player(0, 300, 50);
    offer(0, 2);
    ASSERT_EQ(list_g(8).size(), 1u);
    const uint32_t o = list_g(8).at(0);
    obj_set_b(o, 98, 3);
    for (int f = 0; f < 70; ++f) frame_g();
    EXPECT_EQ(obj_b(o, obj::active), 0);
    EXPECT_EQ(pool_count(kPoolG), 10);
}

}  // namespace
}  // namespace tallowmere
