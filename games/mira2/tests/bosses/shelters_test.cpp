// Troop shelters, pop-out soldiers and soldier spawn points: the five
// variants' values, the release every 60 frames and the climb into a soldier
// of the type the random nibble picks, the limits on releases, the scroll
// hold of variants 1 and 2, the hit flash in the cells and in the palette,
// the destroyed shelter's ruin, record and way off the screen, and the spawn
// point's soldier every 61 frames through the spawn list.
#include <gtest/gtest.h>

#include <vector>

#include "games/mira2/framework/palettes/palette_data.h"
#include "games/mira2/framework/palettes/palettes.h"
#include "games/mira2/objects/emitters/emitters.h"
#include "games/mira2/objects/engine/pools.h"
#include "games/mira2/objects/segments/enemies.h"
#include "games/mira2/objects/segments/shelters_ids.h"
#include "games/mira2/objects/shelters/popup_soldiers.h"
#include "games/mira2/objects/shelters/shelter_scripts.h"
#include "games/mira2/objects/shelters/shelters.h"
#include "games/mira2/objects/soldiers/soldiers.h"
#include "games/mira2/objects/world/stage_lists.h"
#include "games/mira2/objects/world/world_frame.h"
#include "games/mira2/tests/bosses/waves_fixture.h"
#include "games/mira2/tests/scenery/scenery_fixture.h"

