// Map-embedded targets: every variant's box, hit points and shootable line;
// the bunkers as pairs with their markers or nothing; shootable only left of
// the line and inside 0-255 in y; scrolled off the left they end without a
// ruin; the ruin, the masked ruin, the cell flash (one frame), the gate's
// saved cells put back exactly (two frames), the palette flash (one frame),
// bunker a's damage frames and burning ruin, the decal.
#include <gtest/gtest.h>

#include <cstring>

#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/objects/map_targets/map_targets.h"
#include "games/mira2/objects/segments/scenery_ids.h"
#include "games/mira2/tests/scenery/scenery_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

// Each test spawns one target from a stage record, moves it by writing its screen position, shoots
// it and runs frames, then reads the object's fields and plane A's cells. The home picks the cells
// a target stamps, while the screen position decides whether it tracks, can be shot or ends, so
// the two are set independently. The fixture adds a copy of the palette memory and its change
// marks, which are global arrays, so colours written by one test's flash do not reach the next.
class Mira2MapTargets : public SceneryTest {
protected:
    void SetUp() override {
        SceneryTest::SetUp();
        std::memcpy(saved_palettes_, palette_memory, sizeof saved_palettes_);
        std::memcpy(saved_changed_, palette_changed, sizeof saved_changed_);
    }
    void TearDown() override {
        // Put back before the base class tears down, the reverse of the order in SetUp.
        std::memcpy(palette_memory, saved_palettes_, sizeof saved_palettes_);
        std::memcpy(palette_changed, saved_changed_, sizeof saved_changed_);
        SceneryTest::TearDown();
    }

private:
    uint16_t saved_palettes_[4][kBankColours];
    uint8_t saved_changed_[4];
};

constexpr int kHomeX = 800, kHomeY = 200;

// Runs the spawner of map-target variant v on record r.
void spawn_target(MapTargetVariant v, const SpawnRecord& r) {
    // The variant's number is added to target a's spawner id, so the variants and their spawner
    // ids must stay in the same order.
    const auto spawner = static_cast<ScenerySpawner>(kScenerySpawnMapTargetA + static_cast<uint32_t>(v));
    spawner_lookup(scenery_spawner(spawner))(r.bytes);
}

// Spawns a variant with its screen position at (x, y) and returns it. The pool should hold no
// other object, because the search takes the first live slot that is not a marker (473), which a
// bunker brings along. If nothing spawned, the test is marked failed and slot 0 is returned just
// to have a valid reference.
GameObject& target_at(MapTargetVariant v, int x, int y) {
    const SpawnRecord r = record_at(kHomeX, kHomeY, 5, x, y);
    spawn_target(v, r);
    for (int i = 0; i < kPoolASlots; ++i)
        if (pool_a()[i].head.state && pool_a()[i].head.param != 473) return pool_a()[i];
    ADD_FAILURE() << "no target";
    return pool_a()[0];
}

// The cell at the home plus an offset pair (plane A's ring: map x + 64).
int rx(int dx) { return kHomeX + 64 + dx; }
int ry(int dy) { return kHomeY + dy; }

TEST_F(Mira2MapTargets, EveryVariantsBoxHitPointsAndLine) {
    struct Case {
        MapTargetVariant v;
        int w, h, hp, line;
    };
    // The last number is the screen x the target must be left of before it can be shot. Bunker a
    // and the decal are not in the table; they have tests of their own below.
    const Case cases[] = {
        {kTargetA, 16, 16, 20, 352},  {kTargetB, 16, 16, 20, 352},  {kTargetC, 16, 16, 20, 360},
        {kTargetGateA, 24, 32, 20, 360}, {kTargetGateB, 24, 32, 20, 360}, {kTargetD, 32, 48, 100, 352},
        {kTargetE, 48, 48, 20, 336},  {kTargetF, 32, 16, 20, 352},  {kTargetG, 24, 32, 20, 360},
        {kTargetH, 32, 64, 20, 352},  {kTargetI, 40, 80, 20, 344},  {kTargetJ, 32, 64, 20, 352},
        {kTargetK, 48, 40, 20, 328},  {kTargetL, 48, 40, 20, 328},  {kTargetM, 40, 56, 20, 344},
        {kTargetN, 48, 56, 20, 344},  {kBunkerB, 64, 56, 20, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.v));
        // The previous case's target must go first, or target_at would return it instead of the
        // new one.
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        GameObject& t = target_at(c.v, c.line, 100);
        EXPECT_EQ(t.touch_w, c.w);
        EXPECT_EQ(t.touch_h, c.h);
        EXPECT_EQ(t.shot_w, c.w);
        EXPECT_EQ(t.shot_h, c.h);
        EXPECT_EQ(t.hp, c.hp);
        EXPECT_EQ(t.layer, 255);
        EXPECT_EQ(t.score_kind, 1);
        EXPECT_EQ(obj_home_x(t), kHomeX);
        EXPECT_EQ(obj_home_y(t), kHomeY);
        EXPECT_EQ(map_target_work(t).hit_sound, 79);
        run_frame();  // on the line: not yet shootable
        EXPECT_EQ(t.flags, 0x1f);
        // The comparison is strict: target a at 352 keeps 0x1f, and at 351 drops to 0x07, losing
        // the two 0x18 bits.
        t.head.x = fixed(c.line - 1);
        run_frame();
        EXPECT_EQ(t.flags, 0x07);
        EXPECT_EQ(t.handler_active, scenery_handler(kSceneryMapTargetTrack));
    }
}

