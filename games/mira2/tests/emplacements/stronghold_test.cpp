// The three-part stronghold: three consecutive slots or nothing (the record
// left to spawn again), the blocks and marker at their offsets and homes,
// shootable once within 256 pixels of the left edge and only while stages
// are open to them, each stage's stamp at home + its offset, block 2 opening
// after block 1's second stage and block 3 after block 1 is gone, and a hit
// that flashes the palette for exactly one frame while shots pass.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/objects/segments/emplacements_ids.h"
#include "games/mira2/objects/stronghold/stronghold.h"
#include "games/mira2/tests/emplacements/emplacements_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

// The stronghold's flash writes the global palette memory and its changed marks. This fixture
// copies both before each test and puts them back afterwards, so a test that ends in mid-flash
// leaves nothing behind for the next.
class Mira2Stronghold : public EmplacementsTest {
protected:
    void SetUp() override {
        EmplacementsTest::SetUp();
        std::memcpy(saved_palettes_, palette_memory, sizeof saved_palettes_);
        std::memcpy(saved_changed_, palette_changed, sizeof saved_changed_);
    }
    void TearDown() override {
        std::memcpy(palette_memory, saved_palettes_, sizeof saved_palettes_);
        std::memcpy(palette_changed, saved_changed_, sizeof saved_changed_);
        EmplacementsTest::TearDown();
    }

private:
    uint16_t saved_palettes_[4][kBankColours];
    uint8_t saved_changed_[4];
};

constexpr uint8_t kTag = 21;
// Both values need two bytes, and both differ from the screen positions passed to spawn, so a home
// taken from the screen place would show up in the checks.
constexpr int kMapX = 2000, kMapY = 300;  // the record's map position

// Ten bytes: x and y with the low byte first, then the tag. For x, 2000 becomes 0xD0, 0x07; for y,
// 300 becomes 0x2C, 0x01.
std::vector<uint8_t> record() {
    return {static_cast<uint8_t>(kMapX), static_cast<uint8_t>(kMapX >> 8), static_cast<uint8_t>(kMapY),
            static_cast<uint8_t>(kMapY >> 8), kTag, 0, 0, 0, 0, 0};
}

// The screen place goes through the spawn point and the map position through the record. The
// blocks' head positions follow the first, their homes the second.
void spawn(int x, int y) {
    spawn_point(x, y);
    game_state.objects.spawn_tag = kTag;
    const std::vector<uint8_t> r = record();
    spawner_lookup(emplacements_id(kShSpawn))(r.data());
}

TEST_F(Mira2Stronghold, TheSpawnerNeedsThreeConsecutiveSlotsAndPlacesBlocksAndMarker) {
    // Two free slots are one short of the three blocks, and the spawner must then leave both
    // untouched instead of placing part of the stronghold.
    pool_a_full_but(4, 2);
    spawn(300, 140);
    EXPECT_EQ(pool_a()[4].head.state, kObjFree);
    EXPECT_EQ(pool_a()[5].head.state, kObjFree);
    EXPECT_EQ(game_state.objects.spawn_table[kTag][1], 0) << "the record may spawn again";

    pool_a_full_but(10, 4);  // three for the blocks, one for the marker
    spawn(300, 140);
    const int offsets[3][2] = {{32, 0}, {48, 32}, {64, -96}};
    const int hp[3] = {15, 20, 20};
    // Only block 1 starts with stages open. Blocks 2 and 3 stay at 0 until the fall of other
    // stages opens theirs.
    const uint8_t open[3] = {3, 0, 0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        GameObject& b = pool_a()[10 + i];
        EXPECT_EQ(b.head.param, 580 + i);
        EXPECT_EQ(pixels(b.head.x), 300 + offsets[i][0]);
        EXPECT_EQ(pixels(b.head.y), 140 + offsets[i][1]);
        EXPECT_EQ(obj_home_x(b), kMapX + offsets[i][0]);
        EXPECT_EQ(obj_home_y(b), kMapY + offsets[i][1]);
        EXPECT_EQ(b.hp, hp[i]);
        EXPECT_EQ(b.layer, 255);
        EXPECT_EQ(b.flags, 0x1F);
        EXPECT_EQ(stronghold_work(b).stages_open, open[i]);
    }
    EXPECT_EQ(pool_a()[10].touch_w, 80);
    EXPECT_EQ(pool_a()[10].shot_h, 88);
    EXPECT_EQ(pool_a()[11].shot_h, 56);
    GameObject& marker = pool_a()[13];
    EXPECT_NE(marker.head.state, kObjFree);
    EXPECT_EQ(stronghold_work(pool_a()[10]).marker.get(), &marker);
    // The marker is placed from block 3, whose offset is (64, -96), moved by (-16, 96). That gives
    // 348 across and 140 down.
    EXPECT_EQ(pixels(marker.head.x), 300 + 64 - 16);
    EXPECT_EQ(pixels(marker.head.y), 140 - 96 + 96);
}

