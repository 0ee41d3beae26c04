// Player craft control: standing on a terrain level, rising and falling
// between levels, riding the other craft, steering inside the view, firing,
// and the separation of two overlapping craft.
#include <gtest/gtest.h>

#include "games/pellam/program/craft/craft.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::machine_after_reset;

// Sets the 8-pixel terrain row R (Y from 8 R to 8 R + 7) in every column.
void terrain_row(int row) {
    // Each column takes 4 bytes and each byte covers 8 rows, highest bit first: row 12 is bit 0x08
    // of byte 1, so only rows 0 to 31 fit. The OR keeps rows set before, which lets a test stack
    // several levels.
    for (int c = 0; c < kTerrainRingColumns; ++c) mem.terrain_ring[4 * c + (row >> 3)] |= static_cast<uint8_t>(0x80 >> (row & 7));
}

uint8_t* craft_of(int player) { return player == 0 ? mem.craft_p1 : mem.craft_p2; }

// A craft in control: state 1, the action, X, Y, heading 1, its speed table,
// its heading script and the other craft as partner.
uint8_t* craft_in(int player, uint8_t action, uint16_t x, uint8_t y) {
    // Only the fields listed here are written. The X fraction, the flags, the timers and the
    // inputs keep what the reset left, so tests that loop over cases call SetUp first.
    uint8_t* c = craft_of(player);
    c[obj::kState] = 1;
    c[obj::kAction] = action;
    // Action and step form one big-endian word, so action 1 at step 0 reads back as 0x0100 through
    // action_of.
    c[obj::kAction + 1] = 0;
    c[obj::kOwner] = static_cast<uint8_t>(player);
    set_be16(c + obj::kX, x);
    c[obj::kY] = y;
    c[obj::kHeading] = 1;
    set_ref_field(c + craft::kSpeed, craft_speed_table);
    set_ref_field(c + obj::kAnim, craft_heading_scripts[player][0]);
    set_ref_field(c + craft::kPartner, craft_of(1 - player));
    return c;
}

// With the default prev of 0, every bit in now counts as newly pressed; passing the same bit in
// both makes it a held one.
void press(uint8_t* c, uint8_t now, uint8_t prev = 0) {
    c[craft::kInput] = now;
    c[craft::kInputPrev] = prev;
}

// The program takes its craft record in cpu.x, so it is loaded again before each call.
void update(uint8_t* c) {
    cpu.x = c;
    tr_craft_update();
}

uint16_t action_of(const uint8_t* c) { return be16(c + obj::kAction); }

class Craft : public ::testing::Test {
protected:
    void SetUp() override {
        machine_after_reset();
        mem.scroll_mode = 1;  // no drift unless a test asks for it
        // With the camera at 0x0100, the usual test X of 0x0180 is 128 pixels into the view, far
        // from the limits at 8 and 208.
        set_be16(mem.camera_x, 0x0100);
    }
};

TEST_F(Craft, StandsOnATerrainLevelAndFallsOffItsEnd) {
    terrain_row(12);  // Y 96..103: the craft stands at 103
    uint8_t* c = craft_in(0, 1, 0x0180, 103);
    for (int f = 0; f < 5; ++f) update(c);
    EXPECT_EQ(c[obj::kY], 103);
    EXPECT_EQ(action_of(c), 0x0100);
    // Without terrain under it the craft hops and falls.
    SetUp();
    // SetUp has cleared the row, so the same craft at the same height now has nothing under it.
    c = craft_in(0, 1, 0x0180, 103);
    update(c);
    EXPECT_EQ(c[obj::kAction], 3);
}