namespace {

using namespace mira2;
using namespace mira2_test;

using Mira2Shelters = BossesTest;

// Indexed by variant number, so entry v has to stay the routine of variant v.
constexpr uint32_t kVariantSpawners[kShelterVariants] = {kShelterV0, kShelterV1, kShelterV2, kShelterV3,
                                                         kShelterV4};

// A shelter of the variant made through its spawn-list routine, at screen
// (x, y) with its map position (map_x, map_y) and tag.
GameObject* make_shelter(int variant, int x, int y, int map_x = 200, int map_y = 160, uint8_t tag = 0) {
    // The map position goes into the record while x and y are the place on the screen. The two are
    // independent here, and a test may pick values that could not both hold in play.
    const SpawnRecord r = record_at(map_x, map_y, tag, x, y);
    const SpawnRoutine spawn = spawner_lookup(shelters_id(kVariantSpawners[variant]));
    // A gtest ASSERT cannot be used in a function that returns a value, so a failed expectation is
    // followed by a plain return and the caller asserts on the null pointer.
    EXPECT_NE(spawn, nullptr);
    if (!spawn) return nullptr;
    // Counting before and after tells a refused spawn from a made one even when older shelters are
    // still in the pool.
    const int before = count_param(kParamShelter);
    spawn(r.bytes);
    if (count_param(kParamShelter) != before + 1) return nullptr;
    // The search runs down from the top slot. With several shelters in the pool it returns the one
    // in the highest slot, so a caller that needs the new one frees the others first.
    for (int i = kPoolASlots - 1; i >= 0; --i)
        if (pool_a()[i].head.state != 0 && pool_a()[i].head.param == kParamShelter) return &pool_a()[i];
    return nullptr;
}

// Both tests are needed, since a slot freed by writing its state alone still holds its old param.
GameObject* find(GameObject* pool, int slots, int param) {
    for (int i = 0; i < slots; ++i)
        if (pool[i].head.state != 0 && pool[i].head.param == param) return &pool[i];
    return nullptr;
}
GameObject* find_a(int param) { return find(pool_a(), kPoolASlots, param); }
GameObject* find_c(int param) { return find(pool_c(game_state.objects), kPoolCSlots, param); }

int count_c(int param) {
    int n = 0;
    for (int i = 0; i < kPoolCSlots; ++i)
        n += pool_c(game_state.objects)[i].head.state != 0 && pool_c(game_state.objects)[i].head.param == param;
    return n;
}

// Current and previous x are set together, so the jump does not look like a scroll movement to the
// next frame.
void scroll_at(int x) {
    game_state.world.plane_a.x = game_state.world.plane_a.prev_x = fixed(x);
}

// Looks at the one bit that stops scrolling to the right; other limits set in the same byte do not
// count as a hold.
bool scroll_held() { return (game_state.world.scroll_limits_base & kScrollNoRight) != 0; }

TEST_F(Mira2Shelters, TheFiveVariantsTakeTheirHitPointsAwardsAndBoxes) {
    struct Case {
        int variant;
        uint16_t hp;
        uint8_t score;
        int16_t w, h;
    };
    const Case cases[] = {{0, 100, 12, 48, 48}, {1, 100, 12, 48, 48}, {2, 100, 12, 48, 48},
                          {3, 60, 8, 16, 24},   {4, 60, 8, 16, 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        // Screen and map positions are far apart on purpose: a routine that stored one in place of
        // the other would fail the checks below.
        GameObject* s = make_shelter(c.variant, 250, 90, 1234, 456, 3);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->hp, c.hp);
        EXPECT_EQ(s->score_kind, c.score);
        EXPECT_EQ(s->touch_w, c.w);
        EXPECT_EQ(s->touch_h, c.h);
        EXPECT_EQ(s->shot_w, c.w);
        EXPECT_EQ(s->shot_h, c.h);
        EXPECT_EQ(s->layer, 255);  // the map draws it
        EXPECT_EQ(s->flags, 5);
        EXPECT_EQ(px(s->head.x), 250);
        EXPECT_EQ(px(s->head.y), 90);
        EXPECT_EQ(obj_home_x(*s), 1234);
        EXPECT_EQ(obj_home_y(*s), 456);
        EXPECT_TRUE(record_alive(3));
        // The slot is freed and the record's byte cleared by hand, so that the next variant's
        // spawn has to mark record 3 itself for record_alive(3) to hold.
        s->head.state = kObjFree;
        game_state.objects.spawn_table[3][1] = 0;
    }
}

TEST_F(Mira2Shelters, AShelterReleasesAPopOutEvery60FramesThatClimbsOutAndBecomesASoldier) {
    GameObject* s = make_shelter(3, 200, 120);
    ASSERT_EQ(s, &pool_a()[0]);
    // The exit offsets are read from the variant table, so the checks follow a change of the
    // table; the frame counts below are written out.
    const ShelterVariant& v = shelter_variants[3];
    run_frames(60);
    EXPECT_EQ(count_param(kParamPopup), 0);
    run_frame();  // the 61st: 60 frames held, then the release
    GameObject* p = find_a(kParamPopup);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(px(p->head.x), 200 + v.exit_dx);
    EXPECT_EQ(px(p->head.y), 120 + v.exit_dy);
    EXPECT_EQ(p->direction, 16);
    EXPECT_EQ(p->layer, 3);
    EXPECT_EQ(p->spawn_tag, 0);
    EXPECT_EQ(count_c(kParamPopupCompanion), 1);
    // Three frames of 6, then the soldier.
    run_frames(17);
    EXPECT_EQ(p->head.param, kParamPopup);
    run_frame();
    // The soldier takes over the pop-out's own pool A slot: the same pointer now carries another
    // param, and the companion in pool C is gone.
    EXPECT_EQ(p->head.param, kParamSoldierReleased);
    EXPECT_EQ(count_c(kParamPopupCompanion), 0);
    EXPECT_EQ(soldier_work(*p).entry_delay, 30);
    EXPECT_EQ(p->handler_active, enemy_handler(kHandlerSoldierWait));
    EXPECT_EQ(game_state.objects.enemy_count, 1);
    // The next one 60 frames after the first.
    run_frames(60 - 18 - 1);
    EXPECT_EQ(count_param(kParamPopup), 0);
    run_frame();
    EXPECT_EQ(count_param(kParamPopup), 1);
}

TEST_F(Mira2Shelters, TheLowNibbleOfTheRandomHighBytePicksTheSoldierType) {
    struct Case {
        int nibble;
        uint8_t type;
    };
    // Each pair is the two ends of a range: 0 to 4 gives C, 5 to 9 gives B and 10 to 15 gives A.
    // Soldiers of earlier cases stay in the pool and in the enemy count, so more than ten cases
    // would need a reset, as popup_soldier_spawn returns null at ten.
    const Case cases[] = {{0, 'C'}, {4, 'C'}, {5, 'B'}, {9, 'B'}, {10, 'A'}, {15, 'A'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nibble);
        spawn_point(180, 100);
        GameObject* p = popup_soldier_spawn(24);
        ASSERT_NE(p, nullptr);
        // The random number is set after the spawn and right before the change, so nothing the
        // spawn might draw can shift the nibble under test.
        random_for(c.nibble, 1);
        popup_become_soldier(*p, shelter_scripts.popup[3]);
        EXPECT_EQ(p->head.param, kParamSoldierReleased);
        EXPECT_EQ(soldier_work(*p).type_letter, c.type);
    }
}

TEST_F(Mira2Shelters, APopOutThatCannotBecomeASoldierIsLeftFreeAndNotDrawn) {
    spawn_point(180, 100);
    GameObject* p = popup_soldier_spawn(16);
    ASSERT_NE(p, nullptr);
    // Its companion's record taken by something else, pool C full: the
    // soldier finds no record for its shadow.
    GameObject* c = find_c(kParamPopupCompanion);
    ASSERT_NE(c, nullptr);
    c->head.param = kParamSoldierPlaced;
    for (int i = 0; i < kPoolCSlots; ++i) pool_c(game_state.objects)[i].head.state = kObjActive;
    // The lists are emptied first, so an entry found below can only come from the failed change
    // itself.
    draw_lists_reset();
    popup_become_soldier(*p, shelter_scripts.popup[2]);
    EXPECT_EQ(p->head.state, kObjFree);
    EXPECT_EQ(game_state.objects.enemy_count, 0);
    for (int l = 0; l < kDrawLists; ++l) EXPECT_EQ(game_state.objects.draw_counts[l], 0) << l;
}

TEST_F(Mira2Shelters, NoSoldierComesOutWhileTenEnemiesCountOrAmbientSoldiersAreOff) {
    struct Case {
        uint8_t enemies, ambient_off;
        bool out;
    };
    // The limit lies between 9 and 10. The last case has no enemies at all and is stopped by the
    // stage's flag alone, 0x88 being the game's value for true.
    const Case cases[] = {{0, 0, true}, {9, 0, true}, {10, 0, false}, {12, 0, false}, {0, 0x88, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.enemies) << " " << int(c.ambient_off));
        game_state.objects.enemy_count = c.enemies;
        game_state.stage.ambient_off = c.ambient_off;
        // The pop-out of the shelters and doors, and the spawn point's soldier.
        spawn_point(150, 100);
        // With 9 enemies both this pop-out and the spawn point's soldier are expected. That works
        // because a pop-out does not enter the enemy count until it has become a soldier.
        GameObject* p = popup_soldier_spawn(16);
        EXPECT_EQ(p != nullptr, c.out);
        spawn_point(250, 100);
        spawn_soldier_point(nullptr);
        run_frame();
        EXPECT_EQ(count_param(kParamSoldierPlaced), c.out ? 1 : 0);
        // The pop-out, the point and its soldier are cleared away, or the next case would count
        // them as its own.
        for (int i = 0; i < kPoolASlots; ++i) pool_a()[i].head.state = kObjFree;
        for (int i = 0; i < kPoolBRunSlots; ++i) game_state.objects.pool_b_run[i].head.state = kObjFree;
    }
}