TEST_F(Mira2Stronghold, BlocksBecomeShootableWithin256PixelsOfTheLeftEdge) {
    spawn(300, 140);  // block 1 at 332, block 2 at 348
    run_frame();
    EXPECT_EQ(pool_a()[0].handler_active, emplacements_id(kShStep));
    EXPECT_EQ(pool_a()[0].flags, 0x1F);
    // Block 1 goes from 332 to 232 and block 2 from 348 to 248, both now under 256; block 3 goes
    // from 364 to 264.
    for (int i = 0; i < 3; ++i) pool_a()[i].head.x -= fixed(100);
    run_frames(2);
    EXPECT_EQ(stronghold_work(pool_a()[0]).in_range, kStrongholdInRange);
    EXPECT_EQ(pool_a()[0].flags, kStrongholdShootable);
    EXPECT_EQ(pool_a()[1].flags, kStrongholdClosed) << "no stage open to block 2 yet";
    EXPECT_EQ(pool_a()[2].flags, kStrongholdClosed);
}

// Reads the first word of the 16-pixel cell at a map position. The window has four pages of 4096
// bytes, one per 256 pixels of height; a page holds 64 columns of 64 bytes, and a column 16 cells
// of 4 bytes. For (2064, 316), x becomes 2128, so page 1, column 5 and row 3 give 4096 + 320 + 12
// = 4428.
uint16_t cell_first(int map_x, int map_y) {
    const uint32_t rx = static_cast<uint16_t>(map_x + 64), ry = static_cast<uint16_t>(map_y);
    const uint32_t at = (ry / 256 % 4) * 4096 + (rx / 16 % 64) * 64 + (ry / 16 % 16) * 4;
    return static_cast<uint16_t>(plane_a_window[at] | plane_a_window[at + 1] << 8);
}

TEST_F(Mira2Stronghold, StagesFallInOrderEachWithItsStamp) {
    spawn(100, 140);
    run_frames(2);  // all in range
    GameObject* b = pool_a();
    GameObject& marker = pool_a()[3];
    // Kept because the marker's slot may be taken by another object once it ends; a live slot
    // alone would not prove that the marker is still there.
    const int16_t marker_param = marker.head.param;
    ASSERT_EQ(stronghold_work(b[0]).marker.get(), &marker);
    struct Step {
        const char* what;
        int block;  // 0-2
        int stamp, dx, dy;
        int open1, open2, open3;  // stages_open after, -1 for a block that ended
        bool marker_left;
    };
    // The steps share one stronghold and must run in this order. Block 1's second stage opens two
    // stages of block 2; its third ends block 1 and the marker and opens one more stage of block 2
    // and the single one of block 3.
    const Step steps[] = {
        {"block 1 stage 1", 0, 0, 32, 16, 2, 0, 0, true},
        {"block 1 stage 2", 0, 1, 64, 0, 1, 2, 0, true},
        {"block 2 stage 1", 1, 3, 32, 16, 1, 1, 0, true},
        {"block 2 stage 2", 1, 4, 64, -16, 1, 0, 0, true},
        {"block 1 stage 3", 0, 2, 64, -56, -1, 1, 1, false},
        {"block 2 stage 3", 1, 5, 64, -56, -1, -1, 1, false},
        {"block 3 stage 1", 2, 6, 32, 16, -1, -1, -1, false},
    };
    // Homes are map positions and stay the same through all stages, even though a second stage
    // moves the block's own position up. Stamp offsets therefore count from these fixed points.
    const int home[3][2] = {{kMapX + 32, kMapY}, {kMapX + 48, kMapY + 32}, {kMapX + 64, kMapY - 96}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        GameObject& target = b[s.block];
        // Checked before the state is forced, since writing kObjDestroyed by hand would otherwise
        // skip the question of whether shots could reach this block yet.
        ASSERT_EQ(target.flags, kStrongholdShootable) << "open to shots";
        target.head.state = kObjDestroyed;
        run_frames(2);
        EXPECT_EQ(cell_first(home[s.block][0] + s.dx, home[s.block][1] + s.dy), stronghold_stamps[s.stamp].entries[0]);
        const int open[3] = {s.open1, s.open2, s.open3};
        for (int i = 0; i < 3; ++i) {
            if (open[i] < 0) {
                // Ended (the blasts' emitters may take the slot at once).
                EXPECT_TRUE(b[i].head.state == kObjFree || b[i].head.param != 580 + i) << "block " << i + 1;
            } else {
                EXPECT_EQ(stronghold_work(b[i]).stages_open, open[i]) << "block " << i + 1;
                EXPECT_EQ(b[i].flags, open[i] ? kStrongholdShootable : kStrongholdClosed) << "block " << i + 1;
            }
        }
        EXPECT_EQ(marker.head.state != kObjFree && marker.head.param == marker_param, s.marker_left);
    }
}

