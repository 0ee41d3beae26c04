// Items and the item carrier: the entry at the right edge, the award of a
// taken item, an untaken item carried back with half its kind (once), the
// carrier's end test, and a damaged award level.
#include <gtest/gtest.h>

#include <cstring>

#include "games/pellam/program/craft/items.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/tests/program_fixture.h"

namespace {

using namespace pellam;

uint8_t* item_rec(int i) { return mem.items + i * kObjectRecordSize; }
uint8_t* carrier_rec() { return mem.special_carrier; }
int action(const uint8_t* r) { return r[obj::kAction]; }
int step(const uint8_t* r) { return r[obj::kAction + 1]; }

// An item of `kind` at height slot `slot`, started as a release does.
uint8_t* start_item(int i, uint8_t kind, uint8_t slot) {
    uint8_t* r = item_rec(i);
    r[obj::kState] = 1;
    r[obj::kAction] = 0;
    r[obj::kAction + 1] = 0;
    r[item::kKind] = kind;
    r[item::kHeightSlot] = slot;
    return r;
}

void frames(int n, bool with_carrier = true) {
    for (int i = 0; i < n; ++i) {
        tr_items_frame();
        if (with_carrier) tr_carrier_frame();
    }
}

void scroll(int pixels) { set_be16(mem.camera_x, static_cast<uint16_t>(be16(mem.camera_x) + pixels)); }

TEST(PellamItems, EntersAtTheRightEdgeAndWaits32Frames) {
    pellam_test::machine_after_reset();
    set_be16(mem.camera_x, 0x0300);
    uint8_t* r = start_item(0, 3, 13);
    frames(1);
    EXPECT_EQ(r[obj::kY], 104);
    EXPECT_EQ(be16(r + obj::kX), 0x0300 + 248);
    EXPECT_EQ(action(r), 0);
    EXPECT_EQ(step(r), 1);
    frames(31);
    EXPECT_EQ(action(r), 0);
    frames(1);
    EXPECT_EQ(action(r), 2);
    EXPECT_EQ(step(r), 0);
}

// A taken item shows its award for 96 frames, then is freed.
TEST(PellamItems, TakenItemAwardLasts96Frames) {
    struct Case {
        uint8_t kind, owner, level;
        uint8_t code, attr;
    };
    const Case cases[] = {
        {10, 0, 0, 0x35, 0xC4}, {10, 1, 0, 0x35, 0xC3}, {10, 0, 5, 0x3A, 0xC4},
        {10, 1, 6, 0x2F, 0xC3},
        {10, 0, 200, 0x2F, 0xC4},  // a damaged level shows the last digit, reads nothing past the scripts
    };
    for (const Case& c : cases) {
        pellam_test::machine_after_reset();
        set_be16(mem.camera_x, 0x0100);
        uint8_t* r = start_item(0, c.kind, 10);
        set_be16(r + obj::kX, 0x0100 + 100);
        r[obj::kState] = 2;
        r[obj::kAction] = 1;
        r[obj::kAction + 1] = 0;
        r[item::kOwner] = c.owner;
        r[item::kLevel] = c.level;
        frames(1);
        EXPECT_EQ(r[obj::kSpriteCode], c.code) << int(c.level);
        EXPECT_EQ(r[obj::kSpriteAttr], c.attr) << int(c.level);
        EXPECT_EQ(r[item::kCounter], 95);  // the count step ran at once
        frames(94);
        EXPECT_EQ(action(r), 1);
        frames(1);
        EXPECT_EQ(action(r), 3);
        frames(1);
        EXPECT_EQ(r[obj::kState], 0);
    }
}

// An ordinary item leaving the view untaken calls the carrier once, with half
// its kind; kind 9 rides 16 pixels higher on the second script.
TEST(PellamItems, UntakenItemIsCarriedBackWithHalfItsKind) {
    struct Case {
        uint8_t kind, slot;
        uint8_t halved, high;
        int carrier_y;
    };
    const Case cases[] = {{9, 10, 4, 1, 96}, {6, 8, 3, 0, 64}, {1, 12, 0, 0, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        pellam_test::machine_after_reset();
        mem.scroll_mode = 0;
        uint8_t* r = start_item(0, c.kind, c.slot);
        frames(33);  // entered, waited, now carried by the scroll
        ASSERT_EQ(action(r), 2);
        EXPECT_EQ(r[obj::kAnimDelay], 0) << "the item's display runs no delay, so nothing holds the carrier back";
        // The view passes over it: screen X 248 + n.
        int guard = 0;
        while (carrier_rec()[obj::kState] == 0 && guard++ < 400) {
            scroll(1);
            frames(1);
        }
        ASSERT_NE(carrier_rec()[obj::kState], 0);
        EXPECT_EQ(r[item::kKind], c.halved);
        EXPECT_EQ(r[item::kCarried], 1);
        EXPECT_EQ(action(r), 3);
        // The carrier entered in the same frame, at the left edge.
        EXPECT_EQ(carrier_rec()[3], c.high);
        EXPECT_EQ(carrier_rec()[obj::kY], c.carrier_y);
        EXPECT_EQ(static_cast<uint16_t>(be16(carrier_rec() + obj::kX) - be16(mem.camera_x)), 0xFFF8);
        frames(1);
        EXPECT_EQ(r[obj::kState], 0);  // the item freed
        // The carrier flies (1.25 pixels a frame) to the right end of the view
        // while the view keeps still, and launches the item again.
        guard = 0;
        while (carrier_rec()[obj::kState] != 0 && guard++ < 400) frames(1);
        ASSERT_EQ(carrier_rec()[obj::kState], 0);
        EXPECT_EQ(r[obj::kState], 1);
        const unsigned launch_screen_x = static_cast<uint16_t>(be16(r + obj::kX) - be16(mem.camera_x)) & 0xFF;
        EXPECT_GT(launch_screen_x, 248u);  // the end test fires only above 248
        frames(1);                          // relaunched: at the right edge again, halved kind
        EXPECT_EQ(be16(r + obj::kX), be16(mem.camera_x) + 248);
        EXPECT_EQ(r[item::kKind], c.halved);
        // Leaving again: it is freed without another carrier call.
        frames(33);
        guard = 0;
        while (action(r) != 3 && guard++ < 400) {
            scroll(1);
            frames(1);
        }
        EXPECT_EQ(action(r), 3);
        EXPECT_EQ(carrier_rec()[obj::kState], 0);
        EXPECT_EQ(r[item::kKind], c.halved);
    }
}

TEST(PellamItems, NoCarrierWhileTheAnimationTimerRunsOrForOtherKinds) {
    struct Case {
        uint8_t kind, anim_delay;
    };
    const Case cases[] = {{5, 3}, {10, 0}, {0xFF, 0}, {0x85, 0}};
    for (const Case& c : cases) {
        pellam_test::machine_after_reset();
        uint8_t* r = start_item(1, c.kind, 10);
        set_be16(r + obj::kX, 248);
        r[obj::kAction] = 2;
        r[obj::kAnimDelay] = c.anim_delay;
        static const uint8_t still[] = {0x40, 0x01, 0x8F, 3};
        set_ref_field(r + obj::kAnim, still);
        frames(1);
        EXPECT_EQ(carrier_rec()[obj::kState], 0) << int(c.kind);
        EXPECT_EQ(r[item::kKind], c.kind);
        EXPECT_EQ(action(r), 3);
    }
}

// The carrier's end test fires on the low byte of its screen X above 248
// only; the item view test at 248 or more.
TEST(PellamItems, EndTestsAt248And249) {
    struct Case {
        uint16_t screen_x;
        bool item_leaves, carrier_ends;
    };
    const Case cases[] = {{247, false, false}, {248, true, false}, {249, true, true}, {255, true, true},
                          {0x0100, true, false}};
    for (const Case& c : cases) {
        pellam_test::machine_after_reset();
        mem.scroll_mode = 1;
        uint8_t* r = start_item(0, 0x90, 10);
        r[obj::kAction] = 2;
        static const uint8_t still[] = {0x40, 0x01, 0x8F, 3};
        set_ref_field(r + obj::kAnim, still);
        set_be16(r + obj::kX, c.screen_x);
        tr_items_frame();
        EXPECT_EQ(action(r) == 3, c.item_leaves) << c.screen_x;

        uint8_t* k = carrier_rec();
        k[obj::kState] = 1;
        k[obj::kAction] = 1;
        k[obj::kAction + 1] = 2;
        set_ref_field(k + obj::kMotion, kCarrierMotion);
        set_ref_field(k + obj::kAnim, still);
        k[obj::kHeading] = 0;  // still: the test sees the place as set
        set_be16(k + obj::kX, c.screen_x);
        tr_carrier_frame();
        EXPECT_EQ(action(k) == 2, c.carrier_ends) << c.screen_x;
    }
}

}  // namespace

namespace {

using namespace pellam;

// A damaged action or step byte (stored state) runs nothing and reaches past
// no table.
TEST(PellamItems, DamagedActionsRunNothing) {
    struct Case {
        uint8_t action, step;
    };
    const Case cases[] = {{4, 0}, {0, 2}, {1, 2}, {0xFF, 0xFF}, {200, 1}};
    for (const Case& c : cases) {
        pellam_test::machine_after_reset();
        uint8_t* r = mem.items;
        r[obj::kState] = 1;
        r[obj::kAction] = c.action;
        r[obj::kAction + 1] = c.step;
        uint8_t* k = mem.special_carrier;
        k[obj::kState] = 1;
        k[obj::kAction] = static_cast<uint8_t>(c.action < 4 ? c.action + 3 : c.action);  // past its three
        k[obj::kAction + 1] = c.step;
        const Emu8Memory before = mem;
        tr_items_frame();
        tr_carrier_frame();
        EXPECT_EQ(std::memcmp(&before, &mem, sizeof mem), 0) << int(c.action) << "," << int(c.step);
    }
    // A live carrier whose item reference is not an item record stops.
    for (const uint8_t a : {0, 2}) {
        pellam_test::machine_after_reset();
        uint8_t* k = mem.special_carrier;
        k[obj::kState] = 1;
        k[obj::kAction] = a;
        set_ref_field(k + carrier::kItem, a == 0 ? nullptr : mem.items + 5);
        tr_carrier_frame();
        EXPECT_EQ(k[obj::kState], 0) << int(a);
    }
}

}  // namespace
