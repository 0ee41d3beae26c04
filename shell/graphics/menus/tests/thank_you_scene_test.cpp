// The thank-you scene: its picture over the whole screen for 300 updates, one
// black frame, then the game again with pad 0 given back and the picture's
// texture slot free; without a free slot it keeps trying and still ends on time.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "console/graphics/display.h"
#include "console/host/headless/headless_testhooks.h"
#include "shell/graphics/menus/thank_you_scene.h"
#include "shell/graphics/scenes/scene_manager.h"
#include "shell/graphics/sprites/texture_manager.h"
#include "shell/graphics/tests/graphics_test_support.h"
#include "shell/platform/draw/draw.h"
#include "shell/platform/game_interface.h"
#include "shell/platform/psx/pad.h"
#include "shell/platform/settings_store.h"
#include "shell/save/system_data.h"
#include "testing/fake_game/fake_game.h"
#include "testing/fake_game/fake_picture.h"
#include "tools/testdisc/disc_graphics.h"
#include "tools/testdisc/test_disc.h"
#include "tools/testdisc/test_images.h"

namespace {

using gtest_support::as5551;

uint32_t at(const console::Rgba& p, int x, int y) {
    const uint8_t* q = &p.pixels[size_t(y * p.width + x) * 4];
    return uint32_t(q[0]) | uint32_t(q[1]) << 8 | uint32_t(q[2]) << 16 | 0xFF000000u;
}

// What a shown frame is: the thank-you picture (its checkerboard of 16-pixel
// squares over the whole screen), black, or anything else (the game).
enum class Shown { Picture, Black, Other };
Shown shown(const console::Rgba& f) {
    if (f.width != 480) return Shown::Other;
    const uint32_t a = as5551(testdisc::kThankYouA), b = as5551(testdisc::kThankYouB);
    bool picture = true, black = true;
    for (const auto& p : {std::pair{8, 8}, {24, 8}, {8, 24}, {472, 264}, {456, 264}, {240, 136}}) {
        const bool second = ((p.first / 16) + (p.second / 16)) % 2 != 0;
        picture = picture && at(f, p.first, p.second) == (second ? b : a);
        black = black && at(f, p.first, p.second) == 0xFF000000u;
    }
    return picture ? Shown::Picture : black ? Shown::Black : Shown::Other;
}

int32_t taken_on_demand_slots() {
    CSharedRef<CTextureMng> tm;
    int32_t n = 0;
    for (int32_t i = kTextureFixedSlots; i < kTextureSlotCount; ++i) n += tm->Slot(i)->format != -1;
    return n;
}

TEST(ThankYou, ThePictureStaysThreeHundredUpdatesThenOneBlackFrame) {
    gtest_support::with_pack(testdisc::shell_pack_members(), [] {
        fake_game::reset();
        game_interface_attach();
        settings_set_display_mode(3);
        settings_set_screen_size(2);
        settings_set_wallpaper_set(0);
        psx_gpu_reset(3);
        fake_game::picture_init();
        PsxPadBuffer pads[2] = {};
        psx_pad_init_buffers(&pads[0], &pads[1]);
        scene_manager_start();  // pad 0 held back for 30 game frames
        fake_game::frame_step(0);
        ASSERT_EQ(scene_manager()->PadBlock(0), 29);

        // A frame presented on blank n shows from blank n + 1: the game's
        // frame 2 begins on blank v0, the scene's first frame shows on v0 + 2.
        const uint32_t v0 = console::display::GetVcount();
        const struct {
            uint32_t blank;
            Shown what;
        } expected[] = {
            {v0 + 1, Shown::Other},      // the game's frame 1
            {v0 + 2, Shown::Picture},    // the first update's frame
            {v0 + 150, Shown::Picture},
            {v0 + 300, Shown::Picture},  // the 299th
            {v0 + 301, Shown::Black},    // the 300th update's frame
            {v0 + 302, Shown::Other},    // the game again
        };
        for (const auto& e : expected) console::test::capture_at_vblank(e.blank);
        fake_game::request_scene_at(2, kSceneThankYou);
        fake_game::frame_step(0);
        const uint32_t blanks = console::display::GetVcount() - v0;
        fake_game::frame_step(0);
        fake_game::frame_step(0);

        // The game's frame with the scene's 300 shown frames in it.
        EXPECT_EQ(blanks, 1u + 300u);
        for (const auto& e : expected)
            EXPECT_EQ(shown(console::test::shown_at(e.blank)), e.what) << "blank v0 + " << e.blank - v0;

        EXPECT_EQ(scene_manager()->Top(), -1);
        EXPECT_EQ(scene_manager()->PadBlock(0), 0);  // given back on the 300th update
        EXPECT_EQ(taken_on_demand_slots(), 0);
        EXPECT_EQ(fake_game::frames_run(), 4);
        game_interface_detach();
    });
}

// Every on-demand slot taken: the picture is tried again on each update and
// taken as soon as a slot is free; the count goes on regardless.
TEST(ThankYou, WithoutAFreeSlotItTriesAgainEachUpdateAndEndsOnTime) {
    gtest_support::with_pack(testdisc::shell_pack_members(), [] {
        CSharedRef<CTextureMng> tm;
        static const std::vector<uint8_t> tiny =
            testdisc::checker_aim(testdisc::AimFormat::k8888, 8, 8, 0xFF0000FF, 0xFF00FF00, 4);
        std::vector<int32_t> taken;
        for (int32_t i = kTextureFixedSlots; i < kTextureSlotCount; ++i)
            taken.push_back(tm->LoadFromMemory(tiny.data(), tiny.size()));
        ASSERT_EQ(taken.back(), kTextureSlotCount - 1);

        CThankYouScene scene;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(scene.Update(), kSceneDraw);
        EXPECT_EQ(scene.slot, -1);
        EXPECT_EQ(scene.counter, 5);
        tm->Release(40);
        EXPECT_EQ(scene.Update(), kSceneDraw);
        EXPECT_EQ(scene.slot, 40);
        int updates = 6;
        while (scene.phase == 0 && updates < 400) scene.Update(), ++updates;
        EXPECT_EQ(updates, CThankYouScene::kUpdates);
        EXPECT_EQ(scene.slot, -1);
        EXPECT_EQ(tm->Slot(40)->format, -1);  // given back at the end
        EXPECT_EQ(scene.Update(), kSceneFinished);
        tm->Release(kTextureAllOnDemand);
    });
}

}  // namespace