TEST_F(Mira2MapTargets, BunkersComeInPairsWithTheirMarkers) {
    struct Case {
        MapTargetVariant v;
        int param, hp, marker_dx, marker_dy;
        uint8_t flags;
    };
    for (const Case c : {Case{kBunkerA, 151, 100, -8, 0, 0x07}, Case{kBunkerB, 152, 20, 0, -15, 0x1f}}) {
        SCOPED_TRACE(c.param);
        // Two slots are free but not side by side, so the bunker must give up without taking
        // either one or marking its record alive.
        free_runs({{2, 1}, {7, 1}});
        const SpawnRecord r = record_at(kHomeX, kHomeY, 6, 300, 100);
        spawn_target(c.v, r);
        EXPECT_EQ(used(pool_a(), kPoolASlots), kPoolASlots - 2);
        EXPECT_FALSE(record_alive(6));

        // Now 7 and 8 are adjacent and the bunker takes 7. Its marker still goes to the first free
        // slot of the whole pool, 2, not to the bunker's neighbour.
        free_runs({{2, 1}, {7, 2}});
        const SpawnRecord r2 = record_at(kHomeX, kHomeY, 6, 300, 100);
        spawn_target(c.v, r2);
        EXPECT_TRUE(record_alive(6));
        const GameObject& b = pool_a()[7];
        EXPECT_EQ(b.head.param, c.param);
        EXPECT_EQ(b.hp, c.hp);
        EXPECT_EQ(b.flags, c.flags);
        const GameObject& m = pool_a()[2];  // the marker in the first free slot
        ASSERT_NE(m.head.state, kObjFree);
        EXPECT_EQ(px(m.head.x), 300 + c.marker_dx);
        EXPECT_EQ(px(m.head.y), 100 + c.marker_dy);
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        // Tag 6 was marked alive by this bunker; left set, it would fail the record_alive check at
        // the start of the next case.
        std::memset(game_state.objects.spawn_table, 0, sizeof game_state.objects.spawn_table);
    }
}

TEST_F(Mira2MapTargets, OutsideTheScreensRowsItCannotBeShot) {
    GameObject& t = target_at(kTargetA, 300, 100);
    run_frame();
    ASSERT_EQ(t.flags, 0x07);
    // Both edge rows, 0 and 255, still count as on screen. Going from -1 to 0 also shows that the
    // flags are worked out again as the target moves, not settled once.
    for (const auto& [y, flags] : {std::pair{-1, 0x1f}, {0, 0x07}, {255, 0x07}, {256, 0x1f}}) {
        t.head.y = fixed(y);
        run_frame();
        EXPECT_EQ(t.flags, flags) << y;
    }
}

TEST_F(Mira2MapTargets, ScrolledOffTheLeftItEndsWithoutItsRuin) {
    // A known value in a cell that target a's ruin overwrites, as the next test shows, so a ruin
    // stamped by mistake would be seen here.
    cell_put(rx(16), ry(-16), 0x1111, 0x2222);
    // Leaving the screen has to end the target both while it still waits right of its line (400
    // against 352) and once it is tracking (300).
    for (const bool tracked : {false, true}) {
        std::memset(pool_a(), 0, sizeof(GameObject) * kPoolASlots);
        GameObject& t = target_at(kTargetA, tracked ? 300 : 400, 100);
        run_frame();
        t.head.x = -fixed(1);
        run_frame();
        EXPECT_EQ(t.head.state, kObjFree);
        EXPECT_EQ(cell_half(rx(16), ry(-16), 0), 0x1111);
        EXPECT_EQ(cell_half(rx(16), ry(-16), 1), 0x2222);
    }
}

