// The frame composer and the set-ups around it: what a frame links in mode 7
// and with every layer off, the scene rules and scene set-ups, the renderer
// choice, the HDMA windows, the scroll latch, the rumble steps, the picture
// capture and mosaic.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "games/mira2/platform/vram.h"
#include "games/morevant/port/pads/pad_service.h"
#include "games/morevant/port/video/frame/capture.h"
#include "games/morevant/port/video/frame/neighbours.h"
#include "games/morevant/port/video/frame/rumble.h"
#include "games/morevant/port/video/render/prim_pools.h"
#include "games/morevant/program/runtime/frame_interrupt.h"
#include "games/morevant/tests/support/test_card.h"
#include "games/morevant/tests/video/video_fixture.h"
#include "shell/platform/psx/ot.h"

namespace {

using namespace morevant;

// The records a walk of the buffer's table meets, by where they lie.
struct Linked {
    // One count for each BG layer, with the cells of both frame buffers counted alike, since the
    // range test spans the layer's whole cells array.
    int layer_cells[3] = {};
    int sprites = 0, zoom = 0, other = 0;
    std::vector<int> capture_entries;  // entries of 8-bit layer cells
};
// Follows the links from the head of the ordering table until a link of 0 and sorts each record
// met by the pool its address falls in. It only reads, so it can be called after a frame without
// disturbing the buffers.
Linked linked(const FrameBuffer& b) {
    Linked out;
    // The table entry passed last. Records met after it are taken to hang under it; records linked
    // straight from the head count as entry 0.
    int entry = 0;
    // A half-open range test: the first byte is inside, the byte just past the end is not, so
    // neighbouring pools cannot both claim a record.
    const auto in = [](const void* p, const void* first, size_t bytes) {
        return p >= first && static_cast<const uint8_t*>(p) < static_cast<const uint8_t*>(first) + bytes;
    };
    for (uint32_t link = b.ot[0]; link != 0;) {
        const void* p = psx_link_target(link);
        const auto* word = static_cast<const uint32_t*>(p);
        if (word >= b.ot && word < b.ot + kOtEntries) {
            // A word of the table itself is a stepping stone, not a primitive: it moves the
            // current entry on and is not counted.
            entry = static_cast<int>(word - b.ot);
        } else if (in(p, pools.layers[0].cells, sizeof pools.layers[0].cells) ||
                   in(p, pools.layers[1].cells, sizeof pools.layers[1].cells) ||
                   in(p, pools.layers[2].cells, sizeof pools.layers[2].cells)) {
            for (int l = 0; l < 3; ++l)
                if (in(p, pools.layers[l].cells, sizeof pools.layers[l].cells)) ++out.layer_cells[l];
            const auto* s = static_cast<const PsxSprite*>(p);
            // Flat index over both buffers of layer 0: cell 5 of buffer 1 gives kLayerCells + 5,
            // which the next line splits back into pages[1][5]. A cell of another layer falls
            // outside 2 * kLayerCells (a negative distance turns into a huge size_t), so it is
            // counted above but never taken for a capture cell.
            const size_t i = static_cast<size_t>(s - &pools.layers[0].cells[0][0]);
            // Bits 7 and 8 of a PSX texture page word hold the colour depth, and 1 means 8-bit
            // texels. Comparing the whole shifted value also requires every higher bit to be
            // clear.
            if (i < 2 * kLayerCells && (pools.layers[0].pages[i / kLayerCells][i % kLayerCells].tpage >> 7) == 1)
                out.capture_entries.push_back(entry);
        } else if (in(p, pools.sprites, sizeof pools.sprites)) {
            ++out.sprites;
        } else if (in(p, pools.zoom, sizeof pools.zoom)) {
            ++out.zoom;
        } else if (!in(p, &pools, sizeof pools) || static_cast<const PsxPrim*>(p)->code != kPsxCodeTPage) {
            // Anything else that would draw: a record outside the pools, or one inside them such
            // as a window tile. Texture page changes kept in the pools are passed over, since they
            // put no picture on the screen.
            ++out.other;
        }
        // Table entries and primitives are both stepped through here, which relies on the link
        // being the first word of a record, as it is the only word of a table entry.
        link = static_cast<const PsxPrim*>(p)->link;
    }
    return out;
}

// Every map word names character 1. The three registers put the BG maps at words 0x0000, 0x0800
// and 0x1000 (the register value times 0x100), all inside the 0x2000 words filled here.
void fill_maps() {
    for (uint32_t w = 0; w < 0x2000; ++w) vram_put_word(w, 1);
    *ppu_reg(0x2107) = 0x00;
    *ppu_reg(0x2108) = 0x08;
    *ppu_reg(0x2109) = 0x10;
}

TEST(VideoFrame, AModeSevenTitleFrameCapturesBG1AndDrawsNoLayerFunctions) {
    morevant_test::with_video([] {
        fill_maps();
        *ppu_reg(0x2105) = 0x07;
        *direct_cell(0x4E) = 0x07;
        *ppu_reg(0x212C) = 0x10;
        *wram7e(kSceneNumber) = 12;
        *wram7e(kSpritesNotDrawn) = 127;
        *wram7e(kSpriteTable) = 20;
        wr16(direct_cell(0x42), 0x100);
        morevant_test::video_frame();
        // Composing flips the buffer index, and when the frame returns the index names the buffer
        // whose table was just filled.
        const Linked l = linked(video.buffers[video.buffer_index]);
        EXPECT_EQ(l.layer_cells[1], 0);
        EXPECT_EQ(l.layer_cells[2], 0);
        EXPECT_EQ(l.layer_cells[0], kLayerCells) << "BG1's cells for the capture";
        // The first and the last capture cell are both under entry 1, so with the table walked in
        // order the whole capture lies there.
        EXPECT_EQ(l.capture_entries.front(), 1);
        EXPECT_EQ(l.capture_entries.back(), 1);
        EXPECT_EQ(l.zoom, kZoomQuads);
        // 127 of the 128 sprites are set as not drawn, which leaves one.
        EXPECT_EQ(l.sprites, 1);
    });
}

TEST(VideoFrame, WithEveryLayerAndTheSpritesOffTheTableHoldsNothing) {
    morevant_test::with_video([] {
        fill_maps();
        *direct_cell(0x4E) = 0;
        *ppu_reg(0x212C) = 0x00;
        *wram7e(kSceneNumber) = 12;
        morevant_test::video_frame();
        const Linked l = linked(video.buffers[video.buffer_index]);
        // Counts cannot be negative, so a sum of 0 means each of them is 0. Texture page records
        // are not in the sum and may still be linked.
        EXPECT_EQ(l.layer_cells[0] + l.layer_cells[1] + l.layer_cells[2] + l.sprites + l.zoom + l.other, 0);
        *direct_cell(0x4E) = 0x02;
        // Only the cell at 0x4E has changed and the test leaves register 0x212C at 0, so it is bit
        // 1 of that cell that brings BG2 back.
        morevant_test::video_frame();
        EXPECT_EQ(linked(video.buffers[video.buffer_index]).layer_cells[1], kLayerCells);
    });
}

// The benchmark's card: every cell of BG2 and BG3 and all 128 sprites, more
// quads than one vertex batch holds, drawn whole (its settings latched into
// the register images as the frame interrupt latches them).
TEST(VideoFrame, TheFullLoadCardLinksEveryCellAndSprite) {
    morevant_test::with_video([] {
        test_card::full_load = 1;
        test_card_frame(0);
        test_card_frame(1);
        // The card's settings must be latched before the frame is composed, or the composer would
        // work from the register images of before.
        latch_ppu_shadows();
        morevant_test::video_frame();
        // A global switch, put back at once so that later tests do not get the loaded card. The
        // table is already built and is not affected.
        test_card::full_load = 0;
        const Linked l = linked(video.buffers[video.buffer_index]);
        EXPECT_EQ(l.layer_cells[1], kLayerCells);
        EXPECT_EQ(l.layer_cells[2], kLayerCells);
        EXPECT_GT(l.layer_cells[0], 0) << "BG1 is the card's, whose runs join cells";
        EXPECT_EQ(l.sprites, kSpriteEntries);
    });
}

TEST(VideoFrame, TheBufferIndexFlipsEachFrameAndTheLatePaletteFlagFollowsItsKeepFlag) {
    morevant_test::with_video([] {
        const int32_t first = video.buffer_index;
        EXPECT_EQ(video.keep_late_palette_flag, 1) << "set by reset_game_state";
        morevant_test::video_frame();
        EXPECT_NE(video.buffer_index, first);
        // The late palette flag takes the keep flag's value at each frame: 1 here, and 0 after the
        // keep flag is cleared below.
        EXPECT_EQ(video.late_palette_flag, 1);
        video.keep_late_palette_flag = 0;
        morevant_test::video_frame();
        // Two flips come back to the first index, so exactly two buffers alternate.
        EXPECT_EQ(video.buffer_index, first);
        EXPECT_EQ(video.late_palette_flag, 0);
        EXPECT_EQ(video.frame_pending_flag, 0);
    });
}

TEST(VideoFrame, SceneRulesAdaptTheSlotsTheScreenAndTheWindows) {
    morevant_test::with_video([] {
        *wram7e(kInStageFlag) = 1;
        *wram7e(kSceneNumber) = 3;
        apply_scene_video_rules();
        // 21 is 0x15: BG1, BG3 and the sprites (bits 0, 2 and 4) on the main screen, with BG2's
        // bit 1 off.
        EXPECT_EQ(ppu_byte(0x212C), 21);
        EXPECT_EQ(std::vector<int16_t>(video.obj_priority_slots, video.obj_priority_slots + 4),
                  (std::vector<int16_t>{6, 6, 8, 8}));
        EXPECT_EQ(video.rules_applied_flag, 1);

        *wram7e(kSceneNumber) = 1;
        *wram7e(kBrightnessCell) = 0x05;
        *wram7e(0x028F) = 1;
        apply_scene_video_rules();
        // The rules are applied without composing a frame, so the buffer index does not move and
        // this reference still names the current window when the dark flag is tried below.
        const PsxTile& w = pools.window[video.buffer_index & 1];
        EXPECT_EQ(w.r, 0);
        EXPECT_EQ(w.g, 48);
        EXPECT_EQ(w.b, 48);
        EXPECT_EQ(video.bg_layer_slots[kBg2High], 8);
        // This slot was 8 under scene 3's rules, so each scene's rules must set the slots anew.
        EXPECT_EQ(video.obj_priority_slots[3], 7);
        // The brightness cell stays as it was; the dark flag alone takes the window's green from
        // 48 to 0.
        video.dark_flag = 1;
        apply_scene_video_rules();
        EXPECT_EQ(pools.window[video.buffer_index & 1].g, 0);

        *wram7e(kInStageFlag) = 0;
        // Cleared first, so that the 1 checked below can only come from the rules.
        video.clip_disable_flag = 0;
        *wram7e(kSceneNumber) = 2;
        apply_scene_video_rules();
        EXPECT_EQ(video.clip_disable_flag, 1) << "no clip outside a stage";
    });
}

TEST(VideoFrame, ThePlainRenderersAreChosenOnlyInSceneZerosStages) {
    morevant_test::with_video([] {
        struct Case {
            uint8_t scene, stage, skip;
            uint16_t bg2_h;
            bool plain;
        };
        // Plain renderers need scene 0, a stage, no frame skip and a BG2 scroll from 0x0100 to
        // 0x10FF. The first four rows stand on both sides of each limit, 0xFFFF lies far outside,
        // and the last three keep a good scroll and break one other condition each.
        const Case cases[] = {
            {0, 1, 0, 0x0100, true},  {0, 1, 0, 0x10FF, true},  {0, 1, 0, 0x00FF, false}, {0, 1, 0, 0x1100, false},
            {0, 1, 0, 0xFFFF, false}, {0, 0, 0, 0x0200, false}, {0, 1, 1, 0x0200, false}, {1, 1, 0, 0x0200, false},
        };
        for (const Case& c : cases) {
            *wram7e(kSceneNumber) = c.scene;
            *wram7e(kInStageFlag) = c.stage;
            video.frame_skip = c.skip;
            video.scroll.bg2_h = c.bg2_h;
            select_bg_renderers();
            EXPECT_EQ(video.plain_renderers_flag != 0, c.plain) << std::hex << c.bg2_h << " scene " << int(c.scene);
        }
    });
}

TEST(VideoFrame, HdmaWindowsComeFromChannelsAimedAtTheWindowRegister) {
    morevant_test::with_video([] {
        *wram7e(kSceneNumber) = 0;
        // An HDMA table in entries of a line count and the window's left and right edge: 10 lines
        // of 0 to 0, then 30 lines of 40 to 200. The count of 0 ends it.
        const uint8_t table[9] = {10, 0, 0, 30, 40, 200, 0, 0, 0};
        for (int i = 0; i < 9; ++i) *wram7e(0x0600 + static_cast<uint32_t>(i)) = table[i];
        *dma_reg(0x4321) = 0x18;                     // channel 2: not the window
        *dma_reg(0x4331) = ppu_bbus_byte(0x2126);    // channel 3: the window
        // Channel 3 gets the table's 24-bit address. The cell at 0x69 is the channel mask: 0x04
        // enables channel 2 alone, 0x0C channels 2 and 3.
        wr24(dma_reg(0x4332), 0x7E0600);
        *direct_cell(0x69) = 0x04;
        // A marker value: if it survives the call, the window was not written.
        pools.window[0].x = 77;
        emulate_hdma_windows();
        EXPECT_EQ(*io_reg(0x420C), 0);
        EXPECT_EQ(pools.window[0].x, 77) << "no channel aimed at the window";
        EXPECT_EQ(video.window_found, 0);
        *direct_cell(0x69) = 0x0C;
        emulate_hdma_windows();
        // Both buffers' windows are set from the table's second entry: the width is 200 - 40 = 160
        // and the height its 30 lines.
        for (const PsxTile& w : pools.window) {
            EXPECT_EQ(w.x, 40);
            EXPECT_EQ(w.y, 58);
            EXPECT_EQ(w.w, 160);
            EXPECT_EQ(w.h, 30);
        }
        EXPECT_EQ(video.window_found, 1);
        // Scene 6: the height from the window byte, the current buffer only;
        // a byte that gives a negative height gives none.
        *wram7e(kSceneNumber) = 6;
        // Static because the video state keeps a pointer to it between calls; the pointer is set
        // back to null before the test ends.
        static uint8_t window_byte = 0x0A;
        video.hdma_window = &window_byte;
        emulate_hdma_windows();
        EXPECT_EQ(pools.hdma[video.buffer_index & 1].h, 0);
        window_byte = 0xE0;  // -32
        emulate_hdma_windows();
        // Read as a signed byte, 0xE0 gives a height of 14, while the 0x0A before it came out
        // negative and was cut to 0.
        EXPECT_EQ(pools.hdma[video.buffer_index & 1].h, 14);
        video.hdma_window = nullptr;
    });
}

TEST(VideoFrame, TheScrollLatchKeepsBG1WhileHeldAndTakesBG3ByTheStage) {
    morevant_test::with_video([] {
        // BG1's scroll source, then the two sources BG3 can take: 7 at 0x19CD and 9 at 0x1889.
        // Their different values show which one was latched.
        wr16(wram7e(0x19BD), 100);
        wr16(wram7e(0x19CD), 7);
        wr16(wram7e(0x1889), 9);
        latch_bg_scroll();
        EXPECT_EQ(video.scroll.bg1_h, 100);
        EXPECT_EQ(video.scroll.bg3_h, 7);
        wr16(wram7e(0x19BD), 200);
        *wram7e(0x032D) = 1;
        *wram7e(kInStageFlag) = 1;
        // The hold flag at 0x032D keeps BG1 at 100 although its source now says 200, and in a
        // stage BG3 changes over to the 9.
        latch_bg_scroll();
        EXPECT_EQ(video.scroll.bg1_h, 100);
        EXPECT_EQ(video.scroll.bg3_h, 9);
        // The override sends BG3 back to the first source even in a stage.
        video.bg3_scroll_override = 1;
        latch_bg_scroll();
        EXPECT_EQ(video.scroll.bg3_h, 7);
    });
}

TEST(VideoFrame, ARumbleStepRunsItsDurationAndQueuesTheStepAfterIt) {
    morevant_test::with_video([] {
        // Static, so that the buffers handed to the pad service outlive this function body.
        static uint8_t pads[2][34], actuators[2][4];
        pad_service_init(pads[0], pads[1], actuators[0], actuators[1]);
        rumble_request(3);
        // Takes the requested step out of the queue and loads its duration into the countdown,
        // which each vertical blank then lowers by one.
        update_rumble();
        EXPECT_EQ(video.rumble_queue, 0);
        EXPECT_EQ(video.rumble_countdown, kRumbleTable[3].duration);
        // Starts at 1 and so runs one blank fewer than the duration: the next step must not be
        // queued yet. The blank after the loop is the last one and queues it.
        for (int i = 1; i < kRumbleTable[3].duration; ++i) vsync_callback(0);
        EXPECT_EQ(video.rumble_queue, 0);
        vsync_callback(0);
        EXPECT_EQ(video.rumble_queue, kRumbleTable[3].next);
        vsync_callback(0);
        // The vertical blank only queues the following step. Starting it is left to update_rumble,
        // so the countdown rests at 0 until then.
        EXPECT_EQ(video.rumble_countdown, 0) << "never below 0";
        // A demo's playback in a stage drops the step.
        *wram7e(kInStageFlag) = 1;
        *wram7e(0x1FB9) = 2;
        update_rumble();
        EXPECT_EQ(video.rumble_queue, 0);
        EXPECT_EQ(video.rumble_countdown, 0);
        pad_service_stop();
    });
}

// The special attacks' patterns start (their durations counted); a number
// without a pattern is dropped.
TEST(VideoFrame, TheSpecialAttacksPatternsStartAndOthersAreDropped) {
    morevant_test::with_video([] {
        static uint8_t pads[2][34], actuators[2][4];
        pad_service_init(pads[0], pads[1], actuators[0], actuators[1]);
        for (int16_t n : {54, 56, 59, 60, 61, 62, 63, 64, 65, 66}) {
            rumble_request(n);
            update_rumble();
            EXPECT_EQ(video.rumble_queue, 0) << n;
            EXPECT_GT(video.rumble_countdown, 0) << n;
            while (video.rumble_countdown > 0) vsync_callback(0);
            EXPECT_EQ(video.rumble_queue, 0) << n << ": no step after it";
        }
        for (int16_t n : {20, 55, 67, 200}) {
            rumble_request(n);
            update_rumble();
            EXPECT_EQ(video.rumble_queue, 0) << n;
            // The loop above ran every pattern down to 0, so a pattern wrongly started here would
            // show in the countdown.
            EXPECT_EQ(video.rumble_countdown, 0) << n;
        }
        pad_service_stop();
    });
}

TEST(VideoFrame, SceneSetUpsPrepareTheirPrimitives) {
    morevant_test::with_video([] {
        *wram7e(kSceneNumber) = 1;
        set_scene_display();
        // Any cell would do; this one in buffer 1 shows that the set-up reaches past the first
        // buffer and the first cell. Scene 1 comes first so that scene 3 has a semi-transparent
        // BG2 to undo.
        EXPECT_EQ(pools.layers[1].cells[1][100].code, kPsxCodeSprite | kPsxFlagSemiTrans);
        EXPECT_EQ(pools.window[0].w, 256);
        EXPECT_EQ(pools.window[1].h, 256);
        EXPECT_EQ(pools.white_box.r, 255);
        EXPECT_EQ(pools.white_box.w, 256);
        EXPECT_EQ(video.late_palette_flag, 1);

        *wram7e(kSceneNumber) = 3;
        // Set beforehand to show that scene 3's set-up clears the flags left by earlier
        // characters.
        video.char_flags[9] = 0x80;
        set_scene_display();
        EXPECT_EQ(pools.layers[1].cells[0][0].code, kPsxCodeSprite) << "BG2 opaque again";
        EXPECT_EQ(pools.window[1].h, 48);
        EXPECT_EQ(video.obj_priority_slots[0], 4);
        EXPECT_EQ(video.char_flags[9], 0);
        EXPECT_EQ(video.late_palette_flag, 0);

        *wram7e(kSceneNumber) = 2;
        set_scene_display();
        EXPECT_EQ(pools.strip_templates[1][0].u1, 215);
        EXPECT_EQ(pools.strip_templates[0][1].v0, 40);
        // The strips take their texels from the page the picture is captured into.
        EXPECT_EQ(pools.strip_templates[0][0].tpage, kCapturePage);
    });
}

TEST(VideoFrame, TheMosaicFilterFillsBlocksWithTheirTopLeftPixel) {
    mosaic_set_frame_size(8, 6);
    // The output needs kMosaicOverrunRows more rows than the frame, because the last row of blocks
    // is written at full height.
    std::vector<uint16_t> in(8 * 6), out(8 * (6 + kMosaicOverrunRows), 0xEEEE);
    for (int i = 0; i < 48; ++i) in[static_cast<size_t>(i)] = static_cast<uint16_t>(i);
    EXPECT_EQ(mosaic_filter(in.data(), out.data(), 2), out.data());  // blocks of 3
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2 * 8 + 2], 0);
    EXPECT_EQ(out[2 * 8 + 3], 3);
    // Row 4, column 7 lies in the block that starts at row 3, column 6, so it holds input pixel 3
    // * 8 + 6 = 30.
    EXPECT_EQ(out[4 * 8 + 7], 3 * 8 + 6) << "the row's last block cut to two pixels";
    std::vector<uint16_t> kept(out);
    for (int level : {0, 16, -1}) {
        // Outside levels 1 to 15 the filter hands back its input pointer, so a caller must use the
        // returned pointer and not assume that its output buffer was filled.
        EXPECT_EQ(mosaic_filter(in.data(), out.data(), level), in.data()) << level;
        EXPECT_EQ(out, kept) << "level " << level << " writes nothing";
    }
    // The frame size is shared by all calls of the filter, so it is put back for the tests that
    // follow.
    mosaic_set_frame_size(256, 256);
}

