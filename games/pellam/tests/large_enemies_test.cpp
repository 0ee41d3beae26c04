// The large enemies: the game's tables (the entry limit read at byte
// 6 x group + variant), the entry to the hover, tracking the target up and
// down and facing it, the horizontal turn of a last hit point, the level
// shot and its slot, leaving after the stay time, the view check, the
// destruction with its score display, the drift while the scroll is held,
// and damaged actions, steps and fields held to the tables.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "games/pellam/data/large_enemy_looks.h"
#include "games/pellam/program/enemies/large_enemies.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/enemies/object_motion.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/tests/enemy_fixture.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;
using pellam_test::action_of;
using pellam_test::screen_x_of;

constexpr uint16_t kCamera = 0x0400;

uint8_t* large(int i) { return mem.large_enemies + i * kLargeEnemyRecordSize; }

// A record as the large-enemy generator leaves it before its start.
uint8_t* place(int i, uint8_t variant, uint8_t kind, uint8_t screen_x, uint8_t y) {
    uint8_t* r = large(i);
    std::memset(r, 0, kLargeEnemyRecordSize);
    r[obj::kState] = 1;
    set_be16(r + obj::kX, static_cast<uint16_t>(be16(mem.camera_x) + screen_x));
    r[obj::kY] = y;
    r[obj::kFlag3] = variant;
    r[large::kKind] = kind;
    set_ref_field(r + obj::kAnim, looks::kLargeEntry);
    return r;
}

// A started record through its entry: the hover table is set, the approach next.
void through_entry(uint8_t* r) {
    cpu.x = r;
    tr_large_start();
    for (int f = 0; f < 16; ++f) tr_large_frame();
    ASSERT_EQ(action_of(r), 0x0002);
}

uint8_t* craft(uint8_t* c, uint16_t screen_x, uint8_t y) {
    c[obj::kState] = 1;
    c[obj::kFlag3] = 0;
    set_be16(c + obj::kX, static_cast<uint16_t>(be16(mem.camera_x) + screen_x));
    c[obj::kY] = y;
    return c;
}

// One game frame for the large enemies: the frame counter, the scroll while
// the screen scrolls, then their list.
void frame() {
    set_be16(mem.frame_count, static_cast<uint16_t>(be16(mem.frame_count) + 1));
    if (mem.scroll_mode == 0) {
        const uint32_t c = (uint32_t{be16(mem.camera_x)} << 8 | mem.camera_x_frac) + kScrollSpeed;
        set_be16(mem.camera_x, static_cast<uint16_t>(c >> 8));
        mem.camera_x_frac = static_cast<uint8_t>(c);
    }
    tr_large_frame();
}

bool codes_are(const uint8_t* r, const uint8_t* script) { return std::memcmp(r + obj::kSpriteCode, script, 4) == 0; }

bool colours_are(const uint8_t* r, uint8_t c) {
    for (int i = 0; i < 4; ++i)
        if (r[obj::kQuadAttrs + i] != c) return false;
    return true;
}

class LargeEnemies : public ::testing::Test {
protected:
    void SetUp() override {
        pellam_test::machine_after_reset();
        set_be16(mem.camera_x, kCamera);
        mem.in_play = 1;
    }
};

