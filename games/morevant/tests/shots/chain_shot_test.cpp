// The chain shot: its drawing into the frame's sprite table on a fresh
// machine, and its flight, anchoring, spark and retraction in runs.
#include "games/morevant/program/shots/chain_shot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/morevant/program/objects/common_routines.h"
#include "games/morevant/program/sprites/sprite_builder.h"
#include "games/morevant/tests/shots/shots_fixture.h"

namespace morevant::test {
namespace {

// Rows 0 (facing right) and 2: the anchor 56 pixels behind, pulled in 8 a
// frame, no mask / the mirror, segments 8 pixels toward the anchor.
void chain_tables() {
    // Entry 0 of each table serves a shot facing right and entry 1 its mirror. The negative words
    // are cast because the tables hold 16-bit two's complement.
    rom_words(0, kChainAnchorOffsets, {static_cast<uint16_t>(-56), 56});
    rom_words(0, kChainRetractSteps, {8, static_cast<uint16_t>(-8)});
    rom_words(0, kChainMasks, {0x0000, 0x4000});
    rom_words(0, kChainSegmentSteps, {static_cast<uint16_t>(-8), 8});
    // Motion 0x41: 2 pixels a frame, slowing by a quarter pixel a frame.
    rom_byte(0, 0xB284 + 0x41, 0x02);
    // A fraction byte, 0x40 of 256. Starting at 2 and losing a quarter from frame 2 on, the speed
    // is 0 in frame 9 and negative in frame 10, the turn the runs below count on.
    rom_byte(0, 0xB3F6 + 0x41, 0x40);
}

// Makes the sprite table look empty to the drawing code. The entries themselves are not cleared,
// so the write index, not the table's contents, tells how much was drawn since the last reset.
void sprite_table_reset() {
    cells::set_w(kSpriteWriteIndex, 0);
    cells::set_w(kSpriteHighOffset, 0);
    cells::set_w(kSpriteHighBits, 0);
    // Each sprite owns two high bits, so eight sprites fill the 16-bit accumulator.
    cells::set_w(kSpriteHighLeft, 8);
    cells::set_w(kSpriteBudget, 0x80);
}

// One sprite of four bytes. x holds only the low eight bits of the screen position; bit 8 goes to
// the separate high bits. Bit 0x4000 of the word mirrors the tile.
struct Entry {
    uint8_t x, y;
    uint16_t word;
    bool operator==(const Entry& o) const { return x == o.x && y == o.y && word == o.word; }
};
// The offset counts bytes, so sprite n is at 4 * n.
Entry entry_at(uint32_t offset) {
    return {cells::b(kSpriteTable + offset), cells::b(kSpriteTable + offset + 1), cells::w(kSpriteTable + offset + 2)};
}

// Calls the drawing routine directly on a hand-built object in slot 1, with no object pass, so
// each test sets just the fields that drawing reads.
class ChainDrawTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        chain_tables();
        sprite_table_reset();
        // The slot has to be chosen first: the obj::set_w calls below write to the current object.
        use_slot(1);
        cells::set_w(0x15DD, 0x100);  // scroll x
        cells::set_w(0x15E1, 0x40);   // scroll y
        obj::set_w(obj::kX, 0x180);
        obj::set_w(obj::kY, 0x80);
        obj::set_w(kChainMask, 0);
        // The sign must agree with the side the anchor is on, here to the left of the head.
        obj::set_w(kChainSegmentStep, static_cast<uint16_t>(-8));
        obj::set_w(kChainHeadTile, kChainHeadFlying);
    }
};

