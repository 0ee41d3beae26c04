// The pools: what a reset leaves, allocation order and exhaustion, releases.
#include "games/galvo/engine/objects/pools.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "games/galvo/tests/objects/objects_guard.h"

namespace galvo {
namespace {

using PoolsTest = ObjectsGuard;

// One pool seen through its records' leading fields.
struct PoolView {
    const char* name;
    // Gives the record at an index as its ObjectHead, the part the five record types share, so one
    // loop can check pools of different types.
    std::function<ObjectHead*(int)> record;
    int size;
    int draw_class;
    // Points at the live global counter, so writing through it changes what the pool's allocator
    // sees.
    uint8_t* free_count;
    std::function<ObjectHead*()> alloc;
};

// Sizes and draw classes are written out as numbers, not taken from the engine's constants. A pool
// that changes length or class must be changed here as well, or the loops over size will cover the
// wrong records.
std::vector<PoolView> pools() {
    return {
        {"effect", [](int i) -> ObjectHead* { return &effect_pool[i]; }, 86, 8, &effect_free, [] { return static_cast<ObjectHead*>(obj_alloc()); }},
        {"screen", [](int i) -> ObjectHead* { return &screen_pool[i]; }, 16, 6, &screen_free, [] { return static_cast<ObjectHead*>(obj_alloc16()); }},
        {"projectile", [](int i) -> ObjectHead* { return &projectile_pool[i]; }, 8, 4, &projectile_free, [] { return static_cast<ObjectHead*>(obj_alloc_pool8()); }},
        {"parts", [](int i) -> ObjectHead* { return &part_pool[i]; }, 16, 16, &part_free, [] { return static_cast<ObjectHead*>(obj_alloc_small()); }},
        {"128-byte", [](int i) -> ObjectHead* { return &pool128[i]; }, 20, 10, &free128, [] { return static_cast<ObjectHead*>(obj_alloc128()); }},
    };
}

// Each value is dirtied first, because a reset that did nothing would otherwise pass on zeroed
// memory. The class 99 and the count 3 match no pool, so both must have been rewritten.
TEST_F(PoolsTest, ResetFreesEveryRecordWithItsPoolsClassAndCount) {
    for (const PoolView& p : pools()) {
        for (int i = 0; i < p.size; ++i) {
            p.record(i)->in_use = 1;
            p.record(i)->draw_class = 99;
            p.record(i)->x = 0x12345678;
        }
        *p.free_count = 3;
    }
    // These records are not in pools(), as they are tested without a free count or an allocator;
    // the reset gives them class 12.
    for (EffectObject& r : single_records) r.in_use = 1, r.draw_class = 0;
    // Entry 84 goes with a count of 85, entries 0 to 84 being in use. The reset has to empty the
    // entry itself as well as zero the count.
    draw_list8[7][84] = &effect_pool[0];
    draw_count8[7] = 85;
    draw_count6[1] = 15;
    draw_count4[0] = 7;
    tile_patch_list[31] = {1, &effect_pool[3]};

    obj_pools_reset();

    for (const PoolView& p : pools()) {
        EXPECT_EQ(*p.free_count, p.size) << p.name;
        for (int i = 0; i < p.size; ++i) {
            EXPECT_EQ(p.record(i)->in_use, 0) << p.name << " " << i;
            EXPECT_EQ(p.record(i)->draw_class, p.draw_class) << p.name << " " << i;
            EXPECT_EQ(p.record(i)->x, 0) << p.name << " " << i;
        }
    }
    for (const EffectObject& r : single_records) {
        EXPECT_EQ(r.in_use, 0);
        EXPECT_EQ(r.draw_class, 12);
    }
    EXPECT_FALSE(draw_list8[7][84]);
    EXPECT_EQ(draw_count8[7], 0);
    EXPECT_EQ(draw_count6[1], 0);
    EXPECT_EQ(draw_count4[0], 0);
    EXPECT_EQ(tile_patch_list[31].in_use, 0);
    EXPECT_FALSE(tile_patch_list[31].object);
}

// The search runs from the top index down and looks at in_use, which the allocator leaves for the
// caller to set. The free count is separate: it falls on allocation, and at 0 the answer is null.
TEST_F(PoolsTest, AllocationTakesTheHighestFreeSlotAndGivesNullWhenFull) {
    obj_pools_reset();
    for (const PoolView& p : pools()) {
        // Unmarked, the same record comes back.
        ObjectHead* first = p.alloc();
        EXPECT_EQ(first, p.record(p.size - 1)) << p.name;
        // The first call left in_use at 0, so the search stops at the same record again. The count
        // has still gone down, which is why it is set back to the full size before the next step.
        EXPECT_EQ(p.alloc(), first) << p.name;
        EXPECT_EQ(first->in_use, 0) << p.name;  // the caller marks it
        *p.free_count = uint8_t(p.size);
        // A gap is found below taken records.
        for (int i = p.size - 1; i >= 0; --i) p.record(i)->in_use = i != 2;
        // Only record 2 is free while the count still claims a full pool, so the allocator must go
        // by in_use to find it. In the pool of 8 it passes over 7 to 3 first.
        EXPECT_EQ(p.alloc(), p.record(2)) << p.name;
        p.record(2)->in_use = 1;
        *p.free_count = 0;
        EXPECT_EQ(p.alloc(), nullptr) << p.name;
        // The count is an unsigned byte, so a decrement on the failed call would show here as 255.
        EXPECT_EQ(*p.free_count, 0) << p.name;
    }
}

// The first call gives record 85 and the 86th gives record 0, with the count falling from 86 to 0
// on the way.
TEST_F(PoolsTest, EveryEffectRecordTakenInTurnThenNull) {
    obj_pools_reset();
    for (int n = 0; n < 86; ++n) {
        EffectObject* o = obj_alloc();
        // ASSERT and not EXPECT, because a null result would be dereferenced on the next line.
        ASSERT_EQ(o, &effect_pool[85 - n]);
        o->in_use = 1;
    }
    EXPECT_EQ(effect_free, 0);
    EXPECT_EQ(obj_alloc(), nullptr);
    EXPECT_EQ(effect_free, 0);
}

// Every field a release may touch set to a mark, so that what it keeps shows.
void mark_all(EffectObject& o) {
    // These four lines put 1 in fields that at least one release clears, so a 0 afterwards means
    // cleared and a 1 means kept. The last line sets the fields that all the releases leave alone.
    o.bank = 1, o.step2 = 1, o.palette = 1, o.ot_slot = 1, o.in_use = 1, o.visible = 1;
    o.state = 1, o.sub_state = 1, o.step = 1, o.row = 1, o.layer = 1, o.index = 1;
    o.facing = 1, o.own_palette = 1, o.type = 1, o.sub_type = 1, o.mark = 1, o.scroll_layer = 1;
    o.shake_x = 1, o.quake = 1, o.flag = 1, o.edition = 1, o.param = 1;
    o.x = 5 << 16, o.image = 5, o.timer = 5, o.draw_class = 8, o.vx = 5;
}

// The four functions share a core of cleared fields and differ in the rest: obj_clear keeps quake,
// edition, param and flag and touches no count, while flag is cleared by obj_free alone.
TEST_F(PoolsTest, ReleasesClearTheirFieldsAndCountTheRecordBack) {
    struct Case {
        const char* what;
        void (*release)(EffectObject*);
        uint8_t* count;  // null: no count changes
        // True means the release clears the field: quake, edition and param go together, flag on
        // its own.
        bool quake_edition_param, flag;
    } const cases[] = {
        {"obj_clear", obj_clear, nullptr, false, false},
        {"obj_free", obj_free, &effect_free, true, true},
        {"obj_free16", obj_free16, &screen_free, true, false},
        {"obj_free_pool8", obj_free_pool8, &projectile_free, true, false},
    };
    for (const Case& c : cases) {
        static EffectObject o;
        // The record is static and outlives a pass, so it is emptied before being marked again.
        o = EffectObject{};
        mark_all(o);
        effect_free = screen_free = projectile_free = 4;
        // The record lies outside the pools, yet the count is still expected to rise: a release
        // adds one without regard to where the record is.
        c.release(&o);
        // The casts bring fields of different types to int, as a braced list in a range-for needs
        // a single type.
        for (int v : {int(o.bank), int(o.step2), int(o.palette), int(o.ot_slot), int(o.in_use), int(o.visible),
                      int(o.state), int(o.sub_state), int(o.step), int(o.row), int(o.layer), int(o.index),
                      int(o.facing), int(o.own_palette), int(o.type), int(o.sub_type), int(o.mark),
                      int(o.scroll_layer), int(o.shake_x)})
            EXPECT_EQ(v, 0) << c.what;
        EXPECT_EQ(o.quake, c.quake_edition_param ? 0 : 1) << c.what;
        EXPECT_EQ(o.edition, c.quake_edition_param ? 0 : 1) << c.what;
        EXPECT_EQ(o.param, c.quake_edition_param ? 0 : 1) << c.what;
        EXPECT_EQ(o.flag, c.flag ? 0 : 1) << c.what;
        // Placement, image and class stay.
        EXPECT_EQ(o.x, 5 << 16) << c.what;
        EXPECT_EQ(o.image, 5) << c.what;
        EXPECT_EQ(o.timer, 5) << c.what;
        EXPECT_EQ(o.vx, 5) << c.what;
        EXPECT_EQ(o.draw_class, 8) << c.what;
        // Compares addresses to pick the one counter that moves. For obj_free16 screen_free goes
        // from 4 to 5 and the others stay at 4; for obj_clear the address is null, so all three
        // stay.
        for (uint8_t* count : {&effect_free, &screen_free, &projectile_free})
            EXPECT_EQ(*count, count == c.count ? 5 : 4) << c.what;
    }
}

TEST_F(PoolsTest, The128ByteReleaseClearsTheLeadingFieldsAndParam) {
    Record128& o = pool128[4];
    o.bank = 1, o.in_use = 1, o.state = 1, o.type = 7, o.scroll_layer = 2, o.param = 3, o.layer = 2;
    o.x = 9 << 16, o.draw_class = 10;
    free128 = 11;
    obj_free128(&o);
    // The sum was 1 + 1 + 1 + 7 + 2 + 3 + 2 = 17 before the release.
    EXPECT_EQ(o.bank + o.in_use + o.state + o.type + o.scroll_layer + o.param + o.layer, 0);
    EXPECT_EQ(o.x, 9 << 16);
    EXPECT_EQ(o.draw_class, 10);
    EXPECT_EQ(free128, 12);
}

// A pool reset clears a fighter only in part: who it is, its level, its pad words and the link to
// its opponent stay, while position, state and vitality go to 0.
TEST_F(PoolsTest, AFightersSideCharacterAndPadsOutliveAReset) {
    FighterRecord& f = fighters[1];
    f.side = 1, f.character = 9, f.pad_driven = 1, f.level = 17;
    f.pad_held = 0x1000, f.pad_second = 0x2000, f.pad_new = 0x0040, f.rel_held = 0x8000, f.rel_second = 0x4000;
    f.opponent = &fighters[0];
    f.x = 100 << 16, f.y = 40 << 16, f.state = 3, f.sub_state = 2, f.vitality = 144, f.vitality_shown = 100;
    // The animation address is never read through; it only has to be non-null so that the clearing
    // shows.
    f.in_use = 1, f.holding = -1, f.anim = reinterpret_cast<const uint8_t*>(&fighters[0]);
    obj_pools_reset();
    EXPECT_EQ(f.side, 1);
    EXPECT_EQ(f.character, 9);
    EXPECT_EQ(f.pad_driven, 1);
    EXPECT_EQ(f.level, 17);
    EXPECT_EQ(f.pad_held, 0x1000);
    EXPECT_EQ(f.pad_second, 0x2000);
    EXPECT_EQ(f.pad_new, 0x0040);
    EXPECT_EQ(f.rel_held, 0x8000);
    EXPECT_EQ(f.rel_second, 0x4000);
    EXPECT_EQ(f.opponent.get(), &fighters[0]);
    EXPECT_EQ(f.x, 0);
    EXPECT_EQ(f.y, 0);
    EXPECT_EQ(f.state, 0);
    EXPECT_EQ(f.sub_state, 0);
    EXPECT_EQ(f.vitality, 0);
    EXPECT_EQ(f.vitality_shown, 0);
    EXPECT_EQ(f.in_use, 0);
    EXPECT_EQ(f.holding, 0);
    EXPECT_FALSE(f.anim);
}

}  // namespace
}  // namespace galvo
