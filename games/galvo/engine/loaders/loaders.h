// The engine's asset loaders: data files read whole into fixed buffers by
// their development names (files/host_path.h), lists of such files, image
// data uploaded in 64-pixel columns into the emulated video memory, the stage
// files, the fighters' graphics and colours, the fixed font lists and the
// text layer's picture place.
//
// Every read is bounded by the room left in the buffer it goes to: from the
// destination to the end of the fixed buffer that holds it (buffer_room.h).
// A file longer than that is cut there; a destination inside no known buffer
// takes nothing.
#pragma once
#include <array>
#include <cstdint>

#include "games/galvo/engine/objects/effect_object.h"
#include "games/galvo/engine/modes/game_task.h"
#include "games/galvo/engine/backup/backup_screen.h"
#include "games/galvo/engine/modes/mode_state.h"

namespace galvo {

// ---- Buffers ----------------------------------------------------------------

constexpr uint32_t kSideBufferBytes = 0x70000;
constexpr uint32_t kStageProgramBytes = 0x10000;
constexpr uint32_t kStageDataBytes = 4096;
constexpr uint32_t kPaletteFileBytes = 0x1000;
constexpr uint32_t kExtraChrBytes = 0x10000;
constexpr uint32_t kShadowImageBytes = 64 * 48 * 2;
constexpr uint32_t kShadowPatternBytes = 0x2000;
constexpr uint32_t kFontFileBytes = 0x8000;
constexpr uint32_t kScreenFileBytes = 0x10000;

// Side graphics buffers: side 1's directly after side 0's.
alignas(8) extern uint8_t side_graphics[2][kSideBufferBytes];
alignas(8) extern uint8_t stage_program[kStageProgramBytes];
alignas(8) extern uint8_t stage_data_block[kStageDataBytes];
// The fighter colour file of the running edition (edition_setup loads it).
alignas(8) extern uint8_t palette_file[kPaletteFileBytes];
alignas(8) extern uint8_t extra_chr[kExtraChrBytes];
alignas(8) extern uint8_t extra_chr_area[kExtraChrBytes];
alignas(8) extern uint8_t shadow_image[kShadowImageBytes];
alignas(8) extern uint8_t shadow_pattern[kShadowPatternBytes];
// The fixed lists' files: the debug font, the common font's two files.
alignas(8) extern uint8_t debug_font[kFontFileBytes];
alignas(8) extern uint8_t common_font_psr[kFontFileBytes];
alignas(8) extern uint8_t common_font_pat[kFontFileBytes];
// The screen files' destinations: 1, 3, 4 and 7 share the first, 5 and 9 the
// third; 0 (the dummy) and every other entry have one of their own.
alignas(8) extern uint8_t screen_files[7][kScreenFileBytes];

// ---- Generic loaders -----------------------------------------------------------

// A whole file into destination; the close result. A name that cannot be
// opened (not on the disc's table, or missing) ends the module, naming the
// file.
int32_t engine_file_load(const char* name, void* destination);
// engine_file_load's read, answering the bytes the destination received (at
// most the room its buffer leaves) in place of the close result: for the
// callers that take the file's own layout apart (the sound banks).
int32_t engine_file_load_count(const char* name, void* destination);

constexpr int kScreenFileCount = 11;
// The screen-file table: each entry's destination and 48-character name;
// each edition's program gives it (GALVO's in games/galvo/program/loaders/).
struct ScreenFile {
    uint8_t* destination;
    char name[48];
};
using ScreenFileTable = std::array<ScreenFile, kScreenFileCount>;
extern const ScreenFileTable screen_file_table;
// The table an edition gives: the screens both editions share, with the
// edition's own ending files in entries 5 (the ending's common file) and 6
// (its fighter file). Names past 47 characters are cut.
ScreenFileTable screen_file_table_of(const char* ending_common, const char* ending_fighter);
// Entry n (0-10) of the screen-file table; a name that cannot be opened reads
// nothing. Another n loads nothing and gives -1.
int32_t screen_file_load(int32_t n);
// The name and destination of entry n of the table (nothing is loaded).
const char* screen_file_name(int32_t n);
void* screen_file_destination(int32_t n);

// A file-list entry as the module's data holds it (72 bytes).
struct FileListEntry {
    char name[64];
    uint32_t destination;  // console address
    uint8_t flag;          // bit 7 last entry; bits 0-6 above 1 = side-relative
    uint8_t spare[3];
};
static_assert(sizeof(FileListEntry) == 72);
constexpr uint8_t kFileListLast = 0x80;
constexpr uint8_t kFileListSideRelative = 2;
// An entry of `name` into `destination` (an address of console memory).
FileListEntry file_list_entry(const char* name, void* destination, uint8_t flag);
// Selects the side buffer of side-relative entries and stage loads: 1 the
// first, any other value the second.
extern uint8_t side_mode;
// The side buffer `side_mode` selects: where whole-file reads are staged (the
// sound banks, the sequence file).
uint8_t* stage_buffer_half();
// Every entry up to the one with bit 7; the last close result (-1 for an
// empty list).
int32_t file_list_load(const FileListEntry* list);

// Image data in 64-pixel columns into video memory: x = (code mod 16) x 64,
// y0 = (code / 16) x 256; the first column from `row`, the rest whole
// 256-row columns, a remainder as a last column of count / 128 rows.
void vram_column_upload(int32_t code, int32_t row, int32_t count, const void* data);

// ---- Stage files ---------------------------------------------------------------

constexpr int kStageCount = 15;
struct StagePatternParams {
    int32_t column_code, first_row, image_bytes, block2_length, block1_offset;
};
struct StageImageParams {
    int32_t column_code, first_row, part1, part2;
};
extern const StagePatternParams stage_pattern_params[kStageCount];
extern const StageImageParams stage_image_params[kStageCount];
// The stage data block's three pointers that the stage pattern load sets.
extern uint8_t* stage_data_pointers[3];

int32_t stage_program_load(int32_t stage);
void stage_pattern_load(int32_t stage, uint8_t* buffer);
void stage_rom_load(int32_t stage, uint8_t* buffer);
// The current stage's (run_state.stage) files, screen-data list n and the
// stage colours.
void stage_files_load(int32_t list);

// ---- Fighters -------------------------------------------------------------------

constexpr uint8_t kNoCharacter = 0x80;
// Per side: the loaded character (bit 7 set = none yet), the edition word
// (0 QZ3, 1 WEXA, 2 GALVO) and six pointers into the side's buffer: the file
// start, blocks 2, 1 and 3, and two that the screens set.
struct SideGraphics {
    uint8_t loaded;
    uint8_t edition;
    uint8_t* pointers[6];
};
extern SideGraphics side_graphics_state[2];
// The fighter graphics offset tables: block 1, 2 and 3 offsets by edition x
// 12 + character (the per-fighter-edition form) or by character (the single
// form, the GALVO third).
extern const uint32_t fighter_block_offsets[3][3 * kCharacters];
// -1: nothing to load; 1: side 0 alone; any other value: both sides.
extern int8_t fighters_load_mode;
// Bit 1 of this option byte: every fighter in its own edition's graphics.
constexpr int kOptionFighterEditions = 37;
extern uint8_t extra_chr_request;
extern uint8_t* extra_chr_pointers[2];

// One side's graphics file and its colours: each edition's program gives
// them (GALVO's in games/galvo/program/graphics/).
void fighter_chr_load(FighterRecord* fighter, uint8_t* buffer, int32_t mode);
void fighter_palette_setup(FighterRecord* fighter, int32_t flag);
// Bit 1 of option byte 37 is set: every fighter in its own edition's graphics.
bool fighter_editions_on();
// A side's edition word: its rules edition, 2 (GALVO) for a value past 2.
uint8_t side_edition(int32_t side);
// Both sides' fighter graphics and colours (fighters[0] and [1]).
void fighters_graphics_load();
void shadow_pattern_load();
void extra_chr_pending_load();

// ---- Fixed lists and places -----------------------------------------------------

void debug_font_load();
void common_font_load();
// 1 puts the text layer's picture at (832, 0), 2 at (384, 256), both holding
// the pause menu and raising the picture flag; 0 clears both.
void text_picture_slot_set(int32_t n);
extern uint8_t player_picture_flag;  // read by the battle engine's player task
void screen_load_hook();
void screen_load_hook2();

// The stage palette copy the stage loader keeps (2048 colours, laid out as
// source palette sets 0-7).
extern uint16_t stage_palette_copy[2048];

}  // namespace galvo