TEST_F(Mira2MapTargets, DestroyedItStampsItsRuin) {
    cell_put(rx(16), ry(-16), 0x1111, 0x2222);
    cell_put(rx(16 + 16), ry(-16), 0x3333, 0x4444);  // right of the ruin: kept
    GameObject& t = target_at(kTargetA, 300, 100);
    run_frame();
    // Exactly target a's 20 hit points, so this one shot destroys it.
    shoot(t, 20);
    run_frame();
    EXPECT_EQ(t.head.state, kObjFree);
    EXPECT_NE(cell_half(rx(16), ry(-16), 0), 0x1111);
    EXPECT_EQ(cell_half(rx(32), ry(-16), 0), 0x3333);
}

TEST_F(Mira2MapTargets, TheMaskedRuinKeepsTheTopSixBitsOfTheSecondHalfword) {
    // All bits set in the second halfword: the top six must survive the stamp, while the low ten
    // must change.
    cell_put(rx(56), ry(-40), 0x1111, 0xFFFF);
    GameObject& t = target_at(kTargetK, 300, 100);
    run_frame();
    shoot(t, 20);
    run_frame();
    EXPECT_EQ(cell_half(rx(56), ry(-40), 1) & 0xFC00, 0xFC00);
    EXPECT_NE(cell_half(rx(56), ry(-40), 1), 0xFFFF);
    EXPECT_NE(cell_half(rx(56), ry(-40), 0), 0x1111);
}

TEST_F(Mira2MapTargets, ACellFlashLastsOneFrame) {
    cell_put(rx(16), ry(-64), 0x1111, 0xFC00);
    GameObject& t = target_at(kTargetH, 300, 100);
    run_frame();
    shoot(t, 5);
    run_frame();
    EXPECT_EQ(sounds(), std::vector<int>{79});
    const uint16_t flashed = cell_half(rx(16), ry(-64), 1);
    EXPECT_NE(flashed, 0xFC00);
    EXPECT_EQ(cell_half(rx(16), ry(-64), 0), 0x1111);  // tiles only
    // The next frame has to take the flash away again. The check is that the flashed value is
    // gone; the exact return of saved cells is tested on the gate.
    run_frame();
    EXPECT_NE(cell_half(rx(16), ry(-64), 1), flashed);
    EXPECT_EQ(t.head.state, kObjActive);
    EXPECT_EQ(t.handler_other, scenery_handler(kSceneryMapTargetHit));
}

TEST_F(Mira2MapTargets, AGateHitPutsBackTheExactCellsItCovered) {
    // What the map held there: 4 columns of 3 rows from the flash's anchor
    // (the anchor's column first, then to the left).
    uint16_t before[4][3][2];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) {
            // Each cell gets its own pair of values, so a cell put back in the wrong place or
            // order is caught. Column 2, row 1 holds 0x1021 and 0x8201 and lies 32 pixels left of
            // and 16 below the anchor.
            before[c][r][0] = static_cast<uint16_t>(0x1000 + c * 16 + r);
            before[c][r][1] = static_cast<uint16_t>(0x8000 + c * 256 + r);
            cell_put(rx(24) - 16 * c, ry(-32) + 16 * r, before[c][r][0], before[c][r][1]);
        }
    GameObject& t = target_at(kTargetGateA, 300, 100);
    run_frame();
    // Counted after the spawn and before the hit, so the one extra object below can only be the
    // buffer holding the covered cells.
    const int objects = used(pool_a(), kPoolASlots);
    shoot(t, 5);
    run_frame();
    EXPECT_EQ(used(pool_a(), kPoolASlots), objects + 1);  // the cell buffer
    EXPECT_EQ(count_param(150), 1);
    EXPECT_NE(cell_half(rx(24), ry(-32), 0), before[0][0][0]);
    // While it flashes the gate cannot be shot; 0x07 returns only once the cells are back and the
    // buffer is freed.
    EXPECT_EQ(t.flags, 0x1f);
    run_frame();
    EXPECT_NE(cell_half(rx(24), ry(-32), 0), before[0][0][0]);  // still flashing
    run_frame();
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(cell_half(rx(24) - 16 * c, ry(-32) + 16 * r, 0), before[c][r][0]) << c << "," << r;
            EXPECT_EQ(cell_half(rx(24) - 16 * c, ry(-32) + 16 * r, 1), before[c][r][1]) << c << "," << r;
        }
    EXPECT_EQ(count_param(150), 0);
    EXPECT_EQ(t.flags, 0x07);
    EXPECT_EQ(t.handler_active, scenery_handler(kSceneryMapTargetTrack));
}

