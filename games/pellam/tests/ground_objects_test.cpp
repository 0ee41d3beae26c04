// The ground objects in the tile layer: the pattern banks' layout, the
// incoming-column writes that wait for a prepared column, classes 0 (tally
// bonus and its taken look), 1 (the two-stage animation and its removal) and
// 2 (the wall script with its loop and its freeing entry, the colour cycle),
// the view check at the left edge, the redraw after a full-screen map draw,
// and records whose class, step, pattern or script are outside the tables.
#include <gtest/gtest.h>

#include <cstring>

#include "games/pellam/data/ground_patterns.h"
#include "games/pellam/program/stage/ground_objects.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/stage/stage_scroll.h"
#include "games/pellam/program/craft/wall_scripts.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::machine_after_reset;

// The low byte is zero, so the low byte of a record's X is also its distance from the camera:
// kCamera + 0x40 is 0x40 pixels into the view and falls in column 8.
constexpr uint16_t kCamera = 0x1000;

uint8_t* g(int n) { return mem.ground_objects + n * kGroundRecordSize; }

// Clears the whole record first, so the timer, script and script offset are zero unless a test
// sets them after this call. The value goes into kBonus, which class 0 reads as a signed pattern
// number and class 2 at step 0 as a script number.
uint8_t* record(int n, uint8_t cls, uint8_t step, uint16_t x, uint8_t y, uint8_t value, uint8_t flags = 1) {
    uint8_t* r = g(n);
    std::memset(r, 0, kGroundRecordSize);
    r[ground::kFlags] = flags;
    r[ground::kCounter] = step;
    set_be16(r + ground::kX, x);
    r[ground::kY] = y;
    r[ground::kBonus] = value;
    r[ground::kType] = cls;
    return r;
}

// Leaves column_pending at 0, so a test that expects writes to the incoming column must set it
// itself.
void fresh() {
    machine_after_reset();
    std::memset(mem.ground_objects, 0, sizeof mem.ground_objects);
    set_be16(mem.camera_x, kCamera);
    mem.column_pending = 0;
}

// The block's lower-left cell: row 31 - (Y >> 3), column (X low byte) >> 3.
int cell_of(uint16_t x, uint8_t y) { return 32 * (31 - (y >> 3)) + ((x & 0xFF) >> 3); }

// Pattern bytes 0 to 3 are codes and 4 to 7 colours, both in the order lower left, upper left,
// lower right, upper right. Rows run against Y, so the upper cell is 32 less. For X 0x1060 and Y
// 0x48 the cell is 32 * 22 + 12 = 716, and the block is 716, 684, 717, 685.
void expect_block(int cell, const uint8_t* pattern, const char* what) {
    const int cells[4] = {cell, cell - 32, cell + 1, cell - 31};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(tile_codes()[cells[k]], pattern[k]) << what << " code " << k;
        EXPECT_EQ(tile_colours()[cells[k]], pattern[4 + k]) << what << " colour " << k;
    }
}

TEST(PellamGround, PatternBanksLayout) {
    struct Case {
        int bank, k;
        int offset;  // -1: outside the bank
    };
    // Patterns take 8 bytes. Negative numbers run from the start of the bank, at 8 * (-k - 1), so
    // -1 is at 0 and -12 at 88; numbers from 0 up follow at 96 + 8 * k. Bank 1 ends at 43 and bank
    // 2 at 7, and a number outside gives null.
    const Case cases[] = {{1, -1, 0},   {1, -12, 88}, {1, 0, 96},  {1, 43, 96 + 8 * 43}, {1, 44, -1},
                          {1, -13, -1}, {2, -1, 0},   {2, 7, 152}, {2, 8, -1},           {2, -12, 88}};
    for (const Case& c : cases) {
        const uint8_t* p = c.bank == 1 ? ground_pattern1(c.k) : ground_pattern2(c.k);
        const uint8_t* base = c.bank == 1 ? ground_bank1 : ground_bank2;
        const uint8_t* want = c.offset < 0 ? nullptr : base + c.offset;
        EXPECT_EQ(p, want) << c.bank << "/" << c.k;
    }
}

