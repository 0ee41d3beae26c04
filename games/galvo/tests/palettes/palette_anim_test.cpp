// The stage palette animators: a cycler alternating two source rows in its
// destination row for ever, one that shows its script once and is freed,
// key frames that loop back to their first key, key frames of sub-type 4 on
// the working palettes alone; and the fight's pause hook.
#include "games/galvo/engine/palettes/palette_anim.h"

#include <gtest/gtest.h>

#include "games/galvo/engine/modes/pause_hook.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/tests/palettes/palette_fixture.h"

namespace galvo {
namespace {

class PaletteAnimTest : public PaletteTest {
protected:
    void SetUp() override {
        PaletteTest::SetUp();
        std::memcpy(pool_, pool128, sizeof pool_);
        free_ = free128;
        pool128_reset();
        // Each source row's colours name the row and set: set s, row r is
        // 0x8000 | s << 8 | r.
        for (int i = 0; i < kPaletteColours; ++i) source_palettes[i] = uint16_t(0x8000 | (i / 256) << 8 | (i % 256) / 16);
    }
    void TearDown() override {
        std::memcpy(pool128, pool_, sizeof pool_);
        free128 = free_;
        PaletteTest::TearDown();
    }
    static Record128& spawn(uint8_t type, uint8_t sub_type) {
        Record128* r = obj_alloc128();
        r->in_use = 1;
        r->type = type;
        r->sub_type = sub_type;
        return *r;
    }
    // The source row of units of 512 colours: set = unit x 2 + row / 16.
    static uint16_t source_row_mark(int unit, int row) { return source_palettes[unit * 512 + row * 16]; }

    Record128 pool_[kRecord128Count];
    uint8_t free_ = 0;
};

TEST_F(PaletteAnimTest, ACyclerAlternatesItsScriptsRowsEveryDelayForEver) {
    ASSERT_EQ(kCyclers[0].delay, 20);
    ASSERT_EQ(kCyclers[0].script[0], 6);
    ASSERT_EQ(kCyclers[0].script[1], 7);
    ASSERT_LT(kCyclers[0].script[2], 0);
    Record128& r = spawn(0, 0);
    const int unit = kCyclers[0].set, row = kCyclers[0].row;
    uint16_t* destination = &working_palettes[unit * 512 + row * 16];
    std::vector<int> changes;
    uint16_t shown = destination[0];
    for (int frame = 1; frame <= 130; ++frame) {
        palette_anim_run();
        if (destination[0] != shown) {
            shown = destination[0];
            changes.push_back(frame);
            EXPECT_EQ(shown, source_row_mark(unit, changes.size() % 2 == 1 ? 6 : 7)) << "frame " << frame;
            EXPECT_EQ(destination[15], shown) << "the whole row";
        }
    }
    // Frame 1 starts the record, frame 2 takes row 6, then every 20 frames.
    EXPECT_EQ(changes, (std::vector<int>{2, 22, 42, 62, 82, 102, 122}));
    EXPECT_EQ(r.in_use, 1) << "a looping cycler lives on";
}

TEST_F(PaletteAnimTest, ACyclerThatDoesNotLoopShowsEachRowOnceAndIsFreed) {
    const int sub = 26;
    ASSERT_LT(kCyclers[sub].loop, 0);
    Record128& r = spawn(0, sub);
    const int rows = [&] {
        int n = 0;
        while (kCyclers[sub].script[n] >= 0) ++n;
        return n;
    }();
    const int delay = kCyclers[sub].delay;
    int frame = 0;
    while (r.in_use && frame < 1000) palette_anim_run(), ++frame;
    // The start, the first row, then a row per delay, the end's frame and
    // the frame that frees it.
    EXPECT_EQ(frame, 2 + rows * delay + 1);
    const uint16_t* destination = &working_palettes[kCyclers[sub].set * 512 + kCyclers[sub].row * 16];
    EXPECT_EQ(destination[0], source_row_mark(kCyclers[sub].set, kCyclers[sub].script[rows - 1]));
}

TEST_F(PaletteAnimTest, KeyFramesLoopAndTheFirstKeysColoursComeOnlyWithTheLoop) {
    const PaletteKey* keys = kKeyFrames[0];
    const uint16_t* first = keys[0].colours.get();
    const uint16_t* second = keys[1].colours.get();
    ASSERT_EQ(keys[2].delay, 0) << "the list's end";
    ASSERT_EQ(reinterpret_cast<const PaletteKey*>(keys[2].colours.get()), &keys[0]) << "which goes back to the first";
    const int index = first[0] & 0x7FFF;
    Record128& r = spawn(1, 0);
    palette_anim_run();  // the start
    std::vector<uint16_t> seen;
    for (int frame = 0; frame < 4 * 30 + 1; ++frame) {
        palette_anim_run();
        if (seen.empty() || seen.back() != working_palettes[index]) seen.push_back(working_palettes[index]);
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[1], second[1]) << "after the first delay the second key's colours";
    EXPECT_EQ(seen[2], first[1]) << "the first key's colours once the list comes back to it";
    EXPECT_EQ(source_palettes[index], working_palettes[index]) << "both stores";
    EXPECT_EQ(r.in_use, 1);
}

TEST_F(PaletteAnimTest, KeyFramesOfSubTypeFourChangeTheWorkingPalettesAlone) {
    const uint16_t* second = kKeyFrames[kKeyFramesUntouchedSource][1].colours.get();
    const int index = second[0] & 0x7FFF;
    const uint16_t source_before = source_palettes[index];
    spawn(1, kKeyFramesUntouchedSource);
    palette_anim_run();
    EXPECT_EQ(source_palettes[7 * 256 + 192], source_palettes[2 * 256 + 32]) << "its start copies a row of set 2";
    for (int frame = 0; frame < 31; ++frame) palette_anim_run();
    EXPECT_EQ(working_palettes[index], second[1]);
    EXPECT_EQ(source_palettes[index], source_before) << "a fade from the source palettes does not keep them";
}

TEST(FightPauseHook, GivesZeroWhileNoSidePauses) {
    EXPECT_EQ(pausing_side, 0);
    EXPECT_EQ(fight_pause_hook(), 0);
}

}  // namespace
}  // namespace galvo
