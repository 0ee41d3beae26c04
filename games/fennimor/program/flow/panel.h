// The panel above the deck and the pictures between stages:
//
//   lives_draw          Z80 0x5581  display command 9: the lives in reserve
//   pirates_left_draw   Z80 0x55AE  the pirates still hidden (every play frame)
//   stage_number_draw   Z80 0x5614  the stage label and number
//   title_box_draw      Z80 0x5680  the framed deck title, then colour step 0
//   title_box_colour    Z80 0x5660  A = colour step: the frame's colours
//   title_box_cycle     Z80 0x564D  the next colour step, every other frame pair
//   title_box_fill_row  Z80 0x5679  16 colour cells from HL with C
//   curtain_place       Z80 0x56CB  sixteen blank sprites in four columns
//   curtain_column      Z80 0x56EB  H = first Y, L = X: four sprites from IY
//   curtain_open_step   Z80 0x5704  the two halves part by one pixel each
#pragma once

namespace fennimor {

void lives_draw();
void pirates_left_draw();
void stage_number_draw();
void title_box_draw();
void title_box_colour();
void title_box_cycle();
void title_box_fill_row();
void curtain_place();
void curtain_column();
void curtain_open_step();

}  // namespace fennimor
