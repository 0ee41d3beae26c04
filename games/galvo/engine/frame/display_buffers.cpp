// The two display buffers and the frame end that shows one and prepares the
// other, the screen border, the draw-buffer selection and the state clear.
#include <cstring>

#include "games/galvo/engine/boot/editions.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/draw/sprite_cache.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/ot/ot.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/modes/mode_state.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/judge/match_state.h"
#include "games/galvo/engine/backup/backup_records.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/sound/sound.h"
#include "games/galvo/engine/video/vram.h"
#include "shell/platform/psx/ot.h"

namespace galvo {
namespace {

constexpr int16_t kBufferWidth = 384, kBufferHeight = 240, kScreenOffsetLines = 24;

// Four rectangles (x, y, width, height) a row: top, bottom, left, right.
constexpr int16_t kBorderRows[3][4][4] = {
    {{-32, -24, 448, 32}, {-32, 232, 448, 64}, {-32, -24, 32, 320}, {384, -24, 32, 320}},
    {{-32, -24, 704, 32}, {-32, 480, 704, 64}, {-32, -24, 32, 560}, {640, -24, 32, 560}},
    {{-34, -26, 2, 2}, {-34, -26, 2, 2}, {-34, -26, 2, 2}, {-34, -26, 2, 2}},
};

void buffer_init(DisplayBuffer& b, int16_t display_y, int16_t draw_y) {
    std::memset(&b, 0, sizeof b);
    psx_disp_env_default(&b.disp, 0, display_y, kBufferWidth, kBufferHeight);
    b.disp.screen = {0, kScreenOffsetLines, 0, 0};
    psx_draw_env_default(&b.draw, 0, draw_y, kBufferWidth, kBufferHeight);
    // With this set, putting the draw environment fills its area with r0, g0, b0 before any
    // primitive is drawn.
    b.draw.clear_background = 1;
    psx_ot_clear(b.ot, kDisplayOtSlots);
}

}  // namespace

DisplayBuffer display_buffers[2];
int32_t display_buffer_index = 0;
DisplayBuffer* display_buffer_cur = &display_buffers[0];
uint8_t clear_colour[3] = {};
PsxTile border_tiles[4];

int32_t display_buffer_current() { return display_buffer_index; }

void display_buffers_init() {
    buffer_init(display_buffers[0], 240, 0);
    buffer_init(display_buffers[1], 0, 240);
    display_buffer_index = 0;
    display_buffer_cur = &display_buffers[0];
    screen_border_set(0);
}

void screen_border_set(int32_t set) {
    // Any set outside 0 to 2 becomes set 2, whose 2 by 2 tiles at (-34, -26) lie off the screen's
    // corner, so no border is seen at zero offsets.
    if (set < 0 || set > 2) set = 2;
    for (int i = 0; i < 4; ++i) {
        PsxTile& t = border_tiles[i];
        psx_prim_init_tile(&t);
        t.r = t.g = t.b = 0;
        const int16_t* rect = kBorderRows[set][i];
        // The offsets are added once, here. A later change of the draw offsets leaves the tiles
        // where they are until this is called again.
        t.x = static_cast<int16_t>(rect[0] + draw_state().draw_ofs_x);
        t.y = static_cast<int16_t>(rect[1] + draw_state().draw_ofs_y);
        t.w = rect[2];
        t.h = rect[3];
    }
}

// The same four tiles serve both buffers, so they are linked afresh into the current table each
// frame, after that table has been cleared.
void screen_border_add() {
    for (PsxTile& t : border_tiles) psx_ot_add_prim(&display_buffer_cur->ot[kBorderOtSlot], &t);
}

// Also rebuilds the border as set 0, so a caller that wants another set must choose it again after
// this.
void draw_ofs_y2_set(int32_t offset) {
    draw_state().draw_ofs_y2 = static_cast<int16_t>(offset);
    screen_border_set(0);
}

void draw_buffer_select() {
    draw_buffer_rewind(&draw_buffers[display_buffer_index & 1]);
    cell_staging_rewind();
}

void game_state_clear() {
    game_flow = GameFlowState{};
    std::memset(clear_colour, 0, sizeof clear_colour);
    sound_state.set_byte[0] = sound_state.set_byte[1] = 0;
    backup_reload_flag = 1;
}

// Order matters here: the environments go first because they set where the table's primitives
// land, and the palettes go up before the table that uses them is drawn. Only then does the index
// flip, so that the clearing and the border go to the table of the next frame.
void frame_end() {
    DisplayBuffer& shown = *display_buffer_cur;
    psx_disp_env_put(&shown.disp);
    draw_env_put(&shown.draw);
    // Takes effect when this environment is put again, two frames on.
    shown.draw.r0 = clear_colour[0];
    shown.draw.g0 = clear_colour[1];
    shown.draw.b0 = clear_colour[2];
    palette_upload();
    if (upload_count == 0) vram_upload_done();
    ot_draw(shown.ot);
    pad_state_read();
    display_buffer_index ^= 1;
    display_buffer_cur = &display_buffers[display_buffer_index];
    psx_ot_clear(display_buffer_cur->ot, kDisplayOtSlots);
    screen_border_add();
    sound_queue_run();
}

}  // namespace galvo
