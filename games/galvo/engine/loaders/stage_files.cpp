// The stage files: stage program, stage patterns with their data block,
// stage images, the stage's screen-data list and the stage colours.
#include <cstdio>
#include <cstring>

#include "games/galvo/engine/run/run_state.h"
#include "games/galvo/engine/frame/frame.h"
#include "games/galvo/engine/loaders/loaders.h"
#include "games/galvo/engine/palettes/palettes.h"
#include "games/galvo/engine/video/vram.h"

namespace galvo {

// Loads what a stage needs, with one side buffer as the staging place for all but the stage
// program. stage_files_load runs the steps in a fixed order: each file overwrites the one before
// it in that buffer, so patterns and images go to video memory, and the pattern file's data block
// to stage_data_block, before the next read. The screen-data file comes last because the stage
// colours are then copied from the start of the buffer.
alignas(8) uint8_t stage_program[kStageProgramBytes];
alignas(8) uint8_t stage_data_block[kStageDataBytes];
uint8_t* stage_data_pointers[3] = {};

// Stage 7 has column code 8 and first row 128, so its 4096 bytes land at x = 512, y = 128 as 4096
// / 128 = 32 rows.
const StagePatternParams stage_pattern_params[kStageCount] = {
    {6, 0, 6144, 144, 52},    {6, 0, 30720, 456, 160}, {6, 0, 6144, 84, 28},     {14, 0, 12288, 120, 44},
    {6, 0, 20480, 264, 88},   {6, 0, 12288, 168, 80},  {6, 0, 16384, 60, 48},    {8, 128, 4096, 36, 12},
    {6, 0, 14336, 132, 60},   {6, 0, 20480, 36, 28},   {6, 0, 18432, 312, 108},  {6, 0, 0, 0, 0},
    {6, 0, 49152, 1308, 516}, {6, 0, 26624, 456, 152}, {6, 0, 16384, 240, 80},
};
// The two parts are only used as a sum. Stage 7 gives 49152 + 24576 = 73728 bytes, or 576 rows:
// two full columns at x = 384 and 448, then 64 rows at x = 512, which end above that stage's
// patterns.
const StageImageParams stage_image_params[kStageCount] = {
    {6, 0, 0, 0},     {7, 0, 12288, 8192}, {7, 0, 16384, 4096}, {7, 0, 28672, 0},     {7, 0, 24576, 4096},
    {7, 0, 16384, 26624}, {7, 0, 0, 28672}, {6, 0, 49152, 24576}, {7, 0, 28672, 0},  {6, 0, 0, 0},
    {7, 0, 0, 45056}, {6, 0, 36864, 24576}, {6, 0, 0, 0},       {6, 0, 0, 0},         {7, 0, 0, 22528},
};

namespace {

const char* const kProgramNames[kStageCount] = {"STG00", "STG01", "STG02", "STG03", "STG04",
                                                "STG05", "STG06", "STG07", "STG08", "STG09",
                                                "STG0A", "STG0B", "STG10", "STG11", "STG12"};
const char* const kPatternNames[kStageCount] = {"ST00", "ST01", "ST02", "ST03", "ST04", "ST05", "ST06", "ST07",
                                                "ST08", "ST09", "ST0A", "ST0B", "BS01", "BS02", "BS03"};
// The names for stages 0, 9, 12 and 13 are not opened, since their image sizes add up to 0.
const char* const kImageNames[kStageCount] = {"RE00", "RE01", "RE02", "RE03", "RE04", "RE05", "RE06", "RE07",
                                              "RE08", "RE09", "RE0A", "RE0B", "RE00", "RE00", "RE12"};
// Bits 15 to 18 are set as well, so the mask is no range check; stage_known has to be tested
// first.
constexpr uint32_t kStagesWithPatterns = 0x7F7FF;  // every stage but 11
// 2048 colours of two bytes, which is exactly the size of stage_palette_copy.
constexpr uint32_t kStageColourBytes = 4096;

const char* const kScreenDataNames[kStageCount] = {
    "scrst00g.dat", "scrst01g.dat", "scrst02g.dat", "scrst03g.dat", "scrst04g.dat",
    "scrst05g.dat", "scrst06g.dat", "scrst07g.dat", "scrst08g.dat", "scrst09g.dat",
    "scrst0ag.dat", "scrst0bg.dat", "scrstb0g.dat", "scrstb1g.dat", "scrstb2g.dat"};

bool stage_known(int32_t stage) { return stage >= 0 && stage < kStageCount; }

// The side buffer a stage load goes to: the one given, moved to the second
// unless the side-order byte is 1.
uint8_t* side_moved(uint8_t* buffer) { return side_mode == 1 ? buffer : buffer + kSideBufferBytes; }

// The one-entry screen-data list of a stage, side-relative into the first
// side buffer.
const FileListEntry* screen_data_list(int32_t n) {
    // Static, so the returned entry outlives the call; each number has its own slot, rewritten
    // every time it is asked for.
    static FileListEntry lists[kStageCount];
    FileListEntry& e = lists[n];
    std::memset(&e, 0, sizeof e);
    std::snprintf(e.name, sizeof e.name, "host0:galvo\\char\\%s", kScreenDataNames[n]);
    e.destination = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(side_graphics[0]));
    // The low bits are 2, so file_list_load itself adds kSideBufferBytes when side_mode is not 1.
    // The destination must therefore stay the first side buffer, not one already moved.
    e.flag = kFileListLast | 2;
    return &e;
}

}  // namespace