TEST_F(Craft, NewMovesFromTheInputBits) {
    struct Case {
        uint8_t action, y, now, prev;
        uint16_t after;
    };
    const Case cases[] = {
        {1, 103, kCraftUp, 0, 0x0200},
        {1, 103, kCraftUp | kCraftDown, 0, 0x0200},  // up is tested first
        {1, 103, kCraftDown, 0, 0x0300},
        {1, 41, kCraftDown, 0, 0x0300},
        {1, 40, kCraftDown, 0, 0x0100},              // refused at 40 and below
        {1, 103, kCraftUp, kCraftUp, 0x0100},        // held, not newly pressed
        {5, 103, kCraftDown, 0, 0x0500},             // no fall-through while riding
        {5, 103, kCraftUp, 0, 0x0200},               // a rise leaves the ride
    };
    for (const Case& c : cases) {
        SetUp();
        uint8_t* k = craft_in(0, c.action, 0x0180, c.y);
        press(k, c.now, c.prev);
        cpu.x = k;
        // cpu.b is the mask put over the input: the complement of the previous bits leaves only
        // new presses. With up in both now and prev, the up bit is masked out and action 1 stays.
        cpu.b = static_cast<uint8_t>(~c.prev);
        tr_craft_new_moves();
        EXPECT_EQ(action_of(k), c.after) << int(c.action) << " y " << int(c.y) << " " << int(c.now) << "/" << int(c.prev);
    }
    // Entered with 0x30, held bits count.
    uint8_t* k = craft_in(0, 1, 0x0180, 103);
    press(k, kCraftUp, kCraftUp);
    cpu.x = k;
    // This mask lets the up bit through whatever the previous input was, so a held up starts a
    // rise here.
    cpu.b = 0x30;
    tr_craft_new_moves();
    EXPECT_EQ(action_of(k), 0x0200);
}

TEST_F(Craft, RiseToTheNextLevelAndSettle) {
    terrain_row(12);  // 96..103
    terrain_row(14);  // 112..119: the next level up, standing at 119
    uint8_t* c = craft_in(0, 1, 0x0180, 103);
    press(c, kCraftUp);
    // This update only turns the press into action 2. Without it the loop below would find action
    // 1 at once and end after 0 frames.
    update(c);
    press(c, 0, kCraftUp);  // released: a held up would rise again on landing
    int frames = 0;
    while (c[obj::kAction] != 1 && frames < 200) {
        update(c);
        ++frames;
    }
    EXPECT_EQ(c[obj::kAction], 1);
    // Y is read after one more update in action 1, which also shows that the craft stays on the
    // new level.
    update(c);
    EXPECT_EQ(c[obj::kY], 119);
    EXPECT_EQ(c[obj::kAction], 1);
}

TEST_F(Craft, ARiseOfMoreThan32PixelsWithoutTerrainTurnsIntoAFall) {
    uint8_t* c = craft_in(0, 2, 0x0180, 60);
    // Y is a pixel byte followed by a fraction byte. From 60.00 at 2.25 pixels a frame, 14 frames
    // give 31.5 pixels and 15 give 33.75, so the limit of 32 is passed in the fifteenth.
    c[obj::kY + 1] = 0;
    int frames = 0;
    while (c[obj::kAction] == 2 && frames < 100) {
        update(c);
        ++frames;
    }
    EXPECT_EQ(c[obj::kAction], 3);
    // 0x240 a frame: more than 32 pixels above the start after 15 frames.
    EXPECT_EQ(frames, 15);
    EXPECT_GT(static_cast<uint8_t>(c[obj::kY] - 60), 32);
}

TEST_F(Craft, FallThroughALevelAndLandOnTheOneBelow) {
    terrain_row(6);   // 48..55: the level below, standing at 55
    terrain_row(12);  // 96..103
    uint8_t* c = craft_in(0, 1, 0x0180, 103);
    press(c, kCraftDown);
    update(c);
    EXPECT_EQ(c[obj::kAction], 3);
    // No direction is held from here on, so the landing on row 6 is not followed by another drop
    // through it.
    press(c, 0);
    int frames = 0;
    while (c[obj::kAction] != 1 && frames < 200) {
        update(c);
        ++frames;
    }
    EXPECT_EQ(c[obj::kY], 55);
}

TEST_F(Craft, ViewMaskAndKeepInView) {
    struct Case {
        uint16_t rel;      // X - camera_x
        uint8_t mask;      // directions allowed
        uint16_t kept;     // X - camera_x after keep_in_view
    };
    // The two routines have different right limits: the mask allows right up to 215, while the
    // keep pulls X back to 208. At 215 both directions are therefore allowed and the craft still
    // ends at 208.
    const Case cases[] = {
        {8, kCraftRight, 8},     {9, kCraftLeft | kCraftRight, 9}, {7, kCraftRight, 8},
        {0, kCraftRight, 8},     {207, kCraftLeft | kCraftRight, 207}, {208, kCraftLeft | kCraftRight, 208},
        {215, kCraftLeft | kCraftRight, 208}, {216, kCraftLeft, 208}, {255, kCraftLeft, 208},
        {256 + 4, kCraftRight, 208},  // the mask reads the low byte, the keep all 16 bits
    };
    for (const Case& c : cases) {
        SetUp();
        uint8_t* k = craft_in(0, 1, static_cast<uint16_t>(0x0100 + c.rel), 103);
        cpu.x = k;
        // The mask has to be checked before the keep, which rewrites X: 216 allows only left, but
        // once moved to 208 it would allow both directions.
        tr_craft_view_mask();
        EXPECT_EQ(cpu.b, c.mask) << c.rel;
        tr_craft_keep_in_view();
        EXPECT_EQ(be16(k + obj::kX) - 0x0100, c.kept) << c.rel;
    }
}

