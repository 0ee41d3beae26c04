// The collapsing bridge through the object pass: nothing laid when the
// player is already at or right of it; on the stage's signal a row of 8 (or
// 4) blocks with their indices; the player carried on a block's top (not
// one rising through it in a jump); from the trigger x block k gives way
// 17 + 4k frames later, falls 22 frames and ends; a row cut short when no
// slot is free.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "games/morevant/port/sound/sound_commands.h"
#include "games/morevant/program/combat/contact.h"
#include "games/morevant/program/machinery/carrier_platform.h"
#include "games/morevant/program/machinery/collapsing_bridge.h"
#include "games/morevant/tests/enemies/enemy_fixture.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

constexpr uint16_t kX = 0x0300, kY = 0x0100, kTrigger = 0x0280;

struct BridgeSeen {
    int frame = 0;
    uint32_t slot = 0;
    int gone_on = 0, trigger_on = 0;
    std::map<uint32_t, uint8_t> index_of;
    std::map<uint8_t, int> gives_way_on, ends_on;
    void (*each)() = nullptr;
};
BridgeSeen& bs() {
    static BridgeSeen s;
    return s;
}

void look() {
    BridgeSeen& s = bs();
    ++s.frame;
    if (s.each != nullptr) s.each();
    if (s.gone_on == 0 && obj::at(s.slot, obj::kState) == 0) s.gone_on = s.frame;
    for (uint32_t b : slots_of_type(kBridgeBlockType)) {
        if (s.index_of.count(b) == 0) s.index_of[b] = obj::at(b, kBlockIndex);
        obj::at(b, obj::kRunFlags) |= 0x40;
    }
    for (const auto& [b, k] : s.index_of) {
        if (s.gives_way_on.count(k) == 0 && obj::at(b, obj::kState) != 0 && (obj::at(b, obj::kRunFlags) & 0x80) == 0)
            s.gives_way_on[k] = s.frame;
        if (s.ends_on.count(k) == 0 && obj::at(b, obj::kState) == 0) s.ends_on[k] = s.frame;
    }
}

class BridgeRunTest : public EnemyRunTest {
protected:
    void SetUp() override {
        EnemyRunTest::SetUp();
        bs() = BridgeSeen{};
        each_frame() = look;
    }
    static void bridge_tables(uint8_t variant) {
        stage_start();
        step_script(0x21, 0xB8, 0x2400, {8});
        step_script(0x21, 0xBC, 0x2410, {8});
        rom_word(0, kBridgeTriggers + 2 * variant, kTrigger);
        for (uint32_t k = 0; k < 8; ++k) rom_word(0, 0xEA5F + 0xAE + 2 * k, 16 * k);
        cells::b(kBridgeGo) = 0;
        cells::set_w(kPlayerX, 0x0100);
        cells::set_w(kPlayerY, 0x0000);
        bs().slot = place(kBridgeType, variant, kX, kY);
    }
};

// The signal at frame 5; the player reaches the trigger x at frame 20.
TEST_F(BridgeRunTest, TheBlocksGiveWayOneEveryFourFramesFromTheTrigger) {
    test_program().arm = [] {
        bridge_tables(0);
        bs().each = [] {
            BridgeSeen& s = bs();
            if (s.frame == 5) cells::b(kBridgeGo) = 1;
            if (s.frame == 20) cells::set_w(kPlayerX, kTrigger), s.trigger_on = 21;
        };
    };
    run_fresh(100);
    const BridgeSeen& s = bs();
    // Frame 6 sees the signal, frame 7 $1AEF clear: the row laid, the bridge ended.
    EXPECT_EQ(s.gone_on, 7);
    ASSERT_EQ(s.index_of.size(), 8u);
    for (uint8_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(int(k));
        ASSERT_EQ(s.gives_way_on.count(k), 1u);
        // Frame 21 sees the trigger x; block k gives way 17 + 4k frames on.
        EXPECT_EQ(s.gives_way_on.at(k), s.trigger_on + 17 + 4 * k);
        EXPECT_EQ(s.ends_on.at(k), s.gives_way_on.at(k) + 22);
    }
}

TEST_F(BridgeRunTest, VariantsWithBitOneLayFourBlocks) {
    test_program().arm = [] {
        bridge_tables(2);
        cells::b(kBridgeGo) = 1;
    };
    run_fresh(5);
    EXPECT_EQ(bs().index_of.size(), 4u);
}

TEST_F(BridgeRunTest, WithThePlayerAlreadyAtItNothingIsLaid) {
    test_program().arm = [] {
        bridge_tables(0);
        cells::b(kBridgeGo) = 1;
        cells::set_w(kPlayerX, kX);
    };
    run_fresh(5);
    EXPECT_EQ(bs().gone_on, 1);
    EXPECT_TRUE(bs().index_of.empty());
}

TEST_F(BridgeRunTest, WithoutAFreeSlotTheRowIsCutShort) {
    test_program().arm = [] {
        bridge_tables(0);
        cells::b(kBridgeGo) = 1;
        uint16_t s = 0;
        while (free_entries() > 3) xr_alloc_object_slot(s);
    };
    run_fresh(5);
    const BridgeSeen& s = bs();
    ASSERT_EQ(s.index_of.size(), 3u);
    std::vector<uint8_t> indices;
    for (const auto& [b, k] : s.index_of) indices.push_back(k);
    std::sort(indices.begin(), indices.end());
    EXPECT_EQ(indices, (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_EQ(s.gone_on, 3);
}

class BlockRoutineTest : public RuntimeTest {};

TEST_F(BlockRoutineTest, ABlockCarriesThePlayerButNotOneRisingThroughIt) {
    rom_bytes(0, kPlayerBoxes + 2 * kBridgeBlockType, {16, 16});
    const struct {
        uint8_t airborne, vel_high, view;
        bool carried;
    } cases[] = {{0, 0, 0x40, true}, {1, 0, 0x40, true}, {1, 0x80, 0x40, false}, {0, 0x80, 0x40, true}, {0, 0, 0, false}};
    for (const auto& c : cases) {
        use_slot(25);
        obj::f(obj::kType) = kBridgeBlockType;
        obj::f(obj::kRunFlags) = static_cast<uint8_t>(0x80 | c.view);
        obj::set_w(obj::kX, kX);
        obj::set_w(obj::kY, kY);
        cells::b(kPlayerAirborne) = c.airborne;
        cells::b(kPlayerVelYHigh) = c.vel_high;
        cells::set_w(kPlayerX, kX + 4);
        cells::set_w(kPlayerY, kY - 10);
        cells::set_w(kPlayerTouchY, kY - 10);
        cells::b(kPlayerSupports) = 0;
        xr_obj_falling_block_hook();
        EXPECT_EQ(cells::w(kPlayerY), c.carried ? kY - 0x18 : kY - 10);
        EXPECT_EQ(cells::b(kPlayerSupports), c.carried ? 1 : 0);
    }
}

}  // namespace
}  // namespace morevant::test
