// The second family of list-B parts (parent at +112): the arm (type 28), the
// sounding piece (32), the pose overlay (36) and the one-shot effect (40).
#include <gtest/gtest.h>

#include "games/tallowmere/program/objects/motion.h"
#include "games/tallowmere/program/services/object_services.h"
#include "games/tallowmere/tests/parts/parts_fixture.h"

namespace tallowmere_test {
namespace {

using SecondFamily = PartsTest;
using namespace part;

// An arm of the side on a parent at (200, 0, 40), its set-up run, the contact
// test allowed (+102 = 0).
std::pair<uint32_t, uint32_t> arm(uint8_t arm_side) {
    const uint32_t p = PartsTest::parent_at(100, 200, 0, 40);
    const uint32_t o = PartsTest::part_on(28, p, parent2);
    obj_set_b(o, side, arm_side);
    PartsTest::frame_b();
    obj_set_b(o, no_contact, 0);
    return {p, o};
}

TEST_F(SecondFamily, AnArmRidesBesideItsParentBySide) {
    for (uint8_t s : {0, 2}) {
        SCOPED_TRACE(int(s));
        obj_pools_init_all();
        const uint32_t p = parent_at(100, 200, 0, 40);
        obj_set_b(p, obj::anim_signal + 1, 3);
        obj_set_b(p, obj::flip, 32);
        const uint32_t o = part_on(28, p, parent2);
        obj_set_b(o, side, s);
        frame_b();
        EXPECT_EQ(obj_b(o, obj::shadow), 5);
        EXPECT_EQ(obj_b(o, obj::draw_flags), 2);
        const PartOffset off = offset_at(s != 0 ? kOffsetArmB : kOffsetArmA, 4 * 3);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), 200 - off.x);
        EXPECT_EQ(obj_ws(o, obj::y_pixel), off.height);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), s != 0 ? 56 : 24);
    }
}

// Armed, it hurts a player it touches with the attack of row 40; unarmed its
// attack is 0 and it cannot hurt.
TEST_F(SecondFamily, AnArmedArmHurtsWithRowFortyAndAnUnarmedOneCannot) {
    for (bool is_armed : {true, false}) {
        SCOPED_TRACE(is_armed ? "armed" : "unarmed");
        obj_pools_init_all();
        a5_ww(kDifficultyWord, 0);
        auto [p, o] = arm(0);
        const uint32_t player = player_in_play(0, obj_ws(o, obj::x_pixel), obj_ws(o, obj::z_pixel));
        obj_set_w(player, prh::kNoGuard, 1);
        obj_set_w(player, 68, 0);
        obj_set_b(o, armed, is_armed ? 1 : 0);
        obj_set_b(o, obj::sub_state, 2);  // the attack already running
        frame_b();
        const int16_t row40 = kAttackTable[40 * 24];
        if (!is_armed) { EXPECT_EQ(obj_ws(o, obj::attack), 0); }
        EXPECT_EQ(obj_ws(player, obj::vitality), is_armed ? 100 - row40 : 100);
        const auto sparks = of_type(0xF300, 50, 148);
        EXPECT_EQ(sparks.size(), is_armed ? 1u : 0u) << "the contact spark";
        (void)p;
    }
}

// An attack: the animation of +72 / 2 runs; on its frames with a signal a
// list-F type-24 piece falls at vy 256 from height 4; at its end the arm is
// unarmed. With list F full nothing is made and nothing written.
TEST_F(SecondFamily, AnArmsAttackDropsDebrisOnItsSignalledFramesAndDisarms) {
    for (bool full : {false, true}) {
        SCOPED_TRACE(full ? "list F full" : "list F free");
        obj_pools_init_all();
        auto [p, o] = arm(0);
        obj_set_b(o, no_contact, 1);
        obj_set_w(o, attack_number, 4);
        obj_set_b(o, armed, 1);
        if (full)
            for (int i = 0; i < 50; ++i) obj_alloc_f();
        const uint32_t bystander = a5_address(0xE900);
        obj_set_w(bystander, obj::vy, 0x4321);
        int debris = 0, frames = 0;
        while (obj_b(o, armed) != 0 && frames < 60) {
            M68kRegs.A1 = bystander;
            frame_b(), ++frames;
            debris = static_cast<int>(of_type(0xF300, 50, 24).size());
        }
        EXPECT_EQ(obj_b(o, armed), 0);
        EXPECT_EQ(obj_w(o, attack_number), 0);
        EXPECT_EQ(obj_b(o, obj::sub_state), 0);
        EXPECT_EQ(obj_w(bystander, obj::vy), 0x4321);
        if (full) {
            EXPECT_EQ(debris, 0);
        } else {
            EXPECT_GT(debris, 0);
            for (uint32_t d : of_type(0xF300, 50, 24)) {
                EXPECT_EQ(obj_ws(d, obj::vy), 256);
                EXPECT_EQ(obj_ws(d, obj::vx), 0);
                EXPECT_EQ(obj_ws(d, obj::ay), 0);
            }
        }
        (void)p;
    }
}

