// Tile-patch animations and their list.
#include "games/galvo/engine/anim/tile_patch.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"

#include <gtest/gtest.h>

#include "games/galvo/tests/objects/objects_guard.h"

namespace galvo {
namespace {

using TilePatchTest = ObjectsGuard;

uint8_t g_patch_data[2][4];
TilePatchFrame g_patch_frames[2];

// Timer, attribute, patch data and next frame. The two frames link to each other, so the animation
// loops without an end.
void patch_frames_fill() {
    g_patch_frames[0] = {2, 3, g_patch_data[0], &g_patch_frames[1]};
    g_patch_frames[1] = {4, -1, g_patch_data[1], &g_patch_frames[0]};
}

TEST_F(TilePatchTest, SetLoadsTheFrameAndListsTheObjectOnce) {
    patch_frames_fill();
    tile_patch_list_clear();
    // Another object holds entry 0, so the search for a free entry has to pass it and stop at
    // entry 1.
    tile_patch_list[0] = {1, &effect_pool[0]};
    EffectObject& o = effect_pool[5];
    // A value other than zero, so that the clearing of the image by the set call can be seen.
    o.image = 77;
    TilePatchEntry* e = tile_patch_anim_set(&g_patch_frames[0], &o);
    ASSERT_EQ(e, &tile_patch_list[1]);  // the first free entry
    EXPECT_EQ(tile_patch_last, e);
    EXPECT_EQ(e->in_use, 1);
    EXPECT_EQ(e->object.get(), &o);
    EXPECT_EQ(o.image, 0);
    EXPECT_EQ(o.timer, 2);
    EXPECT_EQ(o.attr, 3);
    EXPECT_EQ(o.patch.get(), g_patch_data[0]);
    // The pointer already names the frame that follows the loaded one; the step function loads
    // from it when the timer runs out.
    EXPECT_EQ(o.anim.get(), reinterpret_cast<const uint8_t*>(&g_patch_frames[1]));
    // Set again, even after its entry was marked free: the same entry.
    e->in_use = 0;
    EXPECT_EQ(tile_patch_anim_set(&g_patch_frames[1], &o), &tile_patch_list[1]);
    EXPECT_EQ(tile_patch_list[1].in_use, 1);
    EXPECT_EQ(o.patch.get(), g_patch_data[1]);
}

TEST_F(TilePatchTest, AFullListRegistersNothing) {
    patch_frames_fill();
    for (int i = 0; i < kTilePatchCount; ++i) tile_patch_list[i] = {1, &effect_pool[i]};
    // Record 60 must not be among the objects just listed, or the set call would find its entry
    // instead of failing.
    EffectObject& o = effect_pool[60];
    EXPECT_EQ(tile_patch_anim_set(&g_patch_frames[0], &o), nullptr);
    // A failed set also clears the last entry, so a caller reading it does not get the entry of an
    // earlier object.
    EXPECT_EQ(tile_patch_last, nullptr);
    for (const TilePatchEntry& e : tile_patch_list) EXPECT_NE(e.object.get(), &o);
    EXPECT_EQ(o.patch.get(), g_patch_data[0]);  // the frame is loaded all the same
    // An object already listed still finds its entry.
    EXPECT_EQ(tile_patch_find(&effect_pool[31]), &tile_patch_list[31]);
}

TEST_F(TilePatchTest, StepLoadsTheNextFrameWhenTheTimerRunsOut) {
    patch_frames_fill();
    tile_patch_list_clear();
    EffectObject& o = effect_pool[1];
    // Frame 0 has timer 2. The first step lowers it to 1 and keeps the patch; the second reaches 0
    // and loads frame 1 with its timer of 4.
    tile_patch_anim_set(&g_patch_frames[0], &o);
    tile_patch_anim_step(&o);
    EXPECT_EQ(o.timer, 1);
    EXPECT_EQ(o.patch.get(), g_patch_data[0]);
    tile_patch_anim_step(&o);
    EXPECT_EQ(o.timer, 4);
    EXPECT_EQ(o.attr, -1);
    EXPECT_EQ(o.patch.get(), g_patch_data[1]);
    // Frame 1 links back, so the next frame to load is frame 0 again.
    EXPECT_EQ(o.anim.get(), reinterpret_cast<const uint8_t*>(&g_patch_frames[0]));
}

}  // namespace
}  // namespace galvo
