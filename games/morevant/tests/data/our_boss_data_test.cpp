// Our data of the background-layer boss as its routines index it: the table
// pick's bytes are directions (0 or 1), the parts' poses name one of the
// three pose entries, no count the boss or the grabbers wait on is 0 (which
// would last 256), the shots' script tables lie in the script area, the
// boss's hit points by level are its own, and the scripts the grabbers wait
// on (their frame timer reading 0x70) reach that mark in our sprite frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "games/morevant/data/writer/objects/layer_boss_tables.h"
#include "games/morevant/data/writer/program_image.h"
#include "games/morevant/program/bosses/grabbers/grabbers.h"
#include "games/morevant/program/bosses/layer_boss/layer_boss.h"
#include "games/morevant/program/combat/damage.h"
#include "games/morevant/program/sprites/anim_scripts.h"
#include "games/morevant/program/sprites/sprite_frames.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

class OurBossDataTest : public ::testing::Test {
protected:
    void SetUp() override { image_ = writer::program_image(); }
    uint8_t b(uint32_t bank, uint32_t address) const { return image_.at(writer::rom_offset(bank, address)); }
    uint16_t w(uint32_t address) const { return static_cast<uint16_t>(b(0, address) | b(0, address + 1) << 8); }
    std::vector<uint8_t> image_;
};

TEST_F(OurBossDataTest, TheLayerBossTablesStayInsideWhatItsRoutinesRead) {
    for (uint32_t i = 0; i < 16; ++i) EXPECT_LE(b(0, 0xA8D2 + i), 1) << "table pick " << i;
    for (uint32_t i = 0; i < 12; ++i) {
        const uint8_t pose = b(0, kPartPoses + i);
        EXPECT_TRUE(pose == 0 || pose == 2 || pose == 4) << "pose " << i;
    }
    for (uint32_t i = 0; i < 16; ++i) {
        EXPECT_NE(b(0, kWalkCycles + i), 0) << i;
        EXPECT_NE(b(0, kAttackWaits + i), 0) << i;
        EXPECT_LE(b(0, kShotMirrors + i), 1) << i;
        const uint16_t table = w(kShotScripts + 2 * i);
        EXPECT_GE(table, 0x2000) << i;
        EXPECT_LE(table, 0x22FE) << i;
    }
    for (uint32_t d = 0; d < 4; ++d) {
        for (uint32_t table : {kSpreadGaps, kSpreadAfter, kFlinchFrames})
            EXPECT_NE(b(0, table + d), 0) << std::hex << table << " level " << d;
        EXPECT_EQ(b(3, kHitPointsTable + 4 * kLayerBossType + d), writer::kLayerBossHitPoints[d]);
    }
    // The grabbers' fifteen segments that are flown all last some frames.
    for (uint32_t k = 0; k < 15; ++k) EXPECT_NE(b(0, kGrabberPath + 2 * k), 0) << k;
}

class OurBossScriptsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        const std::vector<uint8_t> image = writer::program_image();
        std::memcpy(emu_at(kRomImage, static_cast<uint32_t>(image.size())), image.data(), image.size());
    }
};

// The scripts the bosses wait on until their frame timer reads 0x70: the
// grabbers' two, the coil guardian's fall and its segments' bursts (its
// defeat sends the goal token only after them).
TEST_F(OurBossScriptsTest, TheBossScriptsReachTheMarkTheyWaitFor) {
    cells::b(0x028D) = 0;
    xr_build_sprite_frames();
    for (const uint8_t low : {0xB6, 0xBE, 0xEC, 0xE6}) {
        *reg_d = static_cast<uint16_t>(obj::slot(19));
        *reg_x.w = 0x21;
        *reg_y.w = low;
        xr_obj_set_params();
        int ticks = 0;
        while (obj::f(obj::kTimer) != 0x70 && ticks < 256) {
            xr_obj_tick_timer();
            ++ticks;
        }
        EXPECT_LT(ticks, 256) << std::hex << 0x2100 + low;
    }
}

}  // namespace
}  // namespace morevant::test
