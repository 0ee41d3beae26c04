// The palette flash objects: the streak flash's flight, afterimages and
// flash, the afterimage's fade, the glow and the pulse, the palettes they
// write from the palette sequences and the attract wait byte they clear.
#include <gtest/gtest.h>

#include "games/tallowmere/data/particle_data.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/particles/palette_flash.h"
#include "games/tallowmere/tests/particles/particles_fixture.h"

namespace tallowmere {
namespace {

using PaletteFlash = ParticlesTest;

// Palette n holds palette p of `which`.
bool holds(int n, PaletteSequence which, int p) {
    const uint16_t* from = palette_sequence(which) + 16 * p;
    for (uint32_t i = 0; i < 16; ++i)
        if (m68k_read_w(palette_address(n) + 2 * i) != from[i]) return false;
    return true;
}

int afterimages() {
    int n = 0;
    for (int i = 0; i < 50; ++i) {
        const uint32_t o = a5_address(kListFSlots) + 128u * i;
        n += obj_b(o, obj::active) != 0 && obj_w(o, obj::type) == 84 ? 1 : 0;
    }
    return n;
}

// Each start entry places the flash and gives its speeds; it flies 18
// frames, making an afterimage on every even frame word, then flashes: sound
// 24, the wait byte cleared, palette 15 in its own palette, and palette 15
// and 84 stepped every 3 frames.
TEST_F(PaletteFlash, StreakFlashFliesEighteenFramesThenFlashes) {
    struct Start {
        uint8_t entry;
        int x, z, vx, vz;
    } starts[] = {{0, 336, -64, -3072, 3072}, {1, 250, -64, -1280, 3072}, {2, 145, -75, 960, 3008},
                  {3, 60, -80, 3072, 3072}};
    for (const Start& s : starts) {
        SCOPED_TRACE(testing::Message() << "entry " << int{s.entry});
        pools_init();
        sound_ring_reset();
        a5_ww(kFrameCounter, 0);
        a5_wb(flash::kWaitByte, 1);
        const uint32_t o = make(12, s.entry, 0, 9, 0);
        frame();  // set-up
        EXPECT_EQ(obj_ws(o, obj::x_pixel), s.x);
        EXPECT_EQ(obj_ws(o, obj::y_pixel), 0);
        EXPECT_EQ(obj_ws(o, obj::z_pixel), s.z);
        EXPECT_FALSE(drawn(o));
        for (int f = 1; f <= 17; ++f) {
            frame();
            EXPECT_EQ(a5_b(flash::kWaitByte), 1) << "flight frame " << f;
            EXPECT_TRUE(drawn_on(3, o));
        }
        EXPECT_EQ(obj_l(o, obj::x), static_cast<uint32_t>((s.x << 16) + 17 * s.vx * 256));
        EXPECT_EQ(obj_l(o, obj::z), static_cast<uint32_t>((s.z << 16) + 17 * s.vz * 256));
        frame();  // the 18th
        EXPECT_EQ(a5_b(flash::kWaitByte), 0);
        EXPECT_EQ(sounds(), std::vector<uint16_t>{24});
        EXPECT_EQ(obj_b(o, obj::palette), 15);
        EXPECT_EQ(obj_b(o, obj::draw_flags), 1);
        // Flight frames ran on frame words 1 to 18: nine even ones; each
        // afterimage lives 18 frames, so none has gone yet.
        EXPECT_EQ(afterimages(), 9);
        frames(2);
        EXPECT_FALSE(holds(15, PaletteSequence::flash, 0));
        frame();
        EXPECT_TRUE(holds(15, PaletteSequence::flash, 0));
        EXPECT_TRUE(holds(84, PaletteSequence::background, 0));
        frames(3);
        EXPECT_TRUE(holds(15, PaletteSequence::flash, 1));
        EXPECT_TRUE(holds(84, PaletteSequence::background, 1));
    }
}

// The flash sequence (7 palettes) steps the background sequence 7 times:
// its first four palettes once, then its fifth for as long as it is
// stepped. At the flash sequence's end the object stays, drawn, with its
// palette no longer animated.
TEST_F(PaletteFlash, BackgroundSequenceRepeatsItsFifthPalette) {
    const uint32_t o = make(12, 0);
    frames(1 + 18);
    const int want_background[] = {0, 1, 2, 3, 4, 4, 4};
    for (int step = 0; step < 7; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        frames(3);
        EXPECT_TRUE(holds(15, PaletteSequence::flash, step));
        EXPECT_TRUE(holds(84, PaletteSequence::background, want_background[step]));
    }
    EXPECT_EQ(obj_b(o, obj::sub_state), 4);
    EXPECT_EQ(obj_b(o, obj::draw_flags), 0);
    frames(30);
    EXPECT_TRUE(alive(o));
    EXPECT_TRUE(drawn_on(3, o));
    EXPECT_TRUE(holds(15, PaletteSequence::flash, 6));
}

// An afterimage takes its parent's place and sequence, steps its palette
// from 5 up by one every 3 frames counting its set-up frame, is not drawn on
// the frame the palette would reach 11 and is freed on the next.
TEST_F(PaletteFlash, AfterimageFadesThroughPalettesFiveToTen) {
    const uint32_t parent = make(12, 2, 77, 5, 33);
    const uint32_t o = make(84);
    obj_set_l(o, flash::parent, parent);
    obj_set_b(parent, obj::routine, 8);  // our own parent: kept out of the run
    obj_set_b(parent, obj::active, 0);
    for (int f = 1; f <= 17; ++f) {
        frame();
        SCOPED_TRACE(testing::Message() << "frame " << f);
        EXPECT_EQ(obj_b(o, obj::palette), 5 + f / 3);
        EXPECT_TRUE(drawn_on(4, o));
    }
    EXPECT_EQ(obj_w(o, obj::x_pixel), 77);
    EXPECT_EQ(obj_w(o, obj::y_pixel), 5);
    EXPECT_EQ(obj_w(o, obj::z_pixel), 33);
    frame();
    EXPECT_TRUE(alive(o));
    EXPECT_FALSE(drawn(o));
    frame();
    EXPECT_FALSE(alive(o));
    EXPECT_EQ(list_f_free(), 49) << "only the parent's slot is taken";
}

// The glow runs palette 16 through the glow sequence (4 palettes, every 8th
// frame from its third frame on); for parameter 0 palette 84 too, and at its
// end the wait byte is cleared. A glow of another parameter leaves palette
// 84 and the wait byte alone. It stays, drawn through list 0.
TEST_F(PaletteFlash, GlowStepsEveryEighthFrameAndOnlyParameterZeroTouchesTheBackground) {
    for (uint8_t parameter : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "parameter " << int{parameter});
        pools_init();
        std::memset(M68kWorkRam + kImagePalette, 0, kPaletteBytes);
        a5_wb(flash::kWaitByte, 1);
        const uint32_t o = make(164, parameter);
        frames(4);  // set-up, start, two frames of the first wait
        EXPECT_FALSE(holds(16, PaletteSequence::glow, 0));
        for (int step = 0; step < 4; ++step) {
            frames(step == 0 ? 1 : 8);
            EXPECT_TRUE(holds(16, PaletteSequence::glow, step)) << step;
            EXPECT_EQ(holds(84, PaletteSequence::background, step), parameter == 0) << step;
            EXPECT_EQ(a5_b(flash::kWaitByte), parameter == 0 && step == 3 ? 0 : 1) << step;
        }
        EXPECT_EQ(obj_b(o, obj::draw_flags), 0);
        EXPECT_EQ(obj_b(o, obj::palette), 16);
        frames(40);
        EXPECT_TRUE(alive(o));
        EXPECT_TRUE(drawn_on(0, o));
        EXPECT_TRUE(holds(16, PaletteSequence::glow, 3));
    }
}

// The pulse runs palette 17 and 84 through the pulse sequence (the same
// timing as the glow), clears the wait byte at its end, and 30 frames later
// starts cycling palette 84 through the cycle sequence every 8th frame, for
// ever.
TEST_F(PaletteFlash, PulseThenCyclesPalette84) {
    a5_wb(flash::kWaitByte, 1);
    const uint32_t o = make(168);
    frames(5 + 3 * 8);
    EXPECT_TRUE(holds(17, PaletteSequence::pulse, 3));
    EXPECT_TRUE(holds(84, PaletteSequence::background, 3));
    EXPECT_EQ(a5_b(flash::kWaitByte), 0);
    EXPECT_EQ(obj_b(o, obj::draw_flags), 0);
    frames(29);
    EXPECT_TRUE(holds(84, PaletteSequence::background, 3));
    const int want_cycle[] = {0, 1, 2, 0, 1, 2, 0};
    for (int step = 0; step < 7; ++step) {
        frames(step == 0 ? 1 : 8);
        EXPECT_TRUE(holds(84, PaletteSequence::cycle, want_cycle[step])) << step;
    }
    EXPECT_TRUE(drawn_on(3, o));
}

// Routine 4 frees each of them.
TEST_F(PaletteFlash, RoutineFourFrees) {
    for (uint16_t type : {12, 84, 164, 168}) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        pools_init();
        const uint32_t o = make(type);
        obj_set_b(o, obj::routine, 4);
        frame();
        EXPECT_FALSE(alive(o));
        EXPECT_EQ(list_f_free(), 50);
    }
}

}  // namespace
}  // namespace tallowmere
