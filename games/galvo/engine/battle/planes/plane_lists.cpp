// The planes' lists: their set-up and clears, and their link into the
// frame's ordering table by the plane order.
#include "games/galvo/engine/battle/planes/plane_lists.h"

#include "games/galvo/engine/battle/planes/scroll_records.h"
#include "games/galvo/engine/core/cell_layers.h"
#include "games/galvo/engine/draw/draw_state.h"
#include "games/galvo/engine/ending/ending.h"
#include "games/galvo/engine/flow/game_flow.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/hits/box_tests.h"
#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/scripts/stage_overlays.h"
#include "games/galvo/engine/video/vram.h"
#include "shell/platform/psx/ot.h"

namespace galvo {

Layer1Lists bg1_lists;
Layer2Lists bg2_lists;
CellPlaneLists cell_lists;
ExtraPlane extra_plane;
FloorLists floor_lists;
// One plane number per hex digit, lowest digit first: 0x3210 puts plane 0 in the first frame slot
// and plane 3 in the fourth.
uint16_t plane_order = 0x3210;
// Bit p enables plane p, so at the start only plane 3 is linked.
uint8_t plane_enable_mask = 8;

namespace {

// -1 follows the display buffer. A set-up forces 0 and then 1 to place both buffers, and must put
// -1 back or every later frame would write to one buffer.
int32_t g_forced_buffer = -1;

constexpr uint16_t kFloorPageWord = 136;
constexpr uint8_t kFloorControl[3] = {0, 0, 16};
constexpr int16_t kEndingFloorMode = 3;

// Page p's primitive word: x (p mod 16) x 64, y 256 (p div 16), 4-bit, blend 0.
uint16_t plane_page_word(int page) { return tpage_id(0, 0, (page % 16) * 64, 256 * (page / 16)); }

// Element k selects page k + kPlaneFirstPage, the same shift the builds use when they choose a
// sprite's table entry. The two must stay in step, or sprites would draw from the wrong page.
void pages_write(PsxTPagePrim (&pages)[2][kPlanePages]) {
    for (auto& buffer : pages)
        for (int k = 0; k < kPlanePages; ++k) psx_prim_init_tpage(&buffer[k], 0, 0, plane_page_word(k + kPlaneFirstPage));
}

template <int N>
void tables_clear(uint32_t (&ot)[2][N]) {
    for (auto& table : ot) ot_table_clear(table, N);
}

// A whole table as one chain at the head of a frame slot.
template <int N>
void table_link(int32_t slot, uint32_t (&table)[N]) {
    // Passing the first and last entries splices in the whole chain, with everything linked
    // between them, without visiting a sprite.
    draw_chain_link(slot, &table[0], &table[N - 1]);
}

}  // namespace

int32_t plane_buffer() { return g_forced_buffer >= 0 ? g_forced_buffer : (display_buffer_current() & 1); }
void plane_buffer_force(int32_t buffer) { g_forced_buffer = buffer < 0 ? -1 : (buffer & 1); }

void bg_layer_init(PlaneId plane) {
    switch (plane) {
    case kCellPlane:
        pages_write(cell_lists.a.pages);
        tables_clear(cell_lists.a.ot);
        break;
    case kLayer1:
        cell_layers_prepare();
        pages_write(bg1_lists.a.pages);
        pages_write(cell_layer_a.pages);
        tables_clear(bg1_lists.a.ot);
        tables_clear(cell_layer_a.ot);
        break;
    case kLayer2:
        cell_layers_prepare();
        pages_write(bg2_lists.a.pages);
        pages_write(cell_layer_b.pages);
        tables_clear(bg2_lists.a.ot);
        tables_clear(cell_layer_b.ot);
        break;
    default:
        break;
    }
}

// Also empties what is drawn along with layer 1, the overlays and the floor, and turns the line
// scroll off. bg1_setup runs this, so a screen that wants line scroll has to turn it on after that
// call.
void bg1_lists_clear() {
    tables_clear(bg1_lists.a.ot);
    tables_clear(cell_layer_a.ot);
    stage_overlay_tables_clear();
    tables_clear(floor_lists.list);
    camera.line_scroll_on = 0;
}

void bg2_lists_clear() {
    tables_clear(bg2_lists.a.ot);
    tables_clear(cell_layer_b.ot);
}

// Clearing drops the page primitives from the entries along with the sprites; cell_plane_build
// links both again.
void cell_plane_lists_clear() {
    tables_clear(cell_lists.a.ot);
    extra_sprite_lists_clear();
}

void object_plane_lists_clear() {
    tables_clear(extra_plane.ot);
    extra_plane.end = 0;
}

void extra_sprite_lists_clear() { tables_clear(cell_lists.extra_list); }

void floor_plane_init() {
    for (PsxTPagePrim& p : floor_lists.page) psx_prim_init_tpage(&p, 0, 0, kFloorPageWord);
    tables_clear(floor_lists.list);
    for (int i = 0; i < 3; ++i) floor_lists.control[i] = kFloorControl[i];
}

namespace {

// Every table the planes link is a chain from the program's start: a table
// of zero links linked into the frame would end the frame's walk there.
struct TablesAtStart {
    TablesAtStart() {
        bg_lists_clear();
        tables_clear(cell_layer_a.ot);
        tables_clear(cell_layer_b.ot);
    }
};
// Exists only for its constructor, which runs during static initialisation.
const TablesAtStart g_tables_at_start;

}  // namespace

void bg_lists_clear() {
    object_plane_lists_clear();
    cell_plane_lists_clear();
    bg1_lists_clear();
    bg2_lists_clear();
}

void cell_plane_link(int32_t slot) {
    const int b = plane_buffer();
    table_link(slot, cell_lists.a.ot[b]);
    // The extra rectangles are linked only while the run is going. Once it is complete, the floor
    // list takes their place in mode 3 with ending_character 0, and otherwise the runs are linked
    // alone.
    if (run_complete == 0) {
        table_link(slot, cell_lists.extra_list[b]);
    } else if (game_flow.mode == kEndingFloorMode && ending_character == 0) {
        table_link(slot, floor_lists.list[b]);
    }
}

void bg1_plane_link(int32_t slot) {
    const int b = plane_buffer();
    // Each table goes in at the head of the slot, so the last one linked is drawn first:
    // cell_layer_a lies under layer 1's sprites, and the overlays lie over both.
    for (StageOverlayLayer& group : stage_overlays) table_link(slot, group.ot[b]);
    table_link(slot, bg1_lists.a.ot[b]);
    table_link(slot, cell_layer_a.ot[b]);
}

void bg2_plane_link(int32_t slot) {
    const int b = plane_buffer();
    table_link(slot, bg2_lists.a.ot[b]);
    table_link(slot, cell_layer_b.ot[b]);
}

void extra_plane_link(int32_t slot) { table_link(slot, extra_plane.ot[plane_buffer()]); }

void plane_order_link() {
    DrawBuffer* buffer = draw_state().draw_buffer.get();
    // The planes' tables may enter a frame once: linking them a second time would join the chains
    // to themselves. The flag blocks further calls until planes_linked is 0 again.
    if (buffer == nullptr || buffer->planes_linked) return;
    buffer->planes_linked = 1;
    // A plane named twice would be linked into itself: its first place holds.
    uint8_t linked = 0;
    for (int n = 0; n < 4; ++n) {
        const int plane = (plane_order >> (4 * n)) & 15;
        // With order 0x1013 the places name planes 3, 1, 0 and 1, and the last is dropped as a
        // repeat. A skipped place leaves its slot without a plane; later planes do not move up.
        if (plane > kExtraPlane || (plane_enable_mask >> plane & 1) == 0 || (linked >> plane & 1) != 0) continue;
        linked = uint8_t(linked | 1 << plane);
        const int32_t slot = kPlaneFrameSlots[n];
        switch (plane) {
        case kCellPlane: cell_plane_link(slot); break;
        case kLayer1: bg1_plane_link(slot); break;
        case kLayer2: bg2_plane_link(slot); break;
        default: extra_plane_link(slot); break;
        }
    }
}

void screen_layers_draw() {
    // Must come first: the planes are linked into the draw buffer's own table, and that whole
    // table is then spliced into the display buffer's at entry 0. Without a draw buffer neither
    // step does anything.
    plane_order_link();
    DrawBuffer* buffer = draw_state().draw_buffer.get();
    if (buffer != nullptr) psx_ot_add_prims(&display_buffer_cur->ot[0], &buffer->ot[0], &buffer->ot[kDrawOtSlots - 1]);
}

PsxPrim* stage_extra_node[2] = {nullptr, nullptr};

}  // namespace galvo
