// Our program image's enemy tables read as the families read them: at every
// difficulty level each generator may make something (a limit above 0) and
// waits a while (a wait above 0), harder levels waiting no longer; the
// sentry turns by 8 pixels either way; the edge flyers' limits grow by kind;
// a flapping-flyer wave is 2 or 3 flyers at every level (the start-x table
// holds three members' places), so a wave leaves the stage's other families
// their slots; a block formation is 1-3 pieces, probed inside the view.
#include <gtest/gtest.h>

#include <set>

#include "games/morevant/data/writer/objects/enemy_tables.h"
#include "games/morevant/data/writer/stage_maps.h"
#include "games/morevant/program/enemies/flyers/edge_flyers.h"
#include "games/morevant/program/enemies/flyers/flapping_flyers.h"
#include "games/morevant/program/enemies/flyers/segmented_flyer.h"
#include "games/morevant/program/enemies/flyers/swarm.h"
#include "games/morevant/program/enemies/ground/hopper.h"
#include "games/morevant/program/enemies/ground/patrol_gunner.h"
#include "games/morevant/program/enemies/stationary/block_formations.h"
#include "games/morevant/program/enemies/stationary/popup_shooters.h"
#include "games/morevant/program/enemies/stationary/sentry.h"
#include "games/morevant/program/rules/random_picks.h"
#include "games/morevant/tests/scroll/stage_fixture.h"

namespace morevant::test {
namespace {

class OurEnemyDataTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        load_our_program_image();
    }
};

TEST_F(OurEnemyDataTest, EveryLevelsGeneratorsMakeSomethingAndWait) {
    struct Table {
        uint32_t address;
        bool limit;  // a population limit (else a wait)
    } const tables[] = {{kFlyerGroupLimit, true},  {kFlyerLongWait, false},     {kFormationLimit, true},
                        {kFormationProbeWait, false}, {kFlapperWaitByLevel, false}, {kPopupLimits, true},
                        {kSentryWaitByLevel, false}, {kSwooperLimits, true}};
    for (const Table& t : tables) {
        for (uint32_t level = 0; level < 4; ++level) {
            const uint8_t v = cells::rom_b(0, t.address + level);
            EXPECT_GT(v, 0) << std::hex << t.address << " level " << level;
            if (level > 0 && !t.limit) { EXPECT_LE(v, cells::rom_b(0, t.address + level - 1)) << std::hex << t.address; }
        }
    }
    for (uint32_t level = 0; level < 4; ++level) EXPECT_GT(cells::rom_w(0, kPopupHiddenDelays + 2 * level), 0);
    for (uint32_t r = 0; r < 16; ++r) {
        EXPECT_GT(cells::rom_b(0, kFlapperWaits + r), 0);
        EXPECT_GT(cells::rom_b(0, kSentryWaits + r), 0);
    }
}

TEST_F(OurEnemyDataTest, TheSentryTurnsBy8AndTheEdgeLimitsGrowByKind) {
    EXPECT_EQ(static_cast<int16_t>(cells::rom_w(0, kSentryShifts)), -8);
    EXPECT_EQ(static_cast<int16_t>(cells::rom_w(0, kSentryShifts + 2)), 8);
    for (uint32_t k = 1; k < writer::kEdgeKinds; ++k) {
        EXPECT_GT(cells::rom_w(0, kEdgeLimits + 2 * k), cells::rom_w(0, kEdgeLimits + 2 * (k - 1)));
        EXPECT_GT(cells::rom_b(0, kEdgeMaxima + k), 0);
    }
}

TEST_F(OurEnemyDataTest, AFlappingFlyerWaveIsTwoOrThreeAtEveryLevel) {
    for (uint32_t level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        cells::set_w(0x003D, cells::rom_w(0, 0xDFE5 + 2 * level));
        cells::set_w(0x0289, 0x1234);  // the seed
        std::set<uint8_t> sizes;
        for (int i = 0; i < 200; ++i) {
            *reg_x.w = kFlapperWaveList;
            xr_random_list_pick();
            sizes.insert(*reg_a.b);
        }
        EXPECT_EQ(sizes, (std::set<uint8_t>{2, 3}));
    }
}

// The hopper's spawn places drop it inside the 192-pixel band from the
// view's x + 0x20 (where its fall finds ground) when the view stands, or
// ahead of the view's right edge (which a view moving right brings in);
// its pauses are waits; its hop (motion preset 5) rises and its 64-frame
// jump ends at the height it began; it walks (x velocity offset 0x57)
// forward, toward the player.
TEST_F(OurEnemyDataTest, TheHopperDropsInTheBandOrAheadHopsBackToItsHeightAndWalksForward) {
    int in_band = 0, ahead = 0;
    for (uint32_t i = 0; i < 8; ++i) {
        const uint16_t dx = cells::rom_w(0, kHopperSpawnX + 2 * i);
        in_band += dx >= 0x20 && dx < 0xE0;
        ahead += dx >= 0x100;
        EXPECT_GE(dx, 0x20) << i;
    }
    EXPECT_GE(in_band, 4);
    EXPECT_GE(ahead, 1);
    for (uint32_t r = 0; r < 16; ++r) {
        for (uint32_t level = 0; level < 4; ++level) {
            const uint32_t pause = cells::rom_b(0, kHopperPauses + r) + cells::rom_b(0, kHopperPauseByLevel + level);
            EXPECT_GT(pause, 0u);
            EXPECT_LT(pause, 256u) << "an 8-bit sum";
        }
    }
    auto bytes24 = [](uint32_t low, uint32_t mid, uint32_t high, uint32_t e) {
        const uint32_t v = cells::rom_b(0, low + e) | cells::rom_b(0, mid + e) << 8 | cells::rom_b(0, high + e) << 16;
        return static_cast<int32_t>(v << 8) >> 8;
    };
    const int32_t vy = bytes24(0xB3AC, 0xB362, 0xB318, 5), accel = cells::rom_b(0, 0xB3F6 + 5);
    EXPECT_LT(vy, 0) << "the hop rises";
    int32_t y = 0, v = vy;
    for (int f = 0; f < 64; ++f) {
        v += accel;
        y += v;
    }
    EXPECT_GE(y, 0) << "back at (or below) its height after the jump's 64 frames";
    EXPECT_LT(y, 0x1000) << "within 16 pixels of it";
    EXPECT_GT(bytes24(0xA561, 0xA562, 0xA563, 0x57), 0) << "the walk goes toward the player";
}

