// The jump start: velocities by character, direction and rules edition,
// mirrored for facing 1, and the jump animation's variant.
#include "games/galvo/engine/vitality/jumps.h"

#include <gtest/gtest.h>

#include "games/galvo/engine/states/basic_states.h"
#include "games/galvo/tests/hits/hits_guard.h"

namespace galvo {
namespace {

// Checks the velocities, direction and animation that player_start_jump gives the current fighter.
// The fixture makes fighters[1] current and points word 11 of its fighter table at a small chain
// of its own: set 4 leads to four variants, each a separate frame buffer, so the chosen variant
// shows in the address left in anim. One test takes the direction from cpu_jump_kind, the other
// from the pad buttons and the last direction. The table entry is put back afterwards.
class Jumps : public HitsGuard {
protected:
    void SetUp() override {
        HitsGuard::SetUp();
        // The copy must come before word 11 is overwritten below, or TearDown would put back the
        // test's own pointers.
        keep_table_ = hot_state().fighter_table[1];
        for (int v = 0; v < 4; ++v) variants_[v] = console::Ref32<uint8_t>(jump_frames_[v]).raw();
        sets_[4] = console::Ref32<uint32_t>(variants_).raw();
        hot_state().fighter_table[1].words[11] = console::Ref32<uint32_t>(sets_).raw();
        hot_state().current_fighter = &f;
    }
    void TearDown() override {
        hot_state().fighter_table[1] = keep_table_;
        HitsGuard::TearDown();
    }
    FighterRecord& f = fighters[1];
    static inline uint8_t jump_frames_[4][24];
    static inline uint32_t variants_[4];
    static inline uint32_t sets_[5];
    FighterTable keep_table_{};
};

TEST_F(Jumps, VelocitiesComeByCharacterDirectionAndRules) {
    struct Case {
        const char* what;
        uint8_t character, rules, facing, cpu_kind;
        // With facing 0, forward is negative x. Facing 1 flips the sign of both vx and ax and
        // leaves vy and ay alone: character 0 forward goes from -896, -5 to 896, 5.
        int16_t vx, ax, vy, ay;
        int variant;
    } const cases[] = {
        {"character 0 forward", 0, 2, 0, 0, -896, -5, 1792, 80, 0},
        {"character 0 backward: faster", 0, 2, 0, 1, 1024, 5, 1856, 80, 1},
        {"character 0 straight up", 0, 2, 0, 2, 0, 0, 1824, 80, 2},
        {"neither direction: straight up", 0, 2, 0, 3, 0, 0, 1824, 80, 3},
        {"facing 1 mirrors x: the computer's kind 1 is still backward", 0, 2, 1, 1, -1024, -5, 1856, 80, 1},
        {"facing 1, kind 0: forward", 0, 2, 1, 0, 896, 5, 1792, 80, 0},
        {"character 0 under QZ3: gravity 72", 0, 0, 0, 0, -896, -5, 1792, 72, 0},
        {"character 4 under QZ3: gravity 72", 4, 0, 0, 2, 0, 0, 1824, 72, 2},
        {"character 4 under WEXA: 80", 4, 1, 0, 2, 0, 0, 1824, 80, 2},
        {"character 1 is the same under QZ3", 1, 0, 0, 1, 864, 5, 1696, 76, 1},
        {"character 11 backward", 11, 2, 0, 1, 1408, 16, 3136, 176, 1},
        {"character 2 up", 2, 1, 0, 2, 0, 0, 2848, 144, 2},
        {"character 7 forward", 7, 2, 0, 0, -576, -5, 1536, 48, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.pad_driven = 0;
        f.character = c.character, f.rules_edition() = c.rules, f.facing = c.facing;
        f.cpu_jump_kind = c.cpu_kind;
        // Start values that differ from the expected 2, 0 and 0, so the checks see whether the
        // jump start wrote all three.
        f.action() = 0, f.step = 3, f.substep() = 3;
        player_start_jump();
        EXPECT_EQ(f.action(), 2);
        EXPECT_EQ(f.step, 0);
        EXPECT_EQ(f.substep(), 0);
        EXPECT_EQ(f.vx, c.vx);
        EXPECT_EQ(f.ax, c.ax);
        EXPECT_EQ(f.vy, c.vy);
        EXPECT_EQ(f.ay, c.ay);
        EXPECT_EQ(f.anim.get(), jump_frames_[c.variant]);
    }
}

TEST_F(Jumps, APadDrivenFighterTakesItsDirectionFromThePad) {
    // Facing 0 (left): right held is backward, left forward; neither keeps
    // the last direction with bit 1 set, straight up. The computer's jump
    // kind (straight up) is not looked at.
    struct Case {
        const char* what;
        uint16_t buttons;
        // Rows with one side held start from the opposite direction, so the result can't be the
        // old value. With up alone, 1 becomes 3 and 0 becomes 2, which also picks variant 3 or 2.
        uint8_t dir_before, dir_after;
        int16_t vx, vy;
        int variant;
    } const cases[] = {
        {"right held: backward", kButtonRight, 0, 1, 1024, 1856, 1},
        {"left held: forward", kButtonLeft, 1, 0, -896, 1792, 0},
        {"both held: right wins", kButtonRight | kButtonLeft, 0, 1, 1024, 1856, 1},
        {"up alone after right: straight up", kButtonUp, 1, 3, 0, 1824, 3},
        {"up alone after left: straight up", kButtonUp, 0, 2, 0, 1824, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.pad_driven = 1, f.character = 0, f.rules_edition() = 2, f.facing = 0;
        // Kind 2 would give vx 0 and vy 1824, so the rows with left or right held fail if it is
        // read.
        f.cpu_jump_kind = 2, f.buttons = c.buttons, f.dir_input() = c.dir_before;
        player_start_jump();
        EXPECT_EQ(f.dir_input(), c.dir_after);
        EXPECT_EQ(f.vx, c.vx);
        EXPECT_EQ(f.vy, c.vy);
        EXPECT_EQ(f.anim.get(), jump_frames_[c.variant]);
    }
}

}  // namespace
}  // namespace galvo