// The last row of blocks is written at the full block height: with 256 x 224
// and blocks of 3 the last row starts at row 222 and reaches row 224, one
// row past the frame; at most it writes 15 rows past it. Each row holds
// 85 full blocks and one block of one pixel.
TEST(VideoFrame, TheMosaicFiltersLastBlockRowReachesPastTheFrameInsideItsRoom) {
    mosaic_set_frame_size(256, 224);
    std::vector<uint16_t> in(256 * 224);
    // The values differ within every block and stay at or below 255 + 223 * 3 = 924, so none can
    // be mistaken for the 0xEEEE marker.
    for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<uint16_t>(i % 256 + (i / 256) * 3);
    std::vector<uint16_t> out(256 * (224 + kMosaicOverrunRows + 1), 0xEEEE);
    mosaic_filter(in.data(), out.data(), 2);
    EXPECT_EQ(out[224 * 256 + 0], in[222 * 256 + 0]) << "row 224 belongs to the block row at 222";
    EXPECT_EQ(out[225 * 256 + 0], 0xEEEE);
    EXPECT_EQ(out[10 * 256 + 255], in[9 * 256 + 255]) << "the one-pixel block at column 255";
    EXPECT_EQ(out[10 * 256 + 254], in[9 * 256 + 252]) << "the 85th full block covers 252-254";
    // Height 209 (13 x 16 + 1) with blocks of 16: the last block row starts
    // at row 208 and writes 15 rows past the frame, the most there can be.
    mosaic_set_frame_size(256, 209);
    // The run before wrote into row 224, the very row checked as untouched below, so the marker
    // has to be laid down again.
    std::fill(out.begin(), out.end(), 0xEEEE);
    mosaic_filter(in.data(), out.data(), 15);
    // Row 223, column 17 belongs to the block at row 208, column 16.
    EXPECT_EQ(out[(209 + 14) * 256 + 17], in[208 * 256 + 16]);
    EXPECT_EQ(out[(209 + 15) * 256 + 17], 0xEEEE) << "nothing past height + 15 rows";
    mosaic_set_frame_size(256, 256);
}

