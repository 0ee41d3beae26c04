// A frame of the battle screen's planes through the whole drawing path: our
// stage 2 block converted, its images uploaded, its planes built and placed
// by the battle screen's frame, linked by the plane order, drawn through the
// frame end onto the screen; the shown picture matches its golden checksum
// (and changes when the camera moves).
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "console/host/headless/screenshot.h"

#include "games/galvo/data/writer/stage_blocks.h"
#include "games/galvo/engine/battle/camera/camera.h"
#include "games/galvo/engine/battle/camera/stage_params.h"
#include "games/galvo/engine/battle/planes/bg_planes.h"
#include "games/galvo/engine/battle/planes/cell_plane.h"
#include "games/galvo/engine/battle/planes/image_lists.h"
#include "games/galvo/engine/battle/planes/stage_block.h"
#include "games/galvo/engine/battle/planes/stage_spawn.h"
#include "games/galvo/engine/battle/bonus/bonus.h"
#include "games/galvo/engine/battle/props/prop_bank.h"
#include "games/galvo/engine/anim/draw_register.h"
#include "games/galvo/engine/battle/screen/screen_bank.h"
#include "games/galvo/engine/battle/screen/screen_objects.h"
#include "games/galvo/engine/battle/flow_objects/flow_objects.h"
#include "games/galvo/engine/effects/effects_run.h"
#include "games/galvo/engine/ending/ending_scenes.h"
#include "games/galvo/engine/ending/roll_bank.h"
#include "games/galvo/engine/ending/roll_call.h"
#include "games/galvo/engine/fight/fight_task.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/drawers/tile_banks.h"
#include "games/galvo/engine/core/hot_state.h"
#include "games/galvo/engine/objects/pools.h"
#include "games/galvo/engine/draw/frame_draw.h"
#include "games/galvo/engine/loaders/buffer_room.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/threads/game_threads.h"
#include "games/galvo/tests/battle/battle_state_kept.h"
#include "games/galvo/tests/frame/frame_fixture.h"
#include "games/galvo/tests/loaders/engine_state_kept.h"
#include "games/galvo/tests/text/text_guard.h"

namespace galvo {
namespace {

constexpr int kStage = 2;
constexpr uint32_t kGoldenPicture = 0x73591F74;

class PlanesFrameTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        galvo_test::keep_battle_state([this](void* where, size_t bytes) { kept_.keep_bytes(where, bytes); });
        kept_.keep(side_mode), kept_.keep(stage_data_block), kept_.keep(run_state), kept_.keep(frame_swap_flag);
        kept_.keep(run_complete);
        kept_.keep(screen_pool), kept_.keep(effect_pool), kept_.keep(tile_banks);
        kept_.keep(effect_free), kept_.keep(screen_free), kept_.keep(projectile_free), kept_.keep(part_free);
        kept_.keep(free128), kept_.keep(pool128), kept_.keep(part_pool), kept_.keep(hot_state());
        kept_.keep(projectile_pool), kept_.keep(single_records);
        kept_.keep(draw_list8), kept_.keep(draw_list6), kept_.keep(draw_list4);
        kept_.keep(draw_count8), kept_.keep(draw_count6), kept_.keep(draw_count4);
        kept_.keep(target_final), kept_.keep(motion_dx), kept_.keep(motion_dy);
        const uint16_t* first = vram_page(0);
        vram_.assign(first, first + kPageSlots * kPageBytes / 2);
        engine_buffer_register(buffer_, sizeof buffer_);
        game_threads_init();
    }
    void TearDown() override {
        game_threads_init();
        std::copy(vram_.begin(), vram_.end(), vram_page(0));
        kept_.restore();
        FrameTest::TearDown();
    }