TEST(PellamGround, TallyBonusWaitsForViewAndColumnThenWritesBothHalves) {
    fresh();
    // The column is ready in the first frame, so distance alone holds this record at step 0. The
    // pattern number -3 is stored as 0xFD and must be read back as signed.
    uint8_t* r = record(0, 0, 0, kCamera + 0x120, 0x20, static_cast<uint8_t>(-3));
    uint8_t* zero_y = record(1, 0, 0, kCamera + 0x80, 0, 2);
    mem.column_pending = 1;
    tr_ground_frame();
    EXPECT_EQ(r[ground::kCounter], 0) << "outside the view";
    EXPECT_EQ(zero_y[ground::kCounter], 0) << "Y 0 is never drawn";
    // The distance is now 0x120 - 0x21 = 0xFF, the last one inside the view.
    set_be16(mem.camera_x, kCamera + 0x21);  // now X < camera + 256
    mem.column_pending = 0;
    tr_ground_frame();
    EXPECT_EQ(r[ground::kCounter], 1) << "waits for a prepared column";
    const uint8_t* p = ground_pattern1(-3);
    mem.column_pending = 1;
    tr_ground_frame();
    // Row 4: the codes go to entries 4 and 5 of the column list, the colours to 36 and 37, because
    // the colours start 32 bytes after the codes.
    const int row = 0x20 >> 3;
    EXPECT_EQ(mem.column_list[row], p[0]);
    EXPECT_EQ(mem.column_list[row + 1], p[1]);
    EXPECT_EQ(mem.column_list[32 + row], p[4]);
    EXPECT_EQ(mem.column_list[33 + row], p[5]);
    EXPECT_EQ(r[ground::kCounter], 2);
    // The right half goes into the same rows one frame later, since the list holds a single column
    // at a time. Pattern bytes 2, 3, 6 and 7 replace 0, 1, 4 and 5.
    tr_ground_frame();
    EXPECT_EQ(mem.column_list[row], p[2]);
    EXPECT_EQ(mem.column_list[row + 1], p[3]);
    EXPECT_EQ(mem.column_list[32 + row], p[6]);
    EXPECT_EQ(mem.column_list[33 + row], p[7]);
    EXPECT_EQ(r[ground::kFlags], 1);
    EXPECT_EQ(r[ground::kCounter], 3);
    EXPECT_EQ(zero_y[ground::kCounter], 0);
}

TEST(PellamGround, IncomingColumnRowsStayInsideTheCodes) {
    fresh();
    record(0, 0, 1, kCamera + 0x80, 0xF8, 0);  // row 31: the upper cell would be row 32
    // Entry 32 is the colour of row 0, so an upper code written for row 31 would land on it.
    const uint8_t colour_before = mem.column_list[32];
    mem.column_pending = 1;
    tr_ground_frame();
    EXPECT_EQ(mem.column_list[31], ground_pattern1(0)[0]);
    EXPECT_EQ(mem.column_list[32], colour_before);
    EXPECT_EQ(mem.column_list[63], ground_pattern1(0)[4]);
}

TEST(PellamGround, TakenTallyShowsTheSecondLookAtItsStoredCell) {
    struct Case {
        uint16_t cell;
        bool drawn;
    };
    // The tile layer has 32 * 32 = 1024 cells, so 0x0400 is the first number past it. The step
    // still goes on to 5 when nothing is drawn.
    for (const Case c : {Case{0x0344, true}, Case{0x0400, false}, Case{0xFFFF, false}}) {
        fresh();
        uint8_t* r = record(0, 0, 4, kCamera + 0x40, 0x30, 5, 4);
        // The cell is a 16-bit value that starts at kScript. 0x0344 is 836, while the record's own
        // X and Y would give 32 * 25 + 8 = 808, so a block found at 836 shows that the stored cell
        // was used.
        set_be16(r + ground::kScript, c.cell);
        uint8_t before[2 * kTileCells];
        std::memcpy(before, mem.tile_memory, sizeof before);
        tr_ground_frame();
        EXPECT_EQ(r[ground::kFlags], 4);
        EXPECT_EQ(r[ground::kCounter], 5);
        if (c.drawn) expect_block(c.cell, ground_pattern2(5), "taken");
        else EXPECT_EQ(std::memcmp(before, mem.tile_memory, sizeof before), 0);
    }
}

TEST(PellamGround, TwoStageAnimatesInPlaceAndGoesAtTheSecondTouch) {
    fresh();
    const uint16_t x = kCamera + 0x60;
    const uint8_t y = 0x48;
    uint8_t* r = record(0, 1, 0, x, y, 0, 1);
    tr_ground_frame();
    EXPECT_EQ(r[ground::kFlags], 1);
    EXPECT_EQ(r[ground::kCounter], 1);
    tr_ground_frame();
    EXPECT_EQ(r[ground::kCounter], 1) << "waits for a touch";
    r[ground::kCounter] = 2;  // the first touch
    // Frame k shows for 11 frames: its draw, then 10 counted down.
    for (int k = 0; k < kTwoStageFrames; ++k) {
        tr_ground_frame();
        expect_block(cell_of(x, y), two_stage_patterns[k], "frame");
        // The frame that starts the animation leaves flags 4; later frames take theirs from the
        // second byte of their table entry.
        EXPECT_EQ(r[ground::kFlags], k == 0 ? 4 : two_stage_frames[k][1]) << k;
        EXPECT_EQ(r[ground::kCounter], 3);
        for (int t = 0; t < 10; ++t) tr_ground_frame();
    }
    // The last countdown has run out, so this call finds no further frame and moves to step 4,
    // where the object waits for the second touch.
    tr_ground_frame();
    EXPECT_EQ(r[ground::kFlags], 3);
    EXPECT_EQ(r[ground::kCounter], 4);
    r[ground::kCounter] = 5;  // the second touch
    tr_ground_frame();
    expect_block(cell_of(x, y), two_stage_final, "final");
    // Flags 0 frees the record, but the final pattern stays in the tile layer.
    EXPECT_EQ(r[ground::kFlags], 0);
}

