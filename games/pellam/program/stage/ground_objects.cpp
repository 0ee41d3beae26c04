// The ground objects' class steps, the wall scripts' stepper and the redraw.
#include "games/pellam/program/stage/ground_objects.h"

#include "games/pellam/data/ground_patterns.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"
#include "games/pellam/program/craft/wall_scripts.h"

namespace pellam {

const uint8_t two_stage_frames[kTwoStageFrames + 1][2] = {{10, 4}, {10, 4}, {10, 4}, {10, 4},
                                                          {10, 3}, {10, 3}, {0x80, 0}};
const uint8_t two_stage_patterns[kTwoStageFrames][8] = {
    {0xD2, 0x10, 0xD3, 0x10, 0x50, 0x00, 0x50, 0x00}, {0xD4, 0x10, 0xD5, 0x10, 0x50, 0x00, 0x50, 0x00},
    {0xD6, 0x10, 0xD7, 0x10, 0x50, 0x00, 0x50, 0x00}, {0xD8, 0xC8, 0xD9, 0xC9, 0x50, 0x50, 0x50, 0x50},
    {0xDA, 0xCA, 0xDB, 0xCB, 0x50, 0x50, 0x50, 0x50}, {0xDC, 0xCC, 0xDD, 0xCD, 0x50, 0x50, 0x50, 0x50},
};
const uint8_t two_stage_final[8] = {0x8C, 0x10, 0x8D, 0x10, 0x4C, 0x00, 0x4C, 0x00};

const uint8_t wall_colour_cycle[4] = {0x4D, 0x49, 0x45, 0x41};

namespace {

uint8_t* rec() { return cpu.x; }
uint8_t& flags() { return cpu.x[ground::kFlags]; }
void set_step(uint8_t s) { cpu.x[ground::kCounter] = s; }
uint16_t world_x() { return be16(cpu.x + ground::kX); }
// The view's right edge as the program computes it: camera_x + 256, 16-bit.
uint16_t view_end() { return static_cast<uint16_t>(be16(mem.camera_x) + 256); }
bool in_view() { return world_x() < view_end(); }

const uint8_t* pattern_in(const uint8_t* bank, int positives, int k) {
    if (k >= 0) return k < positives ? bank + 8 * kGroundNegativePatterns + 8 * k : nullptr;
    return k >= -kGroundNegativePatterns ? bank + 8 * (-k - 1) : nullptr;
}

const uint8_t* bank1_signed() { return ground_pattern1(static_cast<int8_t>(cpu.x[ground::kBonus])); }
const uint8_t* bank1_unsigned() { return ground_pattern1(cpu.x[ground::kBonus]); }

// One column of a pattern (0 left, 1 right) into the incoming column at row
// Y >> 3: the lower cell at r, the upper at r + 1, their colours 32 further.
// Rows past the column's 32 codes are not written.
void column_half(const uint8_t* pattern, int half) {
    if (pattern == nullptr) return;
    const int r = cpu.x[ground::kY] >> 3;
    for (int k = 0; k < 2; ++k) {
        if (r + k >= 32) break;
        mem.column_list[r + k] = pattern[2 * half + k];
        mem.column_list[32 + r + k] = pattern[4 + 2 * half + k];
    }
}

// Draws `pattern` at the record's block; u is kept.
void draw_at_cell(const uint8_t* pattern) {
    if (pattern == nullptr) return;
    uint8_t* const u = cpu.u;
    cpu.u = const_cast<uint8_t*>(pattern);
    tr_ground_draw_pattern();
    cpu.u = u;
}

// ---- Class 0: tally bonuses -------------------------------------------------

// A step that waits for a contact routine to move the record on.
void idle() {}

void c0_wait();
void c0_left() {
    if (mem.column_pending == 0) return;
    column_half(bank1_signed(), 0);
    set_step(2);
}
void c0_right() {
    if (mem.column_pending == 0) return;
    column_half(bank1_signed(), 1);
    flags() = 1;
    set_step(3);
}
void c0_taken() {
    // The destroyed look at the block's stored tile-layer offset; an offset
    // outside the tile layer draws nothing.
    const unsigned cell = be16(cpu.x + ground::kScript);
    const uint8_t* pattern = ground_pattern2(static_cast<int8_t>(cpu.x[ground::kBonus]));
    if (cell < static_cast<unsigned>(kTileCells) && pattern != nullptr) {
        uint8_t* const u = cpu.u;
        cpu.y = tile_codes() + cell;
        cpu.u = const_cast<uint8_t*>(pattern);
        tr_ground_put_block();
        cpu.u = u;
    }
    flags() = 4;
    set_step(5);
}
void c0_wait() {
    if (cpu.x[ground::kY] == 0 || !in_view()) return;
    set_step(1);
    c0_left();
}

// ---- Class 1: two-stage bonuses ---------------------------------------------

void c1_animate() {
    uint8_t* r = rec();
    if (r[ground::kTimer] != 0) {
        --r[ground::kTimer];
        return;
    }
    const unsigned frame = r[ground::kBonus];
    // A frame number past the animation (only damaged data holds one) ends it.
    if (frame >= kTwoStageFrames || (two_stage_frames[frame][0] & 0x80) != 0) {
        flags() = 3;
        set_step(4);
        return;
    }
    r[ground::kTimer] = two_stage_frames[frame][0];
    flags() = two_stage_frames[frame][1];
    draw_at_cell(two_stage_patterns[frame]);
    r[ground::kBonus] = static_cast<uint8_t>(frame + 1);
}
bool freed_at_left_edge() {
    tr_ground_view_check();
    return cpu.carry != 0;
}
void c1_start() {
    flags() = 1;
    set_step(1);
}
void c1_begin() {
    if (freed_at_left_edge()) return;
    rec()[ground::kBonus] = 0;
    rec()[ground::kTimer] = 0;
    c1_animate();
    flags() = 4;
    set_step(3);
}
void c1_run() {
    if (freed_at_left_edge()) return;
    c1_animate();
}
void c1_remove() {
    if (freed_at_left_edge()) return;
    draw_at_cell(two_stage_final);
    flags() = 0;
}
void c1_second() {
    flags() = 4;
    set_step(6);
    c1_remove();
}

// ---- Class 2: walls -------------------------------------------------------------

void c2_left() {
    if (mem.column_pending == 0) return;
    column_half(bank1_signed(), 0);
    set_step(2);
}
void c2_right() {
    if (mem.column_pending == 0) return;
    column_half(bank1_signed(), 1);
    flags() = 3;
    set_step(3);
}
void c2_wait() {
    if (!in_view()) return;
    const unsigned number = rec()[ground::kBonus];
    // A script number past the four scripts leaves the record waiting.
    if (number >= static_cast<unsigned>(kWallScripts)) return;
    const uint8_t* entry = wall_scripts[number];
    flags() = entry[0];
    set_step(1);
    rec()[ground::kBonus] = entry[2];
    rec()[ground::kTimer] = entry[3];
    rec()[ground::kScript] = static_cast<uint8_t>(number);
    rec()[ground::kScriptStep] = 4;
    c2_left();
}
void c2_colours() {
    if (freed_at_left_edge()) return;
    const uint8_t colour = wall_colour_cycle[(mem.frame_count[1] & 0x0C) >> 2];
    uint8_t pattern[8];
    tr_ground_cell();
    // Codes unchanged: the block's own codes with the colour of the frame.
    static constexpr int kOffsets[4] = {0, -kTileColumns, 1, 1 - kTileColumns};
    const long at = cpu.y - tile_codes();
    for (int k = 0; k < 4; ++k) {
        const long cell = at + kOffsets[k];
        pattern[k] = (cell >= 0 && cell < kTileCells) ? tile_codes()[cell] : kBlankTile;
        pattern[4 + k] = colour;
    }
    uint8_t* const u = cpu.u;
    cpu.u = pattern;
    tr_ground_put_block();
    cpu.u = u;
}
void c2_script() {
    if (freed_at_left_edge()) return;
    tr_ground_script_step();
}
// The steps of each class; a step past a class's own runs nothing.
constexpr int kClassSteps = 7;
const Routine kClasses[3][kClassSteps] = {
    {c0_wait, c0_left, c0_right, idle, c0_taken, idle, idle},
    {c1_start, idle, c1_begin, c1_run, idle, c1_second, c1_remove},
    {c2_wait, c2_left, c2_right, c2_colours, c2_script, idle, idle},
};

}  // namespace

const uint8_t* ground_pattern1(int k) { return pattern_in(ground_bank1, kGroundBank1Patterns, k); }
const uint8_t* ground_pattern2(int k) { return pattern_in(ground_bank2, kGroundBank2Patterns, k); }

void tr_ground_cell() {
    const uint8_t* r = cpu.x;
    const int column = (r[ground::kX + 1]) >> 3;
    const int row = 31 - (r[ground::kY] >> 3);
    cpu.y = tile_codes() + kTileColumns * row + column;
}

void tr_ground_draw_pattern() {
    tr_ground_cell();
    tr_ground_put_block();
}

void tr_ground_view_check() {
    cpu.carry = 0;
    if (static_cast<uint8_t>(world_x() - be16(mem.camera_x)) < 5) {
        flags() = 0;
        cpu.carry = 1;
    }
}

void tr_ground_script_step() {
    uint8_t* r = rec();
    if (r[ground::kTimer] != 0) {
        --r[ground::kTimer];
        return;
    }
    const unsigned number = r[ground::kScript];
    unsigned offset = r[ground::kScriptStep];
    // A script number or offset outside the scripts (damaged data) leaves
    // the wall as it is.
    if (number >= static_cast<unsigned>(kWallScripts) || offset + 4 > static_cast<unsigned>(kWallScriptBytes)) return;
    const uint8_t* script = wall_scripts[number];
    if (script[offset] & 0x80) {
        if (script[offset + 2] > offset) return;
        offset -= script[offset + 2];
    }
    const uint8_t* entry = script + offset;
    flags() = entry[0];
    set_step(entry[1]);
    r[ground::kBonus] = entry[2];
    r[ground::kTimer] = entry[3];
    r[ground::kScriptStep] = static_cast<uint8_t>(offset + 4);
    draw_at_cell(bank1_unsigned());
}

void tr_ground_frame() {
    uint8_t* const saved = cpu.x;
    for (int i = 0; i < kGroundObjects; ++i) {
        cpu.x = mem.ground_objects + i * kGroundRecordSize;
        if (cpu.x[ground::kFlags] == 0) continue;
        const uint8_t cls = cpu.x[ground::kType];
        if (cls >= 3) continue;
        cpu.b = cpu.x[ground::kCounter];
        tr_dispatch(kClasses[cls], cpu.b);
    }
    cpu.x = saved;
}

void tr_ground_redraw() {
    uint8_t* const saved = cpu.x;
    const uint16_t end = view_end();
    for (int i = 0; i < kGroundObjects; ++i) {
        cpu.x = mem.ground_objects + i * kGroundRecordSize;
        uint8_t* r = cpu.x;
        if ((r[ground::kFlags] & 4) == 0 || world_x() >= end) continue;
        switch (r[ground::kType]) {
            case 0:
                draw_at_cell(bank1_signed());
                r[ground::kFlags] = 1;
                r[ground::kCounter] = 3;
                break;
            case 2:
                // A running wall keeps a pattern number in +7, not a script
                // number: only a value naming one of the four scripts restarts
                // it; any other leaves the record as it is.
                if (r[ground::kBonus] >= kWallScripts) break;
                r[ground::kScript] = r[ground::kBonus];
                r[ground::kScriptStep] = 0;
                r[ground::kTimer] = 0;
                tr_ground_script_step();
                r[ground::kFlags] = 3;
                r[ground::kCounter] = 3;
                break;
            default:
                break;
        }
    }
    cpu.x = saved;
}

}  // namespace pellam
