// Placement from the stage lists on lists of the test's own in bank 04: the
// column index (a key past column 255 left out), the first columns at a
// stage's start, one column a frame as the camera moves (a 100-pixel jump
// over four frames, a move back populating the backward cursor's column), an
// entry with a live object not made again, a column stopped at its first
// entry when no slot is free and finished when it is passed again, a list of
// no entries and the stages that place nothing at their start.
#include <gtest/gtest.h>

#include <vector>

#include "games/morevant/program/objects/object_placement.h"
#include "games/morevant/program/objects/object_release.h"
#include "games/morevant/program/objects/spawning.h"
#include "games/morevant/tests/objects/runtime_fixture.h"

namespace morevant::test {
namespace {

using cells::b;
using cells::set_w;
using cells::w;

constexpr uint32_t kStage = 0x028D, kScrollX = 0x15DD;

struct Entry {
    uint8_t type, parameter;
    uint16_t x, y;
};

class PlacementTest : public RuntimeTest {
protected:
    // Stage 0's list at $04:8100 (P = 0x100); the steps -32 / +32, +1 / -1;
    // the x axis.
    static void put_list(const std::vector<Entry>& entries, uint8_t count_flags = 0) {
        rom_word(4, 0x8000, 0x0100);
        rom_byte(4, 0x8100, static_cast<uint8_t>(entries.size() | count_flags));
        uint32_t at = 0x8101;
        for (const Entry& e : entries) {
            rom_bytes(4, at, {e.type, e.parameter});
            rom_words(4, at + 2, {e.x, e.y});
            at += 6;
        }
        rom_words(4, kStepPositions, {0xFFE0, 0x0020});
        rom_bytes(4, kStepColumns, {1, 0, 0xFF});
        xr_init_object_slots();
    }
    // The slots holding entry e's object.
    static std::vector<uint32_t> objects_of(uint8_t e) {
        std::vector<uint32_t> v;
        for (int k = 19; k <= 49; ++k)
            if (obj::at(obj::slot(k), obj::kState) != 0 && obj::at(obj::slot(k), obj::kRegistration) == e)
                v.push_back(obj::slot(k));
        return v;
    }
    static void scroll_to(uint16_t x) {
        set_w(kScrollX, x);
        xr_obj_list_scroll();
    }
};

TEST_F(PlacementTest, TheStartMakesTheColumnsAroundTheCamera) {
    put_list({{40, 0x25, 0x0040, 0x0080}, {41, 0x02, 0x0050, 0x0090}, {42, 0, 0x0140, 0}, {43, 0, 0x0400, 0},
              {44, 0, 0x2010, 0}});
    set_w(kScrollX, 0x0020);
    xr_obj_list_start();
    // Cursors: (0x20 + 0x120) >> 5 = 10 forward, (0x20 - 0x20) >> 5 = 0 back;
    // columns 0-10 populated.
    EXPECT_EQ(b(kForwardColumn), 10);
    EXPECT_EQ(b(kBackwardColumn), 0);
    EXPECT_EQ(*reg_x.w, 11);
    EXPECT_EQ(b(kColumnCounts + 2), 2);
    EXPECT_EQ(b(kColumnFirsts + 2), 0);
    EXPECT_EQ(b(kColumnCounts + 32), 1);
    EXPECT_EQ(b(kColumnCounts + 0), 0) << "x 0x2010 is column 256: left out, not column 0";
    const std::vector<uint32_t> first = objects_of(0);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(obj::at(first[0], obj::kState), 12);
    EXPECT_EQ(obj::at(first[0], obj::kType), 40);
    EXPECT_EQ(obj::at(first[0], obj::kParameter), 0x05);
    EXPECT_EQ(obj::at_w(first[0], obj::kX), 0x0040);
    EXPECT_EQ(obj::at_w(first[0], obj::kY), 0x0080);
    EXPECT_EQ(b(kEntryStates + 0), 0x25);
    EXPECT_EQ(b(kEntryStates + 1), 0x03);
    EXPECT_EQ(objects_of(2).size(), 1u);
    EXPECT_EQ(objects_of(3).size(), 0u);
    EXPECT_EQ(b(0x1A9A + 40), 1);
    EXPECT_EQ(w(kListFirstEntry), 0x0101);
}

// A camera jump of 100 pixels steps one column a frame: three columns (100
// = 3 x 32 + 4), the fourth frame nothing; a move back of 32 pixels
// populates the backward cursor's column.
TEST_F(PlacementTest, OneColumnAFrameWhicheverWay) {
    put_list({{40, 0, 0x0000, 0}, {41, 0, 0x0120, 0}, {42, 0, 0x0260, 0}});
    set_w(kScrollX, 0x0100);
    xr_obj_list_start();
    ASSERT_EQ(b(kForwardColumn), 17);
    ASSERT_EQ(b(kBackwardColumn), 7);
    EXPECT_TRUE(objects_of(0).empty()) << "column 0 lies behind the backward cursor";
    ASSERT_EQ(objects_of(1).size(), 1u) << "column 9";
    const std::vector<uint8_t> forward = {18, 19, 20, 20};
    const std::vector<size_t> made = {0, 1, 1, 1};
    for (size_t f = 0; f < forward.size(); ++f) {
        scroll_to(0x0164);
        EXPECT_EQ(b(kForwardColumn), forward[f]) << "frame " << f;
        EXPECT_EQ(objects_of(2).size(), made[f]) << "column 19's entry, frame " << f;
    }
    EXPECT_EQ(w(kLastStepPosition), 0x0160);
    EXPECT_EQ(b(kBackwardColumn), 10);
    // Back by 32: both cursors one column back, the backward cursor's column
    // (9) populated again once its object is gone.
    *reg_d = static_cast<uint16_t>(objects_of(1)[0]);
    xr_obj_release();
    scroll_to(0x0140);
    EXPECT_EQ(b(kBackwardColumn), 9);
    EXPECT_EQ(b(kForwardColumn), 19);
    EXPECT_EQ(w(kLastStepPosition), 0x0140);
    EXPECT_EQ(objects_of(1).size(), 1u);
}

TEST_F(PlacementTest, ALiveEntryIsNotMadeAgainAndADeletedOneIs) {
    put_list({{40, 0, 0x0100, 0}});
    set_w(kScrollX, 0);
    xr_obj_list_start();
    ASSERT_EQ(objects_of(0).size(), 1u);
    for (int pass = 0; pass < 2; ++pass) {
        *reg_x.w = 8;
        xr_obj_list_spawn_column();
    }
    EXPECT_EQ(objects_of(0).size(), 1u) << "alive: not made again";
    *reg_d = static_cast<uint16_t>(objects_of(0)[0]);
    xr_obj_release();
    EXPECT_EQ(b(kEntryStates), 0) << "the deletion clears the entry's state";
    *reg_x.w = 8;
    xr_obj_list_spawn_column();
    EXPECT_EQ(objects_of(0).size(), 1u) << "made again when its column is passed";
}

TEST_F(PlacementTest, WithoutAFreeSlotAColumnStopsAtItsFirstEntry) {
    // Column 10's three entries; the camera at 0 (columns 0xFF and 0-9 made).
    put_list({{40, 0, 0x0140, 0}, {41, 0, 0x0148, 0}, {42, 0, 0x0150, 0}});
    set_w(kScrollX, 0);
    xr_obj_list_start();
    ASSERT_TRUE(objects_of(0).empty());
    // One general slot left: entering column 10 makes its first entry only.
    for (int k = 0; k < 30; ++k) {
        uint16_t slot = 0;
        xr_alloc_object_slot(slot);
        obj::at(slot, obj::kState) = 8;
        obj::at(slot, obj::kRegistration) = 0xFF;
    }
    scroll_to(0x0020);
    EXPECT_EQ(b(kForwardColumn), 10);
    EXPECT_EQ(objects_of(0).size(), 1u);
    EXPECT_TRUE(objects_of(1).empty());
    EXPECT_TRUE(objects_of(2).empty());
    EXPECT_EQ(b(kEntryStates + 1), 0);
    // Slots free again; back 32 pixels and forward again: column 10 is
    // passed again and its other two entries come (the first is alive).
    for (int k = 19; k <= 49; ++k) {
        const uint32_t s = obj::slot(k);
        if (obj::at(s, obj::kRegistration) != 0xFF) continue;
        *reg_d = static_cast<uint16_t>(s);
        obj::at(s, obj::kRegistration) = 0x80;  // no entry of the list
        xr_obj_release();
    }
    scroll_to(0x0000);
    scroll_to(0x0020);
    EXPECT_EQ(b(kForwardColumn), 10);
    EXPECT_EQ(objects_of(0).size(), 1u);
    EXPECT_EQ(objects_of(1).size(), 1u);
    EXPECT_EQ(objects_of(2).size(), 1u);
}

TEST_F(PlacementTest, NoEntriesOrStagesSixteenToNineteenPlaceNothing) {
    put_list({});
    xr_obj_list_start();
    EXPECT_EQ(free_entries(), 31);
    put_list({{40, 0, 0x0010, 0}});
    for (uint8_t stage : {16, 19}) {
        xr_init_object_slots();
        rom_word(4, 0x8000 + 2 * stage, 0x0100);
        b(kStage) = stage;
        xr_obj_list_start();
        EXPECT_EQ(free_entries(), 31) << "stage " << int{stage};
        EXPECT_EQ(b(kColumnCounts + 0), 1) << "indexed all the same";
    }
}

// The scene load: the slots reset and stage n's list started with $028D
// back as it was.
TEST_F(PlacementTest, TheSceneLoadStartsAnotherStagesListAndKeepsTheStage) {
    put_list({{40, 0, 0x0010, 0}});
    rom_word(4, 0x8000 + 2 * 7, 0x0100);
    b(kStage) = 2;
    uint16_t slot = 0;
    xr_alloc_object_slot(slot);
    obj::at(slot, obj::kState) = 8;
    *reg_a.w = 7;
    xr_scene_objects_load();
    EXPECT_EQ(b(kStage), 2);
    EXPECT_EQ(objects_of(0).size(), 1u);
    EXPECT_EQ(free_entries(), 30) << "the slot taken before was reset";
}

// Bit 7 of the count: the key 2 bytes further on (the entry's y on an x
// stage).
TEST_F(PlacementTest, TheCountsBitSevenTakesTheKeyTwoBytesOn) {
    put_list({{40, 0, 0x0000, 0x0100}}, 0x80);
    xr_obj_list_index();
    EXPECT_EQ(b(kColumnCounts + 8), 1);
    EXPECT_EQ(b(kColumnCounts + 0), 0);
}

}  // namespace
}  // namespace morevant::test
