// The rotating playfield of stage 3 (BG mode 7): once a frame the rotation
// centre follows the camera's movement turned into the current quarter, or,
// while quarter turns are pending ($1F91, direction $1F92, target
// orientation $1F93), the angle $1F2B steps every third frame (128 steps a
// turn) with the mode-7 matrix following it (the cosine and sine words of
// ROM $09:FE00), and at each multiple of 32 the playfield is remapped a
// quarter turn in the 1024 x 1024 map: the objects' positions (or their
// home positions, or their place on screen, by their flags) and the layer-1
// scroll. After the last quarter the object list of the new orientation is
// indexed (stage 16 + $1F93).
#pragma once
#include <cstdint>

namespace morevant {

constexpr uint32_t kRotationTable = 0xFE00;  // ROM bank 09: cosine, sine words of angle k at 4 k
constexpr uint8_t kRotationTableBank = 0x09;
constexpr uint8_t kRotatingStage = 3;

// The play frame's step (stage 3 only).
void xr_rotating_stage_frame();
// One frame of a turn: A = 1 when none is pending, else 0.
void xr_rotation_turn_step();
// The object list of the new orientation indexed.
void xr_rotation_turn_done();
// The matrix words ($42, $44, $46, $48) from the angle $1F2D.
void xr_rotation_matrix_update();
// The centre ($4A, $4C) moved by the frame's movement in quarter 0-3; the
// BG1 scroll words follow.
void xr_rotation_origin_q0();
void xr_rotation_origin_q1();
void xr_rotation_origin_q2();
void xr_rotation_origin_q3();
// The playfield remapped a quarter turn with a rising (plus) or falling
// (minus) angle.
void xr_playfield_turn_plus();
void xr_playfield_turn_minus();
// X = slot offset (65 x slot): (x, y) -> (y, 1024 - x) or (1024 - y, x).
void xr_obj_rotate_plus();
void xr_obj_rotate_minus();

}  // namespace morevant