TEST_F(Mira2Shelters, WithPoolCFullThePopOutIsFreedAgain) {
    for (int i = 0; i < kPoolCSlots; ++i) pool_c(game_state.objects)[i].head.state = kObjActive;
    spawn_point(150, 100);
    // A pop-out needs a slot in pool A and a companion in pool C. When the second cannot be had
    // the first is given back, so a refusal leaves pool A empty.
    EXPECT_EQ(popup_soldier_spawn(16), nullptr);
    EXPECT_EQ(used(pool_a(), kPoolASlots), 0);
    // One free slot is enough, even the very last, so the search has to cover the whole of pool C.
    pool_c(game_state.objects)[kPoolCSlots - 1].head.state = kObjFree;
    EXPECT_NE(popup_soldier_spawn(16), nullptr);
    EXPECT_EQ(count_param(kParamPopup), 1);
}

TEST_F(Mira2Shelters, Variants1And2HoldTheScrollFrom992UntilOneIsDestroyed) {
    const bool holds[kShelterVariants] = {false, true, true, false, false};
    for (int v = 0; v < kShelterVariants; ++v) {
        SCOPED_TRACE(v);
        // Variant 1 leaves the flag set when it is destroyed, and variant 2 would then not hold
        // the scroll, so each round starts with flag and limits cleared.
        game_state.shelters.shelter_destroyed = 0;
        game_state.world.scroll_limits_base = 0;
        GameObject* s = make_shelter(v, 300, 100);
        ASSERT_NE(s, nullptr);
        scroll_at(991);
        run_frame();
        EXPECT_FALSE(scroll_held());
        scroll_at(992);
        run_frame();
        EXPECT_EQ(scroll_held(), holds[v]);
        // 100 points finish each variant in one shot, as they have 100 or 60 hit points.
        shoot(*s, 100);
        run_frame();
        EXPECT_FALSE(scroll_held());
        EXPECT_EQ(game_state.shelters.shelter_destroyed, holds[v] ? 0x88 : 0);
        for (int i = 0; i < kPoolASlots; ++i) pool_a()[i].head.state = kObjFree;
    }
    // Once one is destroyed the next no longer holds the scroll, until a
    // variant 0 starts the next stretch.
    game_state.world.scroll_limits_base = 0;
    scroll_at(1000);
    GameObject* first = make_shelter(1, 300, 100);
    ASSERT_NE(first, nullptr);
    run_frame();
    EXPECT_TRUE(scroll_held());
    shoot(*first, 100);
    run_frame();
    EXPECT_FALSE(scroll_held());
    // This shelter is made while the flag from the first is still set and stays alive, which the
    // last step relies on.
    ASSERT_NE(make_shelter(2, 300, 100), nullptr);
    run_frames(2);
    EXPECT_FALSE(scroll_held());
    // Making a variant 0 clears the flag at once, before a frame has run. The variant 2 still
    // standing then takes the hold in the next frame, since variant 0 never holds the scroll
    // itself.
    make_shelter(0, 100, 100);
    EXPECT_EQ(game_state.shelters.shelter_destroyed, 0);
    run_frame();
    EXPECT_TRUE(scroll_held());
}

