// The scroll gate: six consecutive slots or nothing; the segments, their
// homes and links, the two guards and the marker; a hit in the first life
// flashes all three; the damaged stamp; a broken segment takes its
// neighbours through both their lives, stamps its joints, lifts the scroll
// locks, restarts the ambient soldiers and sends the guards off; the middle
// opens only left of x = 336 with bit 2 of the scroll limits set, stamping
// the open gate again every 3 frames until then.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/framework/state/world_words.h"
#include "games/mira2/objects/events/blink_marker.h"
#include "games/mira2/objects/waves/waves.h"
#include "games/mira2/objects/scroll_gate/scroll_gate_scripts.h"
#include "games/mira2/objects/scroll_gate/scroll_gate.h"
#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/tests/scenery/scenery_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2ScrollGate = SceneryTest;

constexpr int kHomeX = 900, kHomeY = 128;

GameObject* gate_at(int x, int y, uint8_t tag = 8) {
    const SpawnRecord r = record_at(kHomeX, kHomeY, tag, x, y);
    return gate_spawn(r.bytes);
}
int16_t depth_of(const GameObject& g) {
    return static_cast<int16_t>(wave_work(const_cast<GameObject&>(g)).wave_depth);
}
int rx(int dx) { return kHomeX + 64 + dx; }

TEST_F(Mira2ScrollGate, SixConsecutiveSlotsOrNothing) {
    free_runs({{0, 5}, {10, 5}, {30, 5}});
    EXPECT_EQ(gate_at(300, 120), nullptr);
    EXPECT_EQ(used(pool_a(), kPoolASlots), kPoolASlots - 15);
    EXPECT_FALSE(record_alive(8));

    free_runs({{0, 5}, {10, 6}});
    GameObject* marker = gate_at(300, 120);
    EXPECT_TRUE(record_alive(8));
    GameObject* s = &pool_a()[10];
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const ScrollGateWork& w = scroll_gate_work(s[i]);
        EXPECT_EQ(s[i].head.param, 400 + i);
        EXPECT_EQ(s[i].hp, 150);
        EXPECT_EQ(s[i].layer, 3);
        EXPECT_EQ(s[i].touch_w, 32);
        EXPECT_EQ(s[i].touch_h, 16);
        EXPECT_EQ(s[i].shot_w, 48);
        EXPECT_EQ(s[i].shot_h, 36);
        EXPECT_EQ(s[i].flags, 0x07);
        EXPECT_EQ(px(s[i].head.x), 300);
        EXPECT_EQ(px(s[i].head.y), 120 + (i - 1) * 64);
        EXPECT_EQ(obj_home_x(s[i]), kHomeX);
        EXPECT_EQ(obj_home_y(s[i]), kHomeY + (i - 1) * 64);
        EXPECT_EQ(w.seg_prev.get(), i ? &s[i - 1] : nullptr);
        EXPECT_EQ(w.seg_next.get(), i < 2 ? &s[i + 1] : nullptr);
        EXPECT_EQ(w.linked_up, 1);
        EXPECT_EQ(w.linked_down, 1);
        EXPECT_EQ(w.is_middle, i == 1);
        EXPECT_EQ(w.seg_head.get(), &s[0]);
    }
    EXPECT_EQ(s[4].head.param, 813);
    EXPECT_EQ(px(s[4].head.x), 344);
    EXPECT_EQ(px(s[4].head.y), 120 - 256);
    EXPECT_EQ(s[5].head.param, 814);
    EXPECT_EQ(px(s[5].head.x), 344);
    EXPECT_EQ(px(s[5].head.y), 120 + 304);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker, &pool_a()[0]);  // the first free slot
    EXPECT_EQ(px(marker->head.x), 284);
    EXPECT_EQ(px(marker->head.y), 120);
    EXPECT_EQ(scroll_gate_work(s[1]).marker.get(), marker);
}

TEST_F(Mira2ScrollGate, AFirstLifeHitFlashesAllThree) {
    gate_at(300, 120);
    GameObject* s = pool_a();
    run_frame();
    shoot(s[2], 10);
    run_frame();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s[i].flags, 0x1f) << i;
        EXPECT_EQ(s[i].sprite, kGateFlashSprite) << i;
    }
    EXPECT_EQ(s[2].hp, 140);
    EXPECT_EQ(s[0].hp, 150);
    run_frames(kGateFlashFrames + 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s[i].flags, 0x07) << i;
}