TEST_F(ChainDrawTest, TheHeadTheAnchorAndADistanceOverEightSegments) {
    // The count is the distance divided by 8, rounded down: 20 pixels give two segments, and the
    // last 4 pixels stay uncovered.
    struct Case {
        uint16_t distance;
        int segments;
    } const cases[] = {{7, 0}, {8, 1}, {20, 2}, {63, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        sprite_table_reset();
        obj::set_w(kChainAnchor, 0x180 - c.distance);
        xr_chain_shot_draw();
        // World position less scroll less 4: 0x180 - 0x100 - 4 = 0x7C across and 0x80 - 0x40 - 4 =
        // 0x3C down.
        EXPECT_EQ(entry_at(0), (Entry{0x7C, 0x3C, kChainHeadFlying}));
        EXPECT_EQ(entry_at(4), (Entry{static_cast<uint8_t>(0x7C - c.distance), 0x3C, kChainAnchorTile}));
        for (int i = 0; i < c.segments; ++i)
            EXPECT_EQ(entry_at(8 + 4 * i), (Entry{static_cast<uint8_t>(0x7C - 8 * (i + 1)), 0x3C, kChainSegmentTile}));
        // Head and anchor take 8 bytes and each segment 4 more, so distance 20 ends at 16 with
        // 0x7C sprites left.
        EXPECT_EQ(cells::b(kSpriteWriteIndex), 8 + 4 * c.segments);
        EXPECT_EQ(cells::w(kSpriteBudget), 0x80 - 2 - c.segments);
        EXPECT_EQ(obj::w(kChainSegments), c.segments);
    }
}

TEST_F(ChainDrawTest, TheMaskMirrorsEveryEntryAndTheHighBitsTakeScreenXBitEight) {
    obj::set_w(kChainMask, 0x4000);
    obj::set_w(obj::kX, 0x100 + 0x102);  // screen x 0xFE for the head: bit 8 clear
    // The anchor is now to the right, hence the positive step below. At 16 pixels the second
    // segment falls exactly on the anchor.
    obj::set_w(kChainAnchor, 0x100 + 0x102 + 16);
    obj::set_w(kChainSegmentStep, 8);
    xr_chain_shot_draw();
    EXPECT_EQ(entry_at(0).word, kChainHeadFlying ^ 0x4000);
    EXPECT_EQ(entry_at(4).word, kChainAnchorTile ^ 0x4000);
    EXPECT_EQ(entry_at(8).word, kChainSegmentTile ^ 0x4000);
    // Head 0xFE, anchor 0x10E, segments 0x106 and 0x10E: bits 8 of 4 sprites
    // in the accumulator's top pairs (0, 1, 1, 1 from the first).
    EXPECT_EQ(cells::w(kSpriteHighLeft), 8 - 4);
    // Pairs enter at the top and move down, so after four sprites the first is at bits 8-9 and the
    // fourth at bits 14-15. The anchor and the two segments set the low bit of their pairs:
    // 0x0400, 0x1000 and 0x4000.
    EXPECT_EQ(cells::w(kSpriteHighBits), 0x1000 | 0x4000 | 0x0400);
}

TEST_F(ChainDrawTest, TheByteOffsetWrapsAndTheFreeCountIsLoweredRegardless) {
    // Room for two entries before the byte offset passes 0xFF; four entries end at 0x108, kept as
    // 0x08.
    cells::set_w(kSpriteWriteIndex, 0xF8);
    cells::set_w(kSpriteBudget, 1);
    obj::set_w(kChainAnchor, 0x180 - 16);
    xr_chain_shot_draw();
    EXPECT_EQ(entry_at(0xF8).word, kChainHeadFlying);
    EXPECT_EQ(entry_at(0xFC).word, kChainAnchorTile);
    EXPECT_EQ(entry_at(0x00).word, kChainSegmentTile) << "the segments wrap to the table's start";
    EXPECT_EQ(entry_at(0x04).word, kChainSegmentTile);
    EXPECT_EQ(cells::b(kSpriteWriteIndex), 0x08);
    EXPECT_EQ(cells::w(kSpriteBudget), static_cast<uint16_t>(1 - 4));
}

// Both edges are tested from each side. A chain outside the band leaves the write index and the
// budget untouched.
TEST_F(ChainDrawTest, OnlyTheBandOfRowsFromMinusSevenTo264IsDrawn) {
    struct Case {
        int16_t row;  // y - scroll y
        bool drawn;
    } const cases[] = {{-8, false}, {-7, true}, {264, true}, {265, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        sprite_table_reset();
        obj::set_w(obj::kY, static_cast<uint16_t>(0x40 + c.row));
        obj::set_w(kChainAnchor, 0x180 - 16);
        xr_chain_shot_draw();
        EXPECT_EQ(cells::b(kSpriteWriteIndex), c.drawn ? 16 : 0);
        EXPECT_EQ(cells::w(kSpriteBudget), c.drawn ? 0x80 - 4 : 0x80);
    }
}

// Runs: the shot in slot 1 at x 0x40 facing right.
class ChainRunTest : public ShotRunTest {
protected:
    // Static, like freed_in below, so that hooks without captures can reach it. It outlives a
    // test, which is why SetUp clears it.
    static std::vector<int>& sparks() {  // frames a spark lives in
        static std::vector<int> v;
        return v;
    }
    static int& freed_in() {
        static int f = 0;
        return f;
    }
    void SetUp() override {
        ShotRunTest::SetUp();
        sparks().clear();
        freed_in() = 0;
        // A freed_in of 0 means still in use; only the first frame with a cleared state is
        // recorded.
        shot_run().after_frame = [](int frame) {
            if (cells::b(kTypeLiveCounts + kChainSparkType) != 0) sparks().push_back(frame);
            if (freed_in() == 0 && state_of(obj::slot(1)) == 0) freed_in() = frame;
        };
    }
    // The shot is started before the sleeping objects take their slots, as the tests look for it
    // in slot 1.
    static void chain_shot(int taken = 0) {
        chain_tables();
        sprite_table_reset();
        const uint32_t s = start_in_second_list(4, 0x40, 0x60);
        obj::at(s, obj::kDirection) = obj::at(s, obj::kFacing) = 0;
        take_sleeping(taken);
    }
};

TEST_F(ChainRunTest, ItAnchorsWhereItsSpeedTurnsAndLeavesASparkFor24Frames) {
    static uint16_t x_at_anchor = 0;
    shot_run().setup = [] { chain_shot(); };
    shot_run().before_pass = [](int frame) {
        // Before pass 11 the slot still holds what frame 10, the turn, left in it.
        if (frame == 11) x_at_anchor = obj::at_w(obj::slot(1), obj::kX);
        sprite_table_reset();
    };
    run(40);
    // Slowing from frame 2 (2 pixels less a quarter each frame): the speed
    // turns in frame 10, where the anchor is set and the spark made; the
    // spark (a later slot) starts in the same pass and lives frames 10-33.
    const uint32_t s = obj::slot(1);
    EXPECT_EQ(obj::at(s, kChainAnchored), 1);
    EXPECT_EQ(heard(0x29), (std::vector<int>{1, 10})) << "the shot's, then the spark's";
    ASSERT_FALSE(sparks().empty());
    EXPECT_EQ(sparks().front(), 10);
    EXPECT_EQ(sparks().back() - sparks().front() + 1, 24);
    EXPECT_EQ(obj::at(s, obj::kDrawFlags) & 0x08, 0) << "the shot's own sprite off";
    // Unsigned on purpose: an anchor ahead of the head would wrap to a huge distance and fail too.
    EXPECT_LE(static_cast<uint16_t>(obj::at_w(s, obj::kX) - obj::at_w(s, kChainAnchor)), 64);
    EXPECT_NE(x_at_anchor, 0);
}

TEST_F(ChainRunTest, WithNoSlotAtTheTurnThereIsNoSparkAndTheChainWorks) {
    // The shot and nine sleeping objects leave no slot free for the spark.
    shot_run().setup = [] { chain_shot(9); };
    shot_run().before_pass = [](int) { sprite_table_reset(); };
    run(30);
    EXPECT_TRUE(sparks().empty());
    EXPECT_EQ(obj::at(obj::slot(1), kChainAnchored), 1);
    EXPECT_GT(cells::b(kSpriteWriteIndex), 0) << "drawn";
}

TEST_F(ChainRunTest, DestroyedWhileSlowingItVanishesWithoutRetractingOrASpark) {
    shot_run().setup = [] { chain_shot(); };
    shot_run().before_pass = [](int frame) {
        sprite_table_reset();
        // Frame 5 is before the turn in frame 10, so there is no anchor yet to pull in.
        if (frame == 5) obj::at(obj::slot(1), obj::kState) = kEndState;
    };
    run(20);
    EXPECT_EQ(freed_in(), 5);
    EXPECT_TRUE(sparks().empty());
    EXPECT_EQ(cells::b(kSpriteWriteIndex), 0) << "no chain drawn";
    EXPECT_EQ(second_list_top(), 18);
}

TEST_F(ChainRunTest, DestroyedAnchoredItPullsTheAnchorInUntilWithinSevenPixels) {
    static std::vector<uint16_t> anchors;
    anchors.clear();
    shot_run().setup = [] { chain_shot(); };
    shot_run().before_pass = [](int frame) {
        sprite_table_reset();
        const uint32_t s = obj::slot(1);
        if (frame == 30) {
            obj::at(s, obj::kState) = kEndState;
            // A fixed distance makes the count of retracting frames independent of the flight
            // before it.
            obj::set_at_w(s, kChainAnchor, obj::at_w(s, obj::kX) - 30);
        }
        // Sampled before a pass, so each value is the result of the frame before; the last one, 6,
        // is never seen because the slot is already free.
        if (frame > 30 && state_of(s) != 0) anchors.push_back(obj::at_w(s, kChainAnchor));
    };
    static uint16_t head = 0;
    // Replaces the hook from SetUp, so the freed_in bookkeeping is repeated here.
    shot_run().after_frame = [](int frame) {
        if (frame == 30) head = obj::at_w(obj::slot(1), obj::kX);
        if (freed_in() == 0 && state_of(obj::slot(1)) == 0) freed_in() = frame;
    };
    run(40);
    // 30 behind: 22 (frame 30, drawn), 14 (31, drawn), 6 (32): freed.
    EXPECT_EQ(freed_in(), 32);
    // Both values are measured from the head's position after frame 30, so they also show that the
    // head stands still while the anchor comes in.
    EXPECT_EQ(anchors, (std::vector<uint16_t>{static_cast<uint16_t>(head - 22), static_cast<uint16_t>(head - 14)}));
    EXPECT_EQ(obj::at(obj::slot(1), obj::kState), 0);
    EXPECT_EQ(second_list_top(), 18);
}

}  // namespace
}  // namespace morevant::test
