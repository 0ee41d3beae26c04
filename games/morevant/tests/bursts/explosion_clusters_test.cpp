// Type 0x96 in runs of the program: the ring's ten pieces of kind 4, 6
// frames apart at the origin plus the ring offsets, the generator ending
// after the wait behind the tenth; the narrow and wide scatters' 20 and 64
// pieces of kind 6, 4 frames apart, at offsets of the table entries 0-7 and
// 8-23; a piece's script by its kind (odd kinds as the even below), its
// sound 0x3B and 22 frames; kinds from 10 up doing nothing; with no free slot
// the generator still counting its pieces.
#include <gtest/gtest.h>

#include <set>

#include "games/morevant/program/bursts/explosion_clusters.h"
#include "games/morevant/tests/bursts/burst_fixture.h"

namespace morevant::test {
namespace {

constexpr uint32_t kSpawnX = 0xEA5F, kSpawnY = 0xEB3F;

// Ring entry i: (0x100 + i, 0x200 + i). Scatter entry i: x 0x40 + i, y
// 0x80 + i. Spawn point 4 (the pieces'): (+2, -3).
void cluster_rom() {
    for (uint32_t i = 0; i < 10; ++i) {
        rom_word(0, kRingOffsetsX + 4 * i, 0x100 + i);
        rom_word(0, kRingOffsetsY + 4 * i, 0x200 + i);
    }
    for (uint32_t i = 0; i < 24; ++i) {
        rom_word(0, kScatterOffsetsX + 2 * i, 0x40 + i);
        rom_word(0, kScatterOffsetsY + 2 * i, 0x80 + i);
    }
    rom_word(0, kSpawnX + 4, 2);
    rom_word(0, kSpawnY + 4, static_cast<uint16_t>(-3));
}

class BlastClusterRunTest : public BurstRunTest {
protected:
    void SetUp() override {
        BurstRunTest::SetUp();
        first_object().type = kBlastClusterType;
    }
    // The generator's life and its pieces.
    Life generator() const {
        for (const Life& l : watch().lives)
            if (l.slot == 19 && l.started == watch().lives.front().started) return l;
        return {};
    }
    std::vector<Life> pieces() const {
        std::vector<Life> v = watch().of_type(kBlastClusterType);
        v.erase(v.begin());
        return v;
    }
};

TEST_F(BlastClusterRunTest, TheRingMakesTenPiecesSixFramesApartAtItsOffsets) {
    for (uint8_t parameter : {0, 1}) {
        SCOPED_TRACE(int{parameter});
        frames_run() = 0;
        watch() = {};
        first_object().parameter = parameter;
        run(100, cluster_rom);
        const Life g = generator();
        const std::vector<Life> p = pieces();
        EXPECT_EQ(g.ended - g.started, 60) << "ends after the wait behind the tenth piece";
        ASSERT_EQ(p.size(), 10u);
        std::vector<int> sounds;
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(p[i].started - g.started, 6 * i);
            EXPECT_EQ(p[i].parameter, kRingPieceKind);
            EXPECT_EQ(p[i].x, 0x0400 + 0x100 + i + 2);
            EXPECT_EQ(p[i].y, 0x0100 + 0x200 + i - 3);
            EXPECT_EQ(p[i].script, 0x2076);
            EXPECT_EQ(p[i].ended - p[i].started, kBlastLife);
            sounds.push_back(p[i].started);
        }
        EXPECT_EQ(watch().frames_of(kBlastSound), sounds) << "each piece's sound at its start";
    }
}

TEST_F(BlastClusterRunTest, TheScattersMakeTheirPiecesFourFramesApartFromTheirEntries) {
    struct Case {
        uint8_t parameter;
        int count;
        uint32_t first, last;  // the table entries they may take
    } const cases[] = {{2, 20, 0, 7}, {3, 20, 0, 7}, {8, 64, 8, 23}, {9, 64, 8, 23}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.parameter});
        frames_run() = 0;
        watch() = {};
        first_object().parameter = c.parameter;
        run(4 * c.count + 40, cluster_rom);
        const Life g = generator();
        const std::vector<Life> p = pieces();
        EXPECT_EQ(g.ended - g.started, 4 * c.count);
        ASSERT_EQ(p.size(), static_cast<size_t>(c.count));
        std::set<uint32_t> xs, ys;
        for (int i = 0; i < c.count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(p[i].started - g.started, 4 * i);
            EXPECT_EQ(p[i].parameter, kScatterPieceKind);
            EXPECT_EQ(p[i].script, 0x2218);
            EXPECT_EQ(p[i].ended - p[i].started, kBlastLife);
            xs.insert(p[i].x - 0x0400u - 2 - 0x40);
            ys.insert(p[i].y - 0x0100u + 3 - 0x80);
        }
        EXPECT_GE(*xs.begin(), c.first);
        EXPECT_LE(*xs.rbegin(), c.last);
        EXPECT_GE(*ys.begin(), c.first);
        EXPECT_LE(*ys.rbegin(), c.last);
        EXPECT_GT(xs.size(), 2u) << "random entries, not one";
    }
}

TEST_F(BlastClusterRunTest, APieceTakesItsScriptByKindAndKindsFromTenDoNothing) {
    struct Case {
        uint8_t parameter;
        uint16_t script;  // 0: no piece
    } const cases[] = {{4, 0x2076}, {5, 0x2076}, {6, 0x2218}, {7, 0x2218}, {10, 0}, {0xFF, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.parameter});
        frames_run() = 0;
        watch() = {};
        first_object().parameter = c.parameter;
        run(40, cluster_rom);
        const std::vector<Life> all = watch().of_type(kBlastClusterType);
        if (c.script == 0) {
            EXPECT_TRUE(watch().frames_of(kBlastSound).empty());
            EXPECT_EQ(free_entries(), 30) << "nothing spawned";
            for (const Life& l : all) EXPECT_EQ(l.ended, -1) << "the start returns, nothing more";
            continue;
        }
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].script, c.script);
        EXPECT_EQ(all[0].ended - all[0].started, kBlastLife);
        EXPECT_EQ(watch().frames_of(kBlastSound), std::vector<int>{all[0].started});
    }
}

TEST_F(BlastClusterRunTest, WithNoFreeSlotAGeneratorStillCountsItsPieces) {
    struct Case {
        uint8_t parameter;
        int frames;
    } const cases[] = {{0, 60}, {2, 80}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.parameter});
        frames_run() = 0;
        watch() = {};
        first_object().parameter = c.parameter;
        arm_more() = [] { take_free_slots(0); };
        run(120, cluster_rom);
        const Life g = generator();
        EXPECT_EQ(g.ended - g.started, c.frames);
        EXPECT_TRUE(pieces().empty());
    }
}

}  // namespace
}  // namespace morevant::test