TEST(PellamLargeTables, AsGivenWithTheEntryLimitMisread) {
    const uint8_t fire[4][3] = {{0x7F, 0x3F, 0x3F}, {0x7F, 0x3F, 0x1F}, {0x3F, 0x1F, 0x0F}, {0x0F, 0x0F, 0x0F}};
    const uint8_t stay[4][3] = {{3, 4, 5}, {4, 5, 6}, {5, 6, 7}, {5, 5, 5}};
    const uint16_t words[8][3] = {{0xA8, 0xB0, 0xB8}, {0xA0, 0xA8, 0xB0}, {0x98, 0xA0, 0xA8}, {0x90, 0x98, 0xA0},
                                  {0x78, 0x80, 0x88}, {0x70, 0x78, 0x80}, {0x68, 0x60, 0x58}, {0x60, 0x58, 0x50}};
    for (int a = 0; a < 256; ++a) {
        const uint8_t hi = static_cast<uint8_t>(a);
        const int g4 = (hi & 0x30) >> 4, g8 = (hi & 0x38) >> 3;
        for (uint8_t v = 0; v < 3; ++v) {
            EXPECT_EQ(large_fire_interval(hi, v), fire[g4][v]) << a << " " << int{v};
            EXPECT_EQ(large_stay_time(hi, v), stay[g4][v]) << a << " " << int{v};
        }
        // Variant 0 reads the group's first word, variant 1 that word's low
        // byte as a high byte, variant 2 the second word.
        EXPECT_EQ(large_entry_limit(hi, 0), words[g8][0]) << a;
        EXPECT_EQ(large_entry_limit(hi, 1), words[g8][0] << 8) << a;
        EXPECT_EQ(large_entry_limit(hi, 2), words[g8][1]) << a;
        EXPECT_GE(large_entry_limit(hi, 1), 0x5000);
    }
    // A variant past the three reads as the last.
    EXPECT_EQ(large_fire_interval(0x20, 200), large_fire_interval(0x20, 2));
    EXPECT_EQ(large_entry_limit(0x38, 255), large_entry_limit(0x38, 2));
}

TEST_F(LargeEnemies, StartEntryAndApproachToTheHover) {
    struct Case {
        uint8_t variant, aggression_high;
        bool hovers_at_once;  // the misread limit of variant 1 ends the approach at once
    };
    const Case cases[] = {{0, 0x00, false}, {2, 0x10, false}, {1, 0x00, true}, {0, 0x38, false}};
    for (const Case& c : cases) {
        SetUp();
        mem.aggression[0] = c.aggression_high;
        uint8_t* r = place(1, c.variant, 0, 232, 0x80);
        const uint16_t x0 = be16(r + obj::kX);
        cpu.x = r;
        tr_large_start();
        EXPECT_EQ(r[large::kHitPoints], 7);
        EXPECT_EQ(r[large::kSteps], 16);
        EXPECT_EQ(r[large::kFacing], 3);
        EXPECT_EQ(r[obj::kHeading], 3);
        EXPECT_TRUE(colours_are(r, static_cast<uint8_t>(0xFA + c.variant)));
        EXPECT_TRUE(codes_are(r, looks::kLargeEntry));
        EXPECT_EQ(r[large::kFireCount], large_fire_interval(c.aggression_high, c.variant));
        EXPECT_EQ(r[large::kFireInterval], r[large::kFireCount]);
        EXPECT_EQ(action_of(r), 0x0001);

        // Sixteen frames of the entry script in place on the screen.
        for (int f = 0; f < 15; ++f) frame();
        EXPECT_EQ(action_of(r), 0x0001);
        frame();
        EXPECT_EQ(action_of(r), 0x0002);
        EXPECT_TRUE(codes_are(r, looks::kLargeLook[0][7]));
        EXPECT_EQ(be16(r + obj::kX), x0) << "no motion in the entry";

        const uint16_t limit = large_entry_limit(c.aggression_high, c.variant);
        int frames = 0;
        while (action_of(r) == 0x0002 && frames < 2000) {
            frame();
            ++frames;
        }
        ASSERT_EQ(action_of(r), 0x0100) << int{c.variant};
        EXPECT_EQ(r[large::kStay], large_stay_time(c.aggression_high, c.variant));
        if (c.hovers_at_once) {
            EXPECT_EQ(frames, 1);
            EXPECT_EQ(be16(r + obj::kX), x0);
        } else {
            EXPECT_LE(screen_x_of(r), limit);
            EXPECT_GT(screen_x_of(r), limit - 2) << "it stops at the first frame past the limit";
        }
    }
}

