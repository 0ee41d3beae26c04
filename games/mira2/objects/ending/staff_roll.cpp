/*
 * Scrolls the text layer and types the staff roll into it, and refills the rows of the two
 * background planes as they scroll. The task moves the layer once a frame and then has the typing
 * routine compare the new position with the previous one. A changed 16-pixel bit types one line
 * and advances roll_cursor. At the end of the text the task waits, sets roll_done for the actors
 * and exits. The plane steps use the same crossing test on their own positions, with maps that
 * repeat.
 */
#include "games/mira2/objects/ending/staff_roll.h"

#include "games/mira2/framework/state/game_state.h"
#include "games/mira2/framework/text/printing.h"
#include "games/mira2/framework/frame/frame_state.h"
#include "games/mira2/framework/frame/planes.h"
#include "games/mira2/framework/tasks/tasks.h"
#include "games/mira2/framework/text/text_items.h"
#include "games/mira2/framework/text/text_planes.h"
#include "games/mira2/framework/tasks/waits.h"
#include "games/mira2/objects/ending/ending_data.h"

namespace mira2 {

uint8_t roll_running = 0;

namespace {

// Null selects the built-in text. The pointer is kept, not copied, so a text given to
// staff_roll_use must outlive the roll.
const uint8_t* g_roll = nullptr;
uint32_t g_roll_bytes = 0;

// The task multiplies these by 256 for the 16.16 position: -64 becomes -16384, a quarter pixel.
constexpr int16_t kRollSpeed = -64, kRollFastSpeed = -1024;  // 1/256 pixel a frame
constexpr uint8_t kRollFastButtons = 0x30;                   // fire, mega crash
constexpr uint16_t kRollAttribute = 4, kRollTitleAttribute = 16;
constexpr uint16_t kFullStopGlyph = 671;
// The column of a line's first character; the line goes on in earlier columns.
constexpr int32_t kRollColumn = 44;

const uint8_t* roll_text() { return g_roll != nullptr ? g_roll : staff_roll_text; }
uint32_t roll_bytes() { return g_roll != nullptr ? g_roll_bytes : staff_roll_text_bytes; }

// The cell of a plane at column c and plane pixel row v (0-511), whatever the
// text layer's scroll.
TextCursor roll_cell(int32_t plane, int32_t column, int32_t v) {
    // A column takes 128 bytes and an 8-pixel row 4 bytes; rows from 256 on lie 8192 bytes
    // further. Column 44 at v = 496 gives 8192 + 120 + 5632 = 13944, halved to word 6972.
    const int32_t bytes = (v & 0x100) * 32 + (v & 0xF8) / 2 + (column & 63) * 128;
    return {static_cast<uint8_t>(plane), static_cast<uint16_t>(bytes / 2)};
}

void put_blank(TextCursor c) { text_cell_put(c, kBlankGlyph, 0); }

// A character at the cell, the cell of the next character back.
TextCursor roll_char_put(uint8_t ch, uint16_t attribute, TextCursor c) {
    if (ch >= 'A' && ch <= 'Z') {
        put_big_char(glyph_table[static_cast<size_t>(kGlyphBigLetters + (ch - 'A'))], attribute, c);
        return text_cell_prev_column(text_cell_prev_column(c));
    }
    if (ch == '.') {
        text_cell_put(c, kFullStopGlyph, attribute);
        // The second cell is blanked too, since the plane's rows are reused and may still hold
        // older text.
        put_blank(text_cell_next(c));
        return text_cell_prev_column(c);
    }
    // ' ', the title mark, and anything the roll cannot draw: two cells blank.
    const TextCursor back = text_cell_prev_column(c);
    for (const TextCursor k : {c, text_cell_next(c), back, text_cell_next(back)}) put_blank(k);
    return text_cell_prev_column(back);
}

int32_t whole(int32_t fixed) { return fixed >> 16; }

}  // namespace

void staff_roll_use(const uint8_t* text, uint32_t bytes) {
    g_roll = text;
    g_roll_bytes = text != nullptr ? bytes : 0;
}

int32_t staff_roll_type_line() {
    ScreenWords& s = game_state.screens;
    const int32_t position = whole(game_state.display.text_y);
    // Bit 4 differs once a 16-pixel boundary is crossed: 32 to 31 types a line, 40 to 36 does not.
    // This relies on moves below 16 pixels a frame; the fast speed is 4.
    if (((position ^ whole(s.text_prev_y)) & 16) == 0) return 0;
    const uint8_t* text = roll_text();
    // A roll without its end mark ends with its last whole line.
    if (s.roll_cursor >= roll_bytes() || text[s.roll_cursor] == kRollEnd) return 1;
    // An incomplete last line is not typed, which keeps the 13-character loop inside the text.
    if (s.roll_cursor + kRollLineChars > roll_bytes()) return 1;
    const uint8_t* line = text + s.roll_cursor;
    const uint16_t attribute = line[0] == '@' ? kRollTitleAttribute : kRollAttribute;
    // The mask picks a 16-pixel row and wraps at 512. Position 31 gives 71, so row 64; the next
    // crossing, at 15, gives 55, so row 48.
    const int32_t v = (position + 40) & 0x1F0;
    for (int32_t plane = 0; plane < kTextPlanes; ++plane) {
        TextCursor c = roll_cell(plane, kRollColumn, v);
        for (int32_t k = 0; k < kRollLineChars; ++k) c = roll_char_put(line[k], attribute, c);
    }
    s.roll_cursor += kRollLineChars;
    return 0;
}

void staff_roll_task() {
    ScreenWords& s = game_state.screens;
    s.roll_cursor = 0;
    // The three waits hold the roll back 540 frames in all.
    wait_frames_180();
    wait_frames_180();
    wait_frames_180();
    roll_running = 1;
    for (;;) {
        bool fast = false;
        for (const uint8_t held : game_state.sound_pads.control_current) fast = fast || (held & kRollFastButtons) != 0;
        s.roll_velocity = fast ? kRollFastSpeed : kRollSpeed;
        // The old position must be saved before the move; afterwards the two would be equal and no
        // line would be typed.
        s.text_prev_y = game_state.display.text_y;
        game_state.display.text_y += s.roll_velocity * 256;
        if (staff_roll_type_line() == 1) break;
        wait_frame();
    }
    // roll_done follows 60 frames after the end is met, and it is what ending_wait_roll watches.
    wait_frames_60();
    s.roll_done = kGameTrue;
    roll_running = 0;
    task_exit();
}

namespace {

// Stores the low byte first whatever the host's byte order: 0x00080005 becomes 05 00 08 00.
void cell_put(uint8_t* window, int32_t offset, uint32_t cell) {
    window[offset] = static_cast<uint8_t>(cell);
    window[offset + 1] = static_cast<uint8_t>(cell >> 8);
    window[offset + 2] = static_cast<uint8_t>(cell >> 16);
    window[offset + 3] = static_cast<uint8_t>(cell >> 24);
}

// The map row of plane pixel y, the map repeating downwards and upwards.
int32_t map_row(int32_t y, int32_t cell_pixels, int32_t rows) {
    // Division rounds downwards for negative y too, so with 16-pixel cells and 32 rows, y = -1
    // gives -1 and then row 31, and y = 512 gives row 0.
    const int32_t r = (y >= 0 ? y / cell_pixels : -((-y + cell_pixels - 1) / cell_pixels)) % rows;
    return r < 0 ? r + rows : r;
}

}  // namespace

void ending_plane_a_refill(int32_t y) {
    frame_state.plane_a_redraw = 1;
    // The window has 64 rows and the map 32, so y = 528 writes window row 33 from map row 1.
    const int32_t row = map_row(y, 16, kEndingMapARows);
    for (int32_t c = 0; c < kEndingMapACells; ++c)
        cell_put(plane_a_window, plane_a_cell_offset(c, (y >> 4) & 63), ending_map_a[static_cast<size_t>(row)][static_cast<size_t>(c)]);
}

void ending_plane_b_refill(int32_t y) {
    frame_state.plane_b_redraw = 1;
    const int32_t row = map_row(y, 32, kEndingMapBRows);
    for (int32_t c = 0; c < kEndingMapBCells; ++c)
        cell_put(plane_b_window, plane_b_cell_offset(c, (y >> 5) & 63), ending_map_b[static_cast<size_t>(row)][static_cast<size_t>(c)]);
}

void ending_plane_a_step() {
    const PlanePosition& a = game_state.world.plane_a;
    const int32_t y = whole(a.y);
    if (((y ^ whole(a.prev_y)) & 16) == 0) return;
    // With negative velocity the row at y comes into view, otherwise the one 256 pixels on: moving
    // from 15 to 16 refills y = 272, row 17.
    ending_plane_a_refill(game_state.world.scroll_vel_y < 0 ? y : y + 256);
}

void ending_plane_b_step() {
    const PlanePosition& b = game_state.world.plane_b;
    const int32_t y = whole(b.y);
    // Cells are 32 pixels here, so bit 5 marks the crossing: 32 to 31 with negative velocity
    // refills row 0.
    if (((y ^ whole(b.prev_y)) & 32) == 0) return;
    ending_plane_b_refill(game_state.world.bg_vel_y < 0 ? y : y + 256);
}

}  // namespace mira2
