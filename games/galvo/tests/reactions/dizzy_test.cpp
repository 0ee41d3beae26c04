// Dizziness: its timer and stars, and the mashing of both kinds of fighter.
#include <gtest/gtest.h>

#include "games/galvo/engine/effects/battle_effects.h"
#include "games/galvo/engine/effects/effect_fields.h"
#include "games/galvo/tests/throws/throws_guard.h"

namespace galvo {
namespace {

using DizzyTest = ThrowsGuard;

// Expected timers, indexed by the draw that next_draw() reports just before the call under test,
// so a draw has to lie in 0 to 31.
constexpr uint8_t kDuration[32] = {60,  90,  120, 180, 60,  90,  150, 180, 150, 180, 150, 210, 150, 120, 210, 120,
                                   90,  60,  210, 120, 90,  180, 150, 60,  150, 120, 150, 210, 150, 90,  180, 150};

TEST_F(DizzyTest, CheckStartsTheTimerAndThreeStars) {
    for (uint16_t seed : {5, 451, 33333}) {
        // Noted afresh for each seed, because stars from an earlier seed may still hold their
        // slots; only newly taken slots count as this check's stars.
        bool before[kEffectCount];
        for (int i = 0; i < kEffectCount; ++i) before[i] = effect_pool[i].in_use != 0;
        random_state = seed;
        FighterRecord& f = thrower();
        f.dizzy_pending = 1;
        const int r = next_draw();
        dizzy_check();
        EXPECT_EQ(f.dizzy_timer, kDuration[r]);
        EXPECT_EQ(f.dizzy_pending, 0);
        int stars = 0, heights = 0;
        for (int i = 0; i < kEffectCount; ++i) {
            EffectObject& o = effect_pool[i];
            if (before[i] || !o.in_use) continue;
            EXPECT_EQ(o.type, 35);
            ++stars;
            EXPECT_EQ(o.sub_type, 2);
            EXPECT_EQ(o.owner.get(), &f);
            // A timer of 150 gives variant 1, one of 120 gives 0.
            EXPECT_EQ(effect_fields(&o).variant, kDuration[r] >= 140 ? 1 : 0);
            heights |= 1 << (effect_work<PuffWork>(&o).star / 8);
        }
        EXPECT_EQ(stars, 3);
        EXPECT_EQ(heights, 7);  // 0, 8 and 16
    }
    // Without a pending dizziness nothing starts.
    thrower().dizzy_timer = 0;
    // The last seed's check already cleared dizzy_pending, so only the timer needs resetting
    // before this call.
    dizzy_check();
    EXPECT_EQ(thrower().dizzy_timer, 0);
}

TEST_F(DizzyTest, PadMashing) {
    // The expected mash adds 2 for a new direction to an attack button's share, 2 in edition 2 and
    // 1 in the others: 0x2000 with 0x0004 makes 3 in edition 0 and 4 in edition 2. A direction
    // pressed when the previous buttons held 0x8000 adds nothing.
    const struct {
        uint8_t edition;
        uint16_t pressed, previous;
        uint8_t mash;
    } cases[] = {{2, 0x1000, 0, 2}, {2, 0x0010, 0, 2}, {1, 0x0010, 0, 1}, {0, 0x2000 | 0x0004, 0, 3},
                 {2, 0x2000 | 0x0004, 0, 4}, {2, 0x2000, 0x8000, 0}, {1, 0, 0, 0}};
    FighterRecord& f = thrower();
    f.pad_driven = 1;
    for (const auto& c : cases) {
        f.edition = c.edition;
        f.buttons_new = c.pressed;
        f.buttons_prev = c.previous;
        f.mash = 0;
        dizzy_mash();
        EXPECT_EQ(f.mash, c.mash) << std::hex << c.pressed;
    }
}

TEST_F(DizzyTest, ComputerMashingByLevel) {
    FighterRecord& f = thrower();
    f.pad_driven = 0;
    f.character = 6;  // strength 3
    for (int16_t level : {0, 1, 21}) {
        f.cpu_level = level;
        f.mash = 0;
        // The mash adds up over the 64 calls, so even one mash at these levels would show.
        for (int i = 0; i < 64; ++i) dizzy_mash();
        EXPECT_EQ(f.mash, 0) << level;
    }
    f.cpu_level = 29;
    for (int i = 0; i < 64; ++i) {
        const int r = next_draw();
        f.mash = 0;
        dizzy_mash();
        // The mask has bit 0 and the odd bits set: draws 0, 1 and 3 mash 3, draws 2 and 4 nothing.
        EXPECT_EQ(f.mash, ((0xAAAAAAABu >> r) & 1) ? 3 : 0) << r;
    }
}

}  // namespace
}  // namespace galvo
