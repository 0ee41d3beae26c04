// The projectile pieces of the character tests: the cell of animation arrays
// a side's table word 17 points to, one frame of the runner for a
// projectile, and the checks every start leaves (in flight, placed from its
// owner, shown, full vitality). A projectile is handed over as the owner's
// move hands it over by the engine's projectile_hand_over.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "console/kernel/memory.h"
#include "games/galvo/engine/anim/anim_frames.h"
#include "games/galvo/engine/characters/projectile_table.h"
#include "games/galvo/engine/characters/projectiles.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/objects/effect_object.h"

namespace galvo {

// Every animation of the cell shows each image for this many frames.
constexpr uint16_t kTestAnimFrameDuration = 4;

// Animation i of array a shows image 100 (a + 1) + i.
inline uint16_t test_anim_image(int array, int index) { return uint16_t(100 * (array + 1) + index); }

// The cell of two animation arrays, six animations each: image
// test_anim_image(a, i) for kTestAnimFrameDuration frames, then its last
// frame (image + 50) that jumps back one. The address a side's table word 17
// takes.
inline uint32_t test_projectile_anim_cell() {
    struct Anims {
        AnimFrame8 frames[2][6][2];
        uint32_t lists[2][6];
        uint32_t arrays[2];
        uint32_t cell[1];
    };
    static Anims a = [] {
        Anims m{};
        for (int arr = 0; arr < 2; ++arr) {
            for (int i = 0; i < 6; ++i) {
                const uint16_t image = test_anim_image(arr, i);
                m.frames[arr][i][0] = {kTestAnimFrameDuration, 0, image, 0};
                m.frames[arr][i][1] = {kTestAnimFrameDuration, int16_t(-0x8000), uint16_t(image + 50), -1};
            }
        }
        return m;
    }();
    // The console's addresses of the lists are taken on each call: the cell
    // is read through them.
    for (int arr = 0; arr < 2; ++arr) {
        for (int i = 0; i < 6; ++i) a.lists[arr][i] = console::Ref32<const AnimFrame8>(&a.frames[arr][i][0]).raw();
        a.arrays[arr] = console::Ref32<const uint32_t>(a.lists[arr]).raw();
    }
    a.cell[0] = console::Ref32<const uint32_t>(a.arrays).raw();
    return console::Ref32<const uint32_t>(a.cell).raw();
}

// One frame of the projectile runner for `p`: it becomes the current
// projectile and the routine of its type runs.
inline void projectile_run_frame(EffectObject* p) {
    hot_state().cur_projectile = p;
    const ProjectileRoutine routine = projectile_routine(p->type);
    ASSERT_NE(routine, nullptr) << "no routine for type " << int(p->type);
    routine();
}

// What a start leaves: in flight at (dx, dy) from its owner, on layer 0,
// shown, its index the owner's facing flipped, vitality 256.
inline void expect_projectile_started(const EffectObject* p, const FighterRecord& owner, int dx, int dy) {
    EXPECT_EQ(p->state, kProjectileFlight);
    EXPECT_EQ(p->x_px(), owner.x_px() + dx);
    EXPECT_EQ(p->y_px(), owner.y_px() + dy);
    EXPECT_EQ(p->layer, 0);
    EXPECT_EQ(p->visible, 1);
    EXPECT_EQ(p->index, owner.facing ^ 1);
    EXPECT_EQ(p->vitality, 256);
}

}  // namespace galvo