TEST_F(Mira2ScrollGate, TheFirstLifeEndsInTheDamagedStamp) {
    cell_put(rx(24), kHomeY - 8, 0x1111, 0xFFFF);
    gate_at(300, 120);
    GameObject& middle = pool_a()[1];
    run_frame();
    shoot(middle, 150);
    run_frame();
    EXPECT_EQ(middle.hp, 150);
    EXPECT_EQ(middle.head.state, kObjActive);
    EXPECT_EQ(middle.handler_other, scenery_handler(kSceneryGateHitFinal));
    EXPECT_NE(cell_half(rx(24), kHomeY - 8, 0), 0x1111);
    EXPECT_EQ(cell_half(rx(24), kHomeY - 8, 1) & 0xFC00, 0xFC00);  // above the low ten bits: kept
    EXPECT_NE(cell_half(rx(24), kHomeY - 8, 1), 0xFFFF);
}

TEST_F(Mira2ScrollGate, ABrokenSegmentTakesItsNeighboursAndOpensTheWay) {
    game_state.world.scroll_limits_base = kScrollNoRight;
    game_state.stage.ambient_off = 0x88;
    GameObject* marker = gate_at(300, 120);
    GameObject* s = pool_a();
    run_frame();
    // The top's two lives.
    shoot(s[0], 150);
    run_frame();
    run_frames(3);
    EXPECT_EQ(s[1].hp, 150);
    shoot(s[0], 150);
    run_frame();
    EXPECT_EQ(s[0].handler_other, kHandlerAnimStep);
    EXPECT_EQ(game_state.world.scroll_limits_base, 0);
    EXPECT_EQ(game_state.stage.ambient_off, 0);
    EXPECT_EQ(scroll_gate_work(s[1]).linked_up, 0);
    // The middle and the bottom follow through both their lives.
    run_frames(6);
    EXPECT_EQ(s[1].handler_other, kHandlerAnimStep);
    EXPECT_EQ(s[1].layer, 255);
    EXPECT_EQ(s[1].flags, 0x1f);
    EXPECT_EQ(count_param(402), 1);
    EXPECT_EQ(s[2].head.state, kObjDestroyed);
    EXPECT_EQ(s[2].handler_other, kHandlerAnimStep);
    EXPECT_EQ(scroll_gate_work(s[2]).linked_up, 0);
    EXPECT_EQ(marker->head.param == 473 && marker->head.state != kObjFree, false);
    EXPECT_EQ(wave_work(s[4]).wave_active, 0);
    EXPECT_EQ(depth_of(s[4]), 48);
    EXPECT_EQ(wave_work(s[5]).wave_active, 0);
    EXPECT_EQ(depth_of(s[5]), 48);
}

TEST_F(Mira2ScrollGate, TheGateOpensOnlyLeftOf336WithTheRightLockSet) {
    gate_at(340, 120);
    GameObject& middle = pool_a()[1];
    run_frame();
    shoot(middle, 150);
    run_frame();
    run_frames(3);
    shoot(middle, 150);
    run_frame();
    ASSERT_EQ(middle.handler_other, kHandlerAnimStep);
    const int ox = rx(40), oy = kHomeY - 104;
    struct Case {
        int x;
        uint8_t limits;
        bool opens;
    };
    for (const Case c : {Case{336, kScrollNoRight, false}, Case{335, 0, false}, Case{335, kScrollNoRight, true}}) {
        SCOPED_TRACE(c.x);
        game_state.world.scroll_limits_base = c.limits;
        middle.head.x = fixed(c.x);
        cell_put(ox, oy, 0x0001, 0);  // the plane streams the closed gate in
        run_frames(kGateOpenWait);
        EXPECT_EQ(count_param(401) == 0, c.opens);
        if (!c.opens) { EXPECT_NE(cell_half(ox, oy, 0), 0x0001); }  // the open gate stamped again
    }
    EXPECT_EQ(game_state.world.scroll_limits_base, 0);
}

}  // namespace