TEST_F(Craft, SteerAndMoveByHeading) {
    uint8_t* c = craft_in(0, 1, 0x0180, 103);
    // The half pixel makes the first move carry: 0x80 + 0xAA = 0x12A leaves 0x2A in the fraction
    // and adds one more pixel to X.
    c[obj::kXFrac] = 0x80;
    press(c, kCraftRight);
    cpu.x = c;
    tr_craft_steer();
    // Carry clear means that a direction was taken. The steer sets heading and script only; X
    // changes in tr_craft_move_x, by the speed for that heading.
    EXPECT_EQ(cpu.carry, 0);
    tr_craft_move_x();
    EXPECT_EQ(be16(c + obj::kX), 0x0182);  // 0x180.80 + 0x1.AA = 0x182.2A
    EXPECT_EQ(c[obj::kXFrac], 0x2A);
    press(c, kCraftLeft | kCraftRight);  // left wins
    cpu.x = c;
    tr_craft_steer();
    EXPECT_EQ(c[obj::kHeading], 3);
    // Scripts are indexed by heading - 1. The reference stands 3 bytes past the start because the
    // first entry has already been taken.
    EXPECT_EQ(ref_field(c + obj::kAnim), craft_heading_scripts[0][2] + 3) << "the heading-3 script started";
    tr_craft_move_x();
    EXPECT_EQ(be16(c + obj::kX), 0x0180);  // 0x182.2A - 0x1.4D = 0x180.DD
    EXPECT_EQ(c[obj::kXFrac], 0xDD);
    press(c, 0);
    cpu.x = c;
    tr_craft_steer();
    EXPECT_NE(cpu.carry, 0) << "no direction";
    // Without a direction the last heading stays, so a craft that stops keeps facing left.
    EXPECT_EQ(c[obj::kHeading], 3);
}

TEST_F(Craft, FireFillsTheFirstFreeSlot) {
    struct Case {
        uint8_t player, free, now, prev, action, flag3, first_state;
        int slot;  // -1 none
        uint8_t heading, y;
    };
    const Case cases[] = {
        {0, 2, kCraftFire, 0, 1, 0, 0, 0, 3, 103},
        {1, 1, kCraftFire, 0, 1, 0, 1, 1, 3, 103},   // the first slot busy: the second
        {0, 0, kCraftFire, 0, 1, 0, 0, -1, 0, 0},    // no shot free
        {0, 2, kCraftFire, kCraftFire, 1, 0, 0, -1, 0, 0},  // fire held
        {0, 2, kCraftFire, 0, 5, 0, 0, 0, 3, 95},    // riding: 8 lower
        {1, 2, kCraftFire, 0, 7, 1, 0, 0, 1, 103},   // down flag: heading 1
    };
    for (const Case& c : cases) {
        SetUp();
        uint8_t* k = craft_in(c.player, c.action, 0x0190, 103);
        k[obj::kHeading] = 3;
        k[obj::kFlag3] = c.flag3;
        k[craft::kShotsFree] = c.free;
        press(k, c.now, c.prev);
        uint8_t* shots = c.player == 0 ? mem.shots_p1 : mem.shots_p2;
        // Only the first slot is given a state; the second is free from the reset. A busy first
        // slot therefore sends the shot to slot 1.
        shots[obj::kState] = c.first_state;
        // event_player counts from 1, unlike the player index used by craft_in.
        mem.event_player = static_cast<uint8_t>(c.player + 1);
        cpu.x = k;
        tr_craft_fire();
        EXPECT_EQ(cpu.x, k);
        for (int s = 0; s < 2; ++s) {
            const uint8_t* shot = shots + s * kObjectRecordSize;
            if (s != c.slot) {
                // A slot that was not chosen must keep its state: 1 for the busy first slot, 0
                // otherwise. With slot -1 this checks both.
                EXPECT_EQ(shot[obj::kState], s == 0 ? c.first_state : 0) << "slot " << s;
                continue;
            }
            EXPECT_EQ(shot[obj::kState], 1);
            EXPECT_EQ(be16(shot + obj::kAction), 0);
            EXPECT_EQ(shot[obj::kHeading], c.heading);
            EXPECT_EQ(be16(shot + obj::kX), 0x0190);
            EXPECT_EQ(shot[obj::kY], c.y);
        }
    }
}

