// Our own level data (level_data.h), made once at the first call.
#include "games/pellam/data/level_data.h"

#include <cstring>

namespace pellam {

const uint8_t kLevelSectionLengths[kSections] = {5, 5, 5, 1, 3, 5, 5, 5, 1, 3, 5, 5, 5,
                                                 1, 3, 5, 5, 5, 1, 3, 1, 3, 1, 3, 2, 1};
const uint8_t kLevelSectionKinds[kSections] = {0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0,
                                               1, 0, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 2};

namespace {

// Blocks of the table that the maps use.
constexpr uint8_t kSky = 0, kGroundTop = 1, kGroundFill = 2, kLedge = 3, kPillar = 4;

// Ground record fields (the ground-object record's layout).
constexpr int kFlags = 0, kX = 4, kY = 6, kValue = 7, kClass = 9;
constexpr uint8_t kClassTally = 0, kClassTwoStage = 1, kClassWall = 2, kClassNone = 3;

LevelData g_level;
bool g_made = false;

void set_block(int n, uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3, uint8_t colour) {
    uint8_t* b = g_level.block_table + n * kBlockBytes;
    const uint8_t codes[4] = {c0, c1, c2, c3};
    for (int i = 0; i < 4; ++i) {
        b[i] = codes[i];
        b[4 + i] = colour;
    }
}

void make_blocks() {
    set_block(kSky, 0x10, 0x10, 0x10, 0x10, 0);
    set_block(kGroundTop, 0x60, 0x61, 0x62, 0x63, 0x14);
    set_block(kGroundFill, 0x64, 0x65, 0x66, 0x67, 0x18);
    set_block(kLedge, 0x68, 0x69, 0x6A, 0x6B, 0x1C);
    set_block(kPillar, 0x6C, 0x6D, 0x6E, 0x6F, 0x20);
    // The rest of the table: numbered blocks no map of ours uses.
    for (int n = 5; n < kBlockTableEntries; ++n) {
        const uint8_t c = static_cast<uint8_t>(0x80 + (n % 32) * 4);
        set_block(n, c, static_cast<uint8_t>(c + 1), static_cast<uint8_t>(c + 2), static_cast<uint8_t>(c + 3),
                  static_cast<uint8_t>(4 * (n % 16)));
    }
}

// Where a craft can stand. The terrain bits of a column are 8-pixel rows of
// height (row r holds heights 8r..8r+7); a map block i (0 the lowest) is
// drawn over rows 1 + 2i and 2 + 2i, and its upper row is the floor a craft or
// a walker stands on, at height 23 + 16i: a floor is that one row's bit, so
// every floor is a block a person sees. A craft rises at most 32 pixels, so
// the ledges stand two blocks apart, each one a step up from the one below.
constexpr int kGroundBlock = 1;  // the ground's top block: floor at height 39
// Ground objects stand on floors: a block drawn just above the floor block,
// within a craft's reach while it stands there (ground, first and second
// ledge).
constexpr uint8_t kOnGround = 0x28, kOnLowLedge = 0x48, kOnHighLedge = 0x68;

// The ledges of column pair p of section s's map block: bit i = a ledge at
// block i. An open section's block begins with a long low ledge and a high
// one over it (the two-stage bonus stands there), then open ground (the tally
// bonus stands there); so the item released where the scroll resumes after a
// wall section comes in over the low ledge. A wall section has a low ledge to
// shoot the upper wall from, and under that wall a pillar (drawn from block
// 2) whose top is a floor. The last section is a stepped hill four ledges
// high, up to where its stage-end item hangs.
uint16_t ledges(int s, int p) {
    auto span = [p](int first, int last, int block) { return p >= first && p <= last ? 1u << block : 0u; };
    switch (kLevelSectionKinds[s]) {
        case 0: return static_cast<uint16_t>(span(0, 9, 3) | span(2, 6, 5));
        case 1: return static_cast<uint16_t>(span(4, 9, 3) | span(12, 12, 3));
        default: return static_cast<uint16_t>(span(3, 14, 3) | span(4, 13, 5) | span(5, 12, 7) | span(6, 11, 9));
    }
}
bool pillar(int s, int p) { return kLevelSectionKinds[s] == 1 && p == 12; }

void set_floor(uint8_t* column, int block) {
    const int row = 2 + 2 * block;
    column[row >> 3] |= static_cast<uint8_t>(0x80 >> (row & 7));
}

void make_map_and_terrain(int s) {
    uint8_t* map = g_level.map_blocks[s];
    uint8_t* terrain = g_level.terrain_blocks[s];
    std::memset(terrain, 0, kTerrainBlockBytes);
    for (int p = 0; p < kMapColumnPairs; ++p) {
        uint8_t* col = map + p * kMapBlocksPerColumn;
        std::memset(col, kSky, kMapBlocksPerColumn);
        col[0] = kGroundFill;            // rows 29-30
        col[kGroundBlock] = kGroundTop;  // rows 27-28
        const uint16_t mask = ledges(s, p);
        for (int i = kGroundBlock + 1; i < kMapBlocksPerColumn; ++i)
            if (mask & (1u << i)) col[i] = pillar(s, p) ? kPillar : kLedge;
        if (pillar(s, p)) col[2] = kPillar;
        for (int half = 0; half < 2; ++half) {
            uint8_t* t = terrain + (2 * p + half) * 4;
            set_floor(t, kGroundBlock);
            for (int i = kGroundBlock + 1; i < kMapBlocksPerColumn; ++i)
                if (mask & (1u << i)) set_floor(t, i);
        }
    }
}

void put_ground(uint8_t* rec, uint8_t flags, int x, uint8_t y, uint8_t value, uint8_t cls) {
    std::memset(rec, 0, kGroundListRecordBytes);
    rec[kFlags] = flags;
    rec[kX] = static_cast<uint8_t>(x >> 8);
    rec[kX + 1] = static_cast<uint8_t>(x);
    rec[kY] = y;
    rec[kValue] = value;
    rec[kClass] = cls;
    // A tally bonus keeps the tile-layer cell of its block (lower-left, in
    // the ring of 32 columns) for the look it takes once collected.
    if (cls == kClassTally) {
        const int cell = 32 * (31 - (y >> 3)) + ((x & 0xFF) >> 3);
        rec[2] = static_cast<uint8_t>(cell >> 8);
        rec[3] = static_cast<uint8_t>(cell);
    }
}

int section_of_block(int w) {
    int s = 0;
    for (int start = 0; s < kSections; start += kLevelSectionLengths[s], ++s)
        if (w < start + kLevelSectionLengths[s]) return s;
    return kSections - 1;
}

void make_ground_lists() {
    std::memset(g_level.ground_lists, 0, sizeof g_level.ground_lists);
    const int blocks = static_cast<int>(sizeof g_level.ground_lists) / (kGroundRecordsPerBlock * kGroundListRecordBytes);
    for (int w = 0; w < blocks; ++w) {
        uint8_t* rec = g_level.ground_lists + w * kGroundRecordsPerBlock * kGroundListRecordBytes;
        for (int i = 0; i < kGroundRecordsPerBlock; ++i)
            put_ground(rec + i * kGroundListRecordBytes, 0, 0, 0, 0, kClassNone);
        if (w >= kWorldBlocks) continue;
        const int s = section_of_block(w);
        const int x = w * 256;
        if (kLevelSectionKinds[s] == 1) {
            // Two walls, one on the ground and one on the pillar (each in its
            // own 32-line band, so each carries a turret); the scroll holds
            // until they are gone.
            put_ground(rec, 3, x + 0xA0, kOnGround, static_cast<uint8_t>(s % 4), kClassWall);
            put_ground(rec + kGroundListRecordBytes, 3, x + 0xC0, kOnLowLedge, static_cast<uint8_t>((s + 1) % 4),
                       kClassWall);
        } else {
            // A tally bonus on the ground of every block, after the ledges;
            // a two-stage bonus on the high ledge of every fourth.
            put_ground(rec, 1, x + 0xC0, kOnGround, static_cast<uint8_t>(1 + w % 3), kClassTally);
            if (w % 4 == 1) put_ground(rec + kGroundListRecordBytes, 1, x + 0x40, kOnHighLedge, 2, kClassTwoStage);
        }
    }
    for (int s = 0; s < kSections; ++s)
        g_level.ground_list_start[s] =
            static_cast<uint16_t>(level_section_world_block(s) * kGroundRecordsPerBlock * kGroundListRecordBytes);
}

}  // namespace

int level_section_world_block(int n) {
    int start = 0;
    for (int s = 0; s < n && s < kSections; ++s) start += kLevelSectionLengths[s];
    return start;
}

const LevelData& level_data() {
    if (!g_made) {
        make_blocks();
        for (int s = 0; s < kSections; ++s) make_map_and_terrain(s);
        make_ground_lists();
        g_made = true;
    }
    return g_level;
}

}  // namespace pellam