TEST(PellamGround, ViewCheckFreesAtTheLeftEdge) {
    struct Case {
        uint8_t relative;
        bool freed;
    };
    for (const Case c : {Case{0, true}, Case{4, true}, Case{5, false}, Case{0x80, false}}) {
        fresh();
        uint8_t* r = record(0, 1, 3, static_cast<uint16_t>(kCamera + c.relative), 0x40, 1, 4);
        // With the countdown still running, one frame cannot move the animation on, so a change of
        // the flags to 0 comes from the view check.
        r[ground::kTimer] = 5;
        tr_ground_frame();
        EXPECT_EQ(r[ground::kFlags] == 0, c.freed) << int(c.relative);
    }
}

TEST(PellamGround, WallScriptStartColoursStepsLoopsAndFrees) {
    fresh();
    const uint16_t x = kCamera + 0x90;
    const uint8_t y = 0x60;
    // The value 2 is the script number here. The start copies it to kScript and then puts the
    // pattern of the first entry in kBonus, so after this frame the number is found in kScript.
    uint8_t* r = record(0, 2, 0, x, y, 2, 3);
    mem.column_pending = 1;
    tr_ground_frame();
    // The first entry of script 2, then its left column at once.
    EXPECT_EQ(r[ground::kFlags], wall_scripts[2][0]);
    EXPECT_EQ(r[ground::kScript], 2);
    // Script entries are 4 bytes, with the flags in byte 0 and the pattern in byte 2. The offset
    // already points at the next entry.
    EXPECT_EQ(r[ground::kScriptStep], 4);
    EXPECT_EQ(r[ground::kBonus], wall_scripts[2][2]);
    EXPECT_EQ(r[ground::kCounter], 2);
    EXPECT_EQ(mem.column_list[y >> 3], ground_pattern1(wall_scripts[2][2])[0]);
    tr_ground_frame();
    EXPECT_EQ(r[ground::kFlags], 3);
    EXPECT_EQ(r[ground::kCounter], 3);
    // Intact: the colours cycle with the frame, the codes stay.
    const int cell = cell_of(x, y);
    // A marker code: if the colour cycle rewrote codes as well, it would be lost.
    tile_codes()[cell] = 0x77;
    // Bits 2 and 3 of the frame counter choose the colour, so it holds for four frames. 0x13 &
    // 0x0C is 0, which wraps round to the first colour.
    for (const uint8_t frame : {uint8_t{0x00}, uint8_t{0x04}, uint8_t{0x08}, uint8_t{0x0C}, uint8_t{0x13}}) {
        mem.frame_count[1] = frame;
        tr_ground_frame();
        EXPECT_EQ(tile_colours()[cell], wall_colour_cycle[(frame & 0x0C) >> 2]) << int(frame);
        EXPECT_EQ(tile_colours()[cell - 31], wall_colour_cycle[(frame & 0x0C) >> 2]);
        EXPECT_EQ(tile_codes()[cell], 0x77);
    }
    // A hit moves it to step 4: each entry draws its pattern; the broken
    // phases wait their duration; the entry with flags 0 frees the record.
    r[ground::kCounter] = 4;
    tr_ground_frame();
    expect_block(cell, ground_pattern1(wall_scripts[2][6]), "second look");
    EXPECT_EQ(r[ground::kCounter], 3);
    EXPECT_EQ(r[ground::kScriptStep], 8);
    int frames = 0;
    r[ground::kCounter] = 4;
    // Skips the entry at 8 and starts at the first broken one. The broken entries are at 12, 16,
    // 20, 24 and 28, and the freeing entry at 32 has its pattern in byte 34.
    r[ground::kScriptStep] = 12;
    // The cap ends the loop if the script never frees the record.
    while (r[ground::kFlags] != 0 && frames < 100) {
        tr_ground_frame();
        ++frames;
    }
    EXPECT_EQ(r[ground::kFlags], 0);
    EXPECT_EQ(frames, 5 * (1 + 3) + 1);  // five broken entries (read, then 3 frames), the freeing entry
    expect_block(cell, ground_pattern1(wall_scripts[2][34]), "last look");
    // The loop mark leads back to the first entry.
    r[ground::kFlags] = 3;
    r[ground::kCounter] = 4;
    r[ground::kScriptStep] = 36;
    r[ground::kTimer] = 0;
    tr_ground_frame();
    EXPECT_EQ(r[ground::kScriptStep], 4);
    EXPECT_EQ(r[ground::kBonus], wall_scripts[2][2]);
}

