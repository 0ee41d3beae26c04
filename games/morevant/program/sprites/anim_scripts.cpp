/*
 * Walks an object through its animation script by reading frame trailers from work RAM. Starting a
 * script and stepping to the next frame end the same way: the new frame offset is stored, its
 * trailer is located and its duration and graphics id go into the timer word. The tick routines
 * only count and call the step when a frame runs out. Values pass between the routines in A, X and
 * Y, so the order of register writes is part of each call.
 */
#include "games/morevant/program/sprites/anim_scripts.h"

#include "games/morevant/port/machine/emu_machine.h"
#include "games/morevant/port/machine/w65_ops.h"
#include "games/morevant/program/objects/object_record.h"
#include "games/morevant/program/runtime/cells.h"

namespace morevant {

namespace {

constexpr uint16_t kJumpFlag = 0x0080;

// The trailer of the frame at offset f of the current script, into A and Y.
void trailer_at(uint32_t f) {
    // A frame at offset 0 with n = 3 pieces has its trailer at 0 + 2 + 24 = 26.
    const uint32_t script = obj::w(obj::kScript);
    const uint32_t n = cells::w(script + f);
    *reg_y.w = static_cast<uint16_t>(f + 2 + 8 * n);
    *reg_a.w = cells::w(script + *reg_y.w);
}

// The frame's trailer stored as the timer word: +0x24 its duration, +0x25 its
// graphics frame id; A = that word.
void take_trailer() {
    *reg_a.w = static_cast<uint16_t>(*reg_a.w & ~kJumpFlag);
    // The jump flag must be gone by now: left in the duration byte it would look like a negative
    // timer to xr_obj_add_timer.
    obj::set_w(obj::kTimer, *reg_a.w);
}

}  // namespace

void xr_obj_set_params() {
    *reg_x.w &= 0xFF;
    *reg_y.w &= 0xFF;
    *reg_a.w = 0;
    xr_obj_set_params3();
}

void xr_obj_set_params3() {
    obj::f(obj::kScriptIndex) = *reg_a.b;
    xr_obj_set_params_start();
}

void xr_obj_set_params_start() {
    obj::f(obj::kScriptTableLo) = *reg_y.b;
    obj::f(obj::kScriptTableHi) = *reg_x.b;
    obj::f(obj::kDrawFlags) |= 0x08;
    *reg_a.w = obj::f(obj::kScriptIndex);
    xr_obj_anim_script_select();
}

void xr_obj_anim_script_select() {
    const uint8_t db = *reg_db;
    *reg_db = cells::bank7e_db();
    const uint32_t table = obj::f(obj::kScriptTableLo) | obj::f(obj::kScriptTableHi) << 8;
    // The script address goes in before trailer_at, which reads it back from the object.
    obj::set_w(obj::kScript, cells::w(table + *reg_a.w));
    obj::set_w(obj::kFrameOffset, 0);
    trailer_at(0);
    take_trailer();
    *reg_db = db;
}

void xr_obj_step_param() {
    const uint16_t wanted = obj::f(obj::kScriptWanted);
    // An unchanged request returns here, so the running script is not restarted every frame.
    w65_cmp8(&wanted, obj::f(obj::kScriptIndex));
    if (cells::flag(kFlagZ)) return;
    obj::f(obj::kScriptIndex) = static_cast<uint8_t>(wanted);
    *reg_a.w = wanted;
    xr_obj_anim_script_select_index();
}

void xr_obj_anim_script_select_index() {
    *reg_a.w = static_cast<uint16_t>((*reg_a.w << 1) & 0xFF);
    xr_obj_anim_script_select();
}

void xr_obj_tick_timer() {
    uint8_t& timer = obj::f(obj::kTimer);
    timer = static_cast<uint8_t>(timer - 1);
    // A duration of 0 wraps to 255 on the first tick and so lasts 256 ticks.
    if (timer == 0) xr_obj_anim_script_advance();
}

void xr_obj_add_timer() {
    *reg_a.w &= 0xFF;
    uint8_t& timer = obj::f(obj::kTimer);
    timer = static_cast<uint8_t>(timer + *reg_a.b);
    // The frame ends on passing below zero, not on reaching it: steps of -1 take a timer of 3
    // through 2, 1, 0 and end it on the fourth call. A sum above 0x7F ends it too, and no
    // remainder is carried into the next frame.
    if ((timer & 0x80) != 0) xr_obj_anim_script_advance();
}

void xr_obj_anim_script_advance() {
    const uint8_t db = *reg_db;
    *reg_db = cells::bank7e_db();
    // The trailer is read again from the script because the stored timer word has lost the jump
    // flag.
    xr_obj_anim_frame_trailer();
    uint32_t next = *reg_y.w + 2u;
    // With the trailer at 18, the next frame starts at 20; with the flag set, the word at 20 is
    // instead the offset to go to, and 0 there loops the script.
    if ((*reg_a.w & kJumpFlag) != 0) next = cells::w(obj::w(obj::kScript) + next);
    obj::set_w(obj::kFrameOffset, next);
    trailer_at(next & 0xFFFF);
    take_trailer();
    *reg_db = db;
}

void xr_obj_anim_frame_trailer() { trailer_at(obj::w(obj::kFrameOffset)); }

void xr_anim_frame_trailer_at() { trailer_at(*reg_a.w); }

void xr_obj_anim_frame_ending() {
    // Only low bytes are compared, so frame offsets 256 apart count as the same. X reaches 0 when
    // the timer is 1, on the frame's last count.
    w65_cmp8(reg_a.w, obj::f(obj::kFrameOffset));
    if (!cells::flag(kFlagZ)) return;
    *reg_x.w = static_cast<uint8_t>(obj::f(obj::kTimer) - 1);
    cells::set_nz8(*reg_x.w);
}

}  // namespace morevant
