// A fixture for the list-F types: the lists' fixture with the draw lists and
// the sound ring reset, list F's type table as the program has it, and
// helpers that make an object and run frames of list F with the frame words
// counting, and the frames a fall takes to reach the ground.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/objects/draw_lists.h"
#include "games/tallowmere/program/particles/particle_kit.h"
#include "games/tallowmere/program/sound/sound_rings.h"
#include "games/tallowmere/tests/lists/lists_fixture.h"

namespace tallowmere {

class ParticlesTest : public ListsTest {
protected:
    void SetUp() override {
        ListsTest::SetUp();
        draw_lists_reset_all();
        sound_ring_reset();
        a5_ww(kFrameCounter, 0);
        a5_ww(kModeFrames, 0);
        a5_ww(kCameraX, 0);
        a5_ww(kCameraY, 0);
    }
    // A list-F object of `type` at (x, y, z) with +54 = `parameter`.
    static uint32_t make(uint16_t type, uint8_t parameter = 0, int16_t x = 100, int16_t y = 40, int16_t z = 100) {
        obj_alloc_f();
        EXPECT_FALSE(M68kRegs.C) << "list F full";
        const uint32_t o = M68kRegs.A1;
        obj_set_b(o, obj::active, 1);
        obj_set_w(o, obj::type, type);
        obj_set_b(o, fx::parameter, parameter);
        obj_set_w(o, obj::x_pixel, static_cast<uint16_t>(x));
        obj_set_w(o, obj::y_pixel, static_cast<uint16_t>(y));
        obj_set_w(o, obj::z_pixel, static_cast<uint16_t>(z));
        return o;
    }
    // One frame of list F: the draw lists emptied, the runner, then both
    // frame words advance.
    static void frame() {
        draw_lists_reset_all();
        objects_f_run();
        a5_ww(kFrameCounter, a5_rw(kFrameCounter) + 1u);
        a5_ww(kModeFrames, a5_rw(kModeFrames) + 1u);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Whether `o` is on draw list n this frame.
    static bool drawn_on(int n, uint32_t o) {
        const uint16_t count = a5_rw(static_cast<uint16_t>(kDrawListCounts + 2 * n));
        const uint32_t top = a5_rl(static_cast<uint16_t>(kDrawListTops + 4 * n));
        for (uint16_t i = 0; i < count; ++i)
            if (m68k_read_l(top + 4u * i) == o) return true;
        return false;
    }
    static bool drawn(uint32_t o) {
        for (int n = 0; n < kDrawListCount; ++n)
            if (drawn_on(n, o)) return true;
        return false;
    }
    // The sound codes queued so far.
    static std::vector<uint16_t> sounds() {
        std::vector<uint16_t> codes;
        for (int i = 0; i < kRingEntries; ++i) {
            const uint16_t code = a5_rw(static_cast<uint16_t>(kSoundRing.entries + 2 * i));
            if (code != kFreeEntry) codes.push_back(code);
        }
        return codes;
    }
    static bool alive(uint32_t o) { return obj_b(o, obj::active) != 0; }
    static uint16_t list_f_free() { return pool_count(13); }
};

// Frames until a fall from height y (16.16) with speed vy and acceleration
// ay takes the height below 0 (each frame: vy += ay, then y += vy / 256).
inline int frames_to_land(int32_t y16, int vy, int ay) {
    for (int f = 1; f < 10000; ++f) {
        vy = static_cast<int16_t>(vy + ay);
        y16 += vy * 256;
        if (y16 < 0) return f;
    }
    return -1;
}

}  // namespace tallowmere