TEST_F(Mira2Shelters, AHitFlashesTheCellsForOneFrameKeepingTheirCollisionBits) {
    const int hx = 200, hy = 160;
    GameObject* s = make_shelter(3, 200, 120, hx, hy);
    ASSERT_NE(s, nullptr);
    const ShelterStamp& flash = shelter_variants[3].flash;
    // The offsets are two signed 16-bit halves, x above y: 0xFFF00010 would mean 16 px left and 16
    // px down. With that x the ring position is 200 + 64 - 16 = 248, the 64 being the step from
    // map x to ring x.
    const int ring_x = hx + 64 + static_cast<int16_t>(flash.offsets >> 16);
    const int map_y = hy + static_cast<int16_t>(flash.offsets & 0xFFFF);
    cell_put(ring_x, map_y, 0x0005, 0x1400);  // a wall (shape 5) of bank 0
    run_frame();
    // Sounds asked for up to now are dropped, so the list checked below holds the hit's sound
    // alone.
    request_rings_reset();
    shoot(*s, 1);
    run_frame();
    EXPECT_EQ(sounds(), std::vector<int>{79});
    EXPECT_EQ(cell_half(ring_x, map_y, 0), flash.block->entries[0]);
    // The stamp replaces the low ten bits of the second word, while the top six, here shape 5 as 5
    // << 10 = 0x1400, stay as they were. A stamp word of 0x0812 would give 0x1412.
    EXPECT_EQ(cell_half(ring_x, map_y, 1), (0x1400 & 0xFC00) | (flash.block->entries[1] & 0x03FF));
    EXPECT_EQ(s->hp, 59);
    run_frame();
    // The cells come back from the variant's restore stamp and not from a saved copy, so the first
    // word is the stamp's entry whatever stood there before the hit. The collision bits have to
    // survive this second write too.
    const ShelterStamp& restore = shelter_variants[3].restore;
    EXPECT_EQ(cell_half(ring_x, map_y, 0), restore.block->entries[0]);
    EXPECT_EQ(cell_half(ring_x, map_y, 1) & 0xFC00, 0x1400);
    EXPECT_EQ(s->handler_active, shelters_id(kShelterRun));
}

