// The long armoured boss: two consecutive slots or nothing, its kinds and
// caption; hit points refilled on every hit right of x = 319; the damage
// stamp and the rear's sparks once, the first time hp drops below 500; the
// captions at 600, 400, 200, 100; its death: the stage switch, the scroll,
// the scenery right of x = 64 collapsing (x = 64 stays), and after 300 frames
// the collisions off and the boss-destroyed task in slot 5.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/objects/long_boss/long_boss.h"
#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/objects/bosses/boss_destroyed.h"
#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/tests/scenery/scenery_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

// Keeps copies of the global text planes, palettes and palette change flags around each test, so
// that whatever a boss test writes there does not reach the tests that run after it.
class Mira2LongBoss : public SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        // The copies are made after the base set-up and put back before the base tear-down, so
        // they hold the state the base prepared. The sizes come from the members, which therefore
        // have to match the globals.
        std::memcpy(planes_, text_planes, sizeof planes_);
        std::memcpy(palettes_, palette_memory, sizeof palettes_);
        std::memcpy(changed_, palette_changed, sizeof changed_);
    }
    void TearDown() override {
        std::memcpy(text_planes, planes_, sizeof planes_);
        std::memcpy(palette_memory, palettes_, sizeof palettes_);
        std::memcpy(palette_changed, changed_, sizeof changed_);
        SceneryTest::TearDown();
    }

private:
    uint16_t planes_[kTextPlanes][kTextPlaneWords];
    uint16_t palettes_[4][kBankColours];
    uint8_t changed_[4];
};

// The result is the boss only while pool A is empty, since slot 0 is returned without a check; the
// rear is then in slot 1.
GameObject& boss_at(int x, int y) {
    spawn_point(x, y);
    long_boss_spawn();
    return pool_a()[0];
}

// A hit past the hit timer (a shot does at most 255).
void hit(GameObject& boss, int damage) {
    // Without this a second hit soon after the first could fall within the timer. Each call also
    // runs one frame, which matters to tests that count frames.
    boss.hit_timer = 0;
    shoot(boss, damage);
    run_frame();
}
void hits(GameObject& boss, int damage) {
    // Splits the damage into shots of at most 200, under the limit of 255: 300 becomes 200 and
    // 100, and 800 becomes four shots of 200, so four frames pass.
    for (; damage > 200; damage -= 200) hit(boss, 200);
    hit(boss, damage);
}

TEST_F(Mira2LongBoss, TwoConsecutiveSlotsOrNothing) {
    // Two free slots that do not touch are not enough, so both stay free and the record is not
    // marked alive.
    free_runs({{3, 1}, {9, 1}});
    record_at(0, 0, 14, 300, 150);
    long_boss_spawn();
    EXPECT_EQ(used(pool_a(), kPoolASlots), kPoolASlots - 2);
    EXPECT_FALSE(record_alive(14));
    free_runs({{3, 1}, {9, 2}});
    // Left-over values from an earlier fight; the spawn has to clear both, as the last two checks
    // show.
    game_state.long_boss.boss_death_countdown = 5;
    game_state.long_boss.boss_caption_cursor = 3;
    record_at(0, 0, 14, 300, 150);
    long_boss_spawn();
    EXPECT_TRUE(record_alive(14));
    EXPECT_EQ(pool_a()[10].spawn_tag, 0);
    const GameObject& boss = pool_a()[9];
    EXPECT_EQ(boss.head.param, 370);
    EXPECT_EQ(boss.hp, 800);
    EXPECT_EQ(boss.touch_w, 72);
    EXPECT_EQ(boss.touch_h, 24);
    EXPECT_EQ(boss.shot_w, 72);
    EXPECT_EQ(boss.score_kind, 19);
    EXPECT_EQ(boss.layer, 255);
    EXPECT_EQ(boss.flags, 0x07);
    EXPECT_EQ(boss.work[kLongBossHalfDamagedByte], 0);
    EXPECT_EQ(pool_a()[10].head.param, 371);
    // The rear sits 144 pixels right of the boss: 300 + 144 = 444.
    EXPECT_EQ(px(pool_a()[10].head.x), 444);
    EXPECT_EQ(px(pool_a()[10].head.y), 150);
    EXPECT_EQ(game_state.long_boss.boss_death_countdown, 0);
    EXPECT_EQ(game_state.long_boss.boss_caption_cursor, 0);
}

TEST_F(Mira2LongBoss, RightOfX319EveryHitRefillsItsHitPoints) {
    for (const auto& [x, hp] : {std::pair{320, 800}, {319, 700}, {100, 700}}) {
        SCOPED_TRACE(x);
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        GameObject& boss = boss_at(x, 150);
        run_frame();
        hit(boss, 100);
        EXPECT_EQ(boss.hp, hp);
        EXPECT_EQ(boss.head.state, kObjActive);
    }
    // The rings are not reset between the cases, so the three sounds are one for each hit, the
    // refilled one included.
    EXPECT_EQ(sounds(), (std::vector<int>{47, 47, 47}));
}