TEST_F(Craft, StandingOnThePartnerAndPartnerAbove) {
    struct Case {
        int dy, dx;  // this craft minus the other
        bool on;
        uint8_t b;
    };
    // When the craft is on its partner, cpu.b returns 11 - dy: 3 at dy 8, 0 at 11 and -13 at 24,
    // the last as a wrapped byte. Otherwise it is 0. The X range is uneven, from -11 to 10.
    const Case cases[] = {
        {8, 0, true, 3},   {24, 0, true, static_cast<uint8_t>(3 - 16)}, {25, 0, false, 0}, {7, 0, false, 0},
        {11, -11, true, 0}, {11, 10, true, 0}, {11, -12, false, 0}, {11, 11, false, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        uint8_t* other = craft_in(1, 1, 0x0180, 100);
        uint8_t* k = craft_in(0, 3, static_cast<uint16_t>(0x0180 + c.dx), static_cast<uint8_t>(100 + c.dy));
        cpu.x = k;
        tr_craft_on_partner();
        EXPECT_EQ(cpu.carry != 0, c.on) << "dy " << c.dy << " dx " << c.dx;
        EXPECT_EQ(cpu.b, c.b) << "dy " << c.dy << " dx " << c.dx;
        // This second call matters where the first one found a partner to stand on: the positions
        // are unchanged, so only the state 2 can clear the carry. It relies on cpu.x still
        // pointing to k.
        other[obj::kState] = 2;
        tr_craft_on_partner();
        EXPECT_EQ(cpu.carry, 0) << "a craft not in control carries nobody";
    }
    struct Above {
        int dy, dx;
        uint8_t other_action;
        bool above;
    };
    // The signs are the reverse of the table before: dy and dx are the other craft minus this one.
    // A partner level with this craft counts as above, one pixel lower does not, and neither does
    // one that is itself in action 2.
    const Above above[] = {{14, 0, 1, true}, {15, 0, 1, false}, {0, 14, 1, true}, {0, -15, 1, false},
                           {5, 0, 2, false}, {-1, 0, 1, false}};
    for (const Above& a : above) {
        SetUp();
        craft_in(1, a.other_action, static_cast<uint16_t>(0x0180 + a.dx), static_cast<uint8_t>(100 + a.dy));
        uint8_t* k = craft_in(0, 2, 0x0180, 100);
        cpu.x = k;
        tr_craft_partner_above();
        EXPECT_EQ(cpu.carry != 0, a.above) << "dy " << a.dy << " dx " << a.dx;
    }
}

TEST_F(Craft, ARidingCraftIsCarried) {
    terrain_row(12);
    uint8_t* below = craft_in(0, 1, 0x0180, 103);
    // The rider starts 14 pixels above the craft below, 103 + 14 = 117, and must still be at that
    // height after the frame.
    uint8_t* rider = craft_in(1, 5, 0x0180, 117);
    mem.player_out[0] = mem.player_out[1] = 0;
    mem.game_input[0] = kCraftRight;  // player 1 moves right, player 2 rides
    tr_craft_frame();
    EXPECT_EQ(below[craft::kCarrying], 1);
    EXPECT_EQ(action_of(rider), 0x0500);
    EXPECT_EQ(be16(below + obj::kX), be16(rider + obj::kX)) << "the rider moved with the craft below";
    EXPECT_EQ(rider[obj::kY], 117);
    // One frame to the right adds 0x1.AA, so the whole part goes from 0x0180 to 0x0181.
    EXPECT_EQ(be16(below + obj::kX), 0x0181);
}

TEST_F(Craft, DriftWithTheScroll) {
    struct Case {
        uint8_t scroll_mode, action, now, prev;
        bool drifts;
    };
    // A newly pressed left still drifts; only a left that was already down in the previous input
    // stops it. A riding craft (action 5) does not drift by itself.
    const Case cases[] = {
        {0, 1, 0, 0, true}, {0, 1, kCraftLeft, 0, true}, {0, 1, kCraftLeft, kCraftLeft, false},
        {1, 1, 0, 0, false}, {0, 5, 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        mem.scroll_mode = c.scroll_mode;
        uint8_t* k = craft_in(0, c.action, 0x0180, 103);
        press(k, c.now, c.prev);
        cpu.x = k;
        tr_craft_drift();
        // The fraction is 0 after the reset and craft_in leaves it alone, so a single drift shows
        // as 0x8D there.
        EXPECT_EQ(k[obj::kXFrac], c.drifts ? 0x8D : 0) << int(c.scroll_mode) << int(c.action) << int(c.now) << int(c.prev);
    }
}

TEST_F(Craft, SeparationPushesOverlappingCraftApart) {
    struct Case {
        int dy, d;      // player 1 minus player 2
        int p1, p2;     // X changes
    };
    // Each craft moves half of what is missing to a distance of 12, rounded down: d 5 gives (12 -
    // 5) / 2 = 3, d -3 gives 4 the other way. At d 0 player 1 goes right. The Y range is uneven:
    // dy from -8 to 7 counts as overlapping.
    const Case cases[] = {
        {0, 0, 6, -6},    {0, 5, 3, -3},    {0, 11, 0, 0},   {0, -12, 0, 0},
        {0, 12, 0, 0},    {0, -13, 0, 0},   {0, -3, -4, 4},  {7, 4, 4, -4},
        {8, 4, 0, 0},     {-8, 4, 4, -4},   {-9, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        uint8_t* p1 = craft_in(0, 1, static_cast<uint16_t>(0x0180 + c.d), static_cast<uint8_t>(100 + c.dy));
        uint8_t* p2 = craft_in(1, 1, 0x0180, 100);
        tr_craft_separate();
        EXPECT_EQ(be16(p1 + obj::kX) - (0x0180 + c.d), c.p1) << "dy " << c.dy << " d " << c.d;
        EXPECT_EQ(be16(p2 + obj::kX) - 0x0180, c.p2) << "dy " << c.dy << " d " << c.d;
        p1[obj::kFlag3] = 1;
        // Player 1 is put back close to player 2 so that only the flag can prevent a push. In the
        // first case player 2 is now at 0x017A, and a distance of 6 would otherwise move each
        // craft by 3.
        set_be16(p1 + obj::kX, 0x0180);
        tr_craft_separate();
        EXPECT_EQ(be16(p1 + obj::kX), 0x0180) << "a craft going down is not pushed";
    }
    // With player 2 out the separation does not run.
    SetUp();
    uint8_t* p1 = craft_in(0, 1, 0x0180, 100);
    // Both craft share one position, which pushed them 6 pixels each in the first case above, so
    // an unchanged X shows that the frame skipped the separation.
    craft_in(1, 1, 0x0180, 100);
    mem.player_out[1] = 1;
    tr_craft_frame();
    EXPECT_EQ(be16(p1 + obj::kX), 0x0180);
}

TEST_F(Craft, ControlActionsStartAndLeave) {
    uint8_t* c = craft_in(0, 0, 0x0180, 103);
    c[obj::kState] = 2;
    c[craft::kCarrying] = 1;
    // craft_in has already stored this same table, so it is cleared to show that action 0 writes
    // it.
    set_ref_field(c + craft::kSpeed, nullptr);
    update(c);
    EXPECT_EQ(c[obj::kState], 1);
    EXPECT_EQ(c[craft::kCarrying], 0);
    EXPECT_EQ(ref_field(c + craft::kSpeed), craft_speed_table);
    EXPECT_EQ(c[obj::kAction], 1);
    // Action 4 frees the record over two frames.
    c[obj::kAction] = 4;
    // The step goes back to 0 so that action 4 runs from its beginning: state 0xFF in the first
    // frame, then state 0 and action 0 in the second.
    c[obj::kAction + 1] = 0;
    update(c);
    EXPECT_EQ(c[obj::kState], 0xFF);
    update(c);
    EXPECT_EQ(c[obj::kState], 0);
    EXPECT_EQ(action_of(c), 0);
    // A record with state 0 is left alone; an action past the table runs nothing.
    c[obj::kAction] = 2;
    update(c);
    EXPECT_EQ(action_of(c), 0x0200);
    c[obj::kState] = 1;
    // The step byte is still 0 from the freeing, so an unchanged record reads 0x0900.
    c[obj::kAction] = 9;
    update(c);
    EXPECT_EQ(action_of(c), 0x0900);
}

}  // namespace
