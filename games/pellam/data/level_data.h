// PELLAM's level data: the block table, the 26 map blocks, the 26 terrain
// blocks and the ground-object lists of the 26 sections.
//
// The game's own level data is no file's to give, so these are our own, made
// at the first call: flat ground two blocks high under an open sky, with
// ledges a craft climbs from one to the next; the terrain bits of that ground
// and those ledges (the top of every block a craft stands on); and, in the
// world's order of 256-pixel blocks, four ground records a block: walls in the
// wall sections, a tally bonus (and in every fourth block a two-stage bonus)
// elsewhere, the rest empty records that nothing acts on.
#pragma once
#include <cstdint>

namespace pellam {

constexpr int kSections = 26;
constexpr int kBlockTableEntries = 256;
constexpr int kBlockBytes = 8;          // codes: lower-left, above it, lower-right, above that; then colours
constexpr int kMapColumnPairs = 16;
constexpr int kMapBlocksPerColumn = 13; // lowest (rows 29-30) first
constexpr int kMapBlockBytes = kMapColumnPairs * kMapBlocksPerColumn;  // 208
constexpr int kTerrainBlockBytes = 32 * 4;                            // 128
constexpr int kGroundListRecordBytes = 10;
constexpr int kGroundRecordsPerBlock = 4;  // one refill's worth: a 256-pixel block of the world
constexpr int kGroundListLoad = 16;        // records the load of a list copies
constexpr int kWorldBlocks = 87;           // 256-pixel blocks of one pass through the sections

// Lengths (in 256-pixel blocks) and kinds of the sections, as the section
// table has them; the lists are laid out by them.
extern const uint8_t kLevelSectionLengths[kSections];
extern const uint8_t kLevelSectionKinds[kSections];

struct LevelData {
    uint8_t block_table[kBlockTableEntries * kBlockBytes];
    uint8_t map_blocks[kSections][kMapBlockBytes];
    uint8_t terrain_blocks[kSections][kTerrainBlockBytes];
    // The lists one after the other: four records for every world block, then
    // three empty blocks so that the last list's load stays inside the data.
    uint8_t ground_lists[(kWorldBlocks + 3) * kGroundRecordsPerBlock * kGroundListRecordBytes];
    uint16_t ground_list_start[kSections];  // byte offset of each section's list
};

// Built at the first call, then the same every time.
const LevelData& level_data();

inline const uint8_t* level_map_block(int n) { return level_data().map_blocks[n]; }
inline const uint8_t* level_terrain_block(int n) { return level_data().terrain_blocks[n]; }
inline const uint8_t* level_ground_list(int n) { return level_data().ground_lists + level_data().ground_list_start[n]; }
inline const uint8_t* level_ground_end() { return level_data().ground_lists + sizeof level_data().ground_lists; }

// The 256-pixel block of the world where section n begins (its world X over
// 256), as the ground records lie.
int level_section_world_block(int n);

}  // namespace pellam