    // A stage (stage 2 by default) as the arcade's stage load and the battle
    // set-up leave it.
    void stage_build(int stage = kStage) {
        const writer::StageArt art = writer::stage_art(stage);
        std::memset(buffer_, 0, sizeof buffer_);
        std::memcpy(buffer_, art.block.data(), art.block.size());
        side_mode = 1;
        ASSERT_TRUE(stage_block_convert(buffer_));
        ASSERT_TRUE(stage_block_images_upload(buffer_));
        std::memcpy(source_palettes, art.palettes.data(), art.palettes.size());
        std::memcpy(working_palettes, source_palettes, sizeof(uint16_t) * 9 * 256);
        ++palette_dirty_count;
        std::memcpy(stage_data_block, art.block.data(), sizeof stage_data_block);
        run_state.stage = stage, run_state.special_stage = stage >= 12 ? 1 : 0, run_complete = 0;
        stage_start_positions();
        stage_camera_limits();
        stage_scroll_behaviours();
        plane_order_select();
        plane_enable_mask = 15;
        camera.x_behaviour = camera.y_behaviour = 1;  // the camera stays where the test puts it
        bg_lists_clear();
        bg_layer_init(kCellPlane);
        bg_layer_init(kLayer1);
        bg_layer_init(kLayer2);
        floor_plane_init();
        cell_plane_build();
        const StageBlock& b = current_stage_block;
        bg1_build(b.data(b.s32(kHdrLayer1Map), 768 * 4), kLayer1Cells);
        bg2_build(b.data(b.s32(kHdrLayer2Map), 192 * 4), kLayer2Cells);
        stage_overlays_build();
        camera.state = fg_scroll.state = bg2_scroll.state = 1;
        line_scroll.state = 1;
        text_layer_clear();
    }
    // One pass as the engine's frame loop makes it for the battle screen.
    static void frame() {
        battle_screen_frame();
        frame_draw_scene();
        screen_layers_draw();
        vram_upload_flush();
        frame_end();
    }
    // The shown screen's checksum, and the number of its colours.
    static uint32_t picture_hash(int* colours = nullptr) {
        console::display::WaitVblankStart();
        const uint32_t shown = console::display::shown().address - console::kEdramBase;
        uint32_t h = 2166136261u;
        std::set<uint16_t> seen;
        for (int y = 0; y < 272; ++y)
            for (int x = 0; x < 480; ++x) {
                const uint16_t p = console::test::edram_pixel16(shown, x, y) & 0x7FFF;
                h = (h ^ (p & 0xFF)) * 16777619u;
                h = (h ^ (p >> 8)) * 16777619u;
                seen.insert(p);
            }
        if (colours != nullptr) *colours = int(seen.size());
        return h;
    }

    // The pixels that differ between two shown pictures, inside the box
    // (edges included) and outside it.
    static std::pair<int, int> changed_pixels(const console::Rgba& a, const console::Rgba& b, int left, int right,
                                              int top, int bottom) {
        int inside = 0, outside = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                const size_t i = size_t(y * b.width + x) * 4;
                if (std::memcmp(&a.pixels[i], &b.pixels[i], 3) == 0) continue;
                (x >= left && x <= right && y >= top && y <= bottom ? inside : outside) += 1;
            }
        return {inside, outside};
    }
    // The changed pixels inside and outside the 32 x 32 box about (x, y) of
    // the picture (the shown picture puts it at 48, 16), with a margin of 3
    // for the draw offsets.
    static std::pair<int, int> changed_about(const console::Rgba& a, const console::Rgba& b, int x, int y) {
        return changed_pixels(a, b, 48 + x - 16 - 3, 48 + x + 15 + 3, 16 + y - 16 - 3, 16 + y + 15 + 3);
    }
    // Our stage 12 (whose planes stand still) on the display, as a normal
    // round's (not the special stage's), its object pools empty.
    void still_stage_build() {
        display_buffers_init();
        pads_present();
        stage_build(12);
        run_state.special_stage = 0;
        obj_pools_reset();
    }
    // A frame with the effect objects run and drawn.
    static void frame_with_effects() {
        draw_lists_reset();
        effects_run();
        frame();
    }
    // A frame with the stage objects of the 16-slot pool run and drawn.
    static void frame_with_objects() {
        draw_lists_reset();
        obj16_run();
        frame();
    }

    alignas(8) static inline uint8_t buffer_[2 * kStageHalfBytes];
    std::vector<uint16_t> vram_;
    galvo::Kept kept_;
    TextStateGuard text_guard_;
};

