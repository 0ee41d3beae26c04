// The video layer's state between frames: the two frame buffers with their
// environments and 12-entry ordering tables, the slot tables that choose the
// ordering-table entry of each layer and sprite priority, the latched scroll
// words, and the flags and cells that the frame composer, the renderers, the
// conversions and the translated program share. All host memory, on the
// game's thread; `vsync_callback` touches only the frame-pending flag and the
// rumble cells (console interrupt handlers run while no thread runs).
#pragma once
#include <cstdint>

#include "shell/platform/draw/env.h"
#include "shell/platform/psx/geometry.h"
#include "shell/platform/psx/prim.h"

namespace morevant {

// Ordering-table entries of a frame (0 is drawn first, 11 last).
constexpr int kOtEntries = 12;

// One buffer of the two: draw and display environments and its ordering
// table. Buffer 0 draws at (0, 0) and shows (0, 256); buffer 1 the reverse.
struct FrameBuffer {
    PsxDrawEnv draw;
    PsxDispEnv display;
    uint32_t ot[kOtEntries];
    uint32_t drawn_vcount;  // the vertical-sync count draw_sync_callback stores
};

// The latched scroll words (latch_bg_scroll), per layer horizontal then
// vertical.
struct BgScrollState {
    uint16_t bg1_h, bg1_v, bg2_h, bg2_v, bg3_h, bg3_v;
};

// Slot-table rows.
enum BgSlot : int { kBg1Low, kBg1High, kBg2Low, kBg2High, kBg3Low, kBg3High };

struct VideoState {
    FrameBuffer buffers[2];
    int32_t buffer_index = 0;        // flipped at the start of every compose
    FrameBuffer* current = nullptr;  // the buffer of the index, taken by the compose

    int16_t bg_layer_slots[6] = {6, 9, 5, 8, 0, 3};
    int16_t obj_priority_slots[4] = {1, 4, 7, 10};
    BgScrollState scroll{};

    // Frame composition.
    uint8_t late_palette_flag = 1;    // the palettes are converted after the drawing
    uint8_t keep_late_palette_flag = 0;
    uint8_t frame_pending_flag = 0;   // cleared by vsync_callback
    uint8_t clip_disable_flag = 0;    // no clip primitive is added
    uint8_t plain_renderers_flag = 0; // the plain layer forms draw the next frame
    uint8_t rules_applied_flag = 0;   // the scene rules ran in this run
    uint8_t menu_open_flag = 0;       // the in-game menu's overlay is up
    uint8_t one_shot_reset = 0;       // set by the program: a quit soft-resets once
    uint8_t run_aborted = 0;

    // Scene rules and set-ups.
    uint8_t window_sequence = 0;      // frames of a window sequence (scenes 0 and 5)
    uint8_t picture_upload_done = 0;  // scene 0's picture, once a run
    uint8_t window_found = 0;         // an HDMA window was found this frame
    uint8_t dark_flag = 0;            // scene 1's window stays black
    uint8_t translucent_flag = 0;     // scene 1's translucent palettes and BG2
    uint8_t all_in_front_flag = 0;    // scene 6: every sprite in front
    uint8_t scene_progress = 0;       // scene 6's progress cell
    const uint8_t* hdma_window = nullptr;  // a byte of work RAM while a window effect runs

    // Display set-up: the screen position setting (x, y).
    int16_t screen_x = 0, screen_y = 0;
    uint8_t progress_flag = 0;        // set by the program: a left run records its progress
    PsxMatrix rotation{};             // the rotated plane's matrix and translation

    // Renderers.
    uint8_t band_mode_flag = 0;       // BG1 in three line-scroll bands
    uint8_t bg3_scroll_override = 0;  // BG3 scroll from the plain words during a stage
    uint8_t ending_segment8_flag = 0;  // the ending's segment 8 plays
    uint8_t ending_segment1_flag = 0;  // the ending's segment 1 plays

    // Conversions.
    uint8_t raw_palette_flag = 0;     // BG palettes straight from the source
    uint8_t char_area_flag = 0;       // the character area $2000-$5FFF is converted again
    uint8_t bg3_refresh_flag = 0;     // set by DMA above $3FFF
    uint8_t area6000_refresh_flag = 0;  // set by DMA above $5FFF
    uint16_t palette_count = 8;       // palette rows the program uses (8 or 16)
    uint16_t brightness_memory = 0xFFFF;  // the level last applied
    uint8_t fixed_red = 0, fixed_green = 0, fixed_blue = 0;  // fixed-colour levels
    uint8_t char_flags[256] = {};     // per mode-7 character: bit 7 of any texel

    // Rumble: the queued step, the countdown and the step that follows it.
    int16_t rumble_queue = 0;
    int16_t rumble_countdown = 0;
    int16_t rumble_follow_up = 0;

    // Sound start-up of the frame: set while the stream's first frame waits.
    uint8_t sound_wait_flag = 0;

    // Both players' buttons of this frame and the last (player 1 low 16 bits).
    uint32_t pad_words = 0, previous_pad_words = 0;

    // The port-side flag that reset_game_state clears.
    uint32_t fire_suppress_flag = 0;
    // Set by the program while a screen picture shows: the stage renderer's
    // alternative layer settings, every sprite in front of the layers (the
    // ordering table's entry 10), so that the picture shows over the stage.
    uint32_t stage_effect_flag = 0;
    // Set by the program during a lightning flash's white frames: while a
    // stage of scene 1 is played the renderer adds its white box (entry 10).
    uint32_t flash_flag = 0;
};

extern VideoState video;

// Every cell as the module starts (the slot tables at their defaults, the
// late-palette flag 1, the brightness memory 0xFFFF, the levels 0).
void video_state_reset();

// The work-RAM cells the video layer reads.
constexpr uint32_t kInStageFlag = 0x032E;  // $7E: non-zero while a stage is played
constexpr uint32_t kSceneNumber = 0x028D;  // $7E: 0-9 selects the scene rules
constexpr uint32_t kBrightnessCell = 0x02F2;
constexpr uint32_t kPaletteSource = 0x0332;
constexpr uint32_t kSpriteTable = 0xF100;
constexpr uint32_t kSpriteHighTable = 0xF300;
constexpr uint32_t kSpritesNotDrawn = 0x0344;

// Helpers over the emulated machine (bounded: cells past the block read 0).
uint8_t wram7e_byte(uint32_t address);
uint16_t wram7e_word(uint32_t address);
uint8_t ppu_byte(uint32_t reg);
uint8_t direct_byte(uint32_t cell);
uint16_t direct_word(uint32_t cell);
bool in_stage();
uint8_t scene_number();

}  // namespace morevant