TEST_F(Mira2Stronghold, TheSecondStagesMoveTheBoxesUp) {
    spawn(100, 140);
    run_frames(2);
    GameObject* b = pool_a();
    // Block 1 has to lose two stages first, because that is what opens block 2 for the second half
    // of the test.
    b[0].head.state = kObjDestroyed;
    run_frame();
    EXPECT_EQ(b[0].hp, 15);
    b[0].head.state = kObjDestroyed;
    run_frame();
    // The second stage lifts the position by 24, from 140 to 116. Block 2 does the same from 172
    // to 148.
    EXPECT_EQ(pixels(b[0].head.y), 140 - 24);
    EXPECT_EQ(b[0].touch_h, 24);
    EXPECT_EQ(b[0].shot_h, 48);
    b[1].head.state = kObjDestroyed;
    run_frame();
    b[1].head.state = kObjDestroyed;
    run_frame();
    EXPECT_EQ(pixels(b[1].head.y), 140 + 32 - 24);
    EXPECT_EQ(b[1].touch_h, 24);
    EXPECT_EQ(b[1].shot_h, 24);
    EXPECT_EQ(b[1].hp, 15);
}

// The 16 colours (their 12 colour bits) of a palette.
bool colours_are(const uint16_t* slot, const uint16_t* colours) {
    for (int i = 0; i < 16; ++i)
        if ((slot[i] & 0x0FFF) != (colours[i] & 0x0FFF)) return false;
    return true;
}

TEST_F(Mira2Stronghold, AHitFlashesThePaletteForOneFrameWhileShotsPass) {
    game_state.flow.stage_number = 2;
    spawn(100, 140);
    run_frames(2);
    GameObject& b1 = pool_a()[0];
    uint16_t* slot = &palette_memory[kStrongholdPaletteBank][kStrongholdPalette * 16];
    // If the stage's own colours equalled the flash colours, the later comparisons would pass
    // without any flash, so the test stops here.
    ASSERT_FALSE(colours_are(stage_palette_table[7 + 2] + kStrongholdPalette * 16, stronghold_flash_colours));
    // Cleared before each of the two frames, so that a 1 afterwards proves that this very frame
    // wrote the palette: first the flash, then the return to the stage's colours.
    palette_changed[kStrongholdPaletteBank] = 0;
    b1.head.state = kObjHit;
    run_frame();
    EXPECT_EQ(b1.head.state, kObjActive);
    EXPECT_EQ(b1.flags, kStrongholdClosed) << "shots pass during the flash";
    EXPECT_TRUE(colours_are(slot, stronghold_flash_colours));
    EXPECT_EQ(palette_changed[kStrongholdPaletteBank], 1);
    palette_changed[kStrongholdPaletteBank] = 0;
    run_frame();
    EXPECT_EQ(b1.flags, kStrongholdShootable);
    EXPECT_TRUE(colours_are(slot, stage_palette_table[7 + 2] + kStrongholdPalette * 16));
    EXPECT_EQ(palette_changed[kStrongholdPaletteBank], 1);
    EXPECT_EQ(stronghold_work(b1).stages_open, 3) << "a hit ends no stage";
}

TEST_F(Mira2Stronghold, ABlockPastTheLeftEdgeEnds) {
    spawn(100, 140);
    run_frames(2);
    // The two blocks straddle the limit: -1 ends a block and 0 keeps it. Block 2 outliving block 1
    // also shows that each block checks its own position.
    pool_a()[0].head.x = fixed(-1);
    pool_a()[1].head.x = fixed(0);
    run_frame();
    EXPECT_EQ(pool_a()[0].head.state, kObjFree);
    EXPECT_NE(pool_a()[1].head.state, kObjFree);
}

}  // namespace