TEST_F(LargeEnemies, TracksTheTargetAndFacesIt) {
    struct Case {
        uint16_t craft_x;  // screen X
        uint8_t craft_y;
        uint8_t heading, facing, colour;
    };
    // The record at screen X 160, Y 0x80: above Y + 12 it climbs (4), at or
    // below it descends (2); it faces the craft's side.
    const Case cases[] = {
        {40, 0x8D, 4, 3, 0xFA}, {40, 0x8C, 2, 3, 0xFA}, {40, 0x20, 2, 3, 0xFA}, {200, 0xC0, 4, 1, 0xBA},
    };
    for (const Case& c : cases) {
        SetUp();
        mem.scroll_mode = 1;
        uint8_t* r = place(0, 0, 0, 160, 0x80);
        cpu.x = r;
        tr_large_start();
        set_be16(r + obj::kAction, 0x0100);
        r[large::kStay] = 5;
        r[large::kFireCount] = 100;
        r[large::kHitPoints] = 4;
        craft(mem.craft_p1, c.craft_x, c.craft_y);
        frame();
        EXPECT_EQ(r[obj::kHeading], c.heading) << c.craft_x << " " << int{c.craft_y};
        EXPECT_EQ(r[large::kFacing], c.facing);
        EXPECT_EQ(ref_field(r + large::kTarget), mem.craft_p1);
        EXPECT_EQ(r[large::kSteps], 47) << "48 frames a stretch, the first at once";
        EXPECT_EQ(action_of(r), 0x0101);
        if (c.facing == 1) {
            EXPECT_TRUE(colours_are(r, c.colour));
            EXPECT_TRUE(codes_are(r, looks::kLargeLook[1][4]));
        }
    }
    // The stretch ends after 48 frames and the next one takes the new place
    // of the target.
    SetUp();
    mem.scroll_mode = 1;
    uint8_t* r = place(0, 1, 0, 160, 0x80);
    through_entry(r);
    set_be16(r + obj::kAction, 0x0100);
    r[large::kStay] = 5;
    r[large::kFireCount] = 200;
    craft(mem.craft_p1, 40, 0xC0);
    frame();
    EXPECT_EQ(r[obj::kHeading], 4);
    const uint16_t y0 = be16(r + obj::kY);
    for (int f = 0; f < 46; ++f) frame();
    EXPECT_EQ(action_of(r), 0x0101);
    frame();
    EXPECT_EQ(action_of(r), 0x0100);
    EXPECT_EQ(be16(r + obj::kY), y0 + 47 * 0xD0) << "variant 1 climbs 0xD0 a frame";
    craft(mem.craft_p1, 40, 0x20);
    frame();
    EXPECT_EQ(r[obj::kHeading], 2);
}

TEST_F(LargeEnemies, OnlyTheLastHitPointTurnsHorizontally) {
    for (uint8_t hp : {uint8_t{7}, uint8_t{2}, uint8_t{1}}) {
        SetUp();
        mem.scroll_mode = 1;
        uint8_t* r = place(0, 0, 0, 120, 0x80);
        craft(mem.craft_p1, 20, 0xC0);
        std::set<uint8_t> headings;
        for (int n = 0; n < 512; ++n) {
            set_be16(mem.frame_count, static_cast<uint16_t>(n));
            r[obj::kHeading] = static_cast<uint8_t>(n % 5);
            r[large::kHitPoints] = hp;
            cpu.x = r;
            cpu.y = mem.craft_p1;
            tr_large_turn();
            headings.insert(cpu.b);
            if ((n & 0x20) != 0 || hp != 1) {
                EXPECT_EQ(cpu.b, 4) << "frame " << n;
            }
            EXPECT_EQ(cpu.y, mem.craft_p1) << "y is kept";
        }
        if (hp == 1) {
            EXPECT_EQ(headings, (std::set<uint8_t>{1, 3, 4}));
        } else {
            EXPECT_EQ(headings, std::set<uint8_t>{4});
        }
    }
}

