// The stage scroll, the map columns, the sections, the ground refill and the
// map-screen commands.
#include "games/pellam/program/stage/stage_scroll.h"

#include <algorithm>
#include <cstring>

#include "games/pellam/data/level_data.h"
#include "games/pellam/program/core/game_routines.h"
#include "games/pellam/program/stage/ground_blocks.h"
#include "games/pellam/program/core/machine.h"
#include "games/pellam/program/core/objects.h"
#include "games/pellam/program/core/routine.h"
#include "shell/save/system_update.h"

namespace pellam {

// The kind and hold time of a row act at its end: tr_section_step stores them when the section is
// entered and applies them once its length has scrolled by. Row 3 scrolls one block, then holds
// for up to 20 units.
const SectionRow kSectionTable[kSectionCount] = {
    {5, 0, 0, 0, 0},    {5, 0, 0, 1, 1},    {5, 0, 0, 2, 2},    {1, 1, 20, 3, 3},   {3, 0, 0, 4, 4},
    {5, 0, 0, 5, 5},    {5, 0, 0, 6, 6},    {5, 0, 0, 7, 7},    {1, 1, 20, 8, 8},   {3, 0, 0, 9, 9},
    {5, 0, 0, 10, 10},  {5, 0, 0, 11, 11},  {5, 0, 0, 12, 12},  {1, 1, 20, 13, 13}, {3, 0, 0, 14, 14},
    {5, 0, 0, 15, 15},  {5, 0, 0, 16, 16},  {5, 0, 0, 17, 17},  {1, 1, 20, 18, 18}, {3, 0, 0, 19, 19},
    {1, 1, 20, 20, 20}, {3, 0, 0, 21, 21},  {1, 1, 20, 22, 22}, {3, 0, 0, 23, 23},  {2, 0, 0, 24, 24},
    {1, 2, 15, 25, 25},
};

const SectionRow& section_row(unsigned n) { return kSectionTable[std::min<unsigned>(n, kLastSection)]; }
const uint8_t* section_map_block(unsigned n) { return level_map_block(section_row(n).map_block); }
const uint8_t* section_terrain_block(unsigned n) { return level_terrain_block(section_row(n).terrain_block); }

namespace {

// Indexed by scroll_mode, which tr_section_step fills from a row's kind, so the order must match
// kSectionScroll, kSectionWall and kSectionEnd.
const Routine kStageTable[] = {tr_stage_scroll, tr_stage_hold, tr_stage_end};

uint8_t frame_low() { return mem.frame_count[1]; }

const uint8_t* block_of(uint8_t n) { return level_data().block_table + n * kBlockBytes; }

// Writes the 2x2 block of the 8 bytes (codes, then colours) at a tile cell;
// u is kept.
void put_block_at(int cell, const uint8_t* bytes) {
    // The block routine takes its source in cpu.u and its target in cpu.y. Only u is restored, so
    // y is lost to the caller.
    uint8_t* const u = cpu.u;
    cpu.y = tile_codes() + cell;
    cpu.u = const_cast<uint8_t*>(bytes);
    tr_ground_put_block();
    cpu.u = u;
}

// The resume tile sequence's eight frames: (0xD0 + 2k, 0xC0 + 2k,
// 0xD1 + 2k, 0xC1 + 2k), colours 0x4E.
constexpr int kTileSeqFrames = 8;
constexpr int kTileSeqCells[6] = {0x39E, 0x31E, 0x29E, 0x21E, 0x19E, 0x11E};
constexpr uint8_t kTileSeqBlocks[kTileSeqFrames][8] = {
    {0xD0, 0xC0, 0xD1, 0xC1, 0x4E, 0x4E, 0x4E, 0x4E}, {0xD2, 0xC2, 0xD3, 0xC3, 0x4E, 0x4E, 0x4E, 0x4E},
    {0xD4, 0xC4, 0xD5, 0xC5, 0x4E, 0x4E, 0x4E, 0x4E}, {0xD6, 0xC6, 0xD7, 0xC7, 0x4E, 0x4E, 0x4E, 0x4E},
    {0xD8, 0xC8, 0xD9, 0xC9, 0x4E, 0x4E, 0x4E, 0x4E}, {0xDA, 0xCA, 0xDB, 0xCB, 0x4E, 0x4E, 0x4E, 0x4E},
    {0xDC, 0xCC, 0xDD, 0xCD, 0x4E, 0x4E, 0x4E, 0x4E}, {0xDE, 0xCE, 0xDF, 0xCF, 0x4E, 0x4E, 0x4E, 0x4E},
};
// The stage-end mark in its two colours.
constexpr uint8_t kEndBlinkOn[8] = {0xC6, 0xC4, 0xC7, 0xC5, 0x4C, 0x4C, 0x4C, 0x4C};
constexpr uint8_t kEndBlinkOff[8] = {0xC6, 0xC4, 0xC7, 0xC5, 0xB8, 0xB8, 0xB8, 0xB8};

constexpr int kBlinkCell = 7 * kTileColumns + 20;  // row 7, column 20
constexpr int kGroundRefillRecords = 4;

// True when all the records lie within the ground lists; a read that finishes exactly at the end
// still counts.
bool ground_read_inside(const uint8_t* p, int records) {
    const uint8_t* begin = level_data().ground_lists;
    const uint8_t* end = level_ground_end();
    return p != nullptr && p >= begin && p + records * kGroundRecordSize <= end;
}

}  // namespace

void tr_stage_update() { tr_dispatch(kStageTable, mem.scroll_mode); }

void tr_stage_scroll() {
    // The low camera byte and the fraction are added as one 16-bit number, and a carry out of it
    // moves the high byte. With low byte 0xFF and fraction 0x80, 0xFF80 + 0x8D = 0x1000D: low byte
    // 0, fraction 0x0D, high byte up by one.
    const unsigned v = (mem.camera_x[1] << 8 | mem.camera_x_frac) + kScrollStep;
    mem.camera_x_frac = static_cast<uint8_t>(v);
    mem.camera_x[1] = static_cast<uint8_t>(v >> 8);
    if (v > 0xFFFF) ++mem.camera_x[0];
    mem.scroll_position = mem.camera_x[1];
    // column_phase holds the value bit 3 of the camera will have at the next 8-pixel boundary.
    // With phase 8, moving from pixel 7 to 8 builds a column and flips the phase to 0, which
    // matches next at pixel 16. A step is under one pixel, so no boundary is skipped.
    if ((mem.camera_x[1] & 8) != mem.column_phase) {
        mem.column_pending = 0;
        return;
    }
    mem.column_phase ^= 8;
    if (mem.map_column & 1) tr_build_column_right();
    else tr_build_column_left();
    // The terrain column must be copied before the section step, which may point terrain_ptr at a
    // new block.
    tr_terrain_column();
    tr_section_step();
    mem.column_pending = 1;
}

namespace {

// One tile column of the 13 blocks at stage_layout: `half` 0 takes each
// block's left cells, 1 its right cells.
void build_column(int half) {
    mem.column_cell = tile_codes() + (kTileRows - 1) * kTileColumns + (mem.map_column & 31);
    const uint8_t* layout = mem.stage_layout.get();
    for (int i = 0; i < kMapBlocksPerColumn; ++i) {
        const uint8_t* block = block_of(layout[i]);
        // Codes start at entry 1 and colours at entry 33. For half 1 and i = 2, block bytes 2 and
        // 3 go to entries 5 and 6, and bytes 6 and 7 to entries 37 and 38.
        mem.column_list[1 + 2 * i] = block[2 * half];
        mem.column_list[2 + 2 * i] = block[2 * half + 1];
        mem.column_list[33 + 2 * i] = block[4 + 2 * half];
        mem.column_list[34 + 2 * i] = block[4 + 2 * half + 1];
    }
}

}  // namespace

void tr_build_column_left() {
    build_column(0);
    ++mem.map_column;
}

void tr_build_column_right() {
    build_column(1);
    // The layout moves on only after the right half, because both halves read the same 13 blocks.
    mem.stage_layout = mem.stage_layout.get() + kMapBlocksPerColumn;
    ++mem.map_column;
}

void tr_terrain_column() {
    const uint8_t* from = mem.terrain_ptr.get();
    // The column builder has already advanced map_column, hence the - 1: the column just built as
    // 31 leaves 32 there and fills ring slot 31.
    std::memcpy(mem.terrain_ring + ((mem.map_column - 1) & 31) * 4, from, 4);
    mem.terrain_ptr = from + 4;
}

void tr_section_step() {
    if (mem.map_column & 31) return;
    mem.map_column = 0;
    tr_ground_refill();
    if (--mem.stage_sections_left == 0) {
        if (mem.stage_level < kStageLevelMax) ++mem.stage_level;
        mem.aggression[0] = mem.stage_level;
        mem.stage_number = mem.stage_number >= kLastSection ? 0 : static_cast<uint8_t>(mem.stage_number + 1);
        const SectionRow& row = section_row(mem.stage_number);
        // The old stage_flag must be read before the new row replaces it; the hold timers are
        // handed on the same way. Leaving section 3 therefore starts its hold while stage_number
        // is already 4.
        mem.scroll_mode = mem.stage_flag;
        mem.stage_sections_left = row.length;
        mem.stage_flag = row.kind;
        mem.hold_timer = mem.next_hold_timer;
        mem.next_hold_timer = row.hold;
        mem.stage_scroll_start[0] = mem.camera_x[0];
        mem.stage_scroll_start[1] = mem.camera_x[1];
        if (row.kind == kSectionWall) shell_request_save_scene();
    }
    // Reloaded even when the section has not changed, so a section of length 5 runs through the
    // same map and terrain blocks five times.
    mem.stage_layout = section_map_block(mem.stage_number);
    mem.terrain_ptr = section_terrain_block(mem.stage_number);
    mem.terrain_start = mem.terrain_ptr;
}

void tr_stage_resume() {
    mem.scroll_mode = 0;
    mem.tile_seq_on = 1;
    mem.tile_seq_step = 0;
}

void tr_stage_hold() {
    // The timer falls only when the low six frame bits are zero, so the first unit may be cut
    // short: a hold of 20 lasts between 19 and 20 full units.
    if ((frame_low() & 0x3F) == 0 && --mem.hold_timer == 0) {
        tr_stage_resume();  // the hold timed out: no item
        return;
    }
    const unsigned view_end = be16(mem.camera_x) + 256u;
    int walls = 0;
    for (int i = 0; i < kGroundObjects; ++i) {
        const uint8_t* rec = mem.ground_objects + i * kGroundRecordSize;
        // A wall counts until its flags are zero; those still beyond the right edge of the view do
        // not prolong the hold.
        if (rec[ground::kFlags] != 0 && rec[ground::kType] == 2 && be16(rec + ground::kX) <= view_end) ++walls;
    }
    if (walls != 0) return;
    tr_stage_resume();
    tr_release_item();
}

void tr_release_item() {
    mem.release_a[0] = 1;
    mem.release_a[1] = 0;
    mem.release_a[4] = 104;
    mem.items[obj::kFlag3] = 10;
    // The item gets the count from before this release; the increment below affects the next one.
    mem.items[28] = mem.release_count;
    if (mem.kind10_level < kKind10LevelMax) ++mem.kind10_level;
    if (mem.release_count < kReleaseCountMax) ++mem.release_count;
}

void tr_stage_end() {
    tr_stage_end_blink();
    if ((frame_low() & 0x3F) != 0) return;
    if (--mem.hold_timer != 0) return;
    // Player 0 means that time ran out with nobody ending the stage.
    mem.stage_end_player = 0;
    mem.game_state = 4;
    mem.game_substate = 0;
    mem.game_step = 0;
}

void tr_stage_end_blink() {
    if ((frame_low() & 0x0F) != 0) return;
    // Bit 4 of the frame counter changes at each redraw, so each colour stays for 16 frames.
    put_block_at(kBlinkCell, (frame_low() & 0x10) ? kEndBlinkOn : kEndBlinkOff);
}

void tr_tile_sequence_update() {
    if (mem.tile_seq_on == 0) return;
    if (mem.tile_seq_step == 0) {
        mem.tile_seq_left = kTileSeqFrames;
        mem.tile_seq_frame = 0;
        mem.tile_seq_step = 1;
        return;
    }
    // Draws on frames 1, 5, 9 and so on, so each of the eight pictures stands for four frames.
    if (((frame_low() - 1) & 3) != 0) return;
    if (mem.tile_seq_frame < kTileSeqFrames)
        for (int cell : kTileSeqCells) put_block_at(cell, kTileSeqBlocks[mem.tile_seq_frame]);
    ++mem.tile_seq_frame;
    if (--mem.tile_seq_left == 0) {
        mem.tile_seq_on = 0;
        mem.tile_seq_step = 0;
    }
}

void tr_ground_refill() {
    const uint8_t* from = mem.ground_read.get();
    uint8_t* to = mem.ground_write.get();
    // Past the last list nothing more comes; a pointer that was never set
    // (no list loaded yet) reads nothing either.
    if (!ground_read_inside(from, kGroundRefillRecords)) return;
    uint8_t* const end = mem.ground_objects + sizeof mem.ground_objects;
    // A target without room for all four records, or one never set, restarts at the front of the
    // ring.
    if (to == nullptr || to < mem.ground_objects || to + kGroundRefillRecords * kGroundRecordSize > end)
        to = mem.ground_objects;
    cpu.x = const_cast<uint8_t*>(from);
    cpu.y = to;
    for (int i = 0; i < kGroundRefillRecords; ++i) tr_copy10();
    if (cpu.y >= end) cpu.y = mem.ground_objects;
    // The copies leave cpu.x and cpu.y past the last record, and these become the next refill's
    // positions.
    mem.ground_read = cpu.x;
    mem.ground_write = cpu.y;
}

void tr_cmd_load_ground_list() {
    if (cpu.b >= kSectionCount) return;
    const uint8_t* list = level_ground_list(cpu.b);
    std::memcpy(mem.ground_objects, list, kGroundListLoad * kGroundRecordSize);
    // Both pointers continue behind the loaded records, so the next refill carries on in the same
    // list.
    mem.ground_read = list + kGroundListLoad * kGroundRecordSize;
    mem.ground_write = mem.ground_objects + kGroundListLoad * kGroundRecordSize;
}

void tr_cmd_draw_map_screen() {
    const uint8_t* map = section_map_block(cpu.b);
    for (int p = 0; p < kMapColumnPairs; ++p) {
        for (int i = 0; i < kMapBlocksPerColumn; ++i) {
            const uint8_t* block = block_of(map[p * kMapBlocksPerColumn + i]);
            // Blocks run from the bottom up: p = 3, i = 2 covers rows 26 and 25 at columns 6 and
            // 7.
            const int low = (30 - 2 * i) * kTileColumns + 2 * p;
            const int high = low - kTileColumns;
            const int cells[4] = {low, high, low + 1, high + 1};
            for (int k = 0; k < 4; ++k) {
                tile_codes()[cells[k]] = block[k];
                tile_colours()[cells[k]] = block[4 + k];
            }
        }
    }
    // Ground objects are redrawn after the map, which would otherwise overwrite their tiles.
    tr_ground_redraw();
    mem.screen_busy = 0;
}

}  // namespace pellam