TEST_F(Mira2Shelters, Variant0FlashesSevenPaletteSlotsAndPutsTheStageColoursBack) {
    game_state.flow.stage_number = 2;
    uint16_t* bank = palette_memory[kShelterPaletteBank];
    // One marker colour fills the whole bank, so a slot or colour the flash leaves alone can be
    // told from one it writes.
    for (int i = 0; i < kBankColours; ++i) bank[i] = 0x1234;
    palette_changed[kShelterPaletteBank] = 0;
    GameObject* s = make_shelter(0, 200, 120);
    ASSERT_NE(s, nullptr);
    shoot(*s, 1);
    run_frame();
    EXPECT_EQ(palette_changed[kShelterPaletteBank], 1);
    auto colour = [&](int slot, int c) { return bank[slot * 16 + c]; };
    for (int c = 0; c < 16; ++c) EXPECT_EQ(colour(24, c), shelter_flash_colours[c]) << c;
    for (int slot = 25; slot <= 27; ++slot)
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(colour(slot, c), c >= 1 && c <= 9 ? 0xFFFF : 0x1234) << slot << " " << c;
    for (int slot = 28; slot <= 29; ++slot)
        for (int c = 0; c < 16; ++c)
            EXPECT_EQ(colour(slot, c), c == 0 || (c >= 10 && c <= 14) ? 0xFFFF : 0x1234) << slot << " " << c;
    for (int c = 0; c < 16; ++c) EXPECT_EQ(colour(30, c), c == 3 || c == 10 || c == 11 ? 0xFFFF : 0x1234) << c;
    // The slots on either side of the seven must keep the marker, which catches a copy that is one
    // slot too long or starts too early.
    for (int c = 0; c < 16; ++c) {
        EXPECT_EQ(colour(23, c), 0x1234);
        EXPECT_EQ(colour(31, c), 0x1234);
    }
    run_frame();
    // The stage's colours for this bank lie in the table's second run of kStages entries, so stage
    // 2 is entry kStages + 2. Slots 24 to 30 are reloaded whole, 7 * 16 = 112 colours, so the
    // marker does not return there.
    const uint16_t* stage = stage_palette_table[kStages + 2];
    for (int i = 24 * 16; i < 31 * 16; ++i) EXPECT_EQ(bank[i], stage[i]) << i;
    EXPECT_EQ(bank[23 * 16], 0x1234);
    EXPECT_EQ(bank[31 * 16], 0x1234);
}

TEST_F(Mira2Shelters, ADestroyedShelterLeavesItsRuinNeverComesBackAndEndsPastTheLeftEdge) {
    const int hx = 400, hy = 200;
    GameObject* s = make_shelter(1, 200, 120, hx, hy, 5);
    ASSERT_NE(s, nullptr);
    const ShelterVariant& v = shelter_variants[1];
    run_frame();
    request_rings_reset();
    shoot(*s, 100);
    // The shot itself puts the shelter in the destroyed state; the frame after it clears the
    // boxes, finishes the record and stamps the ruin.
    ASSERT_EQ(s->head.state, kObjDestroyed);
    run_frame();
    EXPECT_EQ(s->touch_w, 0);
    EXPECT_EQ(s->touch_h, 0);
    EXPECT_EQ(game_state.objects.spawn_table[5][1] & kSpawnFinished, kSpawnFinished);
    const int ring_x = hx + 64 + static_cast<int16_t>(v.ruin.offsets >> 16);
    const int map_y = hy + static_cast<int16_t>(v.ruin.offsets & 0xFFFF);
    EXPECT_EQ(cell_half(ring_x, map_y, 0), v.ruin.block->entries[0]);
    // The death effect at the shelter plus its offset: two emitters there.
    EXPECT_EQ(game_state.world.spawn_x, 200 + v.death_dx);
    EXPECT_EQ(game_state.world.spawn_y, 120 + v.death_dy);
    EXPECT_EQ(count_param(kEmitterParam), 2);
    // The ruin's second stamp writes plane B's map too.
    uint8_t plane_b_before[kPlaneWindowBytes];
    std::memcpy(plane_b_before, plane_b_window, sizeof plane_b_before);
    run_frames(kShelterRuinDelay);
    EXPECT_NE(std::memcmp(plane_b_before, plane_b_window, sizeof plane_b_before), 0);
    // The spawn list's scan passes a finished record by.
    const uint8_t list_bytes[2 * kSpawnRecordBytes] = {
        static_cast<uint8_t>(hx), static_cast<uint8_t>(hx >> 8), static_cast<uint8_t>(hy), 0, 5, kSpawnAnywhere,
        static_cast<uint8_t>(shelters_id(kShelterV1)), static_cast<uint8_t>(shelters_id(kShelterV1) >> 8), 0, 0,
        0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0};
    const uint16_t chunks[2] = {0, 0};
    const SpawnList list{list_bytes, 2, chunks, 2};
    game_state.stage.spawn_list_index = &list;
    // Plane A at (150, 80) puts the record at (250, 120) on the screen, well in range, so its
    // finished mark is what keeps the shelter from being placed.
    scroll_at(hx - 250);
    game_state.world.plane_a.y = game_state.world.plane_a.prev_y = fixed(hy - 120);
    s->head.state = kObjFree;  // even with its object gone
    spawn_list_scan();
    EXPECT_EQ(count_param(kParamShelter), 0);
    // The index points at a list local to this test, so it must not outlive it.
    game_state.stage.spawn_list_index = nullptr;
    // A wreck still in the picture stays; once x + 64 turns negative it ends.
    s->head.state = kObjDestroyed;
    scroll_at(0);
    game_state.world.plane_a.y = game_state.world.plane_a.prev_y = 0;
    s->head.x = fixed(-64);
    run_frame();
    EXPECT_EQ(s->head.state, kObjDestroyed);
    s->head.x = fixed(-65);
    run_frame();
    EXPECT_EQ(count_param(kParamShelter), 0);
}