// The patrol gunner on our image: a walk and a rest are waits of a while
// (a 0 would count 256 frames), the rest an 8-bit sum at every level; it
// walks forward along its direction; its ground probe lies 16 pixels below
// its centre, the height stage 6's list gives its family above the ground,
// so that it walks there and the player's standing shot meets it.
TEST_F(OurEnemyDataTest, ThePatrolGunnerWalksAndRestsAWhileForwardAtItsListedHeight) {
    for (uint32_t r = 0; r < 16; ++r) {
        EXPECT_GT(cells::rom_b(0, kGunnerWalks + r), 0) << r;
        for (uint32_t level = 0; level < 4; ++level) {
            const uint32_t rest = cells::rom_b(0, kGunnerRests + r) + cells::rom_b(0, kGunnerRestByLevel + level);
            EXPECT_GT(rest, 0u);
            EXPECT_LT(rest, 256u);
        }
    }
    const uint32_t v = cells::rom_b(0, 0xA561 + 0x3F) | cells::rom_b(0, 0xA562 + 0x3F) << 8 | cells::rom_b(0, 0xA563 + 0x3F) << 16;
    EXPECT_GT(v, 0u);
    EXPECT_LT(v, 0x800000u) << "forward";
    uint16_t listed = 0;
    for (const writer::PlacedObject& o : writer::stage_objects(writer::kFamiliesStage))
        if (o.type == kGunnerType) listed = o.y;
    const uint32_t probes = (kGunnerProbeList ^ 0x8000u) & 0xFFFF;
    EXPECT_EQ(cells::rom_w(0, probes), 0);
    EXPECT_EQ(cells::rom_w(0, probes + 2), writer::section_start(writer::kFamiliesStage, 0).y - listed);
}

// The block formations' picks on our image, drawn as the generator and its
// head draw them: a formation is 1-3 pieces (at least one, and the 2n
// entries it reserves leave the stage's other families their slots); a
// shape pick is 0 or 1 and every x pick names a row of the chain again
// (15 + pick inside rows 15-21) and a probe offset of the table before the
// directions ($C0EF-$C0FC) that lies inside the 256-pixel view; the shape
// row plus the last piece's number stays inside the 16 directions at $C0FD;
// the pieces appear the head first, each later one later; the rows the
// other families draw (the swarm's row 9, the pickups' rows 0x18-0x1A) keep
// their 8 x row + place.
TEST_F(OurEnemyDataTest, AFormationIsOneToThreePiecesProbedInsideTheViewWithItsDirections) {
    cells::set_w(0x0289, 0x1234);  // the seed
    auto draws = [](uint8_t row) {
        std::set<uint8_t> seen;
        for (int i = 0; i < 400; ++i) {
            *reg_a.w = row;
            xr_random_scaled();
            seen.insert(*reg_a.b);
        }
        return seen;
    };
    EXPECT_EQ(draws(10), (std::set<uint8_t>{1, 2, 3}));
    for (uint8_t row = 11; row <= 14; ++row) EXPECT_EQ(draws(row), (std::set<uint8_t>{0, 1})) << int{row};
    for (uint8_t row = 15; row <= 21; ++row) {
        for (uint8_t q : draws(row)) {
            EXPECT_LE(q, 6) << int{row};
            EXPECT_LE(kFormationProbeX + 2 * q + 1, kFormationDirections - 1u);
            const uint16_t dx = cells::rom_w(0, kFormationProbeX + 2 * q);
            EXPECT_GT(dx, 0x10) << int{q};
            EXPECT_LT(dx, 0xF0) << int{q};
        }
    }
    for (uint8_t row = 22; row <= 23; ++row)
        for (uint8_t first : draws(row)) EXPECT_LE(first + 3, 15) << int{row};
    EXPECT_GT(cells::rom_b(0, kFormationDelays), 0);
    for (uint32_t k = 1; k <= 3; ++k) EXPECT_GE(cells::rom_b(0, kFormationDelays + k), cells::rom_b(0, kFormationDelays + k - 1)) << k;
    for (uint8_t row : {9, 0x18, 0x19, 0x1A}) {
        std::set<uint8_t> want;
        for (uint8_t c = 0; c < 16; ++c) want.insert(static_cast<uint8_t>(8 * row + c));
        EXPECT_EQ(draws(row), want) << int{row};
    }
}

}  // namespace
}  // namespace morevant::test