TEST_F(LargeEnemies, FiresLevelShotsIntoAFreeSlot) {
    struct Case {
        const char* name;
        int dy;              // the record's Y + 12 minus the craft's Y
        uint16_t craft_x;    // screen X of the craft
        bool p1_in_play;
        bool p2_level;       // player 2's craft level with it (dy 0)
        int busy_slots;
        bool fires;
        uint8_t heading;
        int shot_dx;
        int slot;
    };
    const Case cases[] = {
        {"level, behind", 0, 40, true, false, 0, true, 3, 20, 0},
        {"level, ahead", 0, 220, true, false, 0, true, 1, 6, 0},
        {"edge +4", 4, 40, true, false, 0, true, 3, 20, 0},
        {"edge -4", -4, 40, true, false, 0, true, 3, 20, 0},
        {"just out +5", 5, 40, true, false, 0, false, 0, 0, 0},
        {"just out -5", -5, 40, true, false, 0, false, 0, 0, 0},
        {"not in play", 0, 40, false, false, 0, false, 0, 0, 0},
        {"player 2 level", 30, 40, true, true, 0, true, 3, 20, 0},
        {"third slot", 0, 40, true, false, 2, true, 3, 20, 2},
        {"all busy", 0, 40, true, false, 4, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        uint8_t* r = place(0, 0, 0, 120, 0x70);
        r[large::kFireInterval] = 0x3F;
        uint8_t* c1 = craft(mem.craft_p1, c.craft_x, static_cast<uint8_t>(0x70 + 12 - c.dy));
        if (!c.p1_in_play) c1[obj::kState] = 0;
        if (c.p2_level) craft(mem.craft_p2, c.craft_x, 0x70 + 12);
        for (int i = 0; i < c.busy_slots; ++i) mem.large_shots[i * kObjectRecordSize] = 1;
        // A running countdown only counts.
        r[large::kFireCount] = 2;
        cpu.x = r;
        tr_large_fire();
        tr_large_fire();
        EXPECT_EQ(r[large::kFireCount], 0) << c.name;
        tr_large_fire();
        bool fired = false;
        for (int i = c.busy_slots; i < kLargeShots; ++i) fired = fired || mem.large_shots[i * kObjectRecordSize] != 0;
        EXPECT_EQ(fired, c.fires) << c.name;
        if (!c.fires) {
            EXPECT_EQ(r[large::kFireCount], 0) << c.name << ": the countdown is not refilled";
            continue;
        }
        EXPECT_EQ(r[large::kFireCount], 0x3F) << c.name;
        const uint8_t* s = mem.large_shots + c.slot * kObjectRecordSize;
        EXPECT_EQ(s[obj::kState], 1) << c.name;
        EXPECT_EQ(action_of(s), 0x0000);
        EXPECT_EQ(s[obj::kFlag3], 2) << "kind 2";
        EXPECT_EQ(s[obj::kY], 0x70 + 12);
        EXPECT_EQ(s[obj::kHeading], c.heading) << c.name;
        EXPECT_EQ(be16(s + obj::kX), be16(r + obj::kX) + c.shot_dx) << c.name;
    }
}

TEST_F(LargeEnemies, LeavesAfterItsStayAndIsFreedOutOfView) {
    uint8_t* r = place(2, 2, 1, 200, 0x80);
    cpu.x = r;
    tr_large_start();
    set_be16(r + obj::kAction, 0x0100);
    r[large::kStay] = 2;
    r[large::kFireCount] = 255;
    craft(mem.craft_p1, 40, 0x80 + 12);
    // Every 64 frames of the frame counter the stay goes down by one.
    set_be16(mem.frame_count, 0x003F);
    frame();
    EXPECT_EQ(r[large::kStay], 1);
    for (int f = 0; f < 63; ++f) frame();
    EXPECT_EQ(r[large::kStay], 1);
    frame();
    EXPECT_EQ(action_of(r), 0x0300);
    frame();
    EXPECT_EQ(action_of(r), 0x0301);
    EXPECT_EQ(r[obj::kHeading], 2) << "the vertical heading of the target";
    // Leaving moves 0xC0 a frame towards smaller X on the world, more on the
    // scrolling screen, until the view check catches it at the left edge.
    const uint16_t before = screen_x_of(r);
    frame();
    EXPECT_LT(screen_x_of(r), before);
    int frames = 0;
    while (action_of(r) == 0x0301 && frames < 1000) {
        frame();
        ++frames;
    }
    EXPECT_EQ(action_of(r), 0x0204);
    EXPECT_GE(static_cast<uint8_t>(screen_x_of(r)), 232);
    frame();
    EXPECT_EQ(action_of(r), 0x0205);
    EXPECT_TRUE(colours_are(r, 0xFC));
    EXPECT_TRUE(codes_are(r, looks::kLargeLeaveView));
    for (int f = 0; f < 15; ++f) frame();
    EXPECT_EQ(action_of(r), 0x0205);
    frame();
    EXPECT_EQ(action_of(r), 0x0202);
    EXPECT_EQ(r[obj::kState], 1);
    frame();
    EXPECT_EQ(r[obj::kState], 0);
    EXPECT_EQ(action_of(r), 0x0000);
}

TEST_F(LargeEnemies, ViewCheckInHover) {
    // In the hover a screen X low byte of 232 or more ends it; 231 stays.
    for (const auto& [sx, leaves] : {std::pair<uint8_t, bool>{231, false}, {232, true}, {255, true}, {0, false}}) {
        SetUp();
        mem.scroll_mode = 1;
        uint8_t* r = place(0, 0, 0, sx, 0x80);
        cpu.x = r;
        tr_large_start();
        set_be16(r + obj::kAction, 0x0101);
        set_ref_field(r + obj::kMotion, nullptr);  // no motion: the view check alone
        r[large::kSteps] = 10;
        r[large::kStay] = 5;
        r[large::kFireCount] = 100;
        mem.scroll_mode = 0;
        tr_large_frame();
        EXPECT_EQ(action_of(r), leaves ? 0x0204 : 0x0101) << int{sx};
    }
}

TEST_F(LargeEnemies, DestroyedShowsTheScoreOfItsKindAndColumn) {
    struct Case {
        uint8_t owner, kind, variant, colour;
        int display;
    };
    const Case cases[] = {{0, 0, 0, 0xE4, 0}, {1, 2, 1, 0xE3, 7}, {0, 3, 2, 0xE4, 11}, {7, 9, 9, 0xE3, 11}};
    for (const Case& c : cases) {
        SetUp();
        uint8_t* r = place(1, c.variant, c.kind, 100, 0x60);
        r[obj::kState] = 2;  // as the shot hit leaves it
        set_be16(r + obj::kAction, 0x0200);
        r[obj::kOwner] = c.owner;
        frame();
        EXPECT_TRUE(colours_are(r, 0xEA));
        EXPECT_TRUE(codes_are(r, looks::kLargeExplosion));
        EXPECT_EQ(r[large::kHitPoints], 32);
        for (int f = 0; f < 31; ++f) frame();
        EXPECT_EQ(action_of(r), 0x0201);
        frame();
        EXPECT_EQ(action_of(r), 0x0203);
        EXPECT_TRUE(colours_are(r, c.colour)) << int{c.owner};
        EXPECT_TRUE(codes_are(r, looks::kLargeScore[c.display])) << c.display;
        for (int f = 0; f < 12; ++f) frame();
        EXPECT_EQ(action_of(r), 0x0202);
        frame();
        EXPECT_EQ(r[obj::kState], 0);
    }
}

TEST_F(LargeEnemies, DriftsOnlyWhileTheScrollIsHeld) {
    for (uint8_t mode : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
        SetUp();
        mem.scroll_mode = mode;
        uint8_t* r = place(0, 0, 0, 100, 0x60);
        set_be16(r + obj::kAction, 0x0203);  // showing its score: no motion of its own
        r[large::kSteps] = 50;
        const uint32_t x0 = uint32_t{be16(r + obj::kX)} << 8 | r[obj::kXFrac];
        for (int f = 0; f < 10; ++f) tr_large_frame();
        const uint32_t x1 = uint32_t{be16(r + obj::kX)} << 8 | r[obj::kXFrac];
        EXPECT_EQ(x1 - x0, mode == 0 ? 0u : 10u * kScrollSpeed) << int{mode};
    }
}

TEST_F(LargeEnemies, HitRestartsTheLookOfItsHitPoints) {
    mem.scroll_mode = 1;
    uint8_t* r = place(0, 0, 0, 150, 0x80);
    cpu.x = r;
    tr_large_start();
    set_be16(r + obj::kAction, 0x0101);
    r[large::kSteps] = 20;
    r[large::kStay] = 5;
    r[large::kFireCount] = 100;
    craft(mem.craft_p1, 20, 0x40);
    for (int f = 0; f < 6; ++f) frame();
    r[large::kHitPoints] = 5;
    r[large::kHitFlash] = 1;
    frame();
    EXPECT_EQ(r[large::kHitFlash], 0);
    EXPECT_TRUE(codes_are(r, looks::kLargeLook[0][5]));
    EXPECT_TRUE(colours_are(r, 0xFA));
}

TEST_F(LargeEnemies, DamagedRecordsRunNothingPastTheTables) {
    struct Case {
        const char* name;
        uint16_t action;
        uint8_t heading, hp, variant, facing;
        bool moves_by_table;
    };
    const Case cases[] = {
        {"action 4", 0x0400, 3, 7, 0, 3, false},   {"action 255", 0xFF00, 3, 7, 0, 3, false},
        {"step 9 of 0", 0x0009, 3, 7, 0, 3, false}, {"step 6 of 2", 0x0206, 3, 7, 0, 3, false},
        {"heading 9", 0x0101, 9, 7, 0, 3, false},  {"hit points 200", 0x0101, 3, 200, 0, 3, true},
        {"variant 40", 0x0101, 3, 7, 40, 3, true}, {"facing 0", 0x0101, 3, 7, 0, 0, true},
    };
    for (const Case& c : cases) {
        SetUp();
        mem.scroll_mode = 1;
        uint8_t* r = place(0, c.variant, 0, 120, 0x80);
        through_entry(r);
        set_be16(r + obj::kAction, c.action);
        r[obj::kHeading] = c.heading;
        r[large::kHitPoints] = c.hp;
        r[large::kFacing] = c.facing;
        r[large::kHitFlash] = 1;
        r[large::kSteps] = 30;
        r[large::kStay] = 30;
        r[large::kFireCount] = 30;
        const uint16_t x0 = be16(r + obj::kX);
        tr_large_frame();
        const int moved = be16(r + obj::kX) - x0;
        // The drift of the held scroll moves it at most a pixel; a heading
        // row of the table moves it further in 1/256.
        EXPECT_LE(moved, 1) << c.name;
        EXPECT_EQ(r[obj::kState], 1) << c.name;
        if (!c.moves_by_table) {
            EXPECT_EQ(action_of(r), c.action) << c.name;
        }
    }
    // A motion reference that is none of the tables moves nothing.
    SetUp();
    mem.scroll_mode = 1;
    uint8_t* r = place(0, 0, 0, 120, 0x80);
    set_be16(r + obj::kAction, 0x0101);
    set_ref_field(r + obj::kMotion, mem.work_ram);
    std::memset(mem.work_ram, 0x40, 64);
    r[obj::kHeading] = 1;
    r[large::kSteps] = 30;
    r[large::kStay] = 30;
    r[large::kFireCount] = 30;
    const uint8_t y0 = r[obj::kY];
    tr_large_frame();
    EXPECT_EQ(r[obj::kY], y0);
}

}  // namespace