// Size 15 captures the presented picture and shows it in blocks of 16; the
// sizes after it keep pixelating that capture, a second 15 captures again.
TEST(VideoFrame, TheMosaicPixelatesTheCaptureTakenAtSize15) {
    morevant_test::with_video([] {
        // The image lines are 512 pixels apart though the picture is 256 wide, hence the y * 512
        // in the indices.
        auto* image = reinterpret_cast<uint16_t*>(console::edram() + kEdramFrameImage);
        const auto paint = [image](uint16_t base) {
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) image[y * 512 + x] = static_cast<uint16_t>(base + x + y);
        };
        paint(0x100);
        picture_capture_step(0xF0);
        frame_image_overlay_apply();
        // Pixel (20, 17) shows the corner of its block of 16 at (16, 16), so the painted sum is
        // 0x100 + 32.
        EXPECT_EQ(image[17 * 512 + 20] & 0x7FFF, 0x100 + 16 + 16);
        // A different base under the old capture: a result near 0x100 proves that the smaller size
        // did not read the image again.
        paint(0x2000);
        picture_capture_step(0x30);  // blocks of 4 of the old capture
        frame_image_overlay_apply();
        EXPECT_EQ(image[17 * 512 + 21], 0x100 + 20 + 16);
        // The overlay has written its blocks into the image, so the picture is painted afresh
        // before the second capture.
        paint(0x2000);
        picture_capture_step(0xF0);
        frame_image_overlay_apply();
        EXPECT_EQ(image[17 * 512 + 20], 0x2000 + 32);
    });
}

}  // namespace