TEST_F(PlanesFrameTest, OurStageTwoDrawnThroughTheFrameEndMatchesItsGoldenPicture) {
    uint32_t at448 = 0, moved = 0;
    int colours = 0;
    on_display([&] {
        display_buffers_init();
        pads_present();
        stage_build();
        camera.set_x_px(448);
        frame();
        frame();
        at448 = picture_hash(&colours);
        camera.set_x_px(300);
        frame();
        frame();
        moved = picture_hash();
    });
    EXPECT_GE(colours, 12) << "the sky's shades, the hills, houses and ground";
    EXPECT_EQ(at448, kGoldenPicture) << std::hex << "the picture's checksum: " << at448;
    EXPECT_NE(moved, at448) << "the camera's move moves the planes";
}

// Stage 12's target (x 448 on the floor, 48 high) with the camera at 256:
// the frame with it differs from the frame of the bare stage in a thousand
// pixels and more, all of them in the target's place (the game's 384 x 240
// picture lies at (48, 16) of the shown 480 x 272); none of our stage art
// stands in front of it. The pools start empty: the bare frame shows no
// object at all.
TEST_F(PlanesFrameTest, StageTwelvesTargetIsSeenInFrontOfOurStageArt) {
    console::Rgba bare, with;
    on_display([&] {
        display_buffers_init();
        pads_present();
        stage_build(12);
        obj_pools_reset();
        prop_bank_install();
        ASSERT_EQ(camera.x_px(), 256);
        frame_with_objects();
        frame_with_objects();
        bare = console::capture_shown();
        stage_props_setup();
        frame_with_objects();
        frame_with_objects();
        with = console::capture_shown();
    });
    ASSERT_EQ(bare.pixels.size(), with.pixels.size());
    ASSERT_EQ(with.width, 480);
    // The target's place: x 448 - 256 = 192 on the picture, 32 either side;
    // its feet on line 256 - 48 = 208 of the picture, 48 and a margin up.
    constexpr int kLeft = 48 + 192 - 32, kRight = 48 + 192 + 32, kTop = 16 + 208 - 56, kBottom = 16 + 208 + 8;
    const auto [inside, outside] = changed_pixels(bare, with, kLeft, kRight, kTop, kBottom);
    EXPECT_GT(inside, 1000) << "the target's pixels show";
    EXPECT_EQ(outside, 0) << "nothing else changes";
}

// A screen object drawn from tile bank 1 (the select's cursor: the flow
// objects' group 4, image 0xF00 + 4 x 16), fixed to the screen at (192, 120)
// over our stage 12 (whose planes stand still): the frame with it differs
// from the frame without it in its 32 x 32 box and nowhere else (the
// cursor's frame drawn: it fails with an empty bank 1).
TEST_F(PlanesFrameTest, AScreenObjectOfTileBankOneShowsItsPictureInItsBox) {
    console::Rgba bare, with;
    on_display([&] {
        display_buffers_init();
        pads_present();
        stage_build(12);
        tile_banks[1] = TileBank{};
        screen_bank_install();
        frame_with_objects();
        frame_with_objects();
        bare = console::capture_shown();
        EffectObject& o = effect_pool[0];
        o = EffectObject{};
        o.in_use = 1, o.bank = 1, o.image = 0xF00 + 4 * 16, o.draw_class = 8, o.layer = 0, o.scroll_layer = 255;
        o.set_x_px(192), o.set_y_px(256 - 120);
        for (int i = 0; i < 2; ++i) {
            draw_lists_reset();
            obj_draw_register(&o);
            frame();
        }
        with = console::capture_shown();
    });
    ASSERT_EQ(bare.pixels.size(), with.pixels.size());
    const auto [inside, outside] = changed_about(bare, with, 192, 120);
    EXPECT_GT(inside, 100) << "the cursor's frame shows";
    EXPECT_EQ(outside, 0);
}