int32_t stage_program_load(int32_t stage) {
    if (!stage_known(stage)) return -1;
    char name[64];
    std::snprintf(name, sizeof name, "host0:galvo\\prog\\bin\\%sg.bin", kProgramNames[stage]);
    return engine_file_load(name, stage_program);
}

void stage_pattern_load(int32_t stage, uint8_t* buffer) {
    if (!stage_known(stage) || (kStagesWithPatterns >> stage & 1) == 0) return;
    // The caller passes the first side buffer; passing the second would step past both when
    // side_mode is not 1.
    buffer = side_moved(buffer);
    char name[64];
    std::snprintf(name, sizeof name, "host0:galvo\\char\\%sg.pat", kPatternNames[stage]);
    engine_file_load(name, buffer);
    const StagePatternParams& p = stage_pattern_params[stage];
    vram_column_upload(p.column_code, p.first_row, p.image_bytes, buffer);
    // The data block follows the image bytes in the file. It is copied out because the next load
    // reuses the buffer, and the three pointers must stay valid after that.
    std::memcpy(stage_data_block, buffer + p.image_bytes, kStageDataBytes);
    stage_data_pointers[0] = stage_data_block + p.block1_offset;
    stage_data_pointers[1] = stage_data_block;
    // The third block starts where block 1 ends: for stage 0 at 52 + 144 = 196. The largest such
    // offset, stage 12's 516 + 1308 = 1824, is still inside the 4096 bytes.
    stage_data_pointers[2] = stage_data_block + p.block1_offset + p.block2_length;
    draw_sync(0);
}

void stage_rom_load(int32_t stage, uint8_t* buffer) {
    if (!stage_known(stage)) return;
    const StageImageParams& p = stage_image_params[stage];
    const int32_t total = p.part1 + p.part2;
    // Leaves before the file is opened, as a required file that is missing would end the run.
    if (total == 0) return;
    buffer = side_moved(buffer);
    char name[64];
    std::snprintf(name, sizeof name, "host0:galvo\\char\\%sg.rom", kImageNames[stage]);
    engine_file_load(name, buffer);
    if (total > 0) vram_column_upload(p.column_code, p.first_row, total, buffer);
    draw_sync(0);
}

void stage_files_load(int32_t list) {
    const int32_t stage = run_state.stage;
    stage_program_load(stage);
    stage_pattern_load(stage, side_graphics[0]);
    stage_rom_load(stage, side_graphics[0]);
    if (stage_known(list)) file_list_load(screen_data_list(list));
    // Has to pick the same half as side_moved and the side-relative list entry, or the colours
    // would come from a buffer this load did not fill.
    const uint8_t* colours = side_mode == 1 ? side_graphics[0] : side_graphics[1];
    std::memcpy(stage_palette_copy, colours, kStageColourBytes);
    std::memcpy(source_palettes, colours, kStageColourBytes);
    vibration_record(0).aligned = 0;
    vibration_record(16).aligned = 0;
}

uint16_t stage_palette_copy[2048] = {};

}  // namespace galvo
