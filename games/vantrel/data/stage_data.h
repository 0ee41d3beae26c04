// The stages' constant data in the formats the stage script, the spawner and
// the map streamer read. Our own small consistent set: 32 stage scripts of
// about fourteen sections each, a map of three pieces for each group of four
// stages with the fixed start, boss and last parts, the metatiles, and the
// squadron and formation tables.
#pragma once
#include <array>
#include <cstdint>

namespace vantrel::data {

// The stage table: 32 16-bit addresses of the scripts in the data image,
// counted from kStageTableBase at the table's own location.
extern const uint8_t* const kStageTable;
constexpr uint16_t kStageTableBase = 0x8000;
extern const int kStageImageSize;

// The pace table: 128 entries of (random mask, base interval, 16-bit pause).
struct PaceRow {
    uint8_t mask;
    uint8_t base;
    uint16_t pause;
};
extern const std::array<PaceRow, 128> kPaceRows;

// Metatiles: 8 bytes each, 4 tiles of {code, attribute} left to right.
extern const uint8_t* const kMetatiles;
extern const int kMetatileCount;

// Map parts: rows of 8 bytes (4 cells of metatile low byte, high byte with
// the mirror and flip bits); a row starting 0xFF 0xFF ends a part (its third
// byte above 191 ends the loop of the boss part).
constexpr int kMapRowBytes = 8;
constexpr int kBlockRows = 16;
struct MapPieces {
    const uint8_t* one;    // 1 block
    const uint8_t* two;    // 1 block
    const uint8_t* three;  // 4 blocks, the stage's loop
};
// By stage group ((stage + 1) >> 2) & 7, and the fixed pieces of every fourth
// stage.
extern const MapPieces kMapTable[8];
extern const MapPieces kFixedPieces;
// The two start blocks and the fixed block, one part of three blocks.
extern const uint8_t* const kStartMap;
// The boss part of every eighth stage, the second boss map, the last part.
extern const uint8_t* const kSpecialMap;
extern const uint8_t* const kBossMap2;
extern const uint8_t* const kLastMap;
// The whole map image (the streamer never reads outside it).
extern const uint8_t* const kMapImage;
extern const int kMapImageSize;

// The scroll tiles' palette pair of each stage group (every fourth stage 0).
extern const uint8_t kStagePalettes[8];

// Squadrons: by index (variant, + 5 for a squadron of ten; at most 12) the
// formation table of (dy, dx, m, attribute) entries, five of them, and for a
// squadron of ten (indices 5-12) a table of ten; and the paths: one per
// member of a squadron of five, one shared by a squadron of ten. A path: the
// counter-24 byte, the first heading, then steps (dy, dx, n, heading), n 0
// ending it.
constexpr int kSquadronIndices = 13;
constexpr int kFirstIndexOfTen = 5;
extern const uint8_t* const kSquadronFormations[kSquadronIndices];
extern const uint8_t* const kSquadronFormationsOfTen[kSquadronIndices - kFirstIndexOfTen];
extern const uint8_t* const kSquadronPaths[kSquadronIndices][5];
// The heading code table of the squadrons.
extern const uint8_t kHeadingCodes[16];

// Formation waves: (dy, dx, m, attribute) entries; two tables for the waves
// from the top (by bit 7 of the origin x) and one a variant.
extern const uint8_t* const kFormationTables[2];
extern const uint8_t* const kFormationVariantTables[8];

}  // namespace vantrel::data