// The parent's pose 16 sends the arm flying: side 0 in direction 4 mirrored
// (flip 0x20), other sides in direction 28 unmirrored, at motion table 11 of
// set A with vy = vz; off the screen it is gone.
TEST_F(SecondFamily, ThePose16SendsTheArmFlyingBySide) {
    struct Case {
        uint8_t arm_side, flip, direction;
    } cases[] = {{0, 0x20, 4}, {2, 0, 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.arm_side));
        obj_pools_init_all();
        auto [p, o] = arm(c.arm_side);
        obj_set_b(p, obj::anim_signal + 1, 16);
        frame_b();
        EXPECT_EQ(obj_b(o, obj::routine), 4);
        frame_b();
        EXPECT_EQ(obj_b(o, obj::flip), c.flip);
        EXPECT_EQ(obj_b(o, obj::direction), c.direction);
        const MotionEntry e = kMotionSetA[11][c.direction];
        EXPECT_EQ(obj_ws(o, obj::vx), e.first);
        EXPECT_EQ(obj_ws(o, obj::vz), e.second);
        EXPECT_EQ(obj_ws(o, obj::vy), e.second);
        int n = 0;
        while (obj_b(o, obj::active) != 0 && n < 600) frame_b(), ++n;
        EXPECT_EQ(obj_b(o, obj::active), 0);
        EXPECT_EQ(obj_b(o, obj::shadow), 0);
    }
}

// With +96 set the sounding piece reaches the end of its animation in half
// the frames; it sounds code 87 every frame its own pose is non-zero.
TEST_F(SecondFamily, TheSoundingPieceRunsAtDoubleSpeedWithItsByteAndSoundsOnItsPoses) {
    int frames_to_end[2] = {0, 0};
    for (int fast = 0; fast < 2; ++fast) {
        obj_pools_init_all();
        sound_ring_reset();
        const uint32_t p = parent_at(100, 200, 0, 40);
        const uint32_t o = part_on(32, p, parent2);
        obj_set_b(o, double_speed, static_cast<uint8_t>(fast));
        int n = 0, sounding = 0;
        while (obj_b(o, obj::anim_signal) != 0x0C && n < 100) {
            frame_b(), ++n;
            sounding += obj_b(o, obj::anim_signal + 1) != 0;
        }
        frames_to_end[fast] = n;
        EXPECT_EQ(count_of(ring(kSoundRing), 87), sounding);
        EXPECT_GT(sounding, 0);
        const PartOffset off = offset_at(kOffsetSounding, 0x0C);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), 200 + off.x);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), 39);
    }
    EXPECT_EQ(frames_to_end[1], (frames_to_end[0] + 1) / 2) << "two steps a frame";
}

// The overlay of type 36 shows, every frame, the step its table gives for
// the parent's pose.
TEST_F(SecondFamily, TheType36OverlayShowsTheStepOfTheParentsPoseEveryFrame) {
    const uint32_t p = parent_at(100, 200, 0, 40);
    const uint32_t o = part_on(36, p, parent2);
    frame_b();
    for (uint8_t pose : {7, 7, 200}) {
        obj_set_b(p, obj::anim_signal + 1, pose);
        obj_set_b(p, obj::draw_flags, pose);
        frame_b();
        const auto step = static_cast<int8_t>(m68k_read_b(overlay36_step_table() + pose));
        EXPECT_EQ(obj_l(o, obj::frame), m68k_read_l(part_anim_table(kPoseOverlay36) + 8 * step));
        EXPECT_EQ(obj_b(o, obj::draw_flags), pose);
        const PartOffset off = offset_at(kOffsetOverlay36, 4u * pose);
        EXPECT_EQ(obj_ws(o, obj::x_pixel), 200 + off.x);
    }
}

// The one-shot effect is never drawn on the frame its animation ends, and
// is gone on the next; its flip bits come from the table of the parent's
// facing at its own pose.
TEST_F(SecondFamily, TheOneShotIsNotDrawnOnItsLastFrameAndTakesItsFlipBits) {
    for (uint8_t parent_flip : {0, 32}) {
        SCOPED_TRACE(int(parent_flip));
        obj_pools_init_all();
        const uint32_t p = parent_at(100, 200, 0, 40);
        obj_set_b(p, obj::flip, parent_flip);
        obj_set_b(p, obj::palette, 9);
        const uint32_t o = part_on(40, p, parent2);
        int n = 0;
        while (obj_b(o, obj::routine) != 4 && n < 100) {
            frame_b(), ++n;
            if (obj_b(o, obj::routine) == 4) {
                EXPECT_EQ(drawn(3), 0) << "not on the frame it ends";
                break;
            }
            EXPECT_EQ(drawn(3), 1);
            EXPECT_EQ(obj_b(o, obj::palette), 9);
            const uint32_t flips = one_shot_flip_table(parent_flip != 0) + obj_b(o, obj::anim_signal + 1);
            EXPECT_EQ((obj_b(o, obj::flip) & 0x20) != 0, m68k_read_b(flips) != 0);
            EXPECT_EQ((obj_b(o, obj::flip) & 0x40) != 0, m68k_read_b(flips + 1) != 0);
        }
        EXPECT_EQ(obj_b(o, obj::routine), 4);
        frame_b();
        EXPECT_EQ(obj_b(o, obj::active), 0);
    }
}

}  // namespace
}  // namespace tallowmere_test