// The round intro's objects (round_objects_spawn) over our stage 12 (whose
// planes stand still), as a normal round's: the round-start banner's two
// objects (type 34, sub-types 0 and 1) at (192, 112) of the picture, grown
// from zoom -16 by 2 a frame to their full size in 8 frames, drawn from tile
// bank 1: the frame with them differs from the bare stage's in their 32 x 32
// box and nowhere else. It fails while the round start spawns no banner.
TEST_F(PlanesFrameTest, TheRoundStartsBannerShowsItsPictureAtTheRoundsStart) {
    console::Rgba bare, with;
    int banners = 0;
    on_display([&] {
        still_stage_build();
        tile_banks[1] = TileBank{};
        screen_bank_install();
        for (FighterRecord& f : fighters) f.character = 0;
        kept_.keep(match_state), kept_.keep(banner_up);
        match_state.round_index = 0;
        frame_with_effects();
        frame_with_effects();
        bare = console::capture_shown();
        round_objects_spawn();
        for (const EffectObject& o : effect_pool)
            if (o.in_use && o.type == 34) banners |= 1 << o.sub_type;
        for (int i = 0; i < 12; ++i) frame_with_effects();
        with = console::capture_shown();
    });
    EXPECT_EQ(banners, 3) << "sub-types 0 and 1 are spawned";
    ASSERT_EQ(bare.pixels.size(), with.pixels.size());
    const auto [inside, outside] = changed_about(bare, with, 192, 112);
    EXPECT_GT(inside, 400) << "the banner's stripe (32 x 17 of its 32 x 32 picture) shows";
    EXPECT_EQ(outside, 0);
}

// The roll call's bank 2 (roll_bank_install) and a vignette's three backdrops
// (type 83, sub-types 2, 1, 0) and its portrait (84) over our stage 12: the
// frame with them differs from the bare stage's in their places and nowhere
// else: the fixed backdrop of 128 x 64 from (16, 144), the character's two of
// 96 x 64 from (80, 128) and the portrait of 64 x 64 from (80, 107) (the
// first position's), the picture's y counted up from its foot at 256. The
// release gives bank 2 back to the bank the stage had put there.
TEST_F(PlanesFrameTest, TheRollCallsBackdropsAndPortraitShowTheirPictures) {
    console::Rgba bare, with;
    TileBank before{}, during{}, after{};
    on_display([&] {
        still_stage_build();
        tile_banks[2] = TileBank{};
        prop_bank_install();
        before = tile_banks[2];
        camera.set_x_px(0);  // the roll call's objects on layer 0's scroll, at its origin
        kept_.keep(roll_call);
        roll_call.position = 0, roll_call.character = 0;
        frame_with_effects();
        frame_with_effects();
        bare = console::capture_shown();
        roll_bank_install();
        during = tile_banks[2];
        for (uint8_t s : {2, 1, 0}) ending_spawn(83, s, 0, 0);
        ending_spawn(84, 0, 0, 0);
        for (int i = 0; i < 2; ++i) frame_with_effects();
        with = console::capture_shown();
        roll_bank_release();
        after = tile_banks[2];
    });
    EXPECT_EQ(during.items.get(), roll_bank().items.get()) << "the roll call draws from its own bank 2";
    EXPECT_EQ(after.items.get(), before.items.get()) << "and gives it back";
    ASSERT_EQ(bare.pixels.size(), with.pixels.size());
    // Their places on the shown picture (the game's at (48, 16) of it), with
    // a margin of 3: x 16 to 175, y 256 - 144 = 112 to 256 - 107 + 63 = 212.
    constexpr int kLeft = 48 + 16 - 3, kRight = 48 + 175 + 3, kTop = 16 + 112 - 3, kBottom = 16 + 212 + 3;
    const auto [inside, outside] = changed_pixels(bare, with, kLeft, kRight, kTop, kBottom);
    EXPECT_GT(inside, 128 * 64) << "more than the fixed backdrop's 128 x 64 pixels";
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace galvo
