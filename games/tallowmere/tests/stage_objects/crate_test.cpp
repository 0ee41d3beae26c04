// The crate (list-D type 32): standing and falling, an attack breaking it
// open, the content table's objects, content 37's contact lock, the pieces of
// a burst, the dropped crate's landing, remapping and reward wait.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage_objects/crates.h"
#include "games/tallowmere/tests/stage_objects/stage_objects_fixture.h"

namespace tallowmere_test {
namespace {

using Crate = StageObjectsTest;
using namespace crate;

uint32_t crate_at(uint8_t kind, uint16_t content, int16_t x, int16_t y, int16_t z) {
    const uint32_t o = StageObjectsTest::spawn_d(kType, kind, x, y, z);
    obj_set_w(o, crate::content, content);
    return o;
}
// A standing crate past its set-up, opened in the next frame.
void open_next_frame(uint32_t o) {
    StageObjectsTest::frame_d();
    obj_set_b(o, obj::routine, 4);
    obj_set_b(o, step, 0);
}

TEST_F(Crate, AnAttackOpensItAndContent37LocksContactAtOnce) {
    player_in_play(0, 150, 80);
    const uint32_t o = crate_at(0, kContactLockContent, 200, 0, 80);
    frame_d();
    EXPECT_EQ(obj_b(o, obj::routine), 2);
    EXPECT_EQ(obj_w(o, obj::ay), 0);  // on the ground it does not fall
    attack_at(200, 80, 1, 10, 0);
    for (int i = 0; i < 4 && obj_b(o, obj::routine) == 2; ++i) frame_d();
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(a5_b(kStageEndSignal), 1);
    EXPECT_EQ(count_active(kListGSlots, 10), 0);
    EXPECT_EQ(count_active(kListCSlots, 40), 0);
    EXPECT_EQ(count_active(kListDSlots, 20), 1);  // the crate alone
    // Its award: player 1's voice entry 6.
    const std::vector<uint16_t> awards = ring(kAwardRing);
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0], 6);
    EXPECT_EQ(count_of(ring(kSoundRing), 34), 1);  // kinds 0-2 open in place with sound 34
    // The opening plays to its end and the slot returns.
    attack_clear();
    frames_d(40);
    EXPECT_EQ(obj_b(o, obj::active), 0);
}

TEST_F(Crate, EachContentMakesItsObject) {
    struct Case {
        uint16_t content;
        uint16_t first;  // the list's slots
        int slots;
        uint16_t type;
        int count;
        uint32_t field;  // a byte of the first object made
        uint8_t value;
    };
    const Case cases[] = {
        {14, kListGSlots, 10, 4, 1, 54, 1},  {26, kListGSlots, 10, 4, 1, 54, 13}, {28, kListGSlots, 10, 4, 1, 54, 15},
        {31, kListGSlots, 10, 4, 1, 54, 18}, {32, kListGSlots, 10, 0, 1, 54, 0},  {36, kListGSlots, 10, 0, 1, 54, 4},
        {38, kListDSlots, 20, 20, 1, 54, 0}, {40, kListDSlots, 20, 20, 1, 54, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        obj_pools_init_all();
        a5_wb(kStageEndSignal, 0);
        const uint32_t o = crate_at(0, c.content, 200, 0, 80);
        open_next_frame(o);
        frame_d();
        EXPECT_EQ(count_type(c.first, c.slots, c.type), c.count);
        const uint32_t made = find_type(c.first, c.slots, c.type);
        ASSERT_NE(made, 0u);
        EXPECT_EQ(obj_b(made, c.field), c.value);
        EXPECT_EQ(a5_b(kStageEndSignal), 0);
    }
}

TEST_F(Crate, Content27FansNineShards) {
    const uint32_t o = crate_at(0, 27, 200, 0, 80);
    open_next_frame(o);
    frame_d();
    std::vector<int> directions;
    for (int i = 0; i < 9; ++i) directions.push_back(obj_b(find_type(kListCSlots, 40, 8, i), obj::direction));
    std::sort(directions.begin(), directions.end());
    EXPECT_EQ(directions, (std::vector<int>{0, 2, 4, 6, 8, 24, 26, 28, 30}));
    EXPECT_EQ(count_type(kListCSlots, 40, 8), 9);
}

TEST_F(Crate, AContentPastTheTableMakesNothing) {
    const uint32_t o = crate_at(0, 41, 200, 0, 80);
    open_next_frame(o);
    frame_d();
    EXPECT_EQ(count_active(kListGSlots, 10) + count_active(kListCSlots, 40), 0);
    EXPECT_EQ(count_active(kListDSlots, 20), 1);
}

TEST_F(Crate, ABurstThrowsFourPiecesAwayFromTheStriker) {
    player_in_play(0, 260, 80);  // to the crate's right
    const uint32_t o = crate_at(3, 14, 200, 0, 80);
    open_next_frame(o);
    frame_d();
    EXPECT_EQ(obj_ws(o, obj::vx), -768);
    EXPECT_EQ(obj_ws(o, obj::vy), 128);
    EXPECT_EQ(count_type(kListFSlots, 50, 4), 4);
    std::vector<int> directions;
    for (int i = 0; i < 4; ++i) directions.push_back(obj_b(find_type(kListFSlots, 50, 4, i), obj::direction));
    std::sort(directions.begin(), directions.end());
    EXPECT_EQ(directions, (std::vector<int>{27, 28, 29, 30}));
    EXPECT_EQ(count_of(ring(kSoundRing), 99), 1);
}

TEST_F(Crate, ACrateAboveTheGroundFallsAndRestsAtHeight1) {
    const uint32_t o = crate_at(0, 14, 200, 40, 80);
    a5_wb(kStageNumber, 4);  // no map probe and no off-screen check
    frame_d();
    EXPECT_EQ(obj_ws(o, obj::ay), -16);
    frames_d(3);
    EXPECT_EQ(obj_ws(o, obj::vy), -48);
    frames_d(200);
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 1);
    EXPECT_EQ(obj_l(o, obj::vy), 0u);
    EXPECT_EQ(obj_b(o, obj::active), 1);
}