// A lightning flash's white frames: while the flash flag is set in a stage of
// scene 1, the renderer's white box covers the picture; not outside a stage,
// not in another scene, not once the flag is clear.
TEST(VideoFrame, TheFlashFlagDrawsScene1sWhiteBoxOverTheStagePicture) {
    morevant_test::with_video([] {
        *wram7e(kSceneNumber) = 1;
        // Prepares the white box once. The cases only change the scene number afterwards, so the
        // box stays ready in scene 0 too and just the decision to draw it is tested.
        set_scene_display();
        *wram7e(kBrightnessCell) = 15;
        struct Case {
            uint8_t scene, in_stage;
            uint32_t flag;
            bool white;
        };
        // The last case repeats the first after the flash, to show that the white does not linger
        // once the flag is clear.
        const Case cases[] = {
            {1, 1, 0, false}, {1, 1, 1, true}, {1, 0, 1, false}, {0, 1, 1, false}, {1, 1, 0, false},
        };
        for (const Case& c : cases) {
            *wram7e(kSceneNumber) = c.scene;
            *wram7e(kInStageFlag) = c.in_stage;
            video.flash_flag = c.flag;
            morevant_test::video_frame();
            morevant_test::video_frame();  // the frame drawn into the image
            const uint16_t middle = morevant_test::picture_pixel(128, 120);
            // A second point near the edge, so that a box covering only the middle would not pass.
            const uint16_t corner = morevant_test::picture_pixel(4, 20);
            const std::string what =
                "scene " + std::to_string(c.scene) + " in stage " + std::to_string(c.in_stage) + " flag " + std::to_string(c.flag);
            if (c.white) {
                EXPECT_EQ(middle, 0x7FFF) << what;
                EXPECT_EQ(corner, 0x7FFF) << what;
            } else {
                EXPECT_NE(middle, 0x7FFF) << what;
                EXPECT_NE(corner, 0x7FFF) << what;
            }
        }
        video.flash_flag = 0;
    });
}
