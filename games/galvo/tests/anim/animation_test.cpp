// Table-format, linked and fighter animations, and the held fighter's place.
#include "games/galvo/engine/anim/animation.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/objects/objects_guard.h"

namespace galvo {
namespace {

using AnimationTest = ObjectsGuard;

// The raw 32-bit form of a pointer, the form in which the fighter tables below hold their links to
// sets, variants, frames and hold entries.
template <typename T>
uint32_t word(const T* p) {
    return console::Ref32<const T>(p).raw();
}

// Frames live in the program's data: the records keep 32-bit addresses.
FighterFrame g_frames[6];
// Each of these names its successor by pointer, so the play order follows the links and not the
// array.
AnimFrameLinked g_linked[3];

// Frame i gets timer 10 + i, attribute i and image 100 + i, so each of the three values tells
// which frame was loaded: frame 3 gives 13, 3 and 103. Tests change single frames (a jump, a hold
// point), so each test that uses them fills them again first.
void frames_fill() {
    for (int i = 0; i < 6; ++i)
        g_frames[i] = FighterFrame{{uint16_t(10 + i), int16_t(i), uint16_t(100 + i), 0}, {}, 0, {}, 0, 0, 0, 0, 0, 0, 0, {}};
}

// Records keep their frame as a byte pointer, hence the cast before a comparison or an assignment.
const uint8_t* frame_at(int i) { return reinterpret_cast<const uint8_t*>(&g_frames[i]); }

// The player functions take no fighter argument and work on hot_state().current_fighter, so this
// has to run before each group of calls. The side is set too, because it picks the row of
// fighter_table.
FighterRecord& run_fighter(int side) {
    FighterRecord& f = fighters[side];
    f.side = uint8_t(side);
    hot_state().current_fighter = &f;
    return f;
}

TEST_F(AnimationTest, TableStepCountsDownThenTakesTheNextOrTheJumpFrame) {
    frames_fill();
    // The jump counts from the jump frame itself: 4 - 3 = frame 1. At 24 bytes a frame that is the
    // 72 bytes named in the case.
    g_frames[4].head.attribute = -1;  // a jump frame: three back
    g_frames[4].head.jump = -3;
    // The timer is lowered first and tested for zero afterwards. 1 becomes 0 and loads, while 0
    // becomes 65535, which is not zero, so the frame stays.
    struct Case {
        const char* what;
        int frame;
        uint16_t timer;
        uint16_t timer_after;
        int frame_after;  // -1: nothing loaded
    } const cases[] = {
        {"counting down", 2, 5, 4, -1},
        {"timer 1 loads the next frame", 2, 1, 13, 3},
        {"a jump frame moves back 72 bytes", 4, 1, 11, 1},
        {"timer 0 wraps to 65535 and loads nothing", 2, 0, 65535, -1},
    };
    for (const Case& c : cases) {
        FighterRecord& f = run_fighter(0);
        f.anim = frame_at(c.frame);
        f.attr = g_frames[c.frame].head.attribute;
        // 7 is outside the images 100 to 105, so an image that was not written can be told from a
        // loaded one.
        f.image = 7;
        f.frame_timer() = c.timer;
        f.timer = 0x1234;  // the fighter's own countdown is another field
        f.new_image = 0;
        player_anim_step();
        EXPECT_EQ(f.frame_timer(), c.timer_after) << c.what;
        EXPECT_EQ(f.timer, 0x1234) << c.what;
        // When nothing is loaded, the frame pointer and the attribute must still be those of the
        // starting frame.
        const int loaded = c.frame_after < 0 ? c.frame : c.frame_after;
        EXPECT_EQ(f.anim.get(), frame_at(loaded)) << c.what;
        EXPECT_EQ(f.new_image, c.frame_after < 0 ? 0 : 1) << c.what;
        EXPECT_EQ(f.image, c.frame_after < 0 ? 7 : 100 + c.frame_after) << c.what;
        EXPECT_EQ(f.attr, g_frames[loaded].head.attribute) << c.what;
    }
}

TEST_F(AnimationTest, AnimationSetsComeFromTheSidesTable) {
    frames_fill();
    // Side 0: animation 2 has variants 0 and 1 at frames 1 and 2; side 1's
    // animation 2 variant 1 is frame 5.
    static uint32_t variants0[2], variants1[2], sets0[3], sets1[3];
    variants0[0] = word(&g_frames[1]), variants0[1] = word(&g_frames[2]);
    variants1[0] = word(&g_frames[4]), variants1[1] = word(&g_frames[5]);
    sets0[2] = word(&variants0[0]);
    sets1[2] = word(&variants1[0]);
    // Word 11 of a side's row leads to its sets, the animation number picks the variants and the
    // variant number picks the frame. On side 1, animation 2 variant 1 goes through sets1[2] and
    // variants1[1] to frame 5.
    hot_state().fighter_table[0].words[11] = word(&sets0[0]);
    hot_state().fighter_table[1].words[11] = word(&sets1[0]);
    // The start by facing takes index xor facing as the variant: 1 xor 0 is variant 1, frame 2 on
    // side 0; 1 xor 1 is variant 0, frame 4 on side 1.
    struct Case {
        const char* what;
        int side;
        void (*start)();
        uint8_t index, facing;
        int frame;
    } const cases[] = {
        {"set 2, 1 on side 0", 0, [] { player_anim_set(2, 1); }, 0, 0, 2},
        {"set 2, 1 on side 1", 1, [] { player_anim_set(2, 1); }, 0, 0, 5},
        {"set0", 0, [] { player_anim_set0(2); }, 1, 1, 1},
        {"by facing: index 1 xor facing 0", 0, [] { player_anim_set_facing(2); }, 1, 0, 2},
        {"by facing: index 1 xor facing 1", 1, [] { player_anim_set_facing(2); }, 1, 1, 4},
    };
    for (const Case& c : cases) {
        FighterRecord& f = run_fighter(c.side);
        // Timer and load flag are cleared so that the values checked below can only come from the
        // start function.
        f.index = c.index, f.facing = c.facing, f.new_image = 0, f.frame_timer() = 0;
        c.start();
        EXPECT_EQ(f.anim.get(), frame_at(c.frame)) << c.what;
        EXPECT_EQ(f.frame_timer(), 10 + c.frame) << c.what;
        EXPECT_EQ(f.image, 100 + c.frame) << c.what;
        EXPECT_EQ(f.attr, c.frame) << c.what;
        EXPECT_EQ(f.new_image, 1) << c.what;
    }
}

TEST_F(AnimationTest, LinkedFramesLoadAndPointAtTheFollowingFrame) {
    g_linked[0] = {3, 0, 200, {}, &g_linked[1]};
    g_linked[1] = {1, -2, 201, {}, &g_linked[2]};
    g_linked[2] = {2, 5, 202, {}, &g_linked[1]};  // loops back to frame 1
    // The object is static and would keep the values of an earlier run of the test, so it is
    // cleared before use.
    static EffectObject o;
    o = EffectObject{};
    obj_anim_set(&g_linked[0], &o);
    EXPECT_EQ(o.timer, 3);
    EXPECT_EQ(o.image, 200);
    EXPECT_EQ(o.new_image, 1);
    // Unlike the fighter's table frames, a linked animation leaves the pointer on the frame to
    // load next, not on the one showing.
    EXPECT_EQ(o.anim.get(), reinterpret_cast<const uint8_t*>(&g_linked[1]));
    // Frame 0 has timer 3: steps 0 and 1 bring it to 1 and step 2 loads frame 1. That has timer 1,
    // so step 3 already loads frame 2, which lasts two steps; step 5 then follows the link back to
    // frame 1.
    const int images[] = {200, 200, 201, 202, 202, 201, 202};
    const int attrs[] = {0, 0, -2, 5, 5, -2, 5};
    const int loads[] = {0, 0, 1, 1, 0, 1, 1};
    for (int s = 0; s < 7; ++s) {
        o.new_image = 0;
        obj_anim_step(&o);
        EXPECT_EQ(o.image, images[s]) << "step " << s;
        EXPECT_EQ(o.attr, attrs[s]) << "step " << s;
        EXPECT_EQ(o.new_image, loads[s]) << "step " << s;
    }
    // The index picks the frame to load, here the third, and the pointer moves on to that frame's
    // own link.
    obj_anim_set_index(g_linked, 2, &o);
    EXPECT_EQ(o.image, 202);
    EXPECT_EQ(o.timer, 2);
    EXPECT_EQ(o.anim.get(), reinterpret_cast<const uint8_t*>(&g_linked[1]));
}

TEST_F(AnimationTest, TheHeldFighterGoesToTheHoldersHoldPoint) {
    frames_fill();
    // The hold point is an index into the hold entries, so this frame uses holds[1].
    g_frames[0].hold_point = 1;  // the holder's current frame
    static HoldEntry holds[2];
    static uint32_t by_character[4], variants[3], sets[32];
    variants[2] = word(&g_frames[3]);
    sets[31] = word(&variants[0]);
    // Hold entries come from the holder's side (word 10), by the held fighter's character. The
    // pose comes from the held fighter's own side (word 11), with animation 31 and the variant
    // named in the entry.
    by_character[3] = word(&holds[0]);
    // Facing 0 adds dx, 200 + 30 = 230, and facing 1 subtracts it, 200 - 30 = 170; dy is added
    // either way, 60 + 12 = 72. The held fighter takes the holder's facing, reversed by flag bit
    // 0.
    struct Case {
        const char* what;
        uint8_t holder_facing;
        uint16_t flags;
        int held_x;
        uint8_t held_facing;
        uint8_t order;
    } const cases[] = {
        // Holder at (200, 60), entry dx 30, dy 12; the held fighter is side 1.
        {"holder faces left", 0, 0x0000, 230, 0, 0},
        {"holder faces right", 1, 0x0000, 170, 1, 0},
        {"flag bit 0 flips the facing", 1, 0x0001, 170, 0, 0},
        {"flag bit 7 sets the fighter order", 0, 0x0080, 230, 0, 1},
    };
    for (const Case& c : cases) {
        holds[1] = {30, 12, c.flags, 2};
        FighterRecord& holder = fighters[0];
        FighterRecord& held = run_fighter(1);
        holder.side = 0;
        held.character = 3;
        held.opponent = &holder;
        holder.x = int32_t((200u << 16) | 0x1111);
        holder.y = 60 << 16;
        holder.facing = c.holder_facing;
        holder.anim = frame_at(0);
        // The low halves differ from the holder's, so copying a whole 32-bit position would show
        // in the checks below.
        held.x = int32_t((10u << 16) | 0xABCD);
        held.y = int32_t((40u << 16) | 0x0123);
        hot_state().fighter_table[0].words[10] = word(&by_character[0]);
        hot_state().fighter_table[1].words[11] = word(&sets[0]);
        // 9 is neither of the two expected values, so both 0 and 1 prove that the order was
        // written.
        fighter_order = 9;
        player_follow_holder();
        EXPECT_EQ(held.x >> 16, c.held_x) << c.what;
        EXPECT_EQ(held.x & 0xFFFF, 0xABCD) << c.what;  // only the pixel halves
        EXPECT_EQ(held.y >> 16, 72) << c.what;
        EXPECT_EQ(held.y & 0xFFFF, 0x0123) << c.what;
        EXPECT_EQ(held.facing, c.held_facing) << c.what;
        EXPECT_EQ(fighter_order, c.order) << c.what;
        EXPECT_EQ(held.anim.get(), frame_at(3)) << c.what;  // animation 31, variant 2
    }
    // Without hold points for it, the held fighter stays where it is, with
    // its frame: a holder side without the table, a held character without
    // an entry, a character past the twelve.
    FighterRecord& held = run_fighter(1);
    // Each case breaks the lookup at another link: a zero table word, a zero entry for character
    // 2, and a character for which by_character, with its four words, has no place to read.
    const struct {
        const char* what;
        uint32_t table;
        uint8_t character;
    } missing[] = {{"no table", 0, 3}, {"no entry", word(&by_character[0]), 2}, {"character 12", word(&by_character[0]), 12}};
    for (const auto& m : missing) {
        hot_state().fighter_table[0].words[10] = m.table;
        held.character = m.character;
        // Frame 5 is not the hold pose, frame 3, so starting the animation without a hold point
        // would be noticed.
        held.x = 10 << 16, held.y = 40 << 16, held.facing = 1, held.anim = frame_at(5);
        player_follow_holder();
        EXPECT_EQ(held.x, 10 << 16) << m.what;
        EXPECT_EQ(held.y, 40 << 16) << m.what;
        EXPECT_EQ(held.facing, 1) << m.what;
        EXPECT_EQ(held.anim.get(), frame_at(5)) << m.what;
    }
}

}  // namespace
}  // namespace galvo
