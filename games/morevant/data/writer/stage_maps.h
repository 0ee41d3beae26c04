// Our ten stages' scrolling data in the program image (part 0): the block
// maps' section lists (bank 03 $8000), the chunk, metatile and tile tables of
// seven block kinds (bank 02 $8000-$C9FF), the layers' configurations and
// edge sets, the streaming steps and the start columns (bank 00 $B7FD-$B907),
// the camera's windows ($B7D5) and left-limit flags ($B8FE), the section
// ends ($B63D) and starts ($B659), the stage levels ($B552), BG modes
// ($B56C), name texts ($B576), text blocks ($B59E, $B5A8, $B5B2), tunes
// ($B633), the flash's bits ($B5BC, $B5BE), the stages' text lists
// ($D900), the types' score entries ($BE56), and in bank 04 the stages'
// object lists ($8000) with the column steps ($8AD3, $8AD7) and the axis
// selectors ($8C2B).
//
// Every tile word of a block's upper 12 rows names its place inside its 256
// x 256-pixel block: the tile number is the tile's column (bits 0-4) and the
// low three bits of its row (bits 5-7), the row's two high bits are the flip
// bits (14, 15), the palette bits (10-12) its block's kind 1-7; below them
// lie twelve empty rows and the ground (kind_tile); the empty block (kind 0)
// is tile 0. So a
// streamed map can be checked against the camera through stage_tile(), and
// the tile numbers stay within the 256 tiles of the program's built-in tile
// block, which the layers show as their graphics.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace morevant::writer {

constexpr uint32_t kScrollStages = 10;
// The stages' text lists (bank 00 $D900, a word per stage): one string each,
// at map-buffer byte offset kStageTextOffset (row 9, column 2).
constexpr uint32_t kStageTextTable = 0xD900;
constexpr uint16_t kStageTextOffset = 9 * 64 + 2 * 2;
std::string stage_text(uint32_t stage);
constexpr uint32_t kBlockKinds = 7;
constexpr uint8_t kBlockBank = 2;
// Section 0 (the playfield, layer 1): 16 x 2 blocks (stages 0 and 1: 22 x
// 2, room for the coil guardian's arena, x 0x1400-0x1560, which it keeps
// once the view reaches 0x1440, and for the segmented boss's, x
// 0x1248-0x13F4, whose walls and flight bounds its parts keep; stage 2:
// 29 x 2, room for the rotating-layer boss's arena: its camera wait at
// 0x1800 and player wait at 0x1A90 within reach, the view's right limit
// 0x1C00 and the left limit 0x1900 the boss sets holding the view on the
// last four blocks, x 0x1900-0x1CFF, over its hop box's x 0x1B20-0x1CDF);
// section 1 (layer 2's plane): 16 x 1.
constexpr uint32_t kPlayColumns = 16, kPlayRows = 2, kPlaneColumns = 16, kPlaneRows = 1;
constexpr uint32_t kWideStageColumns = 22;
constexpr uint32_t kCoilStage = 0, kCoilStageColumns = kWideStageColumns;
constexpr uint32_t kSegmentedBossStage = 1;
constexpr uint32_t kRotorStage = 2, kRotorStageColumns = 29;
// Stage 5 is the background-layer boss's arena: the boss walks the map's
// first screens (objects/boss_tables.h).
constexpr uint32_t kLayerBossStage = 5;
// Stage 6's list holds every enemy family and generator (kEnemyFamilyList).
// Its playfield is 24 x 3 blocks, so that the view crosses the hopper
// spawner's two stretches (x 0x1200-0x12EF and 0x1540-0x16FF) and reaches
// 0x1700, where the spawner ends; from block column 17 (x 0x1100) on, the
// two upper rows are empty: the ground there lies in the third row, at y
// 0x2C0, under the spot (y 0x208) from which the spawner's hoppers drop
// into the view, which reaches down to the map's lower limit, 0x200.
constexpr uint32_t kFamiliesStage = 6, kFamiliesStageColumns = 24, kFamiliesStageRows = 3;
constexpr uint32_t kFamiliesLowColumn = 17;
constexpr uint16_t kFamiliesLowGroundX = kFamiliesLowColumn * 256, kFamiliesLowGroundY = 0x02C0;
constexpr uint32_t play_columns(uint32_t stage) {
    if (stage == kCoilStage || stage == kSegmentedBossStage) return kWideStageColumns;
    if (stage == kRotorStage) return kRotorStageColumns;
    return stage == kFamiliesStage ? kFamiliesStageColumns : kPlayColumns;
}
// Stage 9 is the water's stage: 16 x 3 blocks, the start's ground (y 0xC0)
// in block column 0 of the first row, the water's bottom (y 0x2C0) along the
// third row, air between. The first raft, placed at the start's ground, drops
// with the player to the water's line (y 0x02A8, objects/machinery_tables.h)
// and the view follows down to the map's lower limit, 0x200: there layer 3's
// vertical scroll ($188D, half the view's) has the byte 0x00, the byte with
// which the surface lurker's hidden wait ends at the line's byte 0xA8, and its
// rise from y 0x320 lies in the view's reach.
constexpr uint32_t kWaterStage = 9, kWaterStageRows = 3;
constexpr uint16_t kWaterBottomY = 0x02C0;
constexpr uint32_t play_rows(uint32_t stage) {
    if (stage == kWaterStage) return kWaterStageRows;
    return stage == kFamiliesStage ? kFamiliesStageRows : kPlayRows;
}
// Stages 3 and 4 are the mode-7 ones (no map layers).
constexpr bool mode7_stage(uint32_t s) { return s == 3 || s == 4; }

