// Item release requests: the container drawn pair by pair into the incoming
// column, the item launched at step 2 from the request's slot, the waits on
// the sprite budget and on new columns, a held scroll, and heights at the top
// of the column.
#include <gtest/gtest.h>

#include <cstring>

#include "games/pellam/program/craft/items.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/craft/releases.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;

void arm(uint8_t* request, uint8_t height) {
    request[release::kActive] = 1;
    request[release::kStep] = 0;
    request[release::kHeight] = height;
}

void column_frame() {
    mem.column_pending = 1;
    tr_releases_frame();
}

TEST(PellamReleases, ContainerIsDrawnAndTheItemLaunched) {
    struct Case {
        uint8_t* (*request)();
        int slot;
    };
    const Case cases[] = {{[] { return mem.release_a; }, 0}, {[] { return mem.release_b; }, 1}};
    for (const Case& c : cases) {
        pellam_test::machine_after_reset();
        mem.scroll_mode = 0;
        mem.sprite_budget = 5;
        uint8_t* it = mem.items + c.slot * kObjectRecordSize;
        it[obj::kState] = 2;  // whatever the slot held is overwritten
        it[obj::kAction] = 1;
        it[obj::kAction + 1] = 1;
        uint8_t* r = c.request();
        arm(r, 104);
        tr_releases_frame();  // step 0: pattern and row
        EXPECT_EQ(r[release::kRow], 13);
        EXPECT_EQ(r[release::kStep], 1);
        const uint8_t codes[4][2] = {{0x1A, 0x0A}, {0x1B, 0x0B}, {0x1C, 0x0C}, {0x1D, 0x0D}};
        for (int k = 0; k < 4; ++k) {
            std::fill(mem.column_list, mem.column_list + kColumnListBytes, 0);
            column_frame();
            EXPECT_EQ(mem.column_list[13], codes[k][0]) << "pair " << k;
            EXPECT_EQ(mem.column_list[14], codes[k][1]) << "pair " << k;
            EXPECT_EQ(mem.column_list[32 + 13], 0x42);
            EXPECT_EQ(mem.column_list[32 + 14], 0x42);
            EXPECT_EQ(mem.column_list[12], 0);
            EXPECT_EQ(mem.column_list[15], 0);
            if (k == 1) {
                EXPECT_EQ(it[obj::kState], 1);
                EXPECT_EQ(it[obj::kAction], 0);
                EXPECT_EQ(it[obj::kAction + 1], 0);
                EXPECT_EQ(it[item::kHeightSlot], 13);
            }
            if (k == 0) {
                EXPECT_EQ(it[obj::kState], 2);
            }
        }
        EXPECT_EQ(r[release::kStep], 5);
        tr_releases_frame();
        EXPECT_EQ(r[release::kActive], 0);
        // The other slot is untouched.
        EXPECT_EQ(mem.items[(1 - c.slot) * kObjectRecordSize + obj::kState], 0);
    }
}

TEST(PellamReleases, WaitsForBudgetColumnsAndAScrollingView) {
    pellam_test::machine_after_reset();
    mem.sprite_budget = 0;
    arm(mem.release_a, 80);
    for (int i = 0; i < 5; ++i) column_frame();
    EXPECT_EQ(mem.release_a[release::kStep], 0);  // no budget: waits at step 0
    mem.sprite_budget = 1;
    tr_releases_frame();
    EXPECT_EQ(mem.release_a[release::kStep], 1);
    mem.column_pending = 0;
    for (int i = 0; i < 5; ++i) tr_releases_frame();
    EXPECT_EQ(mem.release_a[release::kStep], 1);  // no new column
    column_frame();
    EXPECT_EQ(mem.release_a[release::kStep], 2);
    mem.scroll_mode = 1;  // held: even a request already drawing stops
    for (int i = 0; i < 5; ++i) column_frame();
    EXPECT_EQ(mem.release_a[release::kStep], 2);
    mem.scroll_mode = 0;
    column_frame();
    EXPECT_EQ(mem.release_a[release::kStep], 3);
}

// Heights whose rows reach the top of the column write only the rows inside it.
TEST(PellamReleases, HighRequestsStayInsideTheColumn) {
    struct Case {
        uint8_t height;
        int row;
        bool second_row;
    };
    const Case cases[] = {{240, 30, true}, {248, 31, false}, {255, 31, false}};
    for (const Case& c : cases) {
        pellam_test::machine_after_reset();
        mem.sprite_budget = 1;
        std::fill(mem.column_list, mem.column_list + kColumnListBytes, 0x77);
        arm(mem.release_b, c.height);
        tr_releases_frame();
        column_frame();
        EXPECT_EQ(mem.column_list[c.row], 0x1A) << int(c.height);
        EXPECT_EQ(mem.column_list[32 + c.row], 0x42) << int(c.height);
        if (c.second_row) EXPECT_EQ(mem.column_list[c.row + 1], 0x0A);
        else EXPECT_EQ(mem.column_list[32], 0x77);  // the first colour, not a code
    }
}

}  // namespace

namespace {

using namespace pellam;

// A damaged step byte (stored state) runs nothing.
TEST(PellamReleases, DamagedStepRunsNothing) {
    for (const uint8_t step : {6, 7, 0x80, 0xFF}) {
        pellam_test::machine_after_reset();
        mem.sprite_budget = 3;
        mem.column_pending = 1;
        mem.release_a[release::kActive] = 1;
        mem.release_a[release::kStep] = step;
        mem.release_a[release::kRow] = 200;
        mem.release_item = 1;  // the slot of the last request run
        const Emu8Memory before = mem;
        tr_releases_frame();
        EXPECT_EQ(std::memcmp(&before, &mem, sizeof mem), 0) << int(step);
    }
}

}  // namespace
