// The attached effects: the level mark following its parent's level, the
// overlay's place and end, the drip's fall and blink, the afterimages'
// lives, the level-up effect's wait, vitality and rise, and the fixed
// overlay that lives as long as its parent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/tallowmere/data/particle_data.h"
#include "games/tallowmere/program/machine/m68k_machine.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/particles/attached.h"
#include "games/tallowmere/tests/particles/particles_fixture.h"

namespace tallowmere {
namespace {

class Attached : public ParticlesTest {
protected:
    void SetUp() override {
        ParticlesTest::SetUp();
        std::memcpy(masks_, M68kIo.priority_masks, sizeof masks_);
    }
    void TearDown() override {
        std::memcpy(M68kIo.priority_masks, masks_, sizeof masks_);
        ParticlesTest::TearDown();
    }
    // A parent in list A's first slot, outside the runner's reach (the test
    // runs list F only).
    static uint32_t parent() {
        const uint32_t p = a5_address(kListASlots);
        obj_set_b(p, obj::active, 1);
        obj_set_w(p, obj::x_pixel, 120);
        obj_set_w(p, obj::y_pixel, 10);
        obj_set_w(p, obj::z_pixel, 90);
        return p;
    }
    // The four tile-group masks the scroll layers are drawn with.
    static std::vector<uint16_t> masks() {
        return std::vector<uint16_t>(M68kIo.priority_masks, M68kIo.priority_masks + 4);
    }
    static void masks_set(uint16_t v) {
        for (uint16_t& m : M68kIo.priority_masks) m = v;
    }

private:
    uint16_t masks_[4];
};

// The mark follows its parent (Z one less) and shows sub-state 0 for level
// 1, 2 for higher levels and hides (alive) at level 0; a negative level or
// an inactive parent frees it the same frame.
TEST_F(Attached, LevelMarkFollowsItsParentsLevel) {
    const uint32_t p = parent();
    const uint32_t o = make(88);
    obj_set_l(o, attach::parent, p);
    obj_set_b(p, attach::level, 1);
    frame();  // set-up
    struct Step {
        int8_t level;
        uint8_t sub;
        bool shown;
    } steps[] = {{1, 0, true}, {1, 0, true}, {3, 2, true}, {2, 2, true}, {1, 0, true}, {0, 4, true},
                 {0, 4, false}, {2, 2, false}, {2, 2, true}, {5, 2, true}, {0, 4, true}, {1, 0, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "level " << int{s.level} << " to sub-state " << int{s.sub});
        obj_set_b(p, attach::level, static_cast<uint8_t>(s.level));
        obj_set_w(p, obj::x_pixel, obj_w(p, obj::x_pixel) + 1u);
        frame();
        EXPECT_EQ(obj_b(o, obj::sub_state), s.sub);
        EXPECT_EQ(drawn_on(3, o), s.shown);
        if (s.shown) {
            EXPECT_EQ(obj_w(o, obj::x_pixel), obj_w(p, obj::x_pixel));
            EXPECT_EQ(obj_w(o, obj::z_pixel), 89);
        }
    }
    for (bool negative : {true, false}) {
        pools_init();
        const uint32_t m = make(88);
        obj_set_l(m, attach::parent, p);
        obj_set_b(p, obj::active, 1);
        obj_set_b(p, attach::level, 1);
        frames(2);
        ASSERT_TRUE(alive(m));
        if (negative) {
            obj_set_b(p, attach::level, 0xFE);
        } else {
            obj_set_b(p, obj::active, 0);
        }
        frame();
        EXPECT_FALSE(alive(m)) << (negative ? "negative level" : "parent gone");
    }
}

// The overlay sits at Z = parent Z + parent Y + 72 and X + 3 (parent's +112
// = 6), + 6 (flip 0) or + 0, drawn through list 4; a parent in routine 4
// with +6 set ends it on the next frame.
TEST_F(Attached, OverlayFollowsItsParentUntilItsEnd) {
    struct Case {
        uint8_t byte112, flip;
        int dx;
    } cases[] = {{6, 0, 3}, {6, 0x20, 3}, {0, 0, 6}, {0, 0x20, 0}};
    for (const Case& c : cases) {
        pools_init();
        const uint32_t p = parent();
        obj_set_b(p, 112, c.byte112);
        obj_set_b(p, obj::flip, c.flip);
        obj_set_b(p, obj::routine, 2);
        const uint32_t o = make(132);
        obj_set_l(o, attach::parent, p);
        frame();
        EXPECT_EQ(obj_w(o, obj::x_pixel), 120 + c.dx);
        EXPECT_EQ(obj_w(o, obj::z_pixel), 90 + 10 + 72);
        EXPECT_TRUE(drawn_on(4, o));
    }
    const uint32_t p = a5_address(kListASlots);
    const uint32_t o = make(132);
    obj_set_l(o, attach::parent, p);
    frame();
    obj_set_b(p, obj::routine, 4);
    frame();
    EXPECT_TRUE(alive(o)) << "routine 4 alone keeps it";
    obj_set_b(p, obj::sub_state2, 2);
    frame();
    EXPECT_TRUE(alive(o));
    EXPECT_FALSE(drawn(o));
    frame();
    EXPECT_FALSE(alive(o));
}

// A drip starts at its offset from the parent, falls for 48 + 4 x (random
// & 7) frames (48 to 76), then blinks two frames on, two off, for 30 frames
// and is freed.
TEST_F(Attached, DripFallsThenBlinks) {
    struct Case {
        uint8_t index;
        uint16_t random;
        int dx, y0, fall;
    } cases[] = {{0, 0x0000, -32, 264, 48}, {12, 0x0007, 2, 260, 76}, {24, 0x1233, 28, 256, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << int{c.index});
        pools_init();
        const uint32_t p = parent();
        a5_ww(kRandom1C, c.random);
        const uint32_t o = make(136, c.index);
        obj_set_l(o, attach::parent, p);
        frame();
        EXPECT_EQ(obj_ws(o, obj::x_pixel), 120 + c.dx);
        EXPECT_EQ(obj_ws(o, obj::y_pixel), c.y0);
        frames(c.fall - 1);
        EXPECT_EQ(obj_b(o, obj::routine), 2);
        EXPECT_EQ(obj_l(o, obj::y), static_cast<uint32_t>((c.y0 << 16) - (c.fall - 1) * 320 * 256));
        frame();
        EXPECT_EQ(obj_b(o, obj::routine), 4);
        for (int left = 29; left >= 0; --left) {
            frame();
            EXPECT_EQ(drawn_on(0, o), (left & 2) == 0) << left;
        }
        EXPECT_EQ(obj_b(o, obj::routine), 6);
        frame();
        EXPECT_FALSE(alive(o));
    }
}

// The afterimage by direction takes its parent's direction and flip and
// lives 8 run frames, drawn when (frame count + D7) is odd; those by frame
// live 12, drawn when (+96 + D7) is even, in the parent's +49 sequence of
// animation A (220), B or C (224, by the parent's +108).
TEST_F(Attached, AfterimagesLiveTheirCount) {
    struct Case {
        uint16_t type;
        uint8_t byte108;
        ParticleAnim table;
        int seq, life;
    } cases[] = {{156, 0, ParticleAnim::by_direction, 9, 8},
                 {220, 0, ParticleAnim::by_frame_a, 3, 12},
                 {224, 0, ParticleAnim::by_frame_b, 3, 12},
                 {224, 1, ParticleAnim::by_frame_c, 3, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " +108 " << int{c.byte108});
        pools_init();
        const uint32_t p = parent();
        obj_set_b(p, obj::direction, 9);
        obj_set_b(p, obj::flip, 0x20);
        obj_set_w(p, obj::anim_signal, 0x0300);
        obj_set_b(p, 108, c.byte108);
        const uint32_t o = make(c.type);
        obj_set_l(o, c.type == 156 ? attach::parent_124 : attach::parent_92, p);
        const int32_t d7 = 49 - static_cast<int32_t>((o - a5_address(kListFSlots)) / 128);
        frame();
        EXPECT_EQ(obj_l(o, obj::anim_pos), particle_anim(c.table) + 8u * c.seq);
        if (c.type == 156) {
            EXPECT_EQ(obj_b(o, obj::direction), 9);
            EXPECT_EQ(obj_b(o, obj::flip), 0x20);
        }
        for (int f = 1; f < c.life; ++f) {
            const bool odd = ((a5_rw(kModeFrames) + d7) & 1) != 0;
            frame();
            ASSERT_EQ(obj_b(o, obj::routine), 2) << f;
            EXPECT_EQ(drawn(o), c.type == 156 ? odd : ((c.life - f + d7) & 1) == 0) << f;
        }
        frame();
        EXPECT_EQ(obj_b(o, obj::routine), 4);
        frames(c.type == 156 ? 2 : 1);
        EXPECT_FALSE(alive(o));
    }
}

// The level-up effect gives its player 8 vitality at its set-up (not above
// the maximum); it waits while the orb byte is set and while the player is
// not in play below sub-mode 8; then it puts the player into mode 0, sub-mode
// 8, rises 2 pixels a frame from the player's place and ends with its
// animation.
TEST_F(Attached, LevelUpWaitsForItsPlayerThenRises) {
    const uint32_t player = a5_address(kPlayerRecord1 + kPlayerRecordBytes);
    obj_set_b(player, obj::active, 1);
    obj_set_w(player, obj::vitality, 20);
    obj_set_w(player, 70, 25);
    obj_set_b(player, 4, 4);  // hurt
    obj_set_b(player, 5, 0);
    obj_set_w(player, obj::x_pixel, 140);
    obj_set_w(player, obj::y_pixel, 0);
    obj_set_w(player, obj::z_pixel, 80);
    a5_wb(kFreezeByte, 1);
    const uint32_t o = make(184);
    obj_set_l(o, attach::parent, kPlayerRecord1 + kPlayerRecordBytes);
    frame();
    EXPECT_EQ(obj_w(player, obj::vitality), 25);
    obj_set_b(player, 4, 2);
    frames(5);
    EXPECT_EQ(obj_b(o, obj::sub_state), 0) << "the orb's spell runs";
    a5_wb(kFreezeByte, 0);
    obj_set_b(player, 5, 8);
    frames(5);
    EXPECT_EQ(obj_b(o, obj::sub_state), 0) << "sub-mode 8 is not below 8";
    obj_set_b(player, 5, 4);
    frame();
    EXPECT_EQ(obj_b(o, obj::sub_state), 2);
    EXPECT_EQ(obj_b(player, 4), 0);
    EXPECT_EQ(obj_b(player, 5), 8);
    EXPECT_EQ(obj_w(o, obj::z_pixel), 79);
    const int steps = 1 + particle_anim_group(ParticleAnim::levelup) * particle_anim_ticks(ParticleAnim::levelup);
    for (int f = 1; f < steps; ++f) {
        frame();
        EXPECT_EQ(obj_l(o, obj::y), static_cast<uint32_t>(f * 512 * 256)) << f;
        EXPECT_TRUE(drawn_on(0, o));
    }
    frame();
    EXPECT_FALSE(alive(o));
    // A player who has left ends it.
    pools_init();
    obj_set_b(player, obj::active, 0);
    const uint32_t gone = make(184);
    obj_set_l(gone, attach::parent, kPlayerRecord1);
    frame();
    EXPECT_FALSE(alive(gone));
}

// The fixed overlay: for a parent already gone it frees itself at once,
// leaving the layer groups alone; otherwise it lowers the parent's +92 (not
// below 0), loads group entry 0, sits at (576, 16, 64) while the parent
// lives, and loads entry 14 and goes when it is gone.
TEST_F(Attached, FixedOverlayLivesAsLongAsItsParent) {
    // The masks of entries 0 and 14 of the tile groups' table.
    const std::vector<uint16_t> kUntouched(4, 0x5555), kEntry0 = {0, 0, 0, 0}, kEntry14 = {0, 0x003F, 0x1F00, 0x000F};
    masks_set(0x5555);
    const uint32_t o = make(188);
    frame();
    EXPECT_FALSE(alive(o)) << "no parent";
    const uint32_t p = a5_address(kListASlots);
    obj_set_b(p, obj::active, 0);
    const uint32_t gone = make(188);
    obj_set_l(gone, attach::parent_88, p);
    frame();
    EXPECT_FALSE(alive(gone));
    EXPECT_EQ(masks(), kUntouched);
    for (uint16_t count : {3, 0}) {
        pools_init();
        masks_set(0x5555);
        parent();
        obj_set_w(p, 92, count);
        const uint32_t f = make(188);
        obj_set_l(f, attach::parent_88, p);
        frame();
        EXPECT_EQ(obj_w(p, 92), count != 0 ? count - 1 : 0);
        EXPECT_EQ(masks(), kEntry0);
        EXPECT_EQ(obj_w(f, obj::x_pixel), 576);
        EXPECT_EQ(obj_w(f, obj::y_pixel), 16);
        EXPECT_EQ(obj_w(f, obj::z_pixel), 64);
        frames(3);
        EXPECT_TRUE(alive(f));
        obj_set_b(p, obj::active, 0);
        frame();
        EXPECT_FALSE(alive(f));
        EXPECT_EQ(masks(), kEntry14);
    }
}

}  // namespace
}  // namespace tallowmere