TEST_F(Crate, OffScreenItLeavesExceptInStage4) {
    struct Case {
        uint8_t stage;
        uint8_t active;
    };
    for (const Case& c : {Case{0, 0}, Case{4, 1}}) {
        SCOPED_TRACE(c.stage);
        obj_pools_init_all();
        a5_wb(kStageNumber, c.stage);
        camera_at(0, 0);
        const uint32_t o = crate_at(0, 14, 900, 0, 80);  // far past the right edge
        frames_d(8);
        EXPECT_EQ(obj_b(o, obj::active), c.active);
    }
}

TEST_F(Crate, ADroppedCrateFallsNoFasterThan256AndLandsIntoItsRemappedContent) {
    player_in_play(0, 100, 80);
    a5_wb(kStartParameter2, 2);  // variant 2
    camera_at(0, 0);
    m68k_set_low_w(M68kRegs.D0, 100);
    m68k_set_low_w(M68kRegs.D1, 3);  // row 3: 3, 10, 10, 3
    spawn_d_type32();
    const uint32_t o = find_type(kListDSlots, 20, kType);
    ASSERT_NE(o, 0u);
    EXPECT_EQ(obj_b(o, kind), 9);
    EXPECT_EQ(obj_ws(o, obj::x_pixel), 192);
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 156);
    EXPECT_EQ(count_of(ring(kSoundRing), 19), 1);
    frame_d();
    int fastest = 0;
    for (int i = 0; i < 400 && obj_b(o, obj::routine) == 2; ++i) {
        frame_d();
        fastest = std::min(fastest, static_cast<int>(obj_ws(o, obj::vy)));
    }
    EXPECT_EQ(fastest, -256);
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_w(o, crate::content), 10);  // item kind 10 - 13 + 13 = entry 10: armour level 4
    EXPECT_GT(count_type(kListFSlots, 50, 160), 0);  // the smoke of the fall
}

TEST_F(Crate, ADroppedCrateWithNothingToWaitForCompletesAfter16Frames) {
    camera_at(0, 0);
    const uint32_t o = crate_at(9, 0, 192, 0, 80);
    // On the ground at once; its landing animation reaches its marked frame
    // after 16 ticks and it opens into row 0's content (entry 0: with nobody
    // to take an upgrade, an item, kept in its first long; cleared here so
    // that the three longs name nothing).
    frames_d(2);
    EXPECT_EQ(obj_ws(o, obj::y_pixel), 0);
    EXPECT_EQ(obj_l(o, obj::vy), 0u);
    for (int i = 0; i < 30 && obj_b(o, obj::routine) == 2; ++i) frame_d();
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_w(o, crate::wait), kRewardFrames);
    EXPECT_EQ(obj_l(o, made), find_type(kListGSlots, 10, 4));
    for (uint32_t f = made; f <= made + 8; f += 4) obj_set_l(o, f, 0);
    int frames = 0;
    while (obj_b(o, obj::active) != 0 && frames < 1000) frame_d(), ++frames;
    EXPECT_EQ(a5_b(kStageEndSignal), 1);
    // The opening's unmarked frame (7 ticks), then 16 frames.
    EXPECT_GE(frames, 16);
    EXPECT_LE(frames, 16 + 8);
}

TEST_F(Crate, ADroppedCratesWordPastItsEightRowsReadsItsRowModulo8) {
    a5_wb(kStartParameter2, 0);
    camera_at(0, 0);
    m68k_set_low_w(M68kRegs.D0, 250);  // six pixels above the ground
    m68k_set_low_w(M68kRegs.D1, 10);   // row 2: 9, 2, 2, 9
    spawn_d_type32();
    const uint32_t o = find_type(kListDSlots, 20, kType);
    for (int i = 0; i < 200 && obj_b(o, obj::routine) != 4; ++i) frame_d();
    ASSERT_EQ(obj_b(o, obj::routine), 4);
    EXPECT_EQ(obj_w(o, crate::content), 9);
}

TEST_F(Crate, AFullListDMakesNoDroppedCrate) {
    const std::vector<uint32_t> low = fill(obj_alloc_d_low, 200), high = fill(obj_alloc_d_high, 200);
    m68k_set_low_w(M68kRegs.D0, 100);
    m68k_set_low_w(M68kRegs.D1, 3);
    spawn_d_type32();
    EXPECT_EQ(count_type(kListDSlots, 20, 200), 20);
    EXPECT_EQ(count_of(ring(kSoundRing), 19), 0);
}

}  // namespace
}  // namespace tallowmere_test
