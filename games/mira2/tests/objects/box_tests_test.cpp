// The box tests: the probe point against contact and blocking boxes, box
// overlaps, the player movement's blockers and pool, the families' body
// probe (which never finds the prober), the vehicles' contact search, and
// the range classes.
#include <gtest/gtest.h>

#include "games/mira2/objects/motion/box_tests.h"
#include "games/mira2/tests/objects/objects_fixture.h"

namespace {

using namespace mira2;
using mira2_test::fixed;
using mira2_test::ObjectsTest;

using Mira2BoxTests = ObjectsTest;

GameObject body(int x, int y, int16_t touch_w, int16_t touch_h, int16_t block_w = 0, int16_t block_h = 0,
                uint8_t state = kObjActive) {
    GameObject o{};
    o.head.state = state;
    o.head.x = fixed(x), o.head.y = fixed(y);
    o.touch_w = touch_w, o.touch_h = touch_h;
    o.block_w = block_w, o.block_h = block_h;
    return o;
}

PlayerState& player(int n, int x, int y, int16_t touch_w, int16_t touch_h, uint8_t state = kPlayerNormal) {
    PlayerState& p = game_state.players[n];
    p = PlayerState{};
    p.head.state = state;
    p.head.x = fixed(x), p.head.y = fixed(y);
    p.touch_w = touch_w, p.touch_h = touch_h;
    return p;
}

TEST_F(Mira2BoxTests, TheProbePointIsInsideABoxWhenBothDistancesAreBelowTheHalfSizes) {
    // The probe point (100 - 16, 50 + 4) = (84, 54) against a box centred at
    // (90 - 2, 60 - 3) = (88, 57): 4 apart on x, 3 on y.
    GameObject a = body(100, 50, 0, 0);
    a.probe_dx = -16, a.probe_dy = 4;
    GameObject b = body(90, 60, 0, 0);
    b.touch_dx = -2, b.touch_dy = -3;
    struct Case {
        int16_t w, h;
        int inside;
    };
    const Case cases[] = {{5, 4, 1}, {4, 4, 0}, {5, 3, 0}, {0, 100, 0}, {100, 0, 0}, {32767, 32767, 1}};
    for (const Case& c : cases) EXPECT_EQ(probe_box_test(c.w, c.h, a, b), c.inside) << c.w << " x " << c.h;

    // The body box is b's contact box, the blocking box b's blocking box,
    // both around the contact-box centre.
    b.touch_w = 5, b.touch_h = 4, b.block_w = 4, b.block_h = 4;
    EXPECT_EQ(probe_in_body_box(a, b), 1);
    EXPECT_EQ(probe_in_block_box(a, b), 0);
    b.block_w = 5;
    EXPECT_EQ(probe_in_block_box(a, b), 1);

    // Differences are 16-bit: 32760 + 10 wraps to -32766.
    GameObject far = body(32760, 0, 0, 0);
    far.probe_dx = 10;
    const GameObject wrapped = body(-32766, 0, 1, 1);
    EXPECT_EQ(probe_in_body_box(far, wrapped), 1);
}

TEST_F(Mira2BoxTests, BoxesOverlapByTheirContactBoxCentres) {
    GameObject a = body(100, 100, 0, 0);
    a.touch_dx = 10;  // centre 110
    GameObject b = body(120, 90, 0, 0);
    b.touch_dy = 4;   // centre (120, 94): 10 apart on x, 6 on y
    EXPECT_EQ(box_overlap(11, 7, a, b), 1);
    EXPECT_EQ(box_overlap(10, 7, a, b), 0);
    EXPECT_EQ(box_overlap(11, 6, a, b), 0);
    EXPECT_EQ(box_overlap(11, 7, b, a), 1) << "either way round";
}

TEST_F(Mira2BoxTests, TheMovementIsBlockedByBlockersAlwaysAndByThePoolUnlessPassingThrough) {
    ObjectArea& area = game_state.objects;
    GameObject blocker_a = body(300, 300, 8, 8, 0, 0, 63);
    GameObject blocker_b = body(200, 100, 8, 8, 0, 0, 64);
    area.blockers[0] = &blocker_a;
    area.blockers[1] = nullptr;
    PlayerState& p = player(0, 200, 100, 6, 6);
    p.probe_dx = 4;  // the probe point (204, 100)

    EXPECT_EQ(probe_blocked(p), 0) << "nothing there";
    area.blockers[1] = &blocker_b;
    EXPECT_EQ(probe_blocked(p), 1) << "a blocker in state 64";
    p.invuln_timer = 5;
    EXPECT_EQ(probe_blocked(p), 1) << "the pass-through byte does not pass a blocker";
    blocker_b.head.state = 63;
    EXPECT_EQ(probe_blocked(p), 0) << "a blocker below state 64 does not block";

    // Pool A: the blocking box, not the contact box, blocks.
    area.pool_a[6] = body(210, 100, 20, 20, 5, 5);
    EXPECT_EQ(probe_blocked(p), 0) << "passing through the pool";
    p.invuln_timer = 0;
    EXPECT_EQ(probe_blocked(p), 0) << "inside its contact box, outside its blocking box";
    area.pool_a[6].block_w = 7;
    EXPECT_EQ(probe_blocked(p), 1);
    area.pool_a[6].head.state = kObjDestroyed;
    EXPECT_EQ(probe_blocked(p), 0) << "a destroyed object blocks nothing";
}

TEST_F(Mira2BoxTests, TheBodyProbeFindsPlayersThenOtherObjectsButNeverTheProber) {
    ObjectArea& area = game_state.objects;
    GameObject& a = area.pool_a[2];
    a = body(100, 100, 10, 10, 10, 10, 0x90);
    a.probe_dx = -8;  // the probe point (92, 100), inside a's own blocking box
    EXPECT_EQ(probe_hits_body(a), 0) << "a never finds itself";
    EXPECT_EQ(a.head.state, 0x90) << "and its state is back";

    // Another object's blocking box: a's own state comes back.
    area.pool_a[7] = body(90, 104, 0, 0, 3, 5);
    EXPECT_EQ(probe_hits_body(a), 0x90);
    EXPECT_EQ(a.head.state, 0x90);
    // Two counted enemies pass each other; only one counted blocks.
    a.flags = kObjCountedEnemy;
    area.pool_a[7].flags = kObjCountedEnemy;
    EXPECT_EQ(probe_hits_body(a), 0);
    area.pool_a[7].flags = 0;
    EXPECT_EQ(probe_hits_body(a), 0x90);

    // A player's body box answers 1, ahead of the pool; a dying one is left out.
    player(1, 95, 100, 4, 4, kPlayerDying);
    EXPECT_EQ(probe_hits_body(a), 0x90);
    game_state.players[1].head.state = kPlayerHurt;
    EXPECT_EQ(probe_hits_body(a), 1);
}

TEST_F(Mira2BoxTests, TheContactSearchNamesThePlayerOrObjectTouched) {
    ObjectArea& area = game_state.objects;
    GameObject& a = area.pool_a[0];
    a = body(100, 100, 0, 0, 12, 8, 0x91);
    ObjectHead* out = &a.head;

    // A player 12 + 6 - 1 = 17 pixels away on x: touched; at 18: not.
    player(2, 117, 100, 6, 6);
    EXPECT_EQ(box_find_contact(a, out), 1);
    EXPECT_EQ(out, &game_state.players[2].head);
    game_state.players[2].head.x = fixed(118);
    EXPECT_EQ(box_find_contact(a, out), 0);
    EXPECT_EQ(out, nullptr);
    // A player without a contact box is not touched.
    player(0, 100, 100, 0, 6);
    EXPECT_EQ(box_find_contact(a, out), 0);

    // Objects by their blocking boxes: 8 + 4 - 1 on y.
    area.pool_a[9] = body(100, 111, 30, 30, 3, 4);
    area.pool_a[5] = body(100, 100, 30, 30, 0, 4);  // no blocking box: passed over
    EXPECT_EQ(box_find_contact(a, out), 0x91);
    EXPECT_EQ(out, &area.pool_a[9].head);
    EXPECT_EQ(a.head.state, 0x91);
    a.flags = area.pool_a[9].flags = kObjCountedEnemy;
    EXPECT_EQ(box_find_contact(a, out), 0) << "two counted enemies are not a contact";
}

TEST_F(Mira2BoxTests, RangeClassesAreThirtyTwoPixelStepsWithinTwelveByEight) {
    RangeTable table;
    for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(i + 100);
    struct Case {
        int ax, ay, bx, by;
        int entry;  // x class * 8 + y class, -1 for 255
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},          {31, 0, 0, 0, 0},          {32, 0, 0, 0, 8},
        {0, 100, 0, 131, 0},      {0, 100, 0, 132, 1},       {100, 40, 0, 0, 3 * 8 + 1},
        {0, 0, 100, 40, 3 * 8 + 1}, {383, 255, 0, 0, 11 * 8 + 7}, {384, 0, 0, 0, -1},
        {0, 0, 0, 256, -1},       {-200, 0, 200, 0, -1},     {32767, 0, -32768, 0, 0},
    };
    for (const Case& c : cases) {
        GameObject a = body(c.ax, c.ay, 0, 0), b = body(c.bx, c.by, 0, 0);
        EXPECT_EQ(range_class_lookup(a.head, b.head, table), c.entry < 0 ? 255 : 100 + c.entry)
            << c.ax << "," << c.ay << " to " << c.bx << "," << c.by;
    }
}

}  // namespace
