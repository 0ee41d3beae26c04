// The arena event (list-D type 80): its set-up (the layers, the map's wall),
// the script's steps for their frames with the debris of both scrolls and
// the layer steps, member 0 placed 65 frames after camera X 1920 (or 513
// frames later with list A full), a full list F, the strike's flash and
// quick layer steps, the end when the bodies are gone and the four-step
// fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/tallowmere/data/map_blocks.h"
#include "games/tallowmere/data/animations/trio_acrobat_animations.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage/go_prompt.h"
#include "games/tallowmere/tests/bosses/trio_fixture.h"

namespace tallowmere_test {
namespace {

using namespace arena80;
using ArenaEvent = TrioTest;

constexpr uint16_t kLayerX2 = 0x9342, kLayerY2 = 0x9346;

uint32_t line_word(int k) { return image_address(kImagePalette + 32u * kPaletteLine + 2u * static_cast<uint32_t>(k)); }
uint16_t map_code(uint16_t place) { return m68k_read_w(image_address(kImageScroll3Map + place)); }

// One frame of list D; the debris it made are taken out of list F (and
// counted), each checked against the scroll's tables.
struct Debris {
    int made = 0;
    bool in_tables = true;
};
void frame_d(Debris* debris = nullptr, const std::array<int16_t, 16>* xs = nullptr) {
    draw_lists_reset_all();
    objects_run_d();
    a5_ww(kModeFrames, static_cast<uint16_t>(a5_rw(kModeFrames) + 1));
    for (uint32_t d : list_f_of_type(kDebrisType)) {
        if (debris != nullptr) {
            ++debris->made;
            const int16_t x = obj_ws(d, obj::x_pixel), y = obj_ws(d, obj::y_pixel);
            const bool x_ok = xs != nullptr && std::find(xs->begin(), xs->end(), x) != xs->end();
            debris->in_tables = debris->in_tables && x_ok && std::find(kDebrisY.begin(), kDebrisY.end(), y) != kDebrisY.end();
        }
        M68kRegs.A0 = d;
        obj_free_f();
    }
}
void frames_d(int n) {
    for (int i = 0; i < n; ++i) frame_d();
}

TEST_F(ArenaEvent, TheSetUpClearsTheLayersAndPutsUpTheWall) {
    for (uint16_t cell : {kCamera2X, kCamera2Y, kLayerX2, kLayerY2}) a5_ww(cell, 77);
    a5_wb(kBackgroundMode, 3);
    const uint32_t e = arena_make();
    frame_d();
    EXPECT_EQ(obj_b(e, obj::routine), 2);
    EXPECT_EQ(obj_w(e, pattern), 3);
    for (uint16_t cell : {kCamera2X, kCamera2Y, kLayerX2, kLayerY2}) EXPECT_EQ(a5_rw(cell), 0);
    EXPECT_EQ(a5_b(kBackgroundMode), 12);
    for (uint16_t place : kClearedPlaces) EXPECT_EQ(map_code(place), 0x1B00) << "block 0";
    frame_d();
    for (size_t k = 0; k < kFilledPlaces.size(); ++k)
        EXPECT_EQ(map_code(kFilledPlaces[k]), 0x1B00 + 0x380 + 64 * (k % 2)) << "block " << 128 + k;
    a5_ww(kLayerControlCopy, 0xFFFF);
    frame_d();
    EXPECT_EQ(a5_rw(kLayerControlCopy), kLayerBits) << "cleared, then the layers' bits";
    EXPECT_EQ(obj_b(e, step), 4);
}

// The script: the wait for X 1600, 24 frames of scrolling with debris, 25 of
// pause, 56 of scrolling, the layer steps while it waits for X 1920, and 65
// frames later the boss.
TEST_F(ArenaEvent, TheScriptRunsItsStepsForTheirFramesAndPlacesMemberZero) {
    a5_ww(kCameraX, 1599);
    const uint32_t e = arena_make();
    frames_d(3);
    sound_ring_reset();
    frames_d(20);
    EXPECT_EQ(obj_b(e, step), 4) << "waiting for X 1600";
    a5_ww(kCameraX, 1600);
    Debris first, second;
    frame_d();  // the wait ends
    int f = 0;
    while (obj_b(e, step) == 6 && f < 100) frame_d(&first, &kDebrisX1), ++f;
    EXPECT_EQ(f, 24);
    EXPECT_EQ(first.made, 24) << "one debris object a frame";
    EXPECT_TRUE(first.in_tables);
    f = 0;
    while (obj_b(e, step) == 8 && f < 100) frame_d(), ++f;
    EXPECT_EQ(f, 25);
    f = 0;
    while (obj_b(e, step) == 10 && f < 100) frame_d(&second, &kDebrisX2), ++f;
    EXPECT_EQ(f, 56);
    EXPECT_EQ(second.made, 56);
    EXPECT_TRUE(second.in_tables);
    EXPECT_EQ(a5_rw_s(kCamera2X), -80);
    EXPECT_EQ(a5_rw_s(kLayerX2), -80);
    // Waiting for X 1920: a layer step every 17 frames by the pattern.
    a5_ww(kCameraX, 1919);
    std::vector<int16_t> ys;
    for (int n = 0; n < 4 * 17; ++n) {
        frame_d();
        if (ys.empty() || ys.back() != a5_rw_s(kCamera2Y)) ys.push_back(a5_rw_s(kCamera2Y));
        EXPECT_EQ(a5_rw(kCamera2Y), a5_rw(kLayerY2));
    }
    EXPECT_EQ(ys, (std::vector<int16_t>{256, 512, 256, 0}));
    a5_ww(kCameraX, 1920);
    frame_d();
    EXPECT_EQ(obj_b(e, step), 14);
    f = 0;
    while (list_a_of_type(trio64::kType).empty() && f < 200) frame_d(), ++f;
    EXPECT_EQ(f, 65);
    const std::vector<uint32_t> trio = list_a_of_type(trio64::kType);
    ASSERT_EQ(trio.size(), 1u);
    const uint32_t m = trio[0];
    EXPECT_EQ(obj_ws(m, obj::x_pixel), 2304);
    EXPECT_EQ(obj_ws(m, obj::y_pixel), 224);
    EXPECT_EQ(obj_ws(m, obj::z_pixel), 287);
    EXPECT_EQ(obj_b(m, trio64::index), 0);
    EXPECT_EQ(obj_l(m, trio64::owner), e);
    EXPECT_EQ(obj_l(e, bodies), m);
    EXPECT_EQ(obj_b(e, step), 16);
    EXPECT_EQ(a5_b(kBossFight), 1);
    EXPECT_EQ(a5_b(kCameraMode), 1) << "the camera stands";
    const std::vector<uint16_t> sounds = ring(kSoundRing);
    EXPECT_EQ(sounds, (std::vector<uint16_t>{61, 61, 0x80F9, 53, 5}));
}

TEST_F(ArenaEvent, WithListAFullTheBossComes513FramesLater) {
    const uint32_t e = arena_make();
    frame_d();
    obj_set_b(e, step, 14);
    obj_set_w(e, second_timer, 64);
    std::vector<uint32_t> taken = pool_fill(obj_alloc_a_low);
    const std::vector<uint32_t> upper = pool_fill(obj_alloc_a_high);
    sound_ring_reset();
    frames_d(65);
    EXPECT_EQ(count_of(ring(kSoundRing), 5), 1);
    EXPECT_EQ(obj_b(e, step), 14);
    M68kRegs.A0 = taken.back();
    obj_free_a();
    frames_d(512);
    EXPECT_TRUE(list_a_of_type(trio64::kType).empty());
    frame_d();
    EXPECT_EQ(list_a_of_type(trio64::kType).size(), 1u);
    EXPECT_EQ(count_of(ring(kSoundRing), 5), 2);
    EXPECT_EQ(obj_b(e, step), 16);
}

TEST_F(ArenaEvent, WithListFFullNoDebrisIsMadeAndTheScriptGoesOn) {
    const uint32_t e = arena_make();
    frames_d(3);
    obj_set_b(e, step, 6);
    obj_set_w(e, step_timer, 24);
    const std::vector<uint32_t> taken = pool_fill(obj_alloc_f);
    for (uint32_t t : taken) obj_set_w(t, obj::type, 0x4444);
    frames_d(24);
    EXPECT_EQ(obj_b(e, step), 8);
    for (uint32_t t : taken) EXPECT_EQ(obj_w(t, obj::type), 0x4444) << "no slot is written";
}

// A strike: the line shows the struck member's flash set and the normal set
// by turns for 4 frames, and the layers take five quick steps 3 frames apart
// before the 25-frame rhythm returns.
TEST_F(ArenaEvent, AStrikeFlashesTheLineAndQuickensTheLayerSteps) {
    const uint32_t e = arena_fighting();
    obj_set_l(e, bodies, member0_placed(e));
    for (int k = 0; k < 16; ++k) m68k_write_w(line_word(k), 0x5000);
    obj_set_w(e, flash, 4);
    obj_set_b(e, struck, 1);
    obj_set_b(e, quick_steps, 5);
    obj_set_w(e, step_timer, 0);
    std::vector<int> step_frames;
    int16_t y = a5_rw_s(kCamera2Y);
    for (int f = 1; f <= 45; ++f) {
        frame_d();
        if (f <= 4) {
            const uint16_t want = (f % 2 == 1 ? kArenaFlashColours[1][3] : kArenaNormalColours[3]) & 0x0FFF;
            EXPECT_EQ(m68k_read_w(line_word(3)), 0x5000 | want) << f << ": the brightness nibble is kept";
        }
        if (a5_rw_s(kCamera2Y) != y) step_frames.push_back(f), y = a5_rw_s(kCamera2Y);
    }
    EXPECT_EQ(step_frames, (std::vector<int>{1, 4, 7, 10, 13, 16, 41}));
}

// When the three bodies are gone the event fades the line in four steps 11
// frames apart, from the second frame of the fade, and ends with the last.
TEST_F(ArenaEvent, WhenTheBodiesAreGoneTheLineFadesInFourStepsAndTheEventEnds) {
    const uint32_t e = arena_fighting();
    frame_d();
    EXPECT_EQ(obj_b(e, obj::routine), 4) << "no body is active";
    std::vector<int> writes;
    m68k_write_w(line_word(15), 0xF123);
    uint16_t last = 0xF123;
    int f = 0;
    while (obj_b(e, obj::active) != 0 && f < 100) {
        frame_d(), ++f;
        if (m68k_read_w(line_word(15)) != last) writes.push_back(f), last = m68k_read_w(line_word(15));
    }
    EXPECT_EQ(f, 35);
    EXPECT_EQ(writes, (std::vector<int>{2, 13, 24, 35}));
    EXPECT_EQ(last & 0x0FFF, kArenaFadeColours[3][15] & 0x0FFF);
    EXPECT_TRUE(list_d_of_type(kType).empty());
}

// The trio's last member sets the routine byte alone, in the fight's step:
// the fade starts from there.
TEST_F(ArenaEvent, TheTriosEndStartsTheFadeFromTheFightsStep) {
    const uint32_t e = arena_fighting();
    obj_set_l(e, bodies, member0_placed(e));
    obj_set_b(e, obj::routine, 4);
    int f = 0;
    while (obj_b(e, obj::active) != 0 && f < 100) frame_d(), ++f;
    EXPECT_EQ(f, 35);
}

}  // namespace
}  // namespace tallowmere_test
