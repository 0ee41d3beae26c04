// The stage scroll: the camera moves 141/256 pixel a frame over a map of
// 16 x 16 blocks; every 8 pixels one tile column of the map is built into the
// column list (the frame routine copies it into tile RAM) and its terrain bits
// into the terrain ring; every 32 columns the ground objects are refilled and
// the section steps on. Wall sections hold the scroll until the walls in view
// are gone (or the hold time runs out), the last section ends the stage. Also
// the map-screen and ground-list commands and the tile sequence played when
// the scroll resumes.
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kSectionCount = 26;
constexpr uint8_t kLastSection = 25;
constexpr uint8_t kStageLevelMax = 28;
constexpr uint8_t kReleaseCountMax = 6;
constexpr uint8_t kKind10LevelMax = 7;
constexpr uint8_t kScrollStep = 141;  // 1/256 pixel a frame

// Section kinds.
constexpr uint8_t kSectionScroll = 0, kSectionWall = 1, kSectionEnd = 2;

// A row of the section table: length in 32-column blocks, kind, hold time in
// 64-frame units, map block and terrain block numbers.
struct SectionRow {
    uint8_t length, kind, hold, map_block, terrain_block;
};
extern const SectionRow kSectionTable[kSectionCount];
// The row of section n; a section number past the table (only damaged state
// holds one) reads the last row.
const SectionRow& section_row(unsigned n);
const uint8_t* section_map_block(unsigned n);
const uint8_t* section_terrain_block(unsigned n);

// Per frame from the object pass: the routine of scroll_mode.
void tr_stage_update();
void tr_stage_scroll();  // scroll_mode 0
void tr_stage_hold();    // scroll_mode 1
void tr_stage_end();     // scroll_mode 2
void tr_stage_end_blink();
void tr_stage_resume();  // scroll_mode 0 and the tile sequence
void tr_release_item();

void tr_build_column_left();
void tr_build_column_right();
void tr_terrain_column();
void tr_section_step();

// Per frame from the object pass.
void tr_tile_sequence_update();

// Commands 8, 11 and 13 (b = section, list).
void tr_cmd_draw_map_screen();
void tr_cmd_load_ground_list();
void tr_ground_refill();

}  // namespace pellam