TEST_F(Mira2MapTargets, AGateHitWithNoSlotForItsBufferLeavesTheCells) {
    cell_put(rx(24), ry(-32), 0x1234, 0x5678);
    GameObject& t = target_at(kTargetGateB, 300, 100);
    run_frame();
    // Filled only after the gate has its own slot. With nowhere to save the cells the flash must
    // not stamp at all, since nothing could put them back afterwards.
    for (int i = 0; i < kPoolASlots; ++i)
        if (!pool_a()[i].head.state) pool_a()[i].head.state = kObjActive, pool_a()[i].head.param = 1;
    shoot(t, 5);
    run_frame();
    EXPECT_EQ(cell_half(rx(24), ry(-32), 0), 0x1234);
    EXPECT_EQ(t.head.state, kObjActive);
}

TEST_F(Mira2MapTargets, APaletteFlashLastsOneFrame) {
    game_state.flow.stage_number = 2;
    // The colours the slot must return to: 16 per palette, two bytes each, hence the 32 bytes
    // compared below.
    const uint16_t* stage = stage_palette_table[kStages + 2] + kTargetPaletteSlot[0] * 16;
    GameObject& t = target_at(kTargetD, 300, 100);
    run_frame();
    shoot(t, 10);
    // Cleared after the shot and just before the frame, so the mark read next was set by the flash
    // itself.
    palette_changed[kTargetPaletteBank] = 0;
    run_frame();
    EXPECT_EQ(palette_changed[kTargetPaletteBank], 1);
    EXPECT_EQ(sounds(), std::vector<int>{79});
    EXPECT_NE(std::memcmp(&palette_memory[kTargetPaletteBank][kTargetPaletteSlot[0] * 16], stage, 32), 0);
    run_frame();
    EXPECT_EQ(std::memcmp(&palette_memory[kTargetPaletteBank][kTargetPaletteSlot[0] * 16], stage, 32), 0);
    EXPECT_EQ(t.hp, 90);
}

TEST_F(Mira2MapTargets, BunkerAStampsTwoDamageFramesThenBurnsUntilX304) {
    cell_put(rx(80), ry(-48), 0x1111, 0x2222);
    GameObject& t = target_at(kBunkerA, 340, 100);
    GameObject* marker = &pool_a()[1];
    // On an empty pool the bunker takes slot 0 and its marker slot 1.
    ASSERT_EQ(marker->head.param, 473);
    run_frame();
    shoot(t, 10);
    run_frame();
    const uint16_t first = cell_half(rx(80), ry(-48), 0);
    EXPECT_NE(first, 0x1111);
    // The second damage frame must differ from the first, not merely from the map's own cell.
    run_frame();
    EXPECT_NE(cell_half(rx(80), ry(-48), 0), first);
    run_frames(3);
    // 100 - 10 - 90 leaves no hit points, so this shot starts the burning.
    shoot(t, 90);
    run_frame();
    // The marker's slot may already belong to another object, so either a free slot or a different
    // param counts as gone.
    EXPECT_EQ(marker->head.state == kObjFree || marker->head.param != 473, true);
    EXPECT_EQ(t.handler_other, scenery_handler(kSceneryMapBunkerABurn));
    run_frame();
    const uint16_t burning = cell_half(rx(80), ry(-48), 0);
    // Overwriting the cell shows that the burning ruin is stamped again while the bunker lives,
    // not just once when it is destroyed.
    cell_put(rx(80), ry(-48), 0x7777, 0);
    run_frame();
    EXPECT_EQ(cell_half(rx(80), ry(-48), 0), burning);
    EXPECT_EQ(t.head.param, 151);
    // One pixel left of 304, where the burning ends and the object goes.
    t.head.x = fixed(303);
    run_frame();
    EXPECT_EQ(count_param(151), 0);
}

TEST_F(Mira2MapTargets, TheDecalWaitsForX384ThenStampsItsCollisionBits) {
    // The second halfword starts at zero, so any of its top six bits set later came from the
    // decal; the first must stay as it is.
    cell_put(rx(0), ry(0), 0x1111, 0x0000);
    GameObject& t = target_at(kTargetDecal, 390, 100);
    EXPECT_EQ(t.touch_w, 0);
    run_frame();
    EXPECT_EQ(cell_half(rx(0), ry(0), 1), 0);
    // 390 was still too far right; 383 is the first whole pixel left of 384, where the decal
    // stamps once and frees itself.
    t.head.x = fixed(383);
    run_frame();
    EXPECT_EQ(t.head.state, kObjFree);
    EXPECT_NE(cell_half(rx(0), ry(0), 1) & 0xFC00, 0);
    EXPECT_EQ(cell_half(rx(0), ry(0), 0), 0x1111);
}

}  // namespace
