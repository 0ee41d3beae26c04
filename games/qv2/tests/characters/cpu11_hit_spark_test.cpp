// Character 11's hit spark (effect type 76): one object a computer fighter of
// character 11, made by the module's init; it shows the spark its owner's
// frame names in byte 22 (offset and timing from the module's table, the
// side's palette 1 or 16), nothing for 0 and 255, and frees itself once the
// owner is out of play.
#include <gtest/gtest.h>

#include <cstring>

#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/qv2/program/effects/char11_hit_spark.h"
#include "games/qv2/tests/characters/cpu_fixture.h"

namespace qv2 {
namespace {

using namespace galvo;

class Char11HitSpark : public CpuModuleTest {
protected:
    void SetUp() override {
        CpuModuleTest::SetUp();
        // Kept before the resets below overwrite them, so the pool, its free list, the draw list
        // and the hot state can be put back after the test.
        kept_.keep(effect_pool);
        kept_.keep(effect_free);
        kept_.keep(draw_list8);
        kept_.keep(draw_count8);
        kept_.keep(hot_state());
        obj_pools_reset();
        std::memset(draw_count8, 0, sizeof draw_count8);
    }
    // Matches the owner by record address, so a spark still counts after its record has been given
    // to another character, until the spark frees itself.
    static int sparks_of(const FighterRecord& f) {
        int n = 0;
        for (const EffectObject& e : effect_pool) n += e.in_use && e.type == kChar11SparkType && e.owner.get() == &f;
        return n;
    }
    // Sums the counters, so the test need not know which one the spark raised. They must be zeroed
    // before a case, or earlier draws would count too.
    static int drawn() {
        int n = 0;
        for (uint8_t c : draw_count8) n += c;
        return n;
    }
};

TEST_F(Char11HitSpark, TheInitMakesOneSparkAFighter) {
    EXPECT_EQ(EffectTypeTable.routines[kChar11SparkType], cpu11_hit_effect);
    run_on_disc([&] {
        FighterRecord& f = asked(11, 0, 0, 0, 60);
        // asked() has already run the module's init, as the spark is there before the call below.
        EXPECT_EQ(sparks_of(f), 1);
        hot_state().current_fighter = &f;
        character_module_init();
        EXPECT_EQ(sparks_of(f), 1) << "a second init keeps the one";
        FighterRecord& other = asked(10, 0, 0, 0, 60);  // the same record
        // The record's address is unchanged, so the old spark would still match; it has to run
        // once to see character 10 and free itself.
        effects_run();
        EXPECT_EQ(sparks_of(other), 0) << "character 10 has none: the old spark is gone";
    });
}

TEST_F(Char11HitSpark, TheFramesIndexPlacesItByTheTableAndTheSidesPalette) {
    static FighterFrame frame[1] = {};
    const struct {
        uint8_t index;
        uint8_t side, facing;
        bool shown;
    } rows[] = {{1, 0, 1, true}, {2, 1, 0, true}, {4, 1, 1, true}, {0, 0, 1, false}, {255, 1, 0, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "index " << int(row.index) << " side " << int(row.side));
        // The rows of side 1 share a fighter, and a live spark would be handed back instead of a
        // new one that begins with its start call.
        obj_pools_reset();
        std::memset(draw_count8, 0, sizeof draw_count8);
        FighterRecord& f = fighters[row.side];
        std::memset(static_cast<void*>(&f), 0, sizeof f);
        f.in_use = 1;
        f.character = 11;
        f.side = row.side;
        f.facing = row.facing;
        f.set_x_px(150);
        f.set_y_px(40);
        reinterpret_cast<uint8_t*>(frame)[kChar11SparkByte] = row.index;
        f.anim = reinterpret_cast<const uint8_t*>(frame);
        EffectObject* o = cpu11_hit_effect_for(f);
        ASSERT_NE(o, nullptr);
        // A marker: a row that shows nothing must leave x at 0, while a placed spark lands around
        // 150.
        o->set_x_px(0);
        // The routine takes no argument and works on the current effect.
        hot_state().current_effect = o;
        cpu11_hit_effect();  // its start
        cpu11_hit_effect();
        EXPECT_EQ(drawn(), row.shown ? 1 : 0);
        if (!row.shown) {
            EXPECT_EQ(o->x_px(), 0) << "not placed";
            continue;
        }
        const Char11Spark& s = kChar11SparkTable[row.index];
        // dx is mirrored by facing: a dx of 10 would give 160 for facing 1 and 140 for facing 0.
        EXPECT_EQ(o->x_px(), 150 + (row.facing == 1 ? s.dx : -s.dx));
        EXPECT_EQ(o->y_px(), 40 + s.dy);
        EXPECT_EQ(o->timer, uint16_t(s.frames));
        EXPECT_EQ(o->own_palette, 1);
        EXPECT_EQ(o->palette, row.side == 0 ? 1 : 16);
        // The index stays the same, so this shows that the position is taken again from the owner
        // on a later call, not just when a spark begins.
        f.set_x_px(100);
        cpu11_hit_effect();
        EXPECT_EQ(o->x_px(), 100 + (row.facing == 1 ? s.dx : -s.dx)) << "it follows the owner";
    }
}

TEST_F(Char11HitSpark, ItFreesItselfOnceTheOwnerIsOutOfPlay) {
    FighterRecord& f = fighters[1];
    std::memset(static_cast<void*>(&f), 0, sizeof f);
    f.in_use = 1;
    f.character = 11;
    EffectObject* o = cpu11_hit_effect_for(f);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(cpu11_hit_effect_for(f), o) << "the live one";
    // Each entry breaks one of the three conditions that keep the owner in play.
    const struct {
        const char* what;
        void (*leave)(FighterRecord&);
    } outs[] = {
        {"out of use", [](FighterRecord& r) { r.in_use = 0; }},
        {"a human's", [](FighterRecord& r) { r.pad_driven = 1; }},
        {"another character", [](FighterRecord& r) { r.character = 10; }},
    };
    for (const auto& out : outs) {
        SCOPED_TRACE(out.what);
        // The first row gets the live spark from above; later rows get a new one, as the row
        // before ended with its spark freed.
        o = cpu11_hit_effect_for(f);
        hot_state().current_effect = o;
        cpu11_hit_effect();
        EXPECT_EQ(o->in_use, 1);
        out.leave(f);
        cpu11_hit_effect();
        EXPECT_EQ(o->in_use, 0);
        EXPECT_EQ(sparks_of(f), 0);
        // Restores all three conditions whichever one the row broke, so the next row tests its own
        // alone.
        f.in_use = 1, f.pad_driven = 0, f.character = 11;
    }
}

}  // namespace
}  // namespace qv2
