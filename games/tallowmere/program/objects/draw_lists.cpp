// The draw lists and the screen-area tests.
#include "games/tallowmere/program/objects/draw_lists.h"

#include "games/tallowmere/program/machine/m68k_flags.h"

namespace tallowmere {

namespace {

// Each draw list is a stack of object addresses, and these routines keep its count and top in
// step: a reset empties it, and an add pushes the object in A0 if it is visible. Both cells are
// found from the list number, counts 2 bytes apart and tops 4. The two area tests share one screen
// position, with height and depth summed into the row.
uint16_t count_cell(int n) { return static_cast<uint16_t>(kDrawListCounts + 2 * n); }
uint16_t top_cell(int n) { return static_cast<uint16_t>(kDrawListTops + 4 * n); }

void reset(int n) {
    a5_ww(count_cell(n), 0);
    M68kRegs.A0 = a5_address(kDrawLists[n].stack_end);
    a5_wl(top_cell(n), M68kRegs.A0);
}

void add(int n) {
    const int16_t count = a5_rw_s(count_cell(n));
    // List 2 ends at 0x1A00 and holds 20 entries; a 21st would land at 0x19AC, the first entry of
    // list 1.
    if (count - kDrawLists[n].capacity >= 0) return;
    const uint32_t end = a5_address(kDrawLists[n].stack_end);
    const uint32_t top = a5_rl(top_cell(n));
    // A top that does not match the count (a list never reset) takes nothing.
    if (count < 0 || top != end - 4u * static_cast<uint32_t>(count)) return;
    obj_visibility_test();
    if (m68k_eq()) return;
    M68kRegs.A4 = top - 4;
    m68k_write_l(M68kRegs.A4, M68kRegs.A0);
    a5_wl(top_cell(n), M68kRegs.A4);
    a5_ww(count_cell(n), static_cast<uint32_t>(count + 1));
}

int16_t screen_row(uint32_t o) {
    return static_cast<int16_t>(obj_ws(o, obj::y_pixel) + obj_ws(o, obj::z_pixel) -
                                a5_rw_s(kCameraY));
}
int16_t screen_column(uint32_t o) {
    return static_cast<int16_t>(obj_ws(o, obj::x_pixel) - a5_rw_s(kCameraX));
}

}  // namespace

void draw_list0_reset() { reset(0); }
void draw_list1_reset() { reset(1); }
void draw_list2_reset() { reset(2); }
void draw_list3_reset() { reset(3); }
void draw_list4_reset() { reset(4); }
void draw_lists_reset_all() {
    for (int n = 0; n < kDrawListCount; ++n) reset(n);
}

void draw_list0_add() { add(0); }
void draw_list2_add() { add(2); }
void draw_list3_add() { add(3); }
void draw_list4_add() { add(4); }

void obj_visibility_test() {
    const uint32_t o = M68kRegs.A0;
    const VisibilityBox& box = kVisibilityBoxes[obj_b(o, obj::frame_attr)];
    M68kRegs.A4 = m68k_address(&box);
    const uint16_t dx = static_cast<uint16_t>(screen_column(o) + box.x_margin);
    const uint16_t dy = static_cast<uint16_t>(screen_row(o) + box.y_margin);
    m68k_set_low_w(M68kRegs.D0, dx);
    m68k_set_low_w(M68kRegs.D1, dy);
    // Compared unsigned, one test covers both edges: with a margin of 16, column -20 gives -4,
    // which reads as 65532 and exceeds an extent of 300.
    const bool visible =
        dx <= static_cast<uint16_t>(box.x_extent) && dy <= static_cast<uint16_t>(box.y_extent);
    m68k_set_low_w(M68kRegs.D2, visible ? 1 : 0);
    obj_set_b(o, obj::on_screen, visible ? 1 : 0);
    m68k_flags_logic_b(visible ? 1 : 0);
}

void obj_offscreen_check() {
    const uint32_t o = M68kRegs.A0;
    const uint16_t dx = static_cast<uint16_t>(screen_column(o) + 64);
    const uint16_t dy = static_cast<uint16_t>(screen_row(o) + 64);
    // Columns -64 to 447 and rows -64 to 320 count as inside. An inactive slot keeps its routine
    // byte.
    const bool outside = dx >= 512 || dy > 384;
    if (outside && obj_b(o, obj::active) != 0) obj_set_b(o, obj::routine, 6);
}

}  // namespace tallowmere
