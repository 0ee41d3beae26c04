// The frame end and what it keeps: two display buffers used alternately
// (display and draw environments and a 17-slot ordering table each), the
// screen border, the clear colour, the image-upload queue and the palette
// upload, both players' pad states with the vibration engine, and the
// per-frame hit check of the two fighters.
#pragma once
#include <cstdint>

#include "shell/platform/draw/env.h"
#include "shell/platform/psx/prim.h"

namespace galvo {

constexpr int kDisplayOtSlots = 17;
constexpr int kBorderOtSlot = 15;

struct DisplayBuffer {
    PsxDispEnv disp;
    PsxDrawEnv draw;
    uint32_t ot[kDisplayOtSlots];
};
extern DisplayBuffer display_buffers[2];
extern int32_t display_buffer_index;         // 0 or 1
extern DisplayBuffer* display_buffer_cur;    // display_buffers[display_buffer_index]
// The display buffer being built (0 or 1).
int32_t display_buffer_current();

// Red, green, blue; copied into the draw environment of the buffer just shown.
extern uint8_t clear_colour[3];

// The four black border tiles (drawn at the draw state's offsets).
extern PsxTile border_tiles[4];

// Image-upload queue, flushed at the end of each frame.
constexpr int kUploadQueueSize = 8;
struct ImageUpload {
    const void* pixels;
    PsxRect rect;
    uint8_t band_flip;
};
extern ImageUpload upload_queue[kUploadQueueSize];
extern int8_t upload_count;

// Pads: the two pad buffers the platform layer fills (a multitap's four
// sub-buffers from byte 2 on, 8 bytes apart) and the players' states.
constexpr int kPadBufferBytes = 34;
extern uint8_t pad_buffers[2][kPadBufferBytes];
struct PadState {
    uint16_t held;
    uint16_t previous_held;
    uint16_t pressed;
    uint16_t previous_pressed;
};
extern PadState pad_states[2];

// Vibration: a record per port, group = port / 16, record = port & 3.
struct VibrationRecord {
    uint8_t spare[2];
    uint8_t ramp;
    uint8_t big;      // big-motor level } the actuator data
    uint8_t small;    // small-motor switch }
    uint8_t aligned;
    uint8_t active;
    uint8_t frames;
    uint8_t priority;
    uint8_t pad_side;  // port 0 only: the training menu's pad side (1 or 2)
};
static_assert(sizeof(VibrationRecord) == 10);
extern VibrationRecord vibration_records[2][5];
VibrationRecord& vibration_record(int32_t port);

struct VibrationHalf {
    uint8_t mode, value, frames;
};
struct VibrationPattern {
    uint8_t priority;
    VibrationHalf a, b;
};
constexpr int kVibrationPatterns = 10;
extern const VibrationPattern VIBRATION_PATTERNS[kVibrationPatterns];
// 1 or 2 while the next other-pad half is skipped (see vibration_hit).
extern uint8_t vibration_skip_mark;

void display_buffers_init();
void frame_end();
void draw_buffer_select();
void draw_ofs_y2_set(int32_t offset);
void screen_border_set(int32_t set);
void screen_border_add();
void game_state_clear();
void vram_upload_flush();
void palette_upload();
void pad_state_read();

void vibration_reset();
void vibration_stop();
void vibration_start(int32_t port, const uint8_t* pad_buffer, int32_t mode, int32_t value, int32_t frames);
void vibration_step(int32_t port, const uint8_t* pad_buffer);
void vibration_play_both(int32_t pattern);
void vibration_hit(int32_t side, int32_t code, int32_t kind);

void players_hit_check();

}  // namespace galvo