TEST(PellamGround, RedrawAfterAFullScreenMapDraw) {
    fresh();
    // A taken tally, with flags 4 and step 5, goes back to its untaken state: first look, flags 1,
    // step 3.
    uint8_t* tally = record(0, 0, 5, kCamera + 0x40, 0x30, static_cast<uint8_t>(-2), 4);
    uint8_t* far = record(1, 0, 5, kCamera + 0x100, 0x30, 1, 4);
    // The value 1 is a valid script number, so the wall starts again from the first entry of
    // script 1.
    uint8_t* wall = record(2, 2, 4, kCamera + 0x80, 0x50, 1, 4);
    // 0x0D is 13, past the four scripts, so the redraw has no script to restart and must leave the
    // whole record alone.
    uint8_t* running = record(3, 2, 4, kCamera + 0xA0, 0x50, 0x0D, 4);  // +7 holds a pattern
    uint8_t* two_stage = record(4, 1, 3, kCamera + 0xC0, 0x50, 2, 4);
    uint8_t* untaken = record(5, 0, 3, kCamera + 0xE0, 0x30, 3, 1);
    uint8_t running_before[kGroundRecordSize], two_before[kGroundRecordSize];
    std::memcpy(running_before, running, sizeof running_before);
    std::memcpy(two_before, two_stage, sizeof two_before);
    cpu.b = 0;
    tr_cmd_draw_map_screen();
    expect_block(cell_of(kCamera + 0x40, 0x30), ground_pattern1(-2), "tally");
    EXPECT_EQ(tally[ground::kFlags], 1);
    EXPECT_EQ(tally[ground::kCounter], 3);
    EXPECT_EQ(far[ground::kFlags], 4) << "outside the view";
    expect_block(cell_of(kCamera + 0x80, 0x50), ground_pattern1(wall_scripts[1][2]), "wall");
    EXPECT_EQ(wall[ground::kFlags], 3);
    EXPECT_EQ(wall[ground::kCounter], 3);
    EXPECT_EQ(wall[ground::kScript], 1);
    EXPECT_EQ(wall[ground::kScriptStep], 4);
    EXPECT_EQ(std::memcmp(running, running_before, kGroundRecordSize), 0);
    EXPECT_EQ(std::memcmp(two_stage, two_before, kGroundRecordSize), 0);
    EXPECT_EQ(untaken[ground::kFlags], 1);
    EXPECT_EQ(untaken[ground::kCounter], 3);
}

TEST(PellamGround, RecordsOutsideTheTablesChangeNothing) {
    struct Case {
        uint8_t cls, step, value;
        uint8_t script, offset;
    };
    // The value 0xE0 reads as -32 when signed, below the lowest pattern, -12; 60 is above the
    // highest, 43.
    const Case cases[] = {
        {3, 0, 0, 0, 0},      {0xFF, 1, 0, 0, 0},  // classes past 2 are skipped
        {0, 9, 0, 0, 0},      {2, 0x80, 0, 0, 0},  // steps past the class's table
        {0, 1, 60, 0, 0},     {0, 2, 0xE0, 0, 0},  // patterns past bank 1 (44, -32)
        {2, 0, 4, 0, 0},      {2, 0, 0xFF, 0, 0},  // script numbers past the four
        {2, 4, 0, 9, 0},      {2, 4, 0, 0, 38},    // a script or an offset outside the scripts
    };
    for (const Case& c : cases) {
        fresh();
        // The column is ready and the record is in view, so neither of those waits can explain why
        // nothing is written.
        mem.column_pending = 1;
        uint8_t* r = record(0, c.cls, c.step, kCamera + 0x80, 0x40, c.value, 3);
        r[ground::kScript] = c.script;
        r[ground::kScriptStep] = c.offset;
        uint8_t tiles[2 * kTileCells], column[kColumnListBytes];
        std::memcpy(tiles, mem.tile_memory, sizeof tiles);
        std::memcpy(column, mem.column_list, sizeof column);
        tr_ground_frame();
        EXPECT_EQ(std::memcmp(tiles, mem.tile_memory, sizeof tiles), 0) << int(c.cls) << "/" << int(c.step);
        EXPECT_EQ(std::memcmp(column, mem.column_list, sizeof column), 0) << int(c.cls) << "/" << int(c.step);
        // A script number outside the table must leave the record at step 0, not send it on
        // without a script.
        if (c.cls == 2 && c.step == 0) {
            EXPECT_EQ(r[ground::kCounter], 0);
        }
    }
}

}  // namespace