TEST_F(Mira2LongBoss, BelowHalfItStampsItsDamageAndSparksOnce) {
    GameObject& boss = boss_at(200, 150);
    GameObject& rear = pool_a()[1];
    const int ring_x = 5616 + 64, y = 352;
    cell_put(ring_x, y, 0x1111, 0x2222);
    run_frame();
    // 800 - 300 = 500 is exactly on the limit and must not count as damaged yet; the next single
    // point does it.
    hits(boss, 300);
    EXPECT_EQ(boss.hp, 500);
    EXPECT_EQ(boss.work[kLongBossHalfDamagedByte], 0);
    EXPECT_EQ(cell_half(ring_x, y, 0), 0x1111);
    EXPECT_EQ(rear.flags & kObjKeptOffscreen, kObjKeptOffscreen);
    hit(boss, 1);  // 499
    EXPECT_EQ(boss.work[kLongBossHalfDamagedByte], 136);
    const uint16_t damaged = cell_half(ring_x, y, 0);
    EXPECT_NE(damaged, 0x1111);
    // The old tile is put back so that a second stamp would show; the hit that follows takes hp to
    // 498 and must leave the cell alone.
    cell_put(ring_x, y, 0x1111, 0x2222);
    hit(boss, 1);
    EXPECT_EQ(cell_half(ring_x, y, 0), 0x1111);  // once only
    run_frames(13);  // the rear's next spark call
    // The rear held this flag until the damage; it is cleared by the time the sparks appear in
    // pool C.
    EXPECT_EQ(rear.flags & kObjKeptOffscreen, 0);
    EXPECT_GT(used(pool_c(game_state.objects), kPoolCSlots), 0);
}

TEST_F(Mira2LongBoss, TheCaptionsAdvanceAtTheirThresholds) {
    GameObject& boss = boss_at(200, 150);
    run_frame();
    struct Step {
        int damage;
        int cursor;
    };
    // 800 -> 601 -> 600 -> 450 -> 400 -> 200 -> 199 -> 100.
    for (const Step s : {Step{199, 0}, {1, 1}, {150, 1}, {50, 2}, {200, 3}, {1, 3}, {99, 4}}) {
        // The thresholds are inclusive: 601 leaves the cursor at 0 and 600 moves it to 1. 450 and
        // 199 lie between thresholds and change nothing. No step is over 200, so each is a single
        // hit.
        hit(boss, s.damage);
        EXPECT_EQ(game_state.long_boss.boss_caption_cursor, s.cursor) << boss.hp;
    }
}

TEST_F(Mira2LongBoss, ItsDeathCollapsesTheSceneryAndHandsOverAfter300Frames) {
    GameObject& boss = boss_at(200, 150);
    struct Piece {
        int x;
        bool collapses;
    };
    const Piece pieces[] = {{65, true}, {64, false}, {300, true}};
    GameObject* placed[3];
    for (int i = 0; i < 3; ++i) {
        spawn_point(pieces[i].x, 100);
        scenery_spawn(i);
        // The boss and its rear hold slots 0 and 1, so the pieces follow from slot 2 in the order
        // they are spawned.
        placed[i] = &pool_a()[2 + i];
        EXPECT_EQ(placed[i]->head.param, 380);
        EXPECT_EQ(placed[i]->hp, 100);
        EXPECT_EQ(placed[i]->flags, 0x15);
    }
    // Placement 0 belongs to the piece at x = 65, which collapses, so its cell has to change.
    const int ring_x = scenery_placements[0].home_x + 64, y = scenery_placements[0].home_y;
    cell_put(ring_x, y, 0x1111, 0);
    run_frame();
    hits(boss, 800);
    EXPECT_EQ(game_state.stage.stage_switch_1, 136);
    EXPECT_EQ(game_state.long_boss.boss_death_countdown, kLongBossDeathFrames);
    EXPECT_EQ(game_state.world.scroll_vel_x, -256);
    EXPECT_EQ(game_state.world.scroll_vel_y, 0);
    for (int i = 0; i < 3; ++i) {
        // A piece counts as kept only if it still has its own param and its hit handler; a
        // collapsed one fails at least one of the two.
        const bool keeps = placed[i]->head.param == 380 && placed[i]->handler_other == scenery_handler(kScenerySceneryHit);
        EXPECT_EQ(keeps, !pieces[i].collapses) << pieces[i].x;
    }
    EXPECT_NE(cell_half(ring_x, y, 0), 0x1111);  // placement 0's collapse stamp
    // One frame short of the countdown collisions are still on; the next frame switches them off
    // and hands over to the destroyed task, which finds the boss through boss_focus.
    run_frames(kLongBossDeathFrames - 1);
    EXPECT_EQ(game_state.flow.collisions_off, 0);
    run_frame();
    EXPECT_EQ(game_state.flow.collisions_off, 136);
    EXPECT_EQ(game_state.bosses.boss_focus.get(), &boss);
    EXPECT_EQ(game_state.bosses.boss_spread_x, 64);
    EXPECT_EQ(game_state.bosses.boss_spread_y, 32);
    EXPECT_EQ(game_state.slots[5].entry, boss_destroyed_task);
    EXPECT_EQ(px(boss.head.x), 192);
    EXPECT_EQ(boss.touch_w, 0);
    EXPECT_EQ(boss.handler_other, kHandlerAnimStep);
}

TEST_F(Mira2LongBoss, ASceneryPieceCanBeShotApart) {
    spawn_point(200, 100);
    scenery_spawn(3);
    GameObject& piece = pool_a()[0];
    run_frame();
    // Half of the piece's 100 hit points: it survives with only the hit sound, and the second 50
    // finishes it once the hit timer is cleared.
    shoot(piece, 50);
    run_frame();
    EXPECT_EQ(piece.head.state, kObjActive);
    EXPECT_EQ(sounds(), std::vector<int>{47});
    piece.hit_timer = 0;
    shoot(piece, 50);
    run_frame();
    // The home comes from placement 3 and not from the screen point 200, 100.
    EXPECT_EQ(obj_home_x(piece), scenery_placements[3].home_x);
    EXPECT_EQ(obj_home_y(piece), scenery_placements[3].home_y);
    EXPECT_EQ(piece.handler_other, kHandlerAnimStep);
    EXPECT_EQ(piece.touch_w, 0);
}

}  // namespace
