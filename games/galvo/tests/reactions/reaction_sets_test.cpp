// The fly, bounce and slide sets of knock-downs and throws.
#include <gtest/gtest.h>

#include "games/galvo/tests/throws/throws_guard.h"

namespace galvo {
namespace {

using ReactionSetsTest = ThrowsGuard;

struct Sets {
    int16_t v[12];  // fly, bounce, slide: x vel, y vel, x accel, y accel
};

// Compares value by value so that a failure names the kind and the slot: 0 to 3 are the fly, 4 to
// 7 the bounce and 8 to 11 the slide. Value 6, for example, is the bounce's x acceleration.
void expect_sets(const FighterRecord& f, const Sets& s, int kind) {
    for (int i = 0; i < 12; ++i) EXPECT_EQ(f.knockdown_sets[i], s.v[i]) << "kind " << kind << " value " << i;
}

// Kinds 1 and 2 differ in the fly's y velocity alone, and 2 and 4 in down_anim alone. Kind 8 is
// kind 4 with its x values negated and down_anim 26.
TEST_F(ReactionSetsTest, KnockdownSetsByKind) {
    const struct {
        uint8_t kind;
        Sets sets;
        int16_t down_anim;
    } cases[] = {
        {1, {{512, 1280, 0, 72, 640, 640, 0, 72, 256, 0, 20, 0}}, 19},
        {2, {{512, 1536, 0, 72, 640, 640, 0, 72, 256, 0, 20, 0}}, 19},
        {4, {{512, 1536, 0, 72, 640, 640, 0, 72, 256, 0, 20, 0}}, 25},
        {8, {{-512, 1536, 0, 72, -640, 640, 0, 72, -256, 0, -20, 0}}, 26},
    };
    FighterRecord& f = thrower();
    for (const auto& c : cases) {
        // Both start off zero so that the checks below show step moved on by one, 2 to 3, and
        // substep cleared.
        f.step = 2;
        f.substep() = 4;
        knockdown_setup(c.kind);
        expect_sets(f, c.sets, c.kind);
        EXPECT_EQ(f.down_anim, c.down_anim);
        EXPECT_EQ(f.step, 3);
        EXPECT_EQ(f.substep(), 0);
        EXPECT_EQ(f.push_list.get()[0], 6);  // the strength-1 list
    }
}

// Kind 5 depends on the character: 7 flies up at 1888 with down_anim 41, where character 0 has
// 1536 and 24. The rows share one fighter, so the 0 expected after kind 4 also shows that
// heavy_landing is cleared by the next set-up.
TEST_F(ReactionSetsTest, ThrownSetsByKind) {
    const struct {
        uint8_t kind, character;
        Sets sets;
        int16_t down_anim;
        uint8_t heavy;
    } cases[] = {
        {0, 0, {{896, 896, 0, 72, 640, 640, 0, 72, 256, 0, 20, 0}}, 24, 0},
        {1, 0, {{512, 1536, 0, 88, 640, 640, 0, 72, 256, 0, 20, 0}}, 27, 0},
        {2, 0, {{1024, 1024, 0, 88, 384, 384, 0, 72, 256, 0, 20, 0}}, 24, 0},
        {3, 0, {{768, 1536, 0, 88, 640, 640, 0, 72, 256, 0, 20, 0}}, 27, 0},
        {4, 0, {{896, -1536, 0, 128, 640, 1024, 0, 72, 256, 0, 20, 0}}, 24, 1},
        {5, 0, {{-512, 1536, 0, 88, -640, 640, 0, 72, -256, 0, -20, 0}}, 24, 0},
        {5, 7, {{-512, 1888, 0, 88, -640, 640, 0, 72, -256, 0, -20, 0}}, 41, 0},
        {6, 0, {{1792, 256, 0, 88, 1408, 384, 0, 72, 384, 0, 20, 0}}, 24, 0},
        {7, 0, {{640, 2176, 0, 88, 640, 640, 0, 72, 256, 0, 20, 0}}, 27, 0},
    };
    FighterRecord& f = thrower();
    for (const auto& c : cases) {
        f.character = c.character;
        thrown_setup(c.kind);
        expect_sets(f, c.sets, c.kind);
        EXPECT_EQ(f.down_anim, c.down_anim) << int(c.kind);
        EXPECT_EQ(f.heavy_landing, c.heavy) << int(c.kind);
    }
}

}  // namespace
}  // namespace galvo
