// The stage banner, the message windows and the title window (message_windows.h).
#include "games/tallowmere/program/stage_objects/message_windows.h"

#include "games/tallowmere/data/stage_object_tables.h"
#include "games/tallowmere/program/machine/work_ram_cells.h"
#include "games/tallowmere/program/stage_objects/crates.h"
#include "games/tallowmere/program/stage_objects/stage_object_common.h"
#include "games/tallowmere/program/video/text_cells.h"
#include "games/tallowmere/program/video/text_layer.h"
#include "games/tallowmere/program/video/text_writers.h"

namespace tallowmere {

namespace {

using namespace message_window;

// Draws the boxes of the stage banner, the message windows and the title window into the text
// layer, and runs the two list-D objects that time them. Each update handler switches on the
// object's routine byte, and a state asks for the next one by writing that byte. A message window
// opens, waits for its text and a hold, closes if it is the drop message, and then passes its
// result on in `window_end`. The drawing steps take a descriptor in A4, so the handlers point A4
// at a table entry before each call and put the caller's A4 back.
constexpr uint16_t kBannerTiles = 3584;
constexpr uint16_t kCellBase = 0xC000;
constexpr int kSecondSet = 7;
constexpr uint8_t kDropMessage = 1, kReplyMessageA = 4, kReplyMessageB = 6;
constexpr uint8_t kReplyRect[4] = {7, 14, 34, 10};

// The map runs down the columns: moving right adds kColumnBytes and moving down adds 4, which is
// why the closing steps below move an edge with plus or minus 4.
uint32_t cell_at(uint8_t column, int row) {
    return a5_address(0) + kTextPlane1 + kColumnBytes * column + 4u * static_cast<uint32_t>(row);
}

// One row of a frame: the left cell, width - 2 middle cells, the right cell.
void frame_row(uint32_t first, int width, uint16_t left, uint16_t middle, uint16_t right, uint16_t attribute) {
    // The left cell is put whatever the width, so a width of 1 or less still gives one cell; the
    // test further down keeps the right cell from overwriting it.
    text_cell_put(first, kCellBase | left, attribute);
    for (int c = 1; c < width - 1; ++c) text_cell_put(first + kColumnBytes * c, kCellBase | middle, attribute);
    if (width > 1) text_cell_put(first + kColumnBytes * (width - 1), kCellBase | right, attribute);
}
void top_edge(uint32_t first, int width) { frame_row(first, width, 0x123F, 0x124D, 0x1284, kWindowAttribute); }
void bottom_edge(uint32_t first, int width) { frame_row(first, width, 0x1286, 0x1251, 0x1285, kWindowAttribute); }
void blank_row(uint32_t first, int width) {
    for (int c = 0; c < width; ++c) text_cell_put(first + kColumnBytes * c, kBlankCell, 0);
}

// The frame with `inner` inner rows from (column, top).
void frame_draw(uint8_t column, int top, int width, int inner) {
    // Draws inner + 2 rows in total: with 3 inner rows from row 10, the edges lie on rows 10 and
    // 14. The inner rows are filled, not skipped, so text already there is covered.
    top_edge(cell_at(column, top), width);
    for (int r = 1; r <= inner; ++r) frame_row(cell_at(column, top + r), width, 0x124E, 0x00A0, 0x1287, kWindowAttribute);
    bottom_edge(cell_at(column, top + inner + 1), width);
}

void area_clear(uint32_t rect) {
    // `rect_clear` takes its rectangle in A4, so the caller's A4 is kept around the call.
    const uint32_t a4 = M68kRegs.A4;
    M68kRegs.A4 = rect;
    rect_clear();
    M68kRegs.A4 = a4;
}

// The second set follows the seven messages of the first in the tables: message 4 is entry 4, or
// entry 11 when the version byte is set.
int message_entry(const StageObject& o) { return o.b(number) + (a5_b(kVersionByte) != 0 ? kSecondSet : 0); }

void window_end(const StageObject& o) {
    // Pairs with the 1 written in routine 0, so fast-forward is enabled just for the life of a
    // window. What follows depends on the message: the two replies clear their area and raise the
    // ended word, the drop message spawns a type-32 object, and the others signal the stage's end.
    a5_wb(kFastForwardEnable, 0);
    const uint8_t m = o.b(number);
    if (m == kReplyMessageA || m == kReplyMessageB) {
        area_clear(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(kReplyRect)));
        m68k_write_w(message_ended_word(), 1);
        const uint32_t requester_at = o.l(requester);
        if (m == kReplyMessageA && requester_at != 0 && image_contains(requester_at, kObjectBytes))
            obj_set_b(requester_at, obj::routine, 6);
    } else if (m == kDropMessage) {
        // D0 and D1 carry the spawn's parameters in their low words; both are put back whole
        // afterwards.
        const int32_t d0 = M68kRegs.D0, d1 = M68kRegs.D1;
        m68k_set_low_w(M68kRegs.D0, static_cast<uint16_t>(camera_y() + 112));
        m68k_set_low_w(M68kRegs.D1, 3);
        o.call(spawn_d_type32);
        M68kRegs.D0 = d0, M68kRegs.D1 = d1;
    } else {
        a5_wb(kStageEndSignal, 1);
    }
    o.free_low();
}

void window_opening(const StageObject& o) {
    // `wait` must be at least 1 on entry, since the count goes down before the test against 0. It
    // is then set to 2, so a row opens on every second call.
    o.set_w(wait, o.w(wait) - 1);
    if (o.w(wait) != 0) return;
    o.set_w(wait, 2);
    const int entry = message_entry(o);
    M68kRegs.A4 = message_opening(entry);
    // This call must come before the height test below, because it is what copies the height from
    // the descriptor into the object. For height 6 it draws with 0, 1, 2, 3 and 4 inner rows;
    // after the fifth step `opened` is 5 and the full six-row frame stands.
    o.call(window_open_step);
    o.set_b(opened, o.b(opened) + 1);
    if (o.b(opened) < o.b(height) - 1) return;
    o.set_b(obj::routine, 4);
    o.set_b(obj::sub_state, 0);
    M68kRegs.A4 = message_text(entry);
    o.call(a5_b(kVersionByte) != 0 ? message_task_start_b : message_task_start);
}

void window_showing(const StageObject& o) {
    switch (o.b(obj::sub_state)) {
    case 0:
        // The typing has no frame limit here: the state stays until the done word is set, and the
        // 90-frame hold begins after that.
        if (a5_rw(kTypewriterDone) == 0) return;
        o.set_b(obj::sub_state, 2);
        o.set_w(wait, kHoldFrames);
        return;
    case 2:
        o.set_w(wait, o.w(wait) - 1);
        if (o.w(wait) != 0) return;
        // Just the drop message goes through the closing animation; the others go straight to
        // `window_end` on the next call.
        if (o.b(number) == kDropMessage) {
            o.set_b(obj::sub_state, 4);
            o.set_w(wait, 2);
            M68kRegs.A4 = message_closing(message_entry(o));
            o.call(window_close_setup);
        } else {
            o.set_b(obj::routine, 6);
        }
        return;
    default:
        // The first closing step comes 2 calls after the setup and the next ones 4 calls apart.
        // `height` now holds the steps left, so 3 steps fall on calls 2, 6 and 10, and the last
        // one also clears the message's area.
        o.set_w(wait, o.w(wait) - 1);
        if (o.w(wait) != 0) return;
        o.call(window_close_step);
        o.set_w(wait, 4);
        o.set_b(height, o.b(height) - 1);
        if (o.b(height) != 0) return;
        o.set_b(obj::routine, 6);
        area_clear(message_clear(message_entry(o)));
        return;
    }
}

}  // namespace

