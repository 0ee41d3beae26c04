// The stage graphics block: a 768-byte header and its data, held in one half
// of the stage buffer, converted in place into the layout the planes draw
// from (flipped tiles made tiles of their own, the ground cut out of the
// ground map into the ground groups' textures, the foreground's 8 x 8 cells
// gathered into runs), and its image list uploaded into video memory.
//
// Every offset of the header counts from byte 768. Everything the block says
// is bounded: a block whose offsets, counts or pages do not fit is refused
// whole (nothing of it is converted, built or uploaded).
#pragma once
#include <cstdint>

namespace galvo {

constexpr uint32_t kStageHalfBytes = 0x70000;
constexpr uint32_t kStageHeaderBytes = 768;
// The screen-data file holds the stage's eight palettes (4096 bytes) and then
// its block: the stage buffer starts that far into each side buffer.
constexpr uint32_t kStageColourBytes = 4096;

// Header fields (byte offsets).
enum StageHeader : int {
    kHdrGroundMap = 4,
    kHdrGroundArea0 = 12,  // 28, 44 for groups 1 and 2
    kHdrCellMap = 16,
    kHdrLayer1Map = 20,
    kHdrLayer2Map = 24,
    kHdrCellSheet = 32,
    kHdrLayer1Sheet = 36,
    kHdrLayer2Sheet = 40,
    kHdrCellArea = 48,
    kHdrLayer1Area = 52,
    kHdrLayer2Area = 56,
    kHdrHasCells = 64,
    kHdrLayer1Free = 66,
    kHdrLayer2Free = 68,
    kHdrCellPage = 72,
    kHdrLayer1Page = 73,
    kHdrLayer2Page = 74,
    kHdrCellColumn = 76,
    kHdrCellColumns = 79,
    kHdrGroundGroups = 80,  // 4 bytes a group: start, extent, texture page
    kHdrImageList = 96,
};
constexpr int kGroundGroups = 3;
constexpr int kFlipPairsMax = 192;
constexpr uint8_t kNoGroundGroup = 255;

// A block: its first byte and the bytes it may span.
struct StageBlock {
    uint8_t* base = nullptr;
    uint32_t size = 0;

    bool valid() const { return base != nullptr && size >= kStageHeaderBytes; }
    uint8_t u8(int at) const;
    uint16_t u16(int at) const;
    int32_t s32(int at) const;
    // `length` bytes at `offset` of the data (from byte 768), or null when
    // they do not lie wholly inside the block.
    uint8_t* data(int64_t offset, int64_t length) const;
};

// The stage buffer of the side buffers.
uint8_t* stage_buffer();
// The half of a stage buffer that `side_mode` selects (1 the first, any
// other value the second), bounded by the room of the buffer holding it.
StageBlock stage_block_half(uint8_t* buffer, bool second);
StageBlock stage_block_select(uint8_t* buffer);

// The current stage block: the last one selected and accepted (none while
// the last one was refused).
extern StageBlock current_stage_block;
// Whether the last conversion accepted its block.
extern uint8_t stage_block_accepted;
// Set by the battle set-up once the planes are built; the conversion clears it.
extern uint8_t planes_built;
// The first line of ground group 0 (its start value AND 0xF0), which layer
// 1's line scroll reads.
extern int16_t ground_group0_line;

// Converts the selected block in place: ground groups 0, 1 and 2, the flipped
// tiles of layer 2 and of layer 1, the cell runs (into the cell plane's run
// lists). A block already converted (its header marked) has only its runs
// gathered again. False, with nothing changed, for a block refused.
bool stage_block_convert(uint8_t* buffer);
// stage_block_convert of the stage buffer.
void stage_graphics_convert();

// The steps of the conversion, each on a block it may change; false at the
// first fault it meets (the block is then left part-converted: the
// conversion runs them on a copy).
bool ground_group_convert(const StageBlock& block, int group);
bool layer_flips_convert(const StageBlock& block, int layer);
bool cell_runs_build(const StageBlock& block);

// The stage palettes' copy a stage set-up puts into palette sets 0-7.
// (The stage files' load keeps it: loaders/loaders.h.)

}  // namespace galvo