// The kind (0 empty, 1-7) of block (column, row) of section k of a stage.
uint32_t block_kind(uint32_t stage, uint32_t section, uint32_t column, uint32_t row);
// The ground of every block kind: its tile rows 12-23 are empty (tile 0),
// rows 24-31 the kind's floor tile (tile 0x20 of the kind's palette), which
// the collision lookups read as block kFloorBlock, in every stage a flat
// surface at its top; so each block's bottom 64 pixels are ground, the 96
// above them free (room for the player's jumps).
constexpr uint32_t kAirRow = 12, kFloorRow = 24;
constexpr uint8_t kFloorBlock = 8, kFloorAttribute = 0x70;
constexpr uint16_t kFloorTile = 0x20;
// A stretch of kind 1's ground for the cart: the top row of 16 x 16 cells 4-11
// of its floor (tiles 8-23 of row 24) is block 9 (tile 0x22), flat like the
// floor on every stage but the machinery stage, where it is a gentle slope
// (its attribute: objects/machinery_tables.h).
constexpr uint32_t kSlopeKind = 1, kSlopeFirstTile = 8, kSlopeEndTile = 24;
constexpr uint16_t kSlopeTile = 0x22;
constexpr uint8_t kSlopeBlock = 9;
// The tile word of a block kind at the tile (column, row) inside the block.
constexpr uint16_t kind_tile(uint32_t kind, uint32_t tx, uint32_t ty) {
    if (kind == 0 || ((ty & 31) >= kAirRow && (ty & 31) < kFloorRow)) return 0;
    if ((ty & 31) == kFloorRow && kind == kSlopeKind && (tx & 31) >= kSlopeFirstTile && (tx & 31) < kSlopeEndTile)
        return static_cast<uint16_t>(kSlopeTile | kind << 10);
    if ((ty & 31) >= kFloorRow) return static_cast<uint16_t>(kFloorTile | kind << 10);
    return static_cast<uint16_t>((tx & 31) | (ty & 7) << 5 | kind << 10 | ((ty >> 3) & 3) << 14);
}
// The tile word at tile (tx, ty) of the map of a section of a stage (tiles
// outside the section: the empty block).
uint16_t stage_tile(uint32_t stage, uint32_t section, uint32_t tx, uint32_t ty);

// The layers' edge set (dx, dy by edge: left, right, top, bottom), the
// columns drawn at a stage's start by layer.
constexpr int16_t kEdgeSet[4][2] = {{-24, -16}, {272, -16}, {-128, -24}, {-128, 240}};
constexpr uint8_t kStartColumns[3] = {37, 37, 0};
// The camera's window: horizontal centre and half-width, vertical centre and
// half-width.
constexpr uint8_t kCameraWindow[4] = {0x70, 0x10, 0x70, 0x18};
// The section starts: player x, y (the layers' words follow from them).
struct SectionStart {
    uint16_t x, y;
};
SectionStart section_start(uint32_t stage, uint32_t section);
constexpr uint16_t kSectionEnd = 0x0800;

// A placed object of a stage's list (the list in bank 04 holds them in
// ascending x, as the placement's column index needs; those of one x in the
// order of stage_objects()).
struct PlacedObject {
    uint8_t type, parameter;
    uint16_t x, y;
};
const std::vector<PlacedObject>& stage_objects(uint32_t stage);
// A stage's list (or the screens' list, stage 10) as the image holds it: in
// ascending x, those of one x in their list order, as the placement's index
// by 32-pixel column of x reads it.
std::vector<PlacedObject> stage_list_as_written(uint32_t stage);
// Stage 6's list: every enemy family and generator of program/enemies/, one
// object each (type, parameter); the other stages' lists are twelve objects
// of types 26-28.
struct EnemyFamily {
    uint8_t type, parameter;
};
constexpr EnemyFamily kEnemyFamilyList[] = {
    {36, 8},   {36, 11},  {75, 0x80}, {36, 6},   {109, 0},  {36, 10},  {47, 0},   {86, 0},
    {92, 0},   {58, 2},   {85, 0},    {36, 9},   {121, 0},  {114, 0},  {105, 0},  {0x4E, 2},
    {0x6B, 0}, {0x85, 0}, {0x8A, 0},  {0x80, 0}, {0x9F, 0}, {0x93, 0}, {0xA7, 0}, {36, 7},
};
constexpr uint32_t kEnemyFamilies = sizeof kEnemyFamilyList / sizeof kEnemyFamilyList[0];
// The list of stage 10, which the time-up, game-over and continue screens
// place: the choice object (type 101, variant 0), whose sixteen displays,
// when the screen wants no cursor, stand on row 0x78 (spawned at its spawn
// point 0, 32 pixels above it).
constexpr uint32_t kScreensListStage = 10;
constexpr uint8_t kScreensChoiceType = 101;
constexpr uint16_t kScreensDisplayRow = 0x78, kScreensChoiceY = kScreensDisplayRow + 0x20;
const std::vector<PlacedObject>& screens_objects();

void put_stage_maps(std::vector<uint8_t>& image);

}  // namespace morevant::writer