void stage_banner_box_draw() {
    const uint32_t d = M68kRegs.A4;
    const uint8_t column = m68k_read_b(d), row = m68k_read_b(d + 1);
    const uint16_t attribute = m68k_read_w(d + 2), width = m68k_read_w(d + 4);
    // The width is also left in the object at +34.
    obj_set_w(M68kRegs.A0, 34, width);
    for (int r = 0; r < 4; ++r) {
        const uint16_t base = static_cast<uint16_t>(kBannerTiles + 16 * r);
        const uint32_t first = cell_at(column, row + r);
        for (int c = 0; c < width; ++c) {
            // The three left and three right cells have tiles of their own and one tile repeats
            // between them. For width 10, row 1 starts at 3600: cells 0 to 2 take 3600 to 3602,
            // cells 3 to 6 take 3603, and cells 7 to 9 take 3604 to 3606.
            uint16_t tile = static_cast<uint16_t>(base + 3);
            if (c < 3) tile = static_cast<uint16_t>(base + c);
            else if (c >= width - 3) tile = static_cast<uint16_t>(base + 4 + (c - (width - 3)));
            text_cell_put(first + kColumnBytes * c, kCellBase | tile, attribute);
        }
    }
}

void title_window_show() {
    const uint32_t a4 = M68kRegs.A4;
    const int stage = a5_b(kStageNumber) & 15;
    M68kRegs.A4 = title_window(stage);
    // The window goes first, since its filled inner rows would cover the text.
    window_draw();
    M68kRegs.A4 = title_text(stage);
    text_draw_hi();
    M68kRegs.A4 = a4;
}