TEST_F(Mira2Shelters, ASpawnPointInRangeLetsASoldierOutEvery61FramesThroughTheSpawnList) {
    // One record, allowed on the screen, at map (300, 128) with plane A at 0.
    const uint32_t id = shelters_id(kSpawnSoldierPoint);
    // The positions are stored low byte first: 44 + 1 * 256 = 300, then 128, then tag 9. The
    // second record's 0xFFFF closes the list.
    const uint8_t list_bytes[2 * kSpawnRecordBytes] = {
        44, 1, 128, 0, 9, kSpawnAnywhere, static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), 0, 0,
        0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0};
    const uint16_t chunks[2] = {0, 0};
    const SpawnList list{list_bytes, 2, chunks, 2};
    game_state.stage.spawn_list_index = &list;
    std::vector<int> out;
    for (int f = 0; f < 130; ++f) {
        // The count is taken before the scan, so a soldier is noted in the same frame as the scan
        // that placed its point.
        const int before = game_state.objects.enemy_count;
        spawn_list_scan();
        run_frame();
        if (game_state.objects.enemy_count > before) out.push_back(f);
        if (f == 0) {
            GameObject* p = find_a(kParamSoldierPoint);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->layer, 255);
            GameObject* soldier = find_a(kParamSoldierPlaced);
            ASSERT_NE(soldier, nullptr);
            EXPECT_EQ(soldier_work(*soldier).type_letter, 'A');
            // The soldier carries tag 0 and not the point's 9, so it is not tied to the point's
            // record.
            EXPECT_EQ(soldier->spawn_tag, 0);
        }
        // The point lets out one soldier and is gone by frame 60, with its record cleared. The
        // scan of frame 61 therefore places a new point, which gives the period of 61 frames.
        if (f == 60) {
            EXPECT_EQ(count_param(kParamSoldierPoint), 0);
            EXPECT_EQ(game_state.objects.spawn_table[9][1], 0);
        }
    }
    EXPECT_EQ(out, (std::vector<int>{0, 61, 122}));
    game_state.stage.spawn_list_index = nullptr;
}

TEST_F(Mira2Shelters, ASpawnPointEndsOutsideMinus64To463AndMayBePlacedAgain) {
    struct Case {
        int x;
        bool ends;
    };
    const Case cases[] = {{-65, true}, {-64, false}, {463, false}, {464, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        spawn_point(200, 100);
        // The routine is handed no record and takes the tag from here. It goes back to 0 before
        // the frame runs, so objects made later do not inherit it.
        game_state.objects.spawn_tag = 4;
        spawn_soldier_point(nullptr);
        game_state.objects.spawn_tag = 0;
        GameObject* p = find_a(kParamSoldierPoint);
        ASSERT_NE(p, nullptr);
        // The point is made well inside the screen and moved afterwards, so only the range check
        // of its own frame is tested.
        p->head.x = fixed(c.x);
        run_frame();
        EXPECT_EQ(p->head.state == kObjFree, c.ends);
        // A point that ends also releases its record, which is what lets the scan place it again.
        EXPECT_EQ(record_alive(4), !c.ends);
        for (int i = 0; i < kPoolASlots; ++i) pool_a()[i].head.state = kObjFree;
        for (int i = 0; i < kPoolBRunSlots; ++i) game_state.objects.pool_b_run[i].head.state = kObjFree;
        game_state.objects.spawn_table[4][1] = 0;
        // Freeing slots by hand does not lower the enemy count, so it is reset along with them.
        game_state.objects.enemy_count = 0;
    }
}

}  // namespace
