// The screen and stage objects: the 16-slot pool's runner, the breakable
// that its owner's attack breaks (the caption's pieces and debris), debris that bounces
// on its landing height, the continue number of a side, the falling piece
// that frees the fighters, and the pieces on a fighter.
#include "games/galvo/engine/battle/screen/screen_objects.h"

#include <algorithm>
#include <vector>

#include "games/galvo/engine/battle/panels/panel_state.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/tests/effects/effects_guard.h"

namespace galvo {
namespace {

// Puts back the two globals these tests change, continue_sides and fighters_frozen, before the
// base guard's own teardown. Each test starts with continue_sides at 0, so neither side's continue
// number is counting until a test says so.
class ScreenObjectsTest : public EffectsGuard {
protected:
    void SetUp() override {
        EffectsGuard::SetUp();
        sides_ = continue_sides, frozen_ = fighters_frozen;
        continue_sides = 0;
    }
    void TearDown() override {
        continue_sides = sides_, fighters_frozen = frozen_;
        EffectsGuard::TearDown();
    }
    // Looks only in effect_pool. Objects made with screen_object live in the 16-slot pool and are
    // not in this count, so a breakable never adds to the number of its own pieces.
    static int live(uint8_t type) {
        int n = 0;
        for (const EffectObject& o : effect_pool) n += o.in_use && o.type == type;
        return n;
    }

private:
    uint8_t sides_ = 0, frozen_ = 0;
};

// An attacker whose current frame names attack box 1: at (dx, dy) of it,
// half sizes 12 and 16, sound 7, spark kind 2.
struct Attacker {
    uint8_t frame[24] = {};
    int8_t boxes[2 * kAttackBoxSize] = {};
    // Leaves the fighter pointing into this object's arrays, so the object must outlive each use
    // of that fighter; the tests keep theirs static. The frame names box 1, so the values go into
    // the second box record and box 0 stays zero. Calling it again moves the box.
    void arm(FighterRecord& f, int8_t dx, int8_t dy) {
        frame[kAttackBoxByte] = 1;
        int8_t* b = &boxes[kAttackBoxSize];
        b[0] = dx, b[1] = dy, b[2] = 12, b[3] = 16;
        b[6] = 7, b[8] = 2;
        f.anim = frame;
        f.box_tables[4] = console::Ref32<const int8_t>(boxes).raw();
    }
};

TEST_F(ScreenObjectsTest, TheRunnerTakesThePoolsRecordsInOrderWithTheEffectsRules) {
    effects_rules() = 1;
    EffectObject& a = screen_object(3, 10, 0);
    EffectObject& b = screen_object(7, 12, 0);  // an empty type
    EffectObject& c = screen_object(9, 40, 0);  // past the table: nothing
    pool16_run();
    // The rules value reaches all three records whether or not their type has anything to run;
    // only the state tells which of them started.
    EXPECT_EQ(a.edition, 1);
    EXPECT_EQ(b.edition, 1);
    EXPECT_EQ(c.edition, 1);
    EXPECT_EQ(a.state, 1) << "the breakable started";
    EXPECT_EQ(c.state, 0);
}

// Runs the breakable through its stages in order: start, a miss, a hit, the held frames, the break
// and its release. Each stage depends on the state left by the one before, so the runs cannot be
// reordered.
TEST_F(ScreenObjectsTest, TheBreakableBreaksUnderItsOwnersAttackIntoTheCaptionsThreePiecesAndDebris) {
    static Attacker attacker;
    FighterRecord& f = fighters[0];
    EffectObject& o = screen_object(2, 10, 0);  // the even kind
    o.owner = &f;
    pool16_run();  // its start: at (288, 40), facing right
    ASSERT_EQ(o.x_px(), 288);
    f.set_x_px(288 + 40);
    f.set_y_px(40);
    f.facing = 0;
    attacker.arm(f, 0, 24);  // 40 apart: more than 12 + 16
    pool16_run();
    EXPECT_EQ(o.sub_state, 0) << "out of reach";
    // With facing 0 the box's offset is added as it is: 328 - 20 = 308, which is 20 from the
    // breakable's 288 and inside the reach of 28.
    attacker.arm(f, -20, 24);  // 20 apart: within
    f.index = 6;
    pool16_run();
    ASSERT_EQ(o.sub_state, 1);
    EXPECT_EQ(o.vitality, -1);
    EXPECT_EQ(o.hit_stop, 14);
    EXPECT_EQ(f.hit_stop, 14);
    EXPECT_EQ(o.index, 6) << "it takes the owner's param";
    EXPECT_EQ(live(32), 1) << "a spark";
    // The hit sets a stop of 14, so these 14 runs only use it up and the break comes on the
    // fifteenth.
    for (int i = 0; i < 14; ++i) pool16_run();
    EXPECT_EQ(live(192), 0) << "held while its hit stop runs";
    pool16_run();
    EXPECT_EQ(live(192), 2) << "the two large pieces";
    // The caption's three pieces (sub-types 0, 1, 2) at (x - 16, y + 24).
    std::vector<int> pieces;
    for (const EffectObject& d : effect_pool) {
        if (!d.in_use || d.type != kBreakablePieceType) continue;
        pieces.push_back(d.sub_type);
        EXPECT_EQ(d.x_px(), o.x_px() - 16) << "where it swayed to";
        EXPECT_EQ(d.y_px(), o.y_px() + 24);
    }
    // The order of the pieces in the pool is no part of the rule, so they are sorted before the
    // comparison.
    std::sort(pieces.begin(), pieces.end());
    EXPECT_EQ(pieces, (std::vector<int>{0, 1, 2}));
    int debris = 0;
    for (const EffectObject& d : effect_pool) {
        if (!d.in_use || d.type != 192) continue;
        EXPECT_TRUE(d.sub_type == 5 || d.sub_type == 6);
        // The debris takes the breakable's index with its lowest bit flipped: the owner's 6
        // becomes 7.
        EXPECT_EQ(d.index, 6 ^ 1);
        EXPECT_EQ(d.step2, 2);
        ++debris;
    }
    EXPECT_EQ(debris, 2);
    pool16_run();
    EXPECT_FALSE(o.in_use) << "the even kind frees itself";
}

TEST_F(ScreenObjectsTest, TheOddKindThrowsTwentyPiecesAndThenLetsAttacksPass) {
    static Attacker attacker;
    FighterRecord& f = fighters[0];
    EffectObject& o = screen_object(2, 10, 1);
    o.owner = &f;
    pool16_run();
    f.set_x_px(300), f.set_y_px(40), f.facing = 0;
    // 300 - 12 puts the box right on the breakable's x of 288.
    attacker.arm(f, -12, 24);
    pool16_run();
    ASSERT_EQ(o.sub_state, 1);
    for (int i = 0; i < 15; ++i) pool16_run();
    EXPECT_EQ(live(192), 20);
    EXPECT_EQ(o.sub_state, 2);
    // The attacker stays armed and in reach for the five runs that follow, so a breakable that
    // could still be hit would add a spark.
    const int sparks = live(32);
    for (int i = 0; i < 5; ++i) pool16_run();
    EXPECT_EQ(live(32), sparks) << "no hit box: the attack passes through";
}

TEST_F(ScreenObjectsTest, DebrisNeverFallsBelowItsLandingAndEachBounceStartsItUpAgain) {
    EffectObject* d = spawn(192, 2);
    d->set_x_px(200), d->set_y_px(60);
    d->index = 1;
    int lowest = 1000, bounces = 0;
    int16_t vy_before = 0;
    while (d->in_use) {
        vy_before = d->vy;
        frame();
        if (!d->in_use) break;
        lowest = std::min(lowest, int(d->y_px()));
        // Upward speed is positive, so a change from falling or resting to rising marks a bounce.
        // A launch from rest on the first frame would count as well, which is why more than one is
        // asked for.
        if (d->vy > 0 && vy_before <= 0) ++bounces;
    }
    EXPECT_GE(lowest, 40 - 4) << "the lowest landing height of the table";
    EXPECT_GT(bounces, 1);
}

// The effect's timer holds the number it last took over. A continue_sides of 2 lets side 1 count;
// at 0 the number stays at 9 although the fighter's count has gone to 8, and it catches up once
// the side counts again.
TEST_F(ScreenObjectsTest, ASideOutsideTheContinueCountNeverChangesItsNumber) {
    EffectObject* n = spawn(27, 1);
    fighters[1].continue_count = 9;
    frame();
    frame();
    EXPECT_EQ(effect_fields(n).timer, 0) << "side 1 does not count";
    continue_sides = 2;
    frame();
    EXPECT_EQ(effect_fields(n).timer, 9);
    fighters[1].continue_count = 8;
    continue_sides = 0;
    frame();
    EXPECT_EQ(effect_fields(n).timer, 9);
    continue_sides = 2;
    n->sub_state = 1;  // spinning when the count changes: back to plain
    n->zoom = -4;
    frame();
    EXPECT_EQ(effect_fields(n).timer, 8);
    EXPECT_EQ(n->sub_state, 0);
    EXPECT_EQ(n->zoom, 0);
}

TEST_F(ScreenObjectsTest, TheNumbersSpinShrinksThenGrowsBackToNaturalSize) {
    EffectObject* n = spawn(27, 0);
    frame();
    n->sub_state = 1;
    // Both loops share this counter and its caps, so a spin that never ends fails the checks
    // instead of hanging the test.
    int frames = 0;
    while (n->sub_state == 1 && frames < 20) frame(), ++frames;
    // From 0 the zoom goes -2, -4, -6, -8, -10. The fifth value is the first below -9 and ends the
    // shrinking, and the growing back then starts from -16 at angle 256.
    EXPECT_EQ(frames, 5) << "-2 a frame until below -9";
    EXPECT_EQ(n->zoom, -16);
    EXPECT_EQ(n->angle, 256);
    while (n->sub_state == 2 && frames < 40) frame(), ++frames;
    EXPECT_EQ(n->zoom, 0);
    EXPECT_EQ(n->angle, 0);
}

TEST_F(ScreenObjectsTest, TheFallingPieceFreesTheFightersWhenItsCountRunsOut) {
    fighters_frozen = 1;
    EffectObject* p = spawn(60);
    p->owner = &fighters[1];
    p->facing = 1;
    frame();
    EXPECT_EQ(p->vx, 512);
    EXPECT_EQ(p->palette, 17);
    // Starts at 1 because the piece's first frame has already run above. The total is that frame,
    // 117 of falling and one that frees the piece.
    int frames = 1;
    while (p->in_use && frames < 200) frame(), ++frames;
    EXPECT_EQ(frames, 1 + 117 + 1);
    EXPECT_EQ(fighters_frozen, 0);
}

TEST_F(ScreenObjectsTest, TheOverlayShowsOnlyWhileItsOwnersFrameCarriesAllOfItsFlags) {
    FighterRecord& f = fighters[1];
    f.in_use = 1;
    f.set_x_px(150);
    EffectObject* o = spawn(193, 0);
    o->owner = &f;
    // 0x3000 lacks the bit 0x4000 of the full 0x7000, so the overlay stays hidden, yet it still
    // follows its owner to x 150.
    f.attr = 0x3000;
    frame();
    EXPECT_FALSE(listed(*o));
    EXPECT_EQ(o->x_px(), 150);
    f.attr = 0x7000;
    frame();
    EXPECT_TRUE(listed(*o));
    EXPECT_EQ(o->layer, 5) << "side 1's layer";
    f.in_use = 0;
    frame();
    EXPECT_FALSE(o->in_use) << "freed with its owner gone";
}

TEST_F(ScreenObjectsTest, TheStageSpawnListsPoolsGiveEachRecordItsFieldsAndAnUnknownPoolNothing) {
    // An entry is 12 bytes: pool, sub-type, type, index, scroll layer, signed variant and row come
    // first, and x and y are the last four, low byte first. Bit 0x80 of the sub-type marks the
    // last entry and is taken off, so 0x84 spawns sub-type 4.
    const uint8_t list[] = {
        8,  1, 32, 4, 0,   0xFE, 7, 0, 100, 0, 40, 0,   // the effect pool: variant -2, row 7
        9,  2, 33, 0, 0,   0,    0, 0, 0,   0, 0,  0,   // pool 9: nothing, the list goes on
        6,  3, 10, 5, 255, 1,    0, 0, 50,  0, 60, 0,   // the 16-slot pool
        10, 0x84, 0, 0, 0, 0,    0, 0, 20,  0, 30, 0,   // the 20-slot pool, the last
        8,  5, 99, 0, 0,   0,    0, 0, 0,   0, 0,  0,   // after the last: not read
    };
    pool128_reset();
    const uint8_t free128_before = free128;
    ObjectHead* last = effect_spawn_list_pools(list);
    EXPECT_EQ(live(32), 1);
    EXPECT_EQ(live(33), 0) << "pool 9 is not a pool of the lists";
    EXPECT_EQ(live(99), 0);
    // The pools hand out their records from the end, so the first spawn into an empty pool is its
    // last record.
    const EffectObject& e = effect_pool[kEffectCount - 1];
    EXPECT_EQ(e.sub_type, 1);
    EXPECT_EQ(e.index, 4) << "the param";
    EXPECT_EQ(effect_fields(const_cast<EffectObject*>(&e)).variant, -2);
    EXPECT_EQ(e.row, 7);
    EXPECT_EQ(e.x_px(), 100);
    EXPECT_EQ(e.y_px(), 40);
    const EffectObject& s16 = screen_pool[kScreenCount - 1];
    EXPECT_EQ(s16.in_use, 1);
    EXPECT_EQ(s16.type, 10);
    EXPECT_EQ(s16.scroll_layer, 255);
    EXPECT_EQ(free128, free128_before - 1);
    EXPECT_EQ(last, &pool128[kRecord128Count - 1]) << "the last spawned, of the 20-slot pool";
    EXPECT_EQ(last->sub_type, 4);
}

TEST_F(ScreenObjectsTest, AFullPoolEndsTheListWithNullAndKeepsWhatWasSpawned) {
    for (EffectObject& o : screen_pool) o.in_use = 1;
    // The free count is kept apart from the in_use marks, so both must say that the pool is full.
    screen_free = 0;
    const uint8_t list[] = {
        8, 1, 32, 0, 0, 0, 0, 0, 10, 0, 10, 0,
        6, 2, 10, 0, 0, 0, 0, 0, 10, 0, 10, 0,
        8, 0x83, 33, 0, 0, 0, 0, 0, 10, 0, 10, 0,
    };
    EXPECT_EQ(effect_spawn_list_pools(list), nullptr);
    EXPECT_EQ(live(32), 1) << "the first stays";
    EXPECT_EQ(live(33), 0) << "nothing after the full pool";
    // The bounded form ends at its bytes as at its end.
    EXPECT_EQ(effect_spawn_list_pools_sized(list, 11), nullptr);
    // 11 bytes are one short of an entry, so nothing is spawned. 12 hold exactly the first one,
    // which succeeds though it has no end mark.
    EXPECT_EQ(live(32), 1);
    EXPECT_NE(effect_spawn_list_pools_sized(list, 12), nullptr);
    EXPECT_EQ(live(32), 2);
}

}  // namespace
}  // namespace galvo