void window_draw() {
    const uint32_t d = M68kRegs.A4;
    const int height = m68k_read_b(d + 3);
    // A height below 2 still draws both edges; a height of 5 gives 3 inner rows.
    frame_draw(m68k_read_b(d), m68k_read_b(d + 1), m68k_read_b(d + 2), height < 2 ? 0 : height - 2);
}

void window_open_step() {
    const uint32_t d = M68kRegs.A4, o = M68kRegs.A0;
    obj_set_b(o, width, m68k_read_b(d + 2));
    obj_set_b(o, height, m68k_read_b(d + 3));
    // Half the inner rows go above the descriptor's row, rounded down, so the frame grows by
    // turns: from 0 to 1 the bottom edge moves down, from 1 to 2 the top edge moves up.
    const int inner = obj_b(o, opened);
    frame_draw(m68k_read_b(d), m68k_read_b(d + 1) - inner / 2, m68k_read_b(d + 2), inner);
}

void window_close_setup() {
    const uint32_t d = M68kRegs.A4, o = M68kRegs.A0;
    obj_set_b(o, width, m68k_read_b(d + 3));
    obj_set_b(o, height, m68k_read_b(d + 4));
    obj_set_l(o, top_cell, cell_at(m68k_read_b(d), m68k_read_b(d + 1)));
    obj_set_l(o, bottom_cell, cell_at(m68k_read_b(d), m68k_read_b(d + 2)));
}

void window_close_step() {
    const uint32_t o = M68kRegs.A0;
    const int w = obj_b(o, width);
    // The old edge is blanked before its cell moves inward, and the new edge then covers whatever
    // row of the window was there.
    blank_row(obj_l(o, top_cell), w);
    obj_set_l(o, top_cell, obj_l(o, top_cell) + 4);
    top_edge(obj_l(o, top_cell), w);
    blank_row(obj_l(o, bottom_cell), w);
    obj_set_l(o, bottom_cell, obj_l(o, bottom_cell) - 4);
    bottom_edge(obj_l(o, bottom_cell), w);
}

// Both text sets are typed by the same writer here: our texts of the two
// sets share their form.
void message_task_start() {
    a5_ww(0x2110, 0);
    type_words_1x1();
}
void message_task_start_b() { message_task_start(); }

void stage_banner_update() {
    const StageObject o(M68kRegs.A0);
    switch (o.b(obj::routine)) {
    case 0: {
        if (a5_b(kPlayByte) == 0) {
            o.free_low();
            break;
        }
        o.set_b(obj::routine, 2);
        // The box is drawn on the first call, the next 200 calls count down, the one after clears
        // the area and the one after that frees the slot.
        o.set_w(banner::left, banner::kShowFrames);
        const int stage = a5_b(kStageNumber) & 15;
        const uint32_t a4 = M68kRegs.A4;
        M68kRegs.A4 = banner_box(stage);
        o.call(stage_banner_box_draw);
        for (int t = 0; t < 2; ++t) {
            M68kRegs.A4 = banner_text(stage, t);
            words_draw();
        }
        M68kRegs.A4 = a4;
        break;
    }
    case 2:
        o.set_w(banner::left, o.w(banner::left) - 1);
        if (o.w(banner::left) == 0) o.set_b(obj::routine, 4);
        break;
    case 4:
        o.set_b(obj::routine, 6);
        area_clear(banner_clear(a5_b(kStageNumber) & 15));
        break;
    default: o.free_low(); break;
    }
    M68kRegs.A0 = o.at();
}

void message_window_update() {
    const StageObject o(M68kRegs.A0);
    const uint32_t a4 = M68kRegs.A4;
    switch (o.b(obj::routine)) {
    case 0:
        a5_wb(kFastForwardEnable, 1);
        o.set_b(obj::routine, 2);
        o.set_b(opened, 0);
        // With a wait of 1, the opening called just below draws its first step in this same frame.
        o.set_w(wait, 1);
        window_opening(o);
        break;
    case 2: window_opening(o); break;
    case 4: window_showing(o); break;
    default: window_end(o); break;
    }
    M68kRegs.A4 = a4;
    M68kRegs.A0 = o.at();
}

}  // namespace tallowmere
