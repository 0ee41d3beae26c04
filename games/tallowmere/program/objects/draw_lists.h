// The five sprite draw lists and the two screen-area tests.
//
// Each add takes the object in A0. Lists 0 and 2 refuse an object once full
// (their count at capacity, the visibility test not run); lists 3 and 4 are
// bounded the same way at 237 and 50, so that a crowded frame drops objects
// instead of writing past the stack. Otherwise the add runs the visibility
// test and, when the object is visible, pushes A0 and adds 1 to the count; A4
// is left holding the new top.
#pragma once
#include <array>
#include <cstdint>

#include "games/tallowmere/program/objects/game_object.h"

namespace tallowmere {

// count = 0, top = stack end; A0 is left holding the stack end.
void draw_list0_reset();
void draw_list1_reset();
void draw_list2_reset();
void draw_list3_reset();
void draw_list4_reset();
// Lists 0 to 4.
void draw_lists_reset_all();

void draw_list0_add();
void draw_list2_add();
void draw_list3_add();
void draw_list4_add();

// A0 = object: takes the visibility box of class +42; the object is visible
// when X - camera X + x margin, read unsigned, is at most the x extent and
// Y + Z - camera Y + y margin at most the y extent. Writes +1 (1 visible, 0
// not) and returns Z set when not visible. D0, D1, D2 and A4 are scratch.
void obj_visibility_test();

// A0 = object: an active object outside the widened screen (X - camera X +
// 64 unsigned at least 512, or Y + Z - camera Y + 64 above 384) goes to the
// leave state, routine +4 = 6.
void obj_offscreen_check();

// The visibility-box table: 256 entries, one for every class byte, of four
// signed words (x margin, x extent, y margin, y extent).
struct VisibilityBox {
    int16_t x_margin, x_extent, y_margin, y_extent;
};
extern const std::array<VisibilityBox, 256> kVisibilityBoxes;

}  // namespace tallowmere
